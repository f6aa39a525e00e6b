/*
 * Calls TerminarMision when a node tagged Player enters, then requests its own destruction; the
 * same request turns away a second entry before the node is gone.
 */
#include "Scripts/Niveles/Nivel9/FinishMisionNivel9.h"

#include "Scripts/Niveles/Nivel9/Nivel9ManagerScript.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/SceneNode.h"

void FinishMisionNivel9::Describe(engine::ClassBuilder<FinishMisionNivel9>&) {}
REGISTER_CLASS(FinishMisionNivel9)

void FinishMisionNivel9::OnZoneEnter2D(engine::SceneNode& other) {
  if (!other.CompareTag("Player") || Node().IsDestroyRequested()) return;
  if (Nivel9ManagerScript* manager = Nivel9ManagerScript::nivel9ManagerScript.Get())
    manager->TerminarMision();
  Destroy(&Node());
}
