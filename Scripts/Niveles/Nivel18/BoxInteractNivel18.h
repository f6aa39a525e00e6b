// BoxInteractNivel18 is the interaction zone under the hero in the bank: the robbery's objects
// (the safe, the two accomplices, the lever, the wooden boards, the drill, the place for the
// bomb, the prepared safe, the loot, the escape rope) and the two side-mission objects (the
// rubbish, the water machine), each with its prompt held by Nivel18Manager. One press of the
// interact control acts on everything in reach, in that order.
#pragma once

#include "Scripts/Niveles/NivelComun/ZonaInteraccion.h"

class BoxInteractNivel18 : public ZonaInteraccion {
 public:
  static engine::Ref<BoxInteractNivel18> boxInteractNivel18;

  bool PlayerEnCajaFuerte = false;
  bool PlayerEnInfiltrado1 = false;
  bool PlayerEnPalanca = false;
  bool PlayerEnInfiltrado2 = false;
  bool PlayerEnPuerta = false;
  bool PlayerEnTaladro = false;
  bool PlayerEnAreaPonerExplosivos = false;
  bool PlayerEnCajaFuertePreparada = false;
  bool PlayerEnBotin = false;
  bool PlayerEnCuerda = false;
  bool PlayerEnBasura = false;
  bool PlayerEnMaquinaAgua = false;
  engine::Ref<engine::SceneNode> PuertaActual;
  engine::Ref<engine::SceneNode> BombaInstanciada;

  void OnCreate() override;

  static void Describe(engine::ClassBuilder<BoxInteractNivel18>& c);

 protected:
  void DeclararObjetos() override;

 private:
  void InspeccionarCajaFuerte();
  void HablarConInfiltrado1();
  void UsarPalanca();
  void HablarConInfiltrado2();
  void MoverMadera();
  void TomarTaladro();
  void PonerExplosivos();
  void TaladrarCajaFuerte();
  void TomarBotin();
  void TomarCuerda();
  void RecogerBasura();
  void TomarAgua();
};
