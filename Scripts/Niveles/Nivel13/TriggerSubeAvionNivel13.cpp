/*
 * Turns the player's entry into the boarding zone into one call to Nivel13Manager, which does the
 * rest.
 */
#include "Scripts/Niveles/Nivel13/TriggerSubeAvionNivel13.h"

#include "Scripts/Niveles/Nivel13/Nivel13Manager.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/SceneNode.h"
#include "engine/physics/BoxCollider.h"

void TriggerSubeAvionNivel13::Describe(engine::ClassBuilder<TriggerSubeAvionNivel13>& c) {
  c.Field("_boxCollider", &TriggerSubeAvionNivel13::_boxCollider);
}
REGISTER_CLASS(TriggerSubeAvionNivel13)

void TriggerSubeAvionNivel13::OnCreate() {
  _boxCollider = Node().Get<engine::BoxCollider>();
}

void TriggerSubeAvionNivel13::OnZoneEnter(engine::SceneNode& other) {
  // Other shapes, zombies included, are ignored and leave the zone active.
  if (!other.CompareTag("Player")) return;
  // Switched off before the manager is called, so boarding cannot trigger it again.
  if (_boxCollider) _boxCollider->SetEnabled(false);
  if (Nivel13Manager* manager = Nivel13Manager::nivel13Manager.Get()) manager->SubirAlAvion();
}
