// BoxInteractNivel11: the third-person hero's interaction volume on the military base. It notices
// the pizzas, the captain, the missile battery and the bench press by node name, shows their
// prompts and, on the interact press, takes the pizza, opens the captain's talk, fires the battery
// or sits the hero at the bench.
#pragma once

#include "Scripts/Niveles/NivelComun/ZonaInteraccion.h"

class BoxInteractNivel11 : public ZonaInteraccion {
 public:
  static engine::Ref<BoxInteractNivel11> boxInteractNivel11;

  bool PlayerEnPizza = false;
  engine::Ref<engine::SceneNode> Pizza;
  int PizzasObtenidas = 0;
  bool PlayerEnCapitan = false;
  bool PlayerEnMisiles = false;
  bool PlayerEnPressBanca = false;

  void OnCreate() override;
  void OnTick() override;

  void TomarPizza();
  void HablarConCapitan();
  void DispararMisiles();
  void UsarPressBanca();

  static void Describe(engine::ClassBuilder<BoxInteractNivel11>& c);

 protected:
  void DeclararObjetos() override;

 private:
  // Set by the press that takes the sixth pizza: that press does nothing else.
  bool busquedaTerminadaEnEstaPulsacion_ = false;
};
