// FadeScript sits on the full-screen fade overlay. A scene change with fade stores the target
// scene's name and sets the "Fade" trigger; the fade-out clip calls CambiaNivel as an event on
// its last frame, which loads the target.
#pragma once

#include <string>

#include "engine/core/GameScript.h"
#include "engine/core/Ref.h"

namespace engine {
class AnimationController;
template <class T>
class ClassBuilder;
}  // namespace engine

class FadeScript : public engine::GameScript {
 public:
  static engine::Ref<FadeScript> fadeScript;

  std::string UbicacionTeleport;

  void OnCreate() override;

  // Returns at once; the scene changes when the fade clip ends. A second call before then
  // replaces the target and sets the trigger again.
  void TeleportCambiaNivel(std::string Ubicacion);
  // Called by the fade clip's last-frame event.
  void CambiaNivel();

  static void Describe(engine::ClassBuilder<FadeScript>& c);

 private:
  engine::Ref<engine::AnimationController> _animator;
};
