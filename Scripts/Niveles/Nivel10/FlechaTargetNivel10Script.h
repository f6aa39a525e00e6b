// FlechaTargetNivel10Script sits on each target arrow of the race, a trigger volume. When the
// car's sensor shape (tagged "ignoreSensor") passes through it, an ordinary arrow rings and hands
// over to the next arrow of the chain; the finish arrow wins the race. Arrows count only while
// the race is on. Only the arrow to pass next is active, so the arrows are passed in order.
#pragma once

#include "engine/core/GameScript.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class ClassBuilder;
}

class FlechaTargetNivel10Script : public engine::GameScript {
 public:
  engine::Ref<engine::SceneNode> SiguienteTarget;
  bool TargetGanador = false;

  void OnZoneEnter(engine::SceneNode& other) override;

  static void Describe(engine::ClassBuilder<FlechaTargetNivel10Script>& c);
};
