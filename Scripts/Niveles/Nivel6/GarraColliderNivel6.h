// GarraColliderNivel6 is the trigger volume of the claw. Each touch of a prize (tag "Respawn")
// counts, at most one every two seconds; only the winning touch of this visit (the 2nd, 3rd or
// 4th counted over the whole run, drawn anew each visit) takes the prize, which the machine then
// lifts and drops into the chute. The count lasts the whole run of the program.
#pragma once

#include "engine/core/GameScript.h"
#include "engine/core/Ref.h"
#include "engine/core/TimedSequence.h"

namespace engine {
template <class T>
class ClassBuilder;
}  // namespace engine

class GarraColliderNivel6 : public engine::GameScript {
 public:
  static engine::Ref<GarraColliderNivel6> garraColliderNivel6;
  static int NumeroIntentos;

  engine::Ref<engine::SceneNode> PremioObtenido;
  bool TiempoReintento = false;
  bool YaTieneObjeto = false;
  int NumeroGanador = 0;

  void OnCreate() override;
  void OnZoneEnter(engine::SceneNode& other) override;

  engine::TimedSequence EsperarReintento();

  static void Describe(engine::ClassBuilder<GarraColliderNivel6>& c);
};
