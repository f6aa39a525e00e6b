// BoxInteractNivel2Script is the interaction zone under the hero on the farm and the street:
// the farmer (talk, or hand over the hen he is carrying), the hen, the helicopter's boarding
// box, the shiny wheel, the tramp and the rubbish bags, each with its prompt held by
// Nivel2Manager. One press acts on everything in reach in that order.
//
// The farmer's flag stays set after a press: his narration panel clears it when it closes.
// Leaving the farmer renames him by story state, which is how his zone goes off during the chase
// ("GranjeroEnMision") and after the delivery ("GranjeroMisionCompleta").
#pragma once

#include "Scripts/Niveles/NivelComun/ZonaInteraccion.h"

class BoxInteractNivel2Script : public ZonaInteraccion {
 public:
  static engine::Ref<BoxInteractNivel2Script> boxInteractNivel2Script;

  bool PlayerEnGranjero = false;
  bool PlayerEnGallina = false;
  bool PlayerEnHelicoptero = false;
  bool PlayerTieneGallina = false;
  bool PlayerEnRueda = false;
  bool PlayerEnVago = false;
  bool PlayerEnBasura = false;
  engine::Ref<engine::SceneNode> BasuraTomada;

  void OnCreate() override;

  engine::TimedSequence TiempoPasarAlOtroNivel();

  static void Describe(engine::ClassBuilder<BoxInteractNivel2Script>& c);

 protected:
  void DeclararObjetos() override;

 private:
  void UsarGranjero();
  void HablarConGranjero();
  void EntregarGallina();
  void AgarrarGallina();
  void SubirAlHelicoptero();
  void TomarRueda();
  void AyudarVago();
  void TomarBasura();
  void RenombrarGranjeroAlSalir();
};
