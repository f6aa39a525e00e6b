// AudioListener is where the game hears from: put it on a camera node. Several may exist; the
// live one nearest the top of the scene hears (switch one off to hand hearing to the next).
#pragma once

#include "engine/core/Component.h"

namespace engine {

template <class T>
class ClassBuilder;

class AudioListener : public Component {
 public:
  static void Describe(ClassBuilder<AudioListener>&) {}
};

}  // namespace engine
