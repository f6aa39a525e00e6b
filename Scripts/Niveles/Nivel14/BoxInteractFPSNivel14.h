// BoxInteractFPSNivel14 is the interaction volume of the first-person hero at the crash site:
// the radio, the ammunition box, the key, the chest (locked, then full of burgers, then empty:
// the chest node's name says which), the captain, the helicopter, the glasses and the stone head
// that wears them, each with its prompt held by Nivel14Manager. The slide ("Desliz") takes the
// hero's control away as he enters it. The captain answers only once the radio is taken, and
// the helicopter comes only for the talk that delivers the burgers, so no step can be skipped. The
// interact control arrives as an input action and acts on its "performed" phase; one press acts on
// everything in reach in that order.
#pragma once

#include "Scripts/Niveles/NivelComun/ZonaInteraccion.h"

class BoxInteractFPSNivel14 : public ZonaInteraccion {
 public:
  static engine::Ref<BoxInteractFPSNivel14> boxInteractFPSNivel14;

  bool PlayerEnRadio = false;
  bool PlayerEnMunicion = false;
  bool PlayerEnLlave = false;
  bool PlayerEnCofre = false;
  bool PlayerEnCofreHamburguesa = false;
  bool PlayerEnCapitan = false;
  bool PlayerEnHelicoptero = false;
  bool PlayerEnLentes = false;
  bool PlayerEnMoai = false;
  bool LentesObtenidos = false;  // the glasses are carried
  bool RadioObtenida = false;    // the radio is carried: the captain can be called on

  void OnCreate() override;

  static void Describe(engine::ClassBuilder<BoxInteractFPSNivel14>& c);

 protected:
  void DeclararObjetos() override;

 private:
  void TomarRadio();
  void TomarMunicion();
  void TomarLlave();
  void AbrirCofre();
  void TomarHamburguesas();
  void HablarConCapitan();
  void SubirAlHelicoptero();
  void Deslizarse();
  void TomarLentes();
  void PonerLentesAlMoai();

  bool enDesliz_ = false;  // the slide has no prompt and no press; the zone needs a flag anyway
};
