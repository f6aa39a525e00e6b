/*
 * Stores the rest position once in OnBegin and measures each target from it, so the sway cannot
 * drift however long the look input lasts.
 */
#include "AssetsExternos/FirstPerson/WeaponSway.h"

#include <algorithm>

#include "AssetsExternos/FirstPerson/EntradaFPS.h"
#include "engine/core/ClassBuilder.h"
#include "engine/math/VectorMath.h"

void WeaponSway::OnBegin() {
  initialPosition = Node().LocalPosition();
}

void WeaponSway::OnTick() {
  const engine::Vec2 mirada = EntradaFPS::Mirada(GetEngine());
  // With amount 0.008 a look input of 5 shifts the target by -0.04; an input of 20 would give
  // -0.16 and is held at -0.1.
  const float sx = std::clamp(-mirada.x * amount, -MaxAmount, MaxAmount);
  const float sy = std::clamp(-mirada.y * amount, -MaxAmount, MaxAmount);
  const engine::Vec3 destino = engine::Vec3{sx, sy, 0.0f} + initialPosition;
  Node().SetLocalPosition(
      engine::LerpVec(Node().LocalPosition(), destino, Time().DeltaTime() * smoothAmount));
}

void WeaponSway::Describe(engine::ClassBuilder<WeaponSway>& c) {
  c.Field("amount", &WeaponSway::amount)
      .Field("MaxAmount", &WeaponSway::MaxAmount)
      .Field("smoothAmount", &WeaponSway::smoothAmount)
      .Field("initialPosition", &WeaponSway::initialPosition);
}

REGISTER_CLASS(WeaponSway)
