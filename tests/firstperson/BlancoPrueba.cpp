/*
 * Counts hits on a target; the one that fells it also numbers its fall and disables its collider.
 */
#include "tests/firstperson/BlancoPrueba.h"

#include "engine/core/ClassBuilder.h"
#include "engine/physics/Collider.h"

int BlancoPrueba::caidos = 0;

void BlancoPrueba::QuitaSalud() {
  // Equality makes it fall once: with aguante 2, hit 2 passes and hit 3 returns; 0 never matches.
  if (++golpes != aguante) return;
  orden = ++caidos;
  if (auto* shape = Node().Get<engine::Collider>()) shape->SetEnabled(false);
}

void BlancoPrueba::Describe(engine::ClassBuilder<BlancoPrueba>& c) {
  c.Field("golpes", &BlancoPrueba::golpes)
      .Field("aguante", &BlancoPrueba::aguante)
      .Field("orden", &BlancoPrueba::orden)
      .Static("caidos", &BlancoPrueba::caidos)
      .Method("QuitaSalud", &BlancoPrueba::QuitaSalud);
}

REGISTER_CLASS(BlancoPrueba)
