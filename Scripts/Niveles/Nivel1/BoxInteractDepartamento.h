// BoxInteractDepartamento is the interaction zone under the hero in the flat: doors (tag
// "Puerta"), mum, the money, the backpack, the computer, the soldiers, the bed, the toilets, the
// fireplace and the television, each with its prompt held by Nivel1Manager. One press acts on
// everything in reach in that order.
#pragma once

#include "Scripts/Niveles/NivelComun/ZonaInteraccion.h"

class BoxInteractDepartamento : public ZonaInteraccion {
 public:
  static engine::Ref<BoxInteractDepartamento> boxInteractDepartamento;

  bool PlayerEnPuerta = false;
  engine::Ref<engine::SceneNode> Puerta;
  bool PlayerEnMadre = false;
  engine::Ref<engine::SceneNode> Madre;
  bool PlayerEnDinero = false;
  engine::Ref<engine::SceneNode> Dinero;
  bool PlayerEnMochila = false;
  engine::Ref<engine::SceneNode> Mochila;
  bool PlayerEnPC = false;
  bool PlayerEnSoldados = false;
  bool PlayerEnCama = false;
  bool PlayerEnBano = false;
  engine::Ref<engine::SceneNode> Bano;
  bool PlayerEnFuego = false;
  bool PlayerEnTele = false;

  void OnCreate() override;

  engine::TimedSequence IrAJugarEnLaCompu();

  static void Describe(engine::ClassBuilder<BoxInteractDepartamento>& c);

 protected:
  void DeclararObjetos() override;

 private:
  void UsarPuerta();
  void HablarConMama();
  void AgarrarDinero();
  void AgarrarMochila();
  void UsarCompu();
  void HablarConSoldados();
  void Acostarse();
  void LevantarTapa();
  void ApagarFuego();
  void PrenderTele();
};
