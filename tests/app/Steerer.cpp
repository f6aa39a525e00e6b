/*
 * Each tick walks in the node's own axes, then applies the mouse drag, then refreshes the prompt
 * from the resulting position. Walking comes before turning, so a drag steers the next tick's
 * step.
 */
#include "tests/app/Steerer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ClassBuilder.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/CapsuleMover.h"

namespace app::testing {

void Steerer::Describe(engine::ClassBuilder<Steerer>& c) {
  c.Field("Speed", &Steerer::Speed)
      .Field("LookSpeed", &Steerer::LookSpeed)
      .Field("Target", &Steerer::Target)
      .Field("Prompt", &Steerer::Prompt)
      .Field("Pitch", &Steerer::Pitch);
}

void Steerer::OnTick() {
  const engine::InputState& input = GetEngine().System<engine::InputSystem>().State();
  auto axis = [&](engine::Key minus, engine::Key plus) {
    return (input.GetKey(plus) ? 1.0f : 0.0f) - (input.GetKey(minus) ? 1.0f : 0.0f);
  };
  engine::Vec3 direction{axis(engine::Key::A, engine::Key::D), 0.0f,
                         axis(engine::Key::S, engine::Key::W)};
  const float length = std::hypot(direction.x, direction.z);
  // Keeps diagonals at Speed: W with D gives (1, 1) / 1.41, about 0.71 each. With no key held the
  // length is 0 and the division is skipped.
  if (length > 0.0f) direction /= length;
  const float dt = GetEngine().Time().DeltaTime();
  // Adds a steady drop of 2 units a second that doesn't build up; without a CapsuleMover the node
  // doesn't walk.
  if (auto* mover = Node().Get<engine::CapsuleMover>())
    mover->Move(Node().TransformDirection(direction) * Speed * dt + engine::Vec3{0, -2 * dt, 0});
  if (input.GetMouseButton(engine::MouseButton::Left)) {
    // LookSpeed is per pixel, so dt stays out: at 0.25, 40 pixels turn 10 degrees.
    Node().Rotate({0.0f, input.MouseMotion().x * LookSpeed, 0.0f});
    Pitch = std::clamp(Pitch - input.MouseMotion().y * LookSpeed, -80.0f, 80.0f);
    if (engine::SceneNode* view = Node().FindChild("Vista"))
      view->SetLocalEulerAngles({Pitch, 0.0f, 0.0f});
  }
  if (Target && Prompt) {
    const engine::Vec3 d = Target->Position() - Node().Position();
    Prompt->SetActive(std::hypot(d.x, d.z) < 1.3f);
  }
}

REGISTER_CLASS(Steerer)

}  // namespace app::testing
