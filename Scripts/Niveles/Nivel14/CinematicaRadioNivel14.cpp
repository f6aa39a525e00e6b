/*
 * Plays the radio scene when the hero walks in. OnZoneEnter switches off its own collider, has the
 * manager hold the hero, changes the view, then schedules IniciarBurbuja and LanzaMunicion by
 * name, so both must stay registered in Describe. The manager's TerminarCinematica1 later hides
 * the camera and the ammunition box.
 */
#include "Scripts/Niveles/Nivel14/CinematicaRadioNivel14.h"

#include "Scripts/Niveles/Nivel14/Nivel14Manager.h"
#include "Scripts/Niveles/NivelComun/ConvencionesNivel.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/SceneNode.h"
#include "engine/physics/BoxCollider.h"

namespace {

constexpr double kEsperaBurbuja = 1.0;
// Both delays count from the entry, so the box appears 3 seconds after the bubble (4.0 - 1.0).
constexpr double kEsperaMunicion = 4.0;

Nivel14Manager* m() {
  return Nivel14Manager::nivel14Manager.Get();
}

}  // namespace

void CinematicaRadioNivel14::Describe(engine::ClassBuilder<CinematicaRadioNivel14>& c) {
  c.Method("IniciarBurbuja", &CinematicaRadioNivel14::IniciarBurbuja)
      .Method("LanzaMunicion", &CinematicaRadioNivel14::LanzaMunicion);
}
REGISTER_CLASS(CinematicaRadioNivel14)

void CinematicaRadioNivel14::OnCreate() {
  _boxCollider = Node().Get<engine::BoxCollider>();
}

void CinematicaRadioNivel14::OnZoneEnter(engine::SceneNode& other) {
  if (!other.CompareTag("Player")) return;
  if (_boxCollider) {
    // A collider already off means the scene has been started.
    if (!_boxCollider->Enabled()) return;
    _boxCollider->SetEnabled(false);
  }
  Nivel14Manager* manager = m();
  if (!manager) return;
  manager->RetenerPlayerParaCharla();
  ConvencionesNivel::Mostrar(manager->CamaraCinematicaRadio.Get());
  ConvencionesNivel::Ocultar(manager->SignoExclamacionParaCinematicaRadio.Get());
  ConvencionesNivel::Ocultar(manager->SignoDeExclamacionCapitan.Get());
  ConvencionesNivel::Ocultar(manager->ContadorBalas.Get());
  CallLater("IniciarBurbuja", kEsperaBurbuja);
  CallLater("LanzaMunicion", kEsperaMunicion);
}

void CinematicaRadioNivel14::IniciarBurbuja() {
  // Looked up afresh, as the manager may have gone during the delay.
  if (m()) ConvencionesNivel::Mostrar(m()->BurbujaTextoCapitan.Get());
}

void CinematicaRadioNivel14::LanzaMunicion() {
  if (m()) ConvencionesNivel::Mostrar(m()->AmmoBoxCinematicaRadio.Get());
}
