/*
 * Schedules the removal of its own node once, at OnBegin, so changing lifeTime later has no
 * effect.
 */
#include "AssetsExternos/FirstPerson/TimedObjectDestroyer.h"

#include "engine/core/ClassBuilder.h"

void TimedObjectDestroyer::OnBegin() {
  Destroy(&Node(), lifeTime);
}

void TimedObjectDestroyer::Describe(engine::ClassBuilder<TimedObjectDestroyer>& c) {
  c.Field("lifeTime", &TimedObjectDestroyer::lifeTime);
}

REGISTER_CLASS(TimedObjectDestroyer)
