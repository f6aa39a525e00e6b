// ExploNivel9 is an explosion of the exam run; its animation ends by calling DestruirObjeto.
#pragma once

#include "engine/core/GameScript.h"

namespace engine {
template <class T>
class ClassBuilder;
}

class ExploNivel9 : public engine::GameScript {
 public:
  void DestruirObjeto();

  static void Describe(engine::ClassBuilder<ExploNivel9>& c);
};
