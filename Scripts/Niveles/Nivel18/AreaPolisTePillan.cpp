/*
 * Hands a tagged player's entry over to Nivel18Manager, which shows the caught screen, stops game
 * time and frees the cursor; without a manager nothing happens.
 */
#include "Scripts/Niveles/Nivel18/AreaPolisTePillan.h"

#include "Scripts/Niveles/Nivel18/Nivel18Manager.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/SceneNode.h"

void AreaPolisTePillan::Describe(engine::ClassBuilder<AreaPolisTePillan>&) {}
REGISTER_CLASS(AreaPolisTePillan)

void AreaPolisTePillan::OnZoneEnter(engine::SceneNode& other) {
  if (!other.CompareTag("Player")) return;
  if (Nivel18Manager* manager = Nivel18Manager::nivel18Manager.Get())
    manager->TerminarIntento(manager->PantallaTePillaron.Get());
}
