// ShapeCore is the inner skeleton of a Bullet primitive — a point (sphere), a segment (capsule)
// or a box — that the shape's collision margin rounds into the shape itself. Distances between
// cores are exact and cheap, which lets the mover's sweeps find the time of impact against
// primitives without Bullet's general convex solvers, by the same conservative advancement
// Bullet's continuous convex collision uses (so hits land where Bullet would put them).
#pragma once

#include <LinearMath/btTransform.h>

#include <optional>

class btCollisionShape;

namespace engine {

class ShapeCore {
 public:
  // The core of a sphere, capsule or box placed at a transform; nullopt for other shapes.
  static std::optional<ShapeCore> Of(const btCollisionShape& shape, const btTransform& placement);

  // Where a moving shape first comes within Bullet's contact gap of a fixed one.
  struct Impact {
    float fraction;    // of the motion, 0..1
    btVector3 normal;  // on the fixed shape, pointing toward the moving one
    btVector3 point;   // on the fixed shape's surface
  };
  // Sweeps this core by motion against a fixed core. Returns nullopt when the motion misses or
  // moves away, and also when the cores themselves overlap somewhere on the way (then only a
  // penetration solver knows the answer; the caller falls back to Bullet).
  struct Sweep {
    bool undecided = false;  // the cores overlap: ask Bullet
    std::optional<Impact> impact;
  };
  Sweep SweepAgainst(const ShapeCore& fixed, const btVector3& motion) const;

 private:
  enum class Kind { kSegment, kBox };
  struct Approach {
    btScalar distance;  // between the rounded shapes; negative when they overlap
    btVector3 normal;   // on other, toward this
    btVector3 point;    // on other's rounded surface
  };
  // Nearest approach with this core shifted by offset; nullopt when the cores touch.
  std::optional<Approach> Nearest(const ShapeCore& other, const btVector3& offset) const;

  Kind kind_ = Kind::kSegment;
  btTransform placement_;  // boxes: the box frame, and its inverse
  btTransform toBox_;
  btVector3 start_{0, 0, 0}, end_{0, 0, 0};  // segment ends in world (a point: both equal)
  btVector3 halfExtents_{0, 0, 0};           // box core, in the box frame
  btScalar margin_ = 0;
};

}  // namespace engine
