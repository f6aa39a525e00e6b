/*
 * Schedules its own node's destruction at OnBegin with TiempoDestruir as the delay; the clip's
 * length is not consulted.
 */
#include "Scripts/Sonidos/DestruirSonidoScript.h"

#include "engine/core/ClassBuilder.h"

void DestruirSonidoScript::OnBegin() {
  Destroy(&Node(), TiempoDestruir);
}

void DestruirSonidoScript::Describe(engine::ClassBuilder<DestruirSonidoScript>& c) {
  c.Field("TiempoDestruir", &DestruirSonidoScript::TiempoDestruir);
}

REGISTER_CLASS(DestruirSonidoScript)
