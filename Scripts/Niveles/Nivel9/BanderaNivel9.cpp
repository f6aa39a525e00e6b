/*
 * Stores its own node as the runner's CheckPoint when a node tagged Player enters, replacing the
 * flag touched before, even if that one lay further on.
 */
#include "Scripts/Niveles/Nivel9/BanderaNivel9.h"

#include "Scripts/Niveles/Nivel9/PlayerNivel9Script.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/SceneNode.h"

void BanderaNivel9::Describe(engine::ClassBuilder<BanderaNivel9>&) {}
REGISTER_CLASS(BanderaNivel9)

void BanderaNivel9::OnZoneEnter2D(engine::SceneNode& other) {
  if (!other.CompareTag("Player")) return;
  if (PlayerNivel9Script* corredor = PlayerNivel9Script::playerNivel9Script.Get())
    corredor->CheckPoint = &Node();
}
