/*
 * Carries the previous scene's name in a static string, which outlives the nodes of the scene that
 * wrote it. ActualizarNivel must therefore run before the change, since OnCreate in the next scene
 * compares the name and places the player.
 */
#include "Scripts/SceneTracker/SceneTracker.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/Log.h"
#include "engine/physics/CapsuleMover.h"

engine::Ref<SceneTracker> SceneTracker::sceneTracker;
std::string SceneTracker::previousSceneName;

void SceneTracker::OnCreate() {
  sceneTracker = this;
  engine::log::Info("El Nombre Anterior Es: " + previousSceneName);
  // Names must match exactly, so among several trackers only those configured for the scene just
  // left move the player. Before any ActualizarNivel call the name is empty, and a tracker with a
  // NombreDelNivel does nothing.
  if (!CambiaPosicionPlayer || previousSceneName != NombreDelNivel || !Player) return;
  // The capsule is off while the node moves, so the controller does not undo the move.
  engine::CapsuleMover* capsula = Player->Get<engine::CapsuleMover>();
  if (capsula) capsula->SetEnabled(false);
  Player->SetPosition({PosicionX, PosicionY, PosicionZ});
  Player->SetEulerAngles({0.0f, RotacionY, 0.0f});
  if (capsula) capsula->SetEnabled(true);
}

void SceneTracker::ActualizarNivel(std::string Nombre) {
  previousSceneName = std::move(Nombre);
}

void SceneTracker::Describe(engine::ClassBuilder<SceneTracker>& c) {
  c.Field("CambiaPosicionPlayer", &SceneTracker::CambiaPosicionPlayer)
      .Field("Player", &SceneTracker::Player)
      .Field("NombreDelNivel", &SceneTracker::NombreDelNivel)
      .Field("PosicionX", &SceneTracker::PosicionX)
      .Field("PosicionY", &SceneTracker::PosicionY)
      .Field("PosicionZ", &SceneTracker::PosicionZ)
      .Field("RotacionY", &SceneTracker::RotacionY)
      .Method("ActualizarNivel", &SceneTracker::ActualizarNivel)
      .Static("sceneTracker", &SceneTracker::sceneTracker)
      .Static("previousSceneName", &SceneTracker::previousSceneName);
}

REGISTER_CLASS(SceneTracker)
