// IdleAlAzar starts a person's idle state at a random frame of its clip, so that people standing
// side by side do not breathe and sway in step (the students of the school levels).
#pragma once

namespace engine {
class RandomSource;
class SceneNode;
}  // namespace engine

class IdleAlAzar {
 public:
  // Plays estado on the person's animation controller (on the node or below it) from a frame
  // drawn uniformly from 1 to ultimoCuadro, given as a normalized time of the clip the controller
  // is playing on layer 0. A person without a controller is left alone.
  static void Reproducir(engine::RandomSource& azar, engine::SceneNode* persona, const char* estado,
                         int ultimoCuadro);
};
