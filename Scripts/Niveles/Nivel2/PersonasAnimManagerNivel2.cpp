/*
 * Starts the whole crowd once, in OnBegin, and does no work afterwards. Seated students have a
 * named state played directly at a random point, while the other three lists receive a trigger and
 * leave the change of state to their animation controllers. An empty list is simply passed over.
 */
#include "Scripts/Niveles/Nivel2/PersonasAnimManagerNivel2.h"

#include "Scripts/Niveles/NivelComun/ConvencionesNivel.h"
#include "Scripts/Niveles/NivelComun/EstadoAlAzar.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/SceneNode.h"

namespace {

// Sends the same trigger to each person in list order.
void DispararEnTodas(const std::vector<engine::Ref<engine::SceneNode>>& personas,
                     const char* trigger) {
  for (const auto& persona : personas) ConvencionesNivel::Disparar(persona.Get(), trigger);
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
  // These strings are state names, unlike the trigger names below, so the two kinds cannot be
  // swapped between the calls.
  EstadoAlAzar::ReproducirEnTodos(Random(), EstudiantesSentadoTipo1, "Sitting Rubbing Arm", 237);
  EstadoAlAzar::ReproducirEnTodos(Random(), EstudiantesSentadoTipo4, "Sitting Laughing", 248);
  EstadoAlAzar::ReproducirEnTodos(Random(), EstudiantesSentadoTipo5, "SentadoHablando", 1320);
  DispararEnTodas(PersonasCaminando, "Walk");
  DispararEnTodas(PersonasHablando, "Talk");
  DispararEnTodas(PersonasIdle, "Idle");
}
