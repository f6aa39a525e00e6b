// ClickManagerNivel4 lets one click (or tap) of the sorting game reach one object only: the first
// object whose OnTick sees the click sets clickProcessed, and this script clears it at the start
// of every frame's ticks (it ticks before the objects).
#pragma once

#include "engine/core/GameScript.h"

namespace engine {
template <class T>
class ClassBuilder;
}

class ClickManagerNivel4 : public engine::GameScript {
 public:
  static bool clickProcessed;

  void OnTick() override;

  static void Describe(engine::ClassBuilder<ClickManagerNivel4>& c);
};
