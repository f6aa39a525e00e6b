// EnemyNivel9Script is an enemy of the exam run: struck ("Death"), it shakes the camera, leaves
// its explosion, scores for the runner, cries out and is gone. Its deadly body is a child zone
// (BoxHuertPlayerEnemyNivel9).
#pragma once

#include "engine/core/GameScript.h"
#include "engine/core/NodeTemplate.h"

namespace engine {
template <class T>
class ClassBuilder;
}

class EnemyNivel9Script : public engine::GameScript {
 public:
  engine::TemplateRef Explo;

  void Death();

  static void Describe(engine::ClassBuilder<EnemyNivel9Script>& c);
};
