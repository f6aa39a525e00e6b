/*
 * Stateless relay between the cut-scene's animation events and the level: both handlers look up
 * the Nivel11Manager singleton when the event fires and act through it, so an event that finds no
 * manager does nothing.
 */
#include "Scripts/Niveles/Nivel11/CinematicaZombieNivel11.h"

#include "Scripts/Niveles/Nivel11/Nivel11Manager.h"
#include "Scripts/Niveles/NivelComun/ConvencionesNivel.h"
#include "engine/core/ClassBuilder.h"

void CinematicaZombieNivel11::Describe(engine::ClassBuilder<CinematicaZombieNivel11>& c) {
  // The animation finds these handlers by the registered text, so a renamed method must keep its
  // string.
  c.Method("ActivarDialogoCapitan", &CinematicaZombieNivel11::ActivarDialogoCapitan)
      .Method("DestruirZombiesCorriendoCinematica",
              &CinematicaZombieNivel11::DestruirZombiesCorriendoCinematica);
}
REGISTER_CLASS(CinematicaZombieNivel11)

void CinematicaZombieNivel11::ActivarDialogoCapitan() {
  if (Nivel11Manager* m = Nivel11Manager::nivel11Manager.Get())
    ConvencionesNivel::Mostrar(m->BurbujaTextoJefeMilitar.Get());
}

void CinematicaZombieNivel11::DestruirZombiesCorriendoCinematica() {
  if (Nivel11Manager* m = Nivel11Manager::nivel11Manager.Get())
    m->DestruirZombiesCorriendoCinematica();
}
