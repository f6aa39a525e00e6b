// BoxCapitanSubeAlHelicoptero stands at the helicopter's door: when the running captain (tagged
// "Finish") reaches it, he is swapped for the captain seated in the helicopter, and the box goes.
#pragma once

#include "engine/core/GameScript.h"

namespace engine {
template <class T>
class ClassBuilder;
}

class BoxCapitanSubeAlHelicoptero : public engine::GameScript {
 public:
  void OnZoneEnter(engine::SceneNode& other) override;

  static void Describe(engine::ClassBuilder<BoxCapitanSubeAlHelicoptero>& c);
};
