// EstadoSentadoAlAzar puts seated people into a looping state at a random point of it, so that a
// room full of them does not move in step: the state is played from the frame drawn uniformly in
// [desde, hasta), read as normalized time frame ÷ frame rate ÷ length of the clip playing on
// layer 0. People without an animation controller are skipped.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class RandomSource;
class SceneNode;
}  // namespace engine

class EstadoSentadoAlAzar {
 public:
  static void Reproducir(const std::vector<engine::Ref<engine::SceneNode>>& personas,
                         std::string_view estado, int desde, int hasta, engine::RandomSource& azar);
};
