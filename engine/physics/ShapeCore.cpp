#include "engine/physics/ShapeCore.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {
// Bullet's continuous convex collision stops advancing within this gap and gives up after this
// many steps; the sweep does the same so its hits match.
constexpr btScalar kContactGap = 0.001f;
constexpr int kMaxIterations = 64;
// An impact is reported this far back along the motion from contact, so that a sweep back to
// exactly where the last one stopped (a step down after a step up on flat ground) does not reach
// the surface. Bullet's own sweeps stop short by the rounding of its distance solver, which is not
// reliable.
constexpr btScalar kStandOff = 1e-5f;
// Cores closer than this touch: their separating direction is not defined.
constexpr double kCoreContact = 1e-6;

struct Vec3d {
  double x, y, z;
  double operator[](int i) const { return i == 0 ? x : i == 1 ? y : z; }
};
Vec3d D(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
Vec3d operator+(Vec3d a, Vec3d b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}
Vec3d operator-(Vec3d a, Vec3d b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
Vec3d operator*(Vec3d a, double s) {
  return {a.x * s, a.y * s, a.z * s};
}
double Dot(Vec3d a, Vec3d b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}

struct Closest {
  Vec3d onThis, onOther;
};

// Nearest points of segments p0-p1 and q0-q1 (either may be a single point).
Closest SegmentSegment(Vec3d p0, Vec3d p1, Vec3d q0, Vec3d q1) {
  Vec3d d1 = p1 - p0, d2 = q1 - q0, r = p0 - q0;
  double a = Dot(d1, d1), e = Dot(d2, d2), f = Dot(d2, r);
  double s = 0, t = 0;
  constexpr double kTiny = 1e-12;
  if (a <= kTiny && e <= kTiny) return {p0, q0};
  if (a <= kTiny) {
    t = std::clamp(f / e, 0.0, 1.0);
  } else {
    double c = Dot(d1, r);
    if (e <= kTiny) {
      s = std::clamp(-c / a, 0.0, 1.0);
    } else {
      double b = Dot(d1, d2);
      double denominator = a * e - b * b;
      s = denominator > kTiny ? std::clamp((b * f - c * e) / denominator, 0.0, 1.0) : 0.0;
      t = (b * s + f) / e;
      if (t < 0) {
        t = 0;
        s = std::clamp(-c / a, 0.0, 1.0);
      } else if (t > 1) {
        t = 1;
        s = std::clamp((b - c) / a, 0.0, 1.0);
      }
    }
  }
  return {p0 + d1 * s, q0 + d2 * t};
}

Vec3d ClampToBox(Vec3d p, Vec3d half) {
  return {std::clamp(p.x, -half.x, half.x), std::clamp(p.y, -half.y, half.y),
          std::clamp(p.z, -half.z, half.z)};
}

// Nearest points of segment p0-p1 and the box of half extents around the origin. The squared
// distance along the segment is convex and quadratic between the parameters where the segment
// crosses a face plane, so the minimum of each piece is exact.
Closest SegmentBox(Vec3d p0, Vec3d p1, Vec3d half) {
  Vec3d u = p1 - p0;
  std::array<double, 8> cuts{0.0, 1.0};
  int count = 2;
  for (int i = 0; i < 3; ++i) {
    if (u[i] == 0) continue;
    for (double face : {-half[i], half[i]}) {
      double s = (face - p0[i]) / u[i];
      if (s > 0 && s < 1) cuts[count++] = s;
    }
  }
  std::sort(cuts.begin(), cuts.begin() + count);
  double bestDistance = INFINITY;
  Closest best{p0, ClampToBox(p0, half)};
  for (int k = 0; k + 1 < count; ++k) {
    double low = cuts[k], high = cuts[k + 1];
    Vec3d middle = p0 + u * ((low + high) * 0.5);
    double quadratic = 0, linear = 0;  // of the squared distance on this piece
    for (int i = 0; i < 3; ++i) {
      bool above = middle[i] > half[i], below = middle[i] < -half[i];
      if (!above && !below) continue;
      double offset = above ? p0[i] - half[i] : p0[i] + half[i];
      quadratic += u[i] * u[i];
      linear += offset * u[i];
    }
    double s = quadratic > 0 ? std::clamp(-linear / quadratic, low, high) : low;
    Vec3d onSegment = p0 + u * s;
    Vec3d onBox = ClampToBox(onSegment, half);
    Vec3d gap = onSegment - onBox;
    double distance = Dot(gap, gap);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = {onSegment, onBox};
    }
  }
  return best;
}

bool Unscaled(const btCollisionShape& shape) {
  return shape.getLocalScaling() == btVector3(1, 1, 1);
}
}  // namespace

std::optional<ShapeCore> ShapeCore::Of(const btCollisionShape& shape,
                                       const btTransform& placement) {
  if (!Unscaled(shape)) return std::nullopt;
  ShapeCore core;
  core.placement_ = placement;
  switch (shape.getShapeType()) {
    case SPHERE_SHAPE_PROXYTYPE:
      core.start_ = core.end_ = placement.getOrigin();
      core.margin_ = static_cast<const btSphereShape&>(shape).getRadius();
      return core;
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto& capsule = static_cast<const btCapsuleShape&>(shape);
      btVector3 axis(0, 0, 0);
      axis[capsule.getUpAxis()] = capsule.getHalfHeight();
      core.start_ = placement * -axis;
      core.end_ = placement * axis;
      core.margin_ = capsule.getRadius();
      return core;
    }
    case BOX_SHAPE_PROXYTYPE: {
      const auto& box = static_cast<const btBoxShape&>(shape);
      core.kind_ = Kind::kBox;
      core.toBox_ = placement.inverse();
      core.halfExtents_ = box.getHalfExtentsWithoutMargin();
      core.margin_ = box.getMargin();
      return core;
    }
    default:
      return std::nullopt;
  }
}

std::optional<ShapeCore::Approach> ShapeCore::Nearest(const ShapeCore& other,
                                                      const btVector3& offset) const {
  Closest closest;
  if (other.kind_ == Kind::kSegment) {
    closest = SegmentSegment(D(start_ + offset), D(end_ + offset), D(other.start_), D(other.end_));
  } else {
    const btTransform& toBox = other.toBox_;
    closest =
        SegmentBox(D(toBox * (start_ + offset)), D(toBox * (end_ + offset)), D(other.halfExtents_));
    const btTransform& box = other.placement_;
    auto toWorld = [&](Vec3d p) { return D(box * btVector3(p.x, p.y, p.z)); };
    closest = {toWorld(closest.onThis), toWorld(closest.onOther)};
  }
  Vec3d gap = closest.onThis - closest.onOther;
  double length = std::sqrt(Dot(gap, gap));
  if (length < kCoreContact) return std::nullopt;
  Vec3d normal = gap * (1.0 / length);
  Vec3d surface = closest.onOther + normal * other.margin_;
  return Approach{static_cast<btScalar>(length - margin_ - other.margin_),
                  btVector3(normal.x, normal.y, normal.z),
                  btVector3(surface.x, surface.y, surface.z)};
}

ShapeCore::Sweep ShapeCore::SweepAgainst(const ShapeCore& fixed, const btVector3& motion) const {
  Sweep sweep;
  std::optional<Approach> approach;
  if (kind_ == Kind::kSegment) approach = Nearest(fixed, btVector3(0, 0, 0));
  if (!approach) {
    sweep.undecided = true;
    return sweep;
  }
  auto closing = [&] { return -motion.dot(approach->normal); };
  // Moving away or alongside: no impact, even when already touching.
  if (closing() <= SIMD_EPSILON) return sweep;
  btScalar fraction = 0;
  for (int iteration = 0; approach->distance > kContactGap; ++iteration) {
    btScalar speed = closing();
    if (speed <= SIMD_EPSILON || iteration >= kMaxIterations) return sweep;
    btScalar next = fraction + approach->distance / speed;
    if (next > 1 || next <= fraction) return sweep;
    fraction = next;
    approach = Nearest(fixed, motion * fraction);
    if (!approach) {
      sweep.undecided = true;
      return sweep;
    }
  }
  fraction = std::max(btScalar(0), fraction - kStandOff / motion.length());
  sweep.impact = Impact{fraction, approach->normal, approach->point};
  return sweep;
}

}  // namespace engine
