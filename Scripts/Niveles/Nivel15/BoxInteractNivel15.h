// BoxInteractNivel15 is the interaction zone under the hero at the base: the five people of the
// chain of favours (the welcoming worker, the ladder worker, the hammering woman, the
// photographer, the captain) and the three side-mission objects (the bin, the chair, the
// banana), each with its prompt held by Nivel15Manager. It takes the interact control as an
// input action and acts on its "performed" phase; one press acts on everything in reach in that
// order.
#pragma once

#include "Scripts/Niveles/NivelComun/ZonaInteraccion.h"

class BoxInteractNivel15 : public ZonaInteraccion {
 public:
  static engine::Ref<BoxInteractNivel15> boxInteractNivel15;

  bool PlayerEnPersonaBienvenida = false;
  bool PlayerEnPersonaEscalera = false;
  bool PlayerEnPersonaMartilladora = false;
  bool PlayerEnPersonaFotografo = false;
  bool PlayerEnCapitan = false;
  bool PlayerEnBasurero = false;
  bool PlayerEnSilla = false;
  bool PlayerEnBanana = false;

  void OnCreate() override;

  static void Describe(engine::ClassBuilder<BoxInteractNivel15>& c);

 protected:
  void DeclararObjetos() override;

 private:
  void HablarConPersonaBienvenida();
  void HablarConPersonaEscalera();
  void HablarConPersonaMartilladora();
  void HablarConPersonaFotografo();
  void HablarConCapitan();
  void UsarBasurero();
  void UsarSilla();
  void AgarrarBanana();
};
