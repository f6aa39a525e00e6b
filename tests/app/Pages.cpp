/*
 * Counts Left down on each advance, whether it comes from the registered method or from a tick
 * that sees Space go down.
 */
#include "tests/app/Pages.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"

namespace app::testing {

void Pages::Describe(engine::ClassBuilder<Pages>& c) {
  c.Field("Left", &Pages::Left)
      .Field("ReadsSpace", &Pages::ReadsSpace)
      .Method("Advance", &Pages::Advance);
}

void Pages::OnTick() {
  const engine::InputState& input = GetEngine().System<engine::InputSystem>().State();
  if (ReadsSpace && input.GetKeyDown(engine::Key::Space)) Advance();
}

void Pages::Advance() {
  // With Left at 2, the first advance leaves 1 and the second reaches 0 and closes.
  if (--Left <= 0) Node().SetActive(false);
}

REGISTER_CLASS(Pages)

}  // namespace app::testing
