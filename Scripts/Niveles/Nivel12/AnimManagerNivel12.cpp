/*
 * Fires one animation trigger per character when the scene begins, then leaves the poses to the
 * animation controllers.
 */
#include "Scripts/Niveles/Nivel12/AnimManagerNivel12.h"

#include "engine/anim/AnimationController.h"
#include "engine/core/ClassBuilder.h"

engine::Ref<AnimManagerNivel12> AnimManagerNivel12::animManagerNivel12;

void AnimManagerNivel12::Describe(engine::ClassBuilder<AnimManagerNivel12>& c) {
  c.Static("animManagerNivel12", &AnimManagerNivel12::animManagerNivel12)
      .Field("SoldadosMuertos", &AnimManagerNivel12::SoldadosMuertos)
      .Field("CapitanHelicoptero", &AnimManagerNivel12::CapitanHelicoptero);
}
REGISTER_CLASS(AnimManagerNivel12)

void AnimManagerNivel12::OnCreate() {
  animManagerNivel12 = this;
}

void AnimManagerNivel12::OnBegin() {
  // Empty slots are skipped. The trigger names must match the parameters in the controllers, as
  // the compiler cannot check them.
  for (auto& soldado : SoldadosMuertos)
    if (soldado) soldado->SetTrigger("Death");
  if (CapitanHelicoptero) CapitanHelicoptero->SetTrigger("Sit");
}
