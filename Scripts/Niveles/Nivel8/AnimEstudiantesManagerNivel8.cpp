/*
 * Does its work once, when the scene begins: two lists of nodes go to EstadoAlAzar with a state
 * name and that clip's last frame, and nothing is kept or updated afterwards.
 */
#include "Scripts/Niveles/Nivel8/AnimEstudiantesManagerNivel8.h"

#include "Scripts/Niveles/NivelComun/EstadoAlAzar.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/SceneNode.h"

void AnimEstudiantesManagerNivel8::Describe(engine::ClassBuilder<AnimEstudiantesManagerNivel8>& c) {
  c.Field("EstudiantesIdleTipo2", &AnimEstudiantesManagerNivel8::EstudiantesIdleTipo2)
      .Field("EstudiantesIdleTipo3", &AnimEstudiantesManagerNivel8::EstudiantesIdleTipo3);
}
REGISTER_CLASS(AnimEstudiantesManagerNivel8)

void AnimEstudiantesManagerNivel8::OnBegin() {
  EstadoAlAzar::ReproducirEnTodos(Random(), EstudiantesIdleTipo2, "Warrior Idle", 342);
  EstadoAlAzar::ReproducirEnTodos(Random(), EstudiantesIdleTipo3, "Old Man Idle", 363);
}
