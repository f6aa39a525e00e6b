// Nivel20Manager marks the park of the story's last evening, a detour on the way home from the
// square. The scene plays itself: its people, lights, fireworks, the title card and the gate that
// leads home are the scene's own content, and the game core records it as the last level visited,
// so "continue" in the menu comes back here. The manager has no rule of its own to run and keeps
// no state.
#pragma once

#include "engine/core/GameScript.h"

namespace engine {
template <class T>
class ClassBuilder;
}

class Nivel20Manager : public engine::GameScript {
 public:
  static void Describe(engine::ClassBuilder<Nivel20Manager>& c);
};
