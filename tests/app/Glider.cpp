/*
 * Each tick turns the node first and moves it afterwards along the new heading, so steering takes
 * effect in the same frame, and the prompt is judged from the position after the move.
 */
#include "tests/app/Glider.h"

#include <cmath>

#include "engine/core/ClassBuilder.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"

namespace app::testing {

void Glider::Describe(engine::ClassBuilder<Glider>& c) {
  c.Field("Speed", &Glider::Speed)
      .Field("TurnSpeed", &Glider::TurnSpeed)
      .Field("Target", &Glider::Target)
      .Field("Prompt", &Glider::Prompt);
}

void Glider::OnTick() {
  const engine::InputState& input = GetEngine().System<engine::InputSystem>().State();
  const float dt = GetEngine().Time().DeltaTime();
  // Holding both keys gives 1 - 1 = 0, so the heading stays.
  const float turn =
      (input.GetKey(engine::Key::D) ? 1.0f : 0.0f) - (input.GetKey(engine::Key::A) ? 1.0f : 0.0f);
  Node().Rotate({0.0f, turn * TurnSpeed * dt, 0.0f});
  if (input.GetKey(engine::Key::W)) {
    engine::Vec3 forward = Node().Forward();
    // The flattened vector isn't rescaled, so a tilted node covers less ground than Speed.
    forward.y = 0.0f;
    Node().Translate(forward * Speed * dt, engine::Space::World);
  }
  if (Target && Prompt) {
    const engine::Vec3 d = Target->Position() - Node().Position();
    Prompt->SetActive(std::hypot(d.x, d.z) < 1.0f);
  }
}

REGISTER_CLASS(Glider)

}  // namespace app::testing
