// TimedObjectDestroyer removes its node lifeTime seconds of game time after OnBegin (casings,
// debris, effects).
#pragma once

#include "engine/core/GameScript.h"

namespace engine {
template <class T>
class ClassBuilder;
}

class TimedObjectDestroyer : public engine::GameScript {
 public:
  float lifeTime = 10.0f;

  void OnBegin() override;

  static void Describe(engine::ClassBuilder<TimedObjectDestroyer>& c);
};
