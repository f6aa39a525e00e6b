#include "Scripts/Niveles/Nivel8/AnimEstudiantesManagerNivel8.h"

#include "Scripts/Niveles/NivelComun/IdleAlAzar.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/SceneNode.h"

void AnimEstudiantesManagerNivel8::Describe(engine::ClassBuilder<AnimEstudiantesManagerNivel8>& c) {
  c.Field("EstudiantesIdleTipo2", &AnimEstudiantesManagerNivel8::EstudiantesIdleTipo2)
      .Field("EstudiantesIdleTipo3", &AnimEstudiantesManagerNivel8::EstudiantesIdleTipo3);
}
REGISTER_CLASS(AnimEstudiantesManagerNivel8)

void AnimEstudiantesManagerNivel8::OnBegin() {
  for (const auto& estudiante : EstudiantesIdleTipo2)
    IdleAlAzar::Reproducir(Random(), estudiante.Get(), "Warrior Idle", 342);
  for (const auto& estudiante : EstudiantesIdleTipo3)
    IdleAlAzar::Reproducir(Random(), estudiante.Get(), "Old Man Idle", 363);
}
