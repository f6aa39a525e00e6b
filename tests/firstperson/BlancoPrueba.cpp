/*
 * Counts hits on a test target: QuitaSalud, registered by name for messages, raises golpes by one.
 */
#include "tests/firstperson/BlancoPrueba.h"

#include "engine/core/ClassBuilder.h"

void BlancoPrueba::QuitaSalud() {
  ++golpes;
}

void BlancoPrueba::Describe(engine::ClassBuilder<BlancoPrueba>& c) {
  c.Field("golpes", &BlancoPrueba::golpes).Method("QuitaSalud", &BlancoPrueba::QuitaSalud);
}

REGISTER_CLASS(BlancoPrueba)
