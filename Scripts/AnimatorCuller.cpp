/*
 * Collects the animation controllers once in OnBegin, then runs Cull straight away and every half
 * second to enable or disable each by its distance from player. Distances are compared as squares,
 * which avoids a square root per controller.
 */
#include "Scripts/AnimatorCuller.h"

#include "engine/anim/AnimationController.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Log.h"

namespace {
constexpr double kIntervaloComprobacion = 0.5;
}

void AnimatorCuller::OnBegin() {
  // Computed once, so cullRadius must be set before OnBegin. The default 10 gives 100: a node 6
  // and 8 units away on two axes sums to 36 + 64 = 100 and stays enabled, as the test includes the
  // limit.
  sqrRadius = cullRadius * cullRadius;
  animators.clear();
  for (engine::AnimationController* animator :
       GetEngine().FindAllComponents<engine::AnimationController>())
    animators.emplace_back(animator);
  Cull();
  CallRepeating("Cull", kIntervaloComprobacion, kIntervaloComprobacion);
}

void AnimatorCuller::Cull() {
  if (!player) return;
  const engine::Vec3 posicionJugador = player->Position();
  for (const auto& animator : animators) {
    // A controller may have been destroyed since OnBegin; one on an inactive node keeps its
    // current state.
    if (!animator || !animator->Node().ActiveInHierarchy()) continue;
    const engine::Vec3 d = animator->Node().Position() - posicionJugador;
    animator->SetEnabled(d.x * d.x + d.y * d.y + d.z * d.z <= sqrRadius);
  }
  engine::log::Info("Animators comprobados");
}

void AnimatorCuller::Describe(engine::ClassBuilder<AnimatorCuller>& c) {
  c.Field("player", &AnimatorCuller::player)
      .Field("cullRadius", &AnimatorCuller::cullRadius)
      .Method("Cull", &AnimatorCuller::Cull);
}

REGISTER_CLASS(AnimatorCuller)
