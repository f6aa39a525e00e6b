// A shooting target for the tests: counts the "QuitaSalud" messages it receives.
#pragma once

#include "engine/core/GameScript.h"

namespace engine {
template <class T>
class ClassBuilder;
}

class BlancoPrueba : public engine::GameScript {
 public:
  int golpes = 0;

  void QuitaSalud();

  static void Describe(engine::ClassBuilder<BlancoPrueba>& c);
};
