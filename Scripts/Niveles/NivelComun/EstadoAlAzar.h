// EstadoAlAzar starts a person's looping state (an idle, a seated pose) at a random frame, so that
// people side by side do not breathe and sway in step (the students of the school levels).
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class RandomSource;
class SceneNode;
}  // namespace engine

class EstadoAlAzar {
 public:
  // Plays estado on the person's animation controller (on the node or below it) from a frame
  // drawn uniformly from 1 to ultimoCuadro: normalized time frame ÷ frame rate ÷ length of the
  // clip the controller plays on layer 0 before the change, wrapped into the loop. A person
  // without a controller is left alone.
  static void Reproducir(engine::RandomSource& azar, engine::SceneNode* persona,
                         std::string_view estado, int ultimoCuadro);
  static void ReproducirEnTodos(engine::RandomSource& azar,
                                const std::vector<engine::Ref<engine::SceneNode>>& personas,
                                std::string_view estado, int ultimoCuadro);
};
