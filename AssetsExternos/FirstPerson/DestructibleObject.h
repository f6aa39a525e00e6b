// DestructibleObject is a breakable prop (a barrel, a wall): the first FractureObject replaces
// it by its shattered template at the same pose; later calls, even in the same frame, do nothing.
#pragma once

#include "engine/core/GameScript.h"
#include "engine/core/NodeTemplate.h"

namespace engine {
template <class T>
class ClassBuilder;
}

class DestructibleObject : public engine::GameScript {
 public:
  engine::TemplateRef shatteredObject;
  bool destroyed = false;

  void OnBegin() override;

  void FractureObject();

  static void Describe(engine::ClassBuilder<DestructibleObject>& c);
};
