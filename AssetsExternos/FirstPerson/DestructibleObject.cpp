/*
 * Swaps a node for an instance of its template, using the destroyed flag as a one-way latch that
 * OnBegin opens.
 */
#include "AssetsExternos/FirstPerson/DestructibleObject.h"

#include "engine/core/ClassBuilder.h"

void DestructibleObject::OnBegin() {
  destroyed = false;
}

void DestructibleObject::FractureObject() {
  if (destroyed) return;
  // An explosion can reach one prop through several colliders in a single pass; the latch keeps
  // that to one replacement.
  destroyed = true;
  Destroy(&Node());
  if (shatteredObject) Instantiate(shatteredObject, Node().Position(), Node().Rotation());
}

void DestructibleObject::Describe(engine::ClassBuilder<DestructibleObject>& c) {
  c.Field("shatteredObject", &DestructibleObject::shatteredObject)
      .Field("destroyed", &DestructibleObject::destroyed)
      .Method("FractureObject", &DestructibleObject::FractureObject);
}

REGISTER_CLASS(DestructibleObject)
