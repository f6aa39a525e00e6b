// BoxInteractNivel8Script is the interaction zone under the hero in the trader's room. It knows
// one usable object, the trader (node "Trader"): a press opens his speech bubble. The flag stays
// set after the press, so he can be addressed again while the hero stays in reach; his bubble
// clears it when it hands over the key. The interact method is named Pulsar in this level.
#pragma once

#include "Scripts/Niveles/NivelComun/ZonaInteraccion.h"

class BoxInteractNivel8Script : public ZonaInteraccion {
 public:
  static engine::Ref<BoxInteractNivel8Script> boxInteractNivel8Script;

  bool PlayerEnTrader = false;

  void OnCreate() override;
  void Pulsar() { PulsarTeclaE(); }

  static void Describe(engine::ClassBuilder<BoxInteractNivel8Script>& c);

 protected:
  void DeclararObjetos() override;
};
