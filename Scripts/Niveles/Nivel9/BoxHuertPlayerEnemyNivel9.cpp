/*
 * Sends the message "PlayerDeath" to a node tagged Player that enters the zone, leaving what dying
 * involves to the receiver.
 */
#include "Scripts/Niveles/Nivel9/BoxHuertPlayerEnemyNivel9.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/SceneNode.h"

void BoxHuertPlayerEnemyNivel9::Describe(engine::ClassBuilder<BoxHuertPlayerEnemyNivel9>&) {}
REGISTER_CLASS(BoxHuertPlayerEnemyNivel9)

void BoxHuertPlayerEnemyNivel9::OnZoneEnter2D(engine::SceneNode& other) {
  if (other.CompareTag("Player")) other.SendMessage("PlayerDeath");
}
