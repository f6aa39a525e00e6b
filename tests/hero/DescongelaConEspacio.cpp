/*
 * Polls for the Space press on each tick and does nothing while Jugador or the input system is
 * missing.
 */
#include "tests/hero/DescongelaConEspacio.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"

void DescongelaConEspacio::Describe(engine::ClassBuilder<DescongelaConEspacio>& c) {
  // Order -1 puts this tick ahead of scripts at order 0, so the hero is already unfrozen when its
  // own tick sees the press.
  c.Field("Jugador", &DescongelaConEspacio::Jugador).TickOrder(-1);
}
REGISTER_CLASS(DescongelaConEspacio)

void DescongelaConEspacio::OnTick() {
  const auto* input = GetEngine().FindSystem<engine::InputSystem>();
  if (!Jugador || !input || !input->State().GetKeyDown(engine::Key::Space)) return;
  Jugador->SendMessage("DescongelarPlayer");
  Node().SetActive(false);  // closed
}
