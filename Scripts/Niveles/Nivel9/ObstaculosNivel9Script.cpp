/*
 * A node tagged "Player" that enters gets "PlayerDeath"; the runner loses that tag on dying, so
 * further contacts are ignored until it returns.
 */
#include "Scripts/Niveles/Nivel9/ObstaculosNivel9Script.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/SceneNode.h"

void ObstaculosNivel9Script::Describe(engine::ClassBuilder<ObstaculosNivel9Script>& c) {
  c.Method("Death", &ObstaculosNivel9Script::Death);
}
REGISTER_CLASS(ObstaculosNivel9Script)

void ObstaculosNivel9Script::OnZoneEnter2D(engine::SceneNode& other) {
  if (other.CompareTag("Player")) other.SendMessage("PlayerDeath");
}
