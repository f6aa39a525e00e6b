// TriggerDanoCaida is the deadly ground at the foot of the roof: the hero who lands in it has
// failed the attempt (time stops behind the failure panel, the cursor is freed for its buttons),
// and the first such fall also completes the roof-jump side mission. It fires once.
#pragma once

#include "engine/core/GameScript.h"

namespace engine {
template <class T>
class ClassBuilder;
}

class TriggerDanoCaida : public engine::GameScript {
 public:
  void OnZoneEnter(engine::SceneNode& other) override;

  static void Describe(engine::ClassBuilder<TriggerDanoCaida>& c);
};
