// WeaponSway lets a weapon model lag behind the look: each frame its local position blends toward
// its rest position shifted against the look input, by at most MaxAmount on each axis.
#pragma once

#include "engine/core/GameScript.h"
#include "engine/math/Types.h"

namespace engine {
template <class T>
class ClassBuilder;
}

class WeaponSway : public engine::GameScript {
 public:
  float amount = 0.008f;      // offset per unit of look axis
  float MaxAmount = 0.1f;     // largest offset on each axis
  float smoothAmount = 6.0f;  // blend rate per second
  engine::Vec3 initialPosition{0.0f};

  void OnBegin() override;
  void OnTick() override;

  static void Describe(engine::ClassBuilder<WeaponSway>& c);
};
