// OpacityAnimation pulses the transparency of a material between minOpacity and maxOpacity,
// rising for one duration and falling for the next, for as long as its node is active. The
// material is shared: every renderer that draws with it when the pulse starts pulses together
// (they are given one common copy that the pulse edits; renderers created later keep the
// still original).
#pragma once

#include <memory>

#include "engine/core/GameScript.h"

namespace engine {
class Material;
template <class T>
class ClassBuilder;
}  // namespace engine

class OpacityAnimation : public engine::GameScript {
 public:
  std::shared_ptr<const engine::Material> material;
  float minOpacity = 0.5f;
  float maxOpacity = 1.0f;
  float duration = 1.0f;  // seconds

  void OnBegin() override;
  engine::TimedSequence Pulso();

  // The material the pulse edits (none before it starts).
  std::shared_ptr<const engine::Material> MaterialAnimado() const { return animado_; }

  static void Describe(engine::ClassBuilder<OpacityAnimation>& c);

 private:
  void CompartirCopiaAnimada();

  std::shared_ptr<engine::Material> animado_;
  float timer_ = 0.0f;
};
