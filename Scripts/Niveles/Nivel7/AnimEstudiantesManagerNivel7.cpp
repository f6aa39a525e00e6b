/*
 * Sends the seated groups and the two sad pupils into their animations once, when the scene
 * begins. The five lists go through EstadoAlAzar, each with its own state name and number and all
 * with this script's random source, while the two single nodes get a name through DispararEnHijos.
 */
#include "Scripts/Niveles/Nivel7/AnimEstudiantesManagerNivel7.h"

#include "Scripts/Niveles/NivelComun/ConvencionesNivel.h"
#include "Scripts/Niveles/NivelComun/EstadoAlAzar.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/SceneNode.h"

void AnimEstudiantesManagerNivel7::Describe(engine::ClassBuilder<AnimEstudiantesManagerNivel7>& c) {
  c.Field("EstudiantesSentadoTipo1", &AnimEstudiantesManagerNivel7::EstudiantesSentadoTipo1)
      .Field("EstudiantesSentadoTipo2", &AnimEstudiantesManagerNivel7::EstudiantesSentadoTipo2)
      .Field("EstudiantesSentadoTipo3", &AnimEstudiantesManagerNivel7::EstudiantesSentadoTipo3)
      .Field("EstudiantesSentadoTipo4", &AnimEstudiantesManagerNivel7::EstudiantesSentadoTipo4)
      .Field("EstudiantesSentadoTipo5", &AnimEstudiantesManagerNivel7::EstudiantesSentadoTipo5)
      .Field("EstudianteSad1", &AnimEstudiantesManagerNivel7::EstudianteSad1)
      .Field("EstudianteSad3", &AnimEstudiantesManagerNivel7::EstudianteSad3);
}
REGISTER_CLASS(AnimEstudiantesManagerNivel7)

void AnimEstudiantesManagerNivel7::OnBegin() {
  // State name and number go with the list, so a pupil moved to another list takes on that list's
  // pair.
  EstadoAlAzar::ReproducirEnTodos(Random(), EstudiantesSentadoTipo1, "Sitting Rubbing Arm", 237);
  EstadoAlAzar::ReproducirEnTodos(Random(), EstudiantesSentadoTipo2, "Sitting Talking", 1347);
  EstadoAlAzar::ReproducirEnTodos(Random(), EstudiantesSentadoTipo3, "SentadoEnMesa", 306);
  EstadoAlAzar::ReproducirEnTodos(Random(), EstudiantesSentadoTipo4, "Sitting Laughing", 248);
  EstadoAlAzar::ReproducirEnTodos(Random(), EstudiantesSentadoTipo5, "SentadoHablando", 1320);
  // Each sad pupil is a single reference, so adding one takes a new field, its entry in Describe
  // and a line here.
  ConvencionesNivel::DispararEnHijos(EstudianteSad1.Get(), "Idle5");
  ConvencionesNivel::DispararEnHijos(EstudianteSad3.Get(), "Sad3");
}
