// CajaRecargaMunicion marks a node as an ammunition box in the scene; the pick-up itself is the
// interaction volume's "Municion" entry, so the marker carries no data and does nothing.
#pragma once

#include "engine/core/GameScript.h"

namespace engine {
template <class T>
class ClassBuilder;
}

class CajaRecargaMunicion : public engine::GameScript {
 public:
  static void Describe(engine::ClassBuilder<CajaRecargaMunicion>& c);
};
