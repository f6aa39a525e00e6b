// Nivel2SonidoMotor keeps the bus engine's sound playing across the scene change that the
// school bus of "Nivel2" starts: the first instance survives scene loads, and any later one
// (the same node in the next visit) removes itself.
#pragma once

#include "engine/core/GameScript.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class ClassBuilder;
}

class Nivel2SonidoMotor : public engine::GameScript {
 public:
  void OnCreate() override;

  static void Describe(engine::ClassBuilder<Nivel2SonidoMotor>& c);

 private:
  static engine::Ref<Nivel2SonidoMotor> instancia;
};
