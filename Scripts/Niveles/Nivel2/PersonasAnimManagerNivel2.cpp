#include "Scripts/Niveles/Nivel2/PersonasAnimManagerNivel2.h"

#include "engine/anim/AnimationController.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/RandomSource.h"
#include "engine/core/SceneNode.h"

namespace {

void Disparar(const std::vector<engine::Ref<engine::SceneNode>>& personas, const char* trigger) {
  for (const auto& persona : personas)
    if (persona)
      if (auto* animador = persona->Get<engine::AnimationController>())
        animador->SetTrigger(trigger);
}

}  // namespace

void PersonasAnimManagerNivel2::Describe(engine::ClassBuilder<PersonasAnimManagerNivel2>& c) {
  c.Field("EstudiantesSentadoTipo1", &PersonasAnimManagerNivel2::EstudiantesSentadoTipo1)
      .Field("EstudiantesSentadoTipo4", &PersonasAnimManagerNivel2::EstudiantesSentadoTipo4)
      .Field("EstudiantesSentadoTipo5", &PersonasAnimManagerNivel2::EstudiantesSentadoTipo5)
      .Field("PersonasCaminando", &PersonasAnimManagerNivel2::PersonasCaminando)
      .Field("PersonasHablando", &PersonasAnimManagerNivel2::PersonasHablando)
      .Field("PersonasIdle", &PersonasAnimManagerNivel2::PersonasIdle);
}
REGISTER_CLASS(PersonasAnimManagerNivel2)

void PersonasAnimManagerNivel2::OnBegin() {
  SentarAlAzar(EstudiantesSentadoTipo1, 237, "Sitting Rubbing Arm");
  SentarAlAzar(EstudiantesSentadoTipo4, 248, "Sitting Laughing");
  SentarAlAzar(EstudiantesSentadoTipo5, 1320, "SentadoHablando");
  Disparar(PersonasCaminando, "Walk");
  Disparar(PersonasHablando, "Talk");
  Disparar(PersonasIdle, "Idle");
}

// The frame is drawn from 1..ultimoCuadro and turned into a normalized time of the clip that
// layer 0 plays now.
void PersonasAnimManagerNivel2::SentarAlAzar(
    const std::vector<engine::Ref<engine::SceneNode>>& estudiantes, int ultimoCuadro,
    const char* estado) {
  for (const auto& estudiante : estudiantes) {
    if (!estudiante) continue;
    auto* animador = estudiante->Get<engine::AnimationController>();
    if (!animador) continue;
    int cuadro = Random().Range(1, ultimoCuadro + 1);
    float cuadrosPorSegundo = animador->ClipFrameRate(0);
    float duracion = animador->ClipLength(0);
    float tiempo = cuadrosPorSegundo > 0.0f && duracion > 0.0f
                       ? (static_cast<float>(cuadro) / cuadrosPorSegundo) / duracion
                       : 0.0f;
    animador->Play(estado, 0, tiempo);
  }
}
