// SonidosFPS plays the first-person scripts' sounds. A sound is a sound template (it plays on
// creation and removes itself); playing it "once on an emitter" creates an instance under the
// emitter's node, so it is heard from there and leaves whatever the emitter already plays alone.
#pragma once

#include <vector>

#include "engine/core/NodeTemplate.h"

namespace engine {
class AudioEmitter;
class GameScript;
class RandomSource;
}  // namespace engine

class SonidosFPS {
 public:
  // Nothing happens for an empty template; without an emitter the sound plays at the script's
  // node.
  static void ReproducirUnaVez(engine::GameScript& script, const engine::TemplateRef& sonido,
                               engine::AudioEmitter* fuente);
  // An element at a uniform random index; an empty template for an empty list.
  static engine::TemplateRef Aleatorio(engine::RandomSource& random,
                                       const std::vector<engine::TemplateRef>& sonidos);
};
