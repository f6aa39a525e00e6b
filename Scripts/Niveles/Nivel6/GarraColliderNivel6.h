// GarraColliderNivel6 is the trigger volume of the claw. Each touch of a prize (tag "Respawn")
// counts, at most one every two seconds; only the winning touch (the 2nd, 3rd or 4th of the visit,
// drawn when the scene starts) takes the prize, which the machine then lifts and drops into the
// chute. Every visit counts its touches from none, so every visit can be won.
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

  engine::Ref<engine::SceneNode> PremioObtenido;
  bool TiempoReintento = false;
  bool YaTieneObjeto = false;
  int NumeroIntentos = 0;
  int NumeroGanador = 0;

  void OnCreate() override;
  void OnZoneEnter(engine::SceneNode& other) override;

  engine::TimedSequence EsperarReintento();

  static void Describe(engine::ClassBuilder<GarraColliderNivel6>& c);
};
