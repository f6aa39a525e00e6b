// AnimationSystem updates every live AnimationController once per frame in the Animate phase,
// with the frame's scaled time, in the order the controllers were attached.
#pragma once

#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"

namespace engine {

class AnimationController;

class AnimationSystem final : public EngineSystem {
 public:
  void Animate(double seconds) override;

  void Add(AnimationController& controller);
  void Remove(AnimationController& controller);

 private:
  std::vector<Ref<AnimationController>> controllers_;
};

}  // namespace engine
