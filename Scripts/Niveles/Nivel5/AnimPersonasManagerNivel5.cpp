/*
 * Fires the "Walk" trigger once, when the script begins, on the listed nodes that have an
 * animation controller, passing over empty references and nodes without one.
 */
#include "Scripts/Niveles/Nivel5/AnimPersonasManagerNivel5.h"

#include "engine/anim/AnimationController.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/SceneNode.h"

void AnimPersonasManagerNivel5::Describe(engine::ClassBuilder<AnimPersonasManagerNivel5>& c) {
  c.Field("PersonasQueCaminan", &AnimPersonasManagerNivel5::PersonasQueCaminan);
}
REGISTER_CLASS(AnimPersonasManagerNivel5)

void AnimPersonasManagerNivel5::OnBegin() {
  for (const auto& persona : PersonasQueCaminan)
    if (persona)
      if (auto* animador = persona->Get<engine::AnimationController>())
        animador->SetTrigger("Walk");
}
