// A shooting target for the tests: counts the "QuitaSalud" messages it receives. With an
// aguante it falls at that many hits: its solid shape switches off (shots pass through) and it
// takes the next place in the order of the fallen.
#pragma once

#include "engine/core/GameScript.h"

namespace engine {
template <class T>
class ClassBuilder;
}

class BlancoPrueba : public engine::GameScript {
 public:
  int golpes = 0;
  int aguante = 0;  // hits it takes to fall; 0: it never falls
  int orden = 0;    // 1 for the first target to fall, 2 for the next...
  static int caidos;

  void QuitaSalud();

  static void Describe(engine::ClassBuilder<BlancoPrueba>& c);
};
