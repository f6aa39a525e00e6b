// MisilesNivel11Script: the missile battery of the base. Once fired it launches its missiles
// 0 to 4 one per second: each leaves its rack (detached from the battery), flies along its forward
// axis at Velocidad and is pitched 15 degrees up.
#pragma once

#include <vector>

#include "engine/core/GameScript.h"
#include "engine/core/Ref.h"
#include "engine/core/TimedSequence.h"

namespace engine {
template <class T>
class ClassBuilder;
}

class MisilesNivel11Script : public engine::GameScript {
 public:
  static constexpr int kUltimoMisil = 4;

  static engine::Ref<MisilesNivel11Script> misilesNivel11Script;

  int NumeroDeMisil = 0;
  float Velocidad = 20.0f;
  std::vector<engine::Ref<engine::SceneNode>> Misiles;
  float TiempoDisparo = 0.0f;

  void OnCreate() override;
  void DispararMisil();
  engine::TimedSequence DispararMisiles();

  static void Describe(engine::ClassBuilder<MisilesNivel11Script>& c);

 private:
  void Lanzar(engine::SceneNode& misil) const;
};
