// A small test bubble: closes itself (deactivates its node) after Left advances, which come from
// its HUD button (Advance) or, when ReadsSpace, from each press of Space.
#pragma once

#include "engine/core/GameScript.h"

namespace engine {
template <class T>
class ClassBuilder;
}

namespace app::testing {

class Pages : public engine::GameScript {
 public:
  int Left = 2;
  bool ReadsSpace = false;

  void OnTick() override;
  void Advance();

  static void Describe(engine::ClassBuilder<Pages>& c);
};

}  // namespace app::testing
