// BoxInteractNivel19Script is the interaction zone under the hero in the square: the children
// with the drone (the zone node "BoxNinosDron"), whose prompt is held by Nivel19Manager. A press
// opens the children's bubble.
#pragma once

#include "Scripts/Niveles/NivelComun/ZonaInteraccion.h"

class BoxInteractNivel19Script : public ZonaInteraccion {
 public:
  static engine::Ref<BoxInteractNivel19Script> boxInteractNivel19Script;

  bool PlayerNinosDron = false;

  void OnCreate() override;

  static void Describe(engine::ClassBuilder<BoxInteractNivel19Script>& c);

 protected:
  void DeclararObjetos() override;

 private:
  void HablarConNinos();
};
