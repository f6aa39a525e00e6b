/*
 * A node tagged "Enemy" that enters gets "Death" by name, so no enemy or obstacle class is needed
 * here.
 */
#include "Scripts/Niveles/Nivel9/PlayerNivel9BoxAtaque.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/SceneNode.h"

void PlayerNivel9BoxAtaque::Describe(engine::ClassBuilder<PlayerNivel9BoxAtaque>&) {}
REGISTER_CLASS(PlayerNivel9BoxAtaque)

void PlayerNivel9BoxAtaque::OnZoneEnter2D(engine::SceneNode& other) {
  if (other.CompareTag("Enemy")) other.SendMessage("Death");
}
