/*
 * Starts the students' animations and then hides the floor the player is not on. OnBegin sets the
 * animations, compares the player's height with the floor limit and leaves the hiding to a short
 * sequence. The static reference lets the passage triggers call EstablecerAnimacionesGenerales
 * again after they show students, and they use Ocultar for their own lists.
 */
#include "Scripts/Niveles/Nivel6/AnimEstudiantesManagerNivel6.h"

#include "Scripts/Niveles/Nivel6/Nivel6Manager.h"
#include "Scripts/Niveles/NivelComun/ConvencionesNivel.h"
#include "Scripts/Niveles/NivelComun/EstadoAlAzar.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/SceneNode.h"

engine::Ref<AnimEstudiantesManagerNivel6>
    AnimEstudiantesManagerNivel6::animEstudiantesManagerNivel6;

namespace {

// The upper floor starts at this height.
constexpr float kAlturaSegundoPiso = 3.553f;
constexpr double kEsperaAntesDeOcultar = 0.1;

}  // namespace

void AnimEstudiantesManagerNivel6::Describe(engine::ClassBuilder<AnimEstudiantesManagerNivel6>& c) {
  using A = AnimEstudiantesManagerNivel6;
  c.Static("animEstudiantesManagerNivel6", &A::animEstudiantesManagerNivel6)
      .Field("EstudianteDormido", &A::EstudianteDormido)
      .Field("EstudiantesQueCaminan", &A::EstudiantesQueCaminan)
      .Field("EstudiantesIdleTipo1", &A::EstudiantesIdleTipo1)
      .Field("EstudiantesIdleTipo2", &A::EstudiantesIdleTipo2)
      .Field("EstudiantesIdleTipo3", &A::EstudiantesIdleTipo3)
      .Field("EstudiantesIdleTipo4", &A::EstudiantesIdleTipo4)
      .Field("EstudiantesIdleTipo5", &A::EstudiantesIdleTipo5)
      .Field("EstudiantesPrimerPiso", &A::EstudiantesPrimerPiso)
      .Field("EstudiantesSegundoPiso", &A::EstudiantesSegundoPiso)
      .Method("EstablecerAnimacionesGenerales", &A::EstablecerAnimacionesGenerales)
      .Method("OcultarElOtroPiso", &A::OcultarElOtroPiso);
}
REGISTER_CLASS(AnimEstudiantesManagerNivel6)

void AnimEstudiantesManagerNivel6::OnCreate() {
  animEstudiantesManagerNivel6 = this;
}

void AnimEstudiantesManagerNivel6::OnBegin() {
  EstablecerAnimacionesGenerales();
  Nivel6Manager* manager = Nivel6Manager::nivel6Manager.Get();
  engine::SceneNode* jugador = manager ? manager->Player.Get() : nullptr;
  // A missing manager or player counts as being downstairs, so the upper floor is then the one
  // hidden. The limit itself belongs to the upper floor: a height of 3.553 is upstairs, 3.5 is
  // not.
  const bool arriba = jugador && jugador->Position().y >= kAlturaSegundoPiso;
  engine::log::Info(arriba ? "El Jugador esta en el segundo piso"
                           : "El Jugador esta en el primer piso");
  // The floor is decided here and passed along as a value, so moving during the wait does not
  // change which list gets hidden.
  StartSequence(OcultarElOtroPiso(arriba));
}

engine::TimedSequence AnimEstudiantesManagerNivel6::OcultarElOtroPiso(bool jugadorArriba) {
  co_await engine::WaitSeconds(kEsperaAntesDeOcultar);
  // The list chosen is the opposite of the player's floor: upstairs hides EstudiantesPrimerPiso,
  // downstairs hides EstudiantesSegundoPiso.
  Ocultar(jugadorArriba ? EstudiantesPrimerPiso : EstudiantesSegundoPiso);
}

void AnimEstudiantesManagerNivel6::EstablecerAnimacionesGenerales() {
  ConvencionesNivel::Disparar(EstudianteDormido.Get(), "Sleep");
  for (const auto& estudiante : EstudiantesQueCaminan)
    ConvencionesNivel::Disparar(estudiante.Get(), "Walk");
  // The idle groups are played by state name through EstadoAlAzar instead of by trigger, and each
  // list has its own name and number. Calling the method again plays them afresh, including for
  // students who were already idling.
  EstadoAlAzar::ReproducirEnTodos(Random(), EstudiantesIdleTipo1, "Idle", 296);
  EstadoAlAzar::ReproducirEnTodos(Random(), EstudiantesIdleTipo2, "Warrior Idle", 342);
  EstadoAlAzar::ReproducirEnTodos(Random(), EstudiantesIdleTipo3, "Old Man Idle", 363);
  EstadoAlAzar::ReproducirEnTodos(Random(), EstudiantesIdleTipo4, "Happy Idle", 86);
  EstadoAlAzar::ReproducirEnTodos(Random(), EstudiantesIdleTipo5, "Sad Idle", 82);
}

// The nodes are deactivated, not destroyed, so a passage trigger can show them again with
// SetActive(true). Empty references are passed over.
void AnimEstudiantesManagerNivel6::Ocultar(const Estudiantes& estudiantes) {
  for (const auto& estudiante : estudiantes)
    if (estudiante) estudiante->SetActive(false);
}
