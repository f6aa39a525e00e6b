#include "engine/core/GameTime.h"

namespace engine {

int GameTime::BeginFrame(double unscaledSeconds) {
  ++frameCount_;
  unscaledDelta_ = unscaledSeconds;
  unscaledTime_ += unscaledSeconds;
  scaledDelta_ = held_ ? 0.0 : unscaledSeconds * timeScale_;
  scaledTime_ += scaledDelta_;
  fixedAccumulator_ += scaledDelta_;
  int steps = 0;
  // A small tolerance keeps 1/60 s frames from drifting a step late through rounding.
  while (fixedAccumulator_ + 1e-9 >= kFixedStep) {
    fixedAccumulator_ -= kFixedStep;
    ++steps;
  }
  return steps;
}

}  // namespace engine
