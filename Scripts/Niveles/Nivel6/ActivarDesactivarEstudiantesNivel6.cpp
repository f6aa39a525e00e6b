/*
 * Swaps one group of students for another when the player enters the trigger. OnZoneEnter
 * activates the first list, has AnimEstudiantesManagerNivel6 set the animations, and starts the
 * sequence that hides the second list. PlayerUsoTrigger ignores further entries until OnZoneExit
 * clears it.
 */
#include "Scripts/Niveles/Nivel6/ActivarDesactivarEstudiantesNivel6.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/SceneNode.h"

namespace {

constexpr double kEsperaAntesDeOcultar = 0.2;

}  // namespace

void ActivarDesactivarEstudiantesNivel6::Describe(
    engine::ClassBuilder<ActivarDesactivarEstudiantesNivel6>& c) {
  using A = ActivarDesactivarEstudiantesNivel6;
  c.Field("EstudiantesParaActivar", &A::EstudiantesParaActivar)
      .Field("EstudiantesParaDesactivar", &A::EstudiantesParaDesactivar)
      .Method("DesactivarMasTarde", &A::DesactivarMasTarde);
}
REGISTER_CLASS(ActivarDesactivarEstudiantesNivel6)

void ActivarDesactivarEstudiantesNivel6::OnZoneEnter(engine::SceneNode& other) {
  if (!other.CompareTag("Player") || PlayerUsoTrigger) return;
  PlayerUsoTrigger = true;
  for (const auto& estudiante : EstudiantesParaActivar) {
    if (!estudiante) continue;
    // One student already active is taken to mean the group is on view. The return leaves the
    // whole method, so neither the animations nor the delayed hiding are started.
    if (estudiante->ActiveSelf()) {
      engine::log::Info("que paso master yo me largo");
      return;
    }
    estudiante->SetActive(true);
  }
  // This comes after the activation loop so that the students just shown are active when their
  // animations are set. The call covers all of the manager's lists, not only this trigger's.
  if (auto* estudiantes = AnimEstudiantesManagerNivel6::animEstudiantesManagerNivel6.Get())
    estudiantes->EstablecerAnimacionesGenerales();
  StartSequence(DesactivarMasTarde());
}

void ActivarDesactivarEstudiantesNivel6::OnZoneExit(engine::SceneNode& other) {
  if (other.CompareTag("Player")) PlayerUsoTrigger = false;
}

engine::TimedSequence ActivarDesactivarEstudiantesNivel6::DesactivarMasTarde() {
  co_await engine::WaitSeconds(kEsperaAntesDeOcultar);
  AnimEstudiantesManagerNivel6::Ocultar(EstudiantesParaDesactivar);
}
