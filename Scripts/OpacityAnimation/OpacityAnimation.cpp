/*
 * Swaps a private copy of the material into the renderers that use it, then writes that copy's
 * alpha once per frame from a sequence. The copy comes first because Pulso dereferences animado_.
 */
#include "Scripts/OpacityAnimation/OpacityAnimation.h"

#include "engine/core/ClassBuilder.h"
#include "engine/math/VectorMath.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

void OpacityAnimation::OnBegin() {
  if (!material) return;
  CompartirCopiaAnimada();
  StartSequence(Pulso());
}

engine::TimedSequence OpacityAnimation::Pulso() {
  for (;;) {
    timer_ += Time().DeltaTime();
    // A triangle wave: with the defaults, 0.5 s and 1.5 s both give p = 0.5 and alpha 0.75. A
    // duration of zero or less skips the division and holds maxOpacity.
    const float p = duration > 0.0f ? engine::PingPong(timer_ / duration, 1.0f) : 1.0f;
    animado_->color.a = minOpacity + p * (maxOpacity - minOpacity);
    co_await engine::WaitFrame();
  }
}

void OpacityAnimation::CompartirCopiaAnimada() {
  animado_ = std::make_shared<engine::Material>(*material);
  for (engine::MeshRenderer* renderer : GetEngine().FindAllComponents<engine::MeshRenderer>(true)) {
    auto ranuras = renderer->Materials();
    bool usaba = false;
    for (auto& ranura : ranuras)
      if (ranura == material) {
        ranura = animado_;
        usaba = true;
      }
    // Only renderers with at least one replaced slot get their list written back.
    if (usaba) renderer->SetMaterials(std::move(ranuras));
  }
}

void OpacityAnimation::Describe(engine::ClassBuilder<OpacityAnimation>& c) {
  c.Field("material", &OpacityAnimation::material)
      .Field("minOpacity", &OpacityAnimation::minOpacity)
      .Field("maxOpacity", &OpacityAnimation::maxOpacity)
      .Field("duration", &OpacityAnimation::duration)
      .Method("Pulso", &OpacityAnimation::Pulso);
}

REGISTER_CLASS(OpacityAnimation)
