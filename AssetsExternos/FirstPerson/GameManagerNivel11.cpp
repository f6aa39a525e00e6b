/*
 * Polls two keys every frame and does nothing without an input system.
 */
#include "AssetsExternos/FirstPerson/GameManagerNivel11.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/SceneLoader.h"
#include "engine/input/InputSystem.h"

void GameManagerNivel11::OnTick() {
  const auto* input = GetEngine().FindSystem<engine::InputSystem>();
  if (!input) return;
  if (input->State().GetKeyDown(engine::Key::Tab)) Scenes().Load(0);
  if (input->State().GetKeyDown(engine::Key::Escape)) {
    // The flag flips even with no panel assigned. It should start equal to the panel's active
    // state, or the first press changes nothing on screen.
    showControls = !showControls;
    if (controls) controls->SetActive(showControls);
  }
}

void GameManagerNivel11::Describe(engine::ClassBuilder<GameManagerNivel11>& c) {
  c.Field("controls", &GameManagerNivel11::controls)
      .Field("showControls", &GameManagerNivel11::showControls);
}

REGISTER_CLASS(GameManagerNivel11)
