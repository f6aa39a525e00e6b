#include "Scripts/Niveles/Nivel4/ClickManagerNivel4.h"

#include "engine/core/ClassBuilder.h"

bool ClickManagerNivel4::clickProcessed = false;

namespace {
// Below the default order of 0, so the flag is clear before any object looks at the click.
constexpr int kAntesQueLosObjetos = -10;
}  // namespace

void ClickManagerNivel4::Describe(engine::ClassBuilder<ClickManagerNivel4>& c) {
  c.Static("clickProcessed", &ClickManagerNivel4::clickProcessed).TickOrder(kAntesQueLosObjetos);
}
REGISTER_CLASS(ClickManagerNivel4)

void ClickManagerNivel4::OnTick() {
  clickProcessed = false;
}
