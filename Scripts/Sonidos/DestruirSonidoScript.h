// DestruirSonidoScript removes a fire-and-forget sound node a fixed time after it starts, once
// its clip has played.
#pragma once

#include "engine/core/GameScript.h"

namespace engine {
template <class T>
class ClassBuilder;
}

class DestruirSonidoScript : public engine::GameScript {
 public:
  float TiempoDestruir = 0.0f;  // seconds

  void OnBegin() override;

  static void Describe(engine::ClassBuilder<DestruirSonidoScript>& c);
};
