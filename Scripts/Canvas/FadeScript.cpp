/*
 * Delays a scene load until a fade has played, with UbicacionTeleport carrying the target from the
 * request to the animation event.
 */
#include "Scripts/Canvas/FadeScript.h"

#include "engine/anim/AnimationController.h"
#include "engine/core/ClassBuilder.h"

engine::Ref<FadeScript> FadeScript::fadeScript;

void FadeScript::OnCreate() {
  fadeScript = this;
  _animator = Node().Get<engine::AnimationController>();
}

void FadeScript::TeleportCambiaNivel(std::string Ubicacion) {
  UbicacionTeleport = std::move(Ubicacion);
  // The trigger needs an AnimationController on this node; without one the target is stored but no
  // fade is started.
  if (_animator) _animator->SetTrigger("Fade");
}

void FadeScript::CambiaNivel() {
  Scenes().Load(UbicacionTeleport);
}

void FadeScript::Describe(engine::ClassBuilder<FadeScript>& c) {
  c.Field("UbicacionTeleport", &FadeScript::UbicacionTeleport)
      .Method("TeleportCambiaNivel", &FadeScript::TeleportCambiaNivel)
      .Method("CambiaNivel", &FadeScript::CambiaNivel)
      .Static("fadeScript", &FadeScript::fadeScript);
}

REGISTER_CLASS(FadeScript)
