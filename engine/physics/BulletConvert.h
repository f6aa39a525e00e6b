// Conversions between the engine's GLM types and Bullet's. Bullet's maths is coordinate-free, so
// the engine's left-handed axes pass through unchanged.
#pragma once

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <LinearMath/btTransform.h>

#include <algorithm>
#include <memory>

#include "engine/math/Types.h"

namespace engine::bullet {

inline btVector3 ToBt(Vec3 v) {
  return {v.x, v.y, v.z};
}
inline Vec3 FromBt(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(const Quat& q) {
  return {q.x, q.y, q.z, q.w};
}
inline Quat FromBt(const btQuaternion& q) {
  return Quat(q.w(), q.x(), q.y(), q.z());
}
inline btTransform ToBt(Vec3 position, const Quat& rotation) {
  return btTransform(ToBt(rotation), ToBt(position));
}

// A box whose collision margin never exceeds its thinnest half extent, so thin boxes (planes,
// quads, walls) keep their size; faces get at least 1 mm of thickness.
inline std::unique_ptr<btBoxShape> MakeBox(Vec3 halfExtents) {
  Vec3 half = glm::max(halfExtents, Vec3(0.001f));
  auto box = std::make_unique<btBoxShape>(ToBt(half));
  box->setMargin(std::min({0.02f, half.x, half.y, half.z}));
  return box;
}

}  // namespace engine::bullet
