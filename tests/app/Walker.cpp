/*
 * Moves its node and counts input once per tick, while the registered names let play scripts read
 * and set its fields, call its methods and reach its static counter.
 */
#include "tests/app/Walker.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"

namespace app::testing {

int Walker::created = 0;

// Scripts find members by these strings, so renaming one here breaks every play script or expected
// message that uses it.
void Walker::Describe(engine::ClassBuilder<Walker>& c) {
  c.Field("Speed", &Walker::Speed)
      .Field("Jumps", &Walker::Jumps)
      .Field("Clicks", &Walker::Clicks)
      .Field("Touches", &Walker::Touches)
      .Field("SpaceHeldFrames", &Walker::SpaceHeldFrames)
      .Field("Steps", &Walker::Steps)
      .Field("Label", &Walker::Label)
      .Method("AddSteps", &Walker::AddSteps)
      .Method("Rename", &Walker::Rename)
      .Method("Stop", &Walker::Stop)
      .Method("Announce", &Walker::Announce)
      .Static("created", &Walker::created);
}

void Walker::OnCreate() {
  ++created;
}

void Walker::OnTick() {
  // The step is scaled by game time: at speed 6 a 1/60 s frame moves 0.1, and at time scale 0
  // nothing moves.
  Node().Translate({Speed * GetEngine().Time().DeltaTime(), 0.0f, 0.0f}, engine::Space::World);
  const engine::InputState& input = GetEngine().System<engine::InputSystem>().State();
  // GetKeyDown is true only in the frame of the press, GetKey in each frame the key is held.
  if (input.GetKeyDown(engine::Key::Space)) ++Jumps;
  if (input.GetKey(engine::Key::Space)) ++SpaceHeldFrames;
  if (input.GetMouseButtonDown(engine::MouseButton::Left)) ++Clicks;
  // Counting only the Began phase keeps a touch that lasts several frames from being counted
  // again.
  for (const engine::Touch& touch : input.Touches())
    if (touch.phase == engine::TouchPhase::Began) ++Touches;
}

void Walker::Announce() {
  engine::log::Info(Node().Name() + " says " + Label);
}

REGISTER_CLASS(Walker)

}  // namespace app::testing
