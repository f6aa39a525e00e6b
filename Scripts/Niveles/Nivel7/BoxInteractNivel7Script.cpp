/*
 * Connects the pupils and the teacher to their speech bubbles. DeclararObjetos registers each name
 * with a flag, a hint, an action and a leaving step for the base class ZonaInteraccion; the action
 * swaps the hint for the bubble, and the leaving step may rename the node according to
 * GameManager's missions. Nivel7Manager sets the same names when the scene begins, so the strings
 * in both places must agree.
 */
#include "Scripts/Niveles/Nivel7/BoxInteractNivel7Script.h"

#include "Scripts/GameManager.h"
#include "Scripts/Niveles/Nivel7/Nivel7Manager.h"
#include "Scripts/Niveles/NivelComun/ConvencionesNivel.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/SceneNode.h"

namespace {

Nivel7Manager* m() {
  return Nivel7Manager::nivel7Manager.Get();
}

// A node of the level manager, looked up when it is needed.
std::function<engine::SceneNode*()> DelManager(
    engine::Ref<engine::SceneNode> Nivel7Manager::*nodo) {
  // Only the member pointer is captured, so the manager is looked up at each call and a missing
  // one gives null.
  return [nodo]() -> engine::SceneNode* { return m() ? (m()->*nodo).Get() : nullptr; };
}

}  // namespace

void BoxInteractNivel7Script::Describe(engine::ClassBuilder<BoxInteractNivel7Script>& c) {
  c.Field("PlayerEnAlumnos", &BoxInteractNivel7Script::PlayerEnAlumnos)
      .Field("PlayerEnProfesora", &BoxInteractNivel7Script::PlayerEnProfesora);
  DescribirPulsar(c);
}
REGISTER_CLASS(BoxInteractNivel7Script)

void BoxInteractNivel7Script::DeclararObjetos() {
  ReconocerNombre("Alumnos", PlayerEnAlumnos)
      .Aviso(DelManager(&Nivel7Manager::ComoHablarConAlumnos))
      .Accion([this] { HablarConAlumnos(); })
      .AlSalir(&BoxInteractNivel7Script::AlSalirDeAlumnos);
  ReconocerNombre("Profesora", PlayerEnProfesora)
      .Aviso(DelManager(&Nivel7Manager::ComoHablarConProfesora))
      .Accion([this] { HablarConProfesora(); })
      .AlSalir(&BoxInteractNivel7Script::AlSalirDeProfesora);
}

void BoxInteractNivel7Script::HablarConAlumnos() {
  if (!m()) return;
  ConvencionesNivel::Mostrar(m()->BurbujaTextoAlumnos.Get());
  ConvencionesNivel::Ocultar(m()->ComoHablarConAlumnos.Get());
}

void BoxInteractNivel7Script::HablarConProfesora() {
  if (!m()) return;
  ConvencionesNivel::Mostrar(m()->BurbujaTextoProfesora.Get());
  ConvencionesNivel::Ocultar(m()->ComoHablarConProfesora.Get());
}

void BoxInteractNivel7Script::AlSalirDeAlumnos(engine::SceneNode& alumnos) {
  // Once mission 11 is visible this test fails and the pupils are not put to rest, which leaves
  // them open for handing in the key. Mission 9 is tested last, so its name wins if both
  // conditions hold.
  if (ConvencionesNivel::MisionVisible(&GameManager::Mision7IniciarAyudarAlumnosVisible) &&
      !ConvencionesNivel::MisionVisible(&GameManager::Mision11LlaveObtenidaVisible))
    alumnos.SetName("AlumnosMisionActiva");
  if (ConvencionesNivel::MisionVisible(&GameManager::Mision9AyudarAlumnosVisible))
    alumnos.SetName("AlumnosMisionCompleta");
}

void BoxInteractNivel7Script::AlSalirDeProfesora(engine::SceneNode& profesora) {
  // Until mission 8 is visible the teacher keeps her name and can be spoken to again.
  if (ConvencionesNivel::MisionVisible(&GameManager::Mision8IniciarBuscaAlAlumnoVisible))
    profesora.SetName("ProfesoraMisionActiva");
}
