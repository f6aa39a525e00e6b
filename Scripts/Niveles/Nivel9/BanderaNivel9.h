// BanderaNivel9 is a checkpoint flag of the exam run: the runner passing it will reappear here
// after a death.
#pragma once

#include "engine/core/GameScript.h"

namespace engine {
template <class T>
class ClassBuilder;
}

class BanderaNivel9 : public engine::GameScript {
 public:
  void OnZoneEnter2D(engine::SceneNode& other) override;

  static void Describe(engine::ClassBuilder<BanderaNivel9>& c);
};
