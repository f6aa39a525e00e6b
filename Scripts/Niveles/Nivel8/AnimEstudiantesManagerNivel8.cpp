#include "Scripts/Niveles/Nivel8/AnimEstudiantesManagerNivel8.h"

#include "engine/anim/AnimationController.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/RandomSource.h"
#include "engine/core/SceneNode.h"

void AnimEstudiantesManagerNivel8::Describe(engine::ClassBuilder<AnimEstudiantesManagerNivel8>& c) {
  c.Field("EstudiantesIdleTipo2", &AnimEstudiantesManagerNivel8::EstudiantesIdleTipo2)
      .Field("EstudiantesIdleTipo3", &AnimEstudiantesManagerNivel8::EstudiantesIdleTipo3);
}
REGISTER_CLASS(AnimEstudiantesManagerNivel8)

void AnimEstudiantesManagerNivel8::OnBegin() {
  for (const auto& estudiante : EstudiantesIdleTipo2)
    IdleDesdeCuadroAlAzar(estudiante.Get(), "Warrior Idle", 342);
  for (const auto& estudiante : EstudiantesIdleTipo3)
    IdleDesdeCuadroAlAzar(estudiante.Get(), "Old Man Idle", 363);
}

void AnimEstudiantesManagerNivel8::IdleDesdeCuadroAlAzar(engine::SceneNode* estudiante,
                                                         const char* estado, int ultimoCuadro) {
  if (!estudiante) return;
  auto* animador = estudiante->GetInChildren<engine::AnimationController>();
  if (!animador) return;
  const int cuadro = Random().Range(1, ultimoCuadro + 1);
  const float largo = animador->ClipLength(0);
  const float cuadrosPorSegundo = animador->ClipFrameRate(0);
  const float inicio =
      largo > 0.0f && cuadrosPorSegundo > 0.0f ? cuadro / cuadrosPorSegundo / largo : 0.0f;
  animador->Play(estado, 0, inicio);
}
