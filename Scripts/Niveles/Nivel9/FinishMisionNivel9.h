// FinishMisionNivel9 is the finish line of the exam run: the runner crossing it ends the run,
// once (the line removes itself).
#pragma once

#include "engine/core/GameScript.h"

namespace engine {
template <class T>
class ClassBuilder;
}

class FinishMisionNivel9 : public engine::GameScript {
 public:
  void OnZoneEnter2D(engine::SceneNode& other) override;

  static void Describe(engine::ClassBuilder<FinishMisionNivel9>& c);
};
