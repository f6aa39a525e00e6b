/*
 * Builds, converts and blends rotations, taking and returning degrees while computing in radians.
 * FromEuler multiplies three single-axis turns, and ToEuler recovers the angles from the matrix of
 * that same product. The clamped blends delegate to the unclamped ones, and RotateTowards turns an
 * angle limit into a blend fraction. Axes, directions and quaternions too short to normalize give
 * the identity rotation instead of a division by nearly zero.
 */
#include "engine/math/Rotation.h"

#include <algorithm>
#include <cmath>

#include "engine/math/VectorMath.h"

namespace engine {
namespace {

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979323846f;

// Brings an angle into [0, 360): -90 stays -90 after fmod and then becomes 270.
float Wrap360(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0.0f) wrapped += 360.0f;
  if (wrapped >= 360.0f) wrapped -= 360.0f;  // fmod of -0.00001 can round up to 360
  return wrapped;
}

float Dot(const Quat& a, const Quat& b) {
  return a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z;
}

}  // namespace

Quat AngleAxis(float degrees, Vec3 axis) {
  float length = glm::length(axis);
  if (length < 1e-9f) return kIdentityRotation;
  return glm::angleAxis(degrees * kDegToRad, axis / length);
}

Quat FromEuler(Vec3 degrees) {
  // The rightmost factor acts first, so the order of this product is what makes roll come before
  // pitch and pitch before yaw.
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(const Quat& rotation) {
  // m[col][row]; with R = Ry Rx Rz, R(1,2) = -sin x, R(0,2) = sin y cos x, R(2,2) = cos y cos x,
  // R(1,0) = cos x sin z, R(1,1) = cos x cos z.
  Mat3 m = glm::mat3_cast(Normalized(rotation));
  auto at = [&](int row, int col) { return m[col][row]; };
  // Rounding can push the matrix element slightly past 1, where asin would return NaN.
  float sinX = std::clamp(-at(1, 2), -1.0f, 1.0f);
  float x = std::asin(sinX);
  float y, z;
  if (std::abs(sinX) < 0.99999f) {
    y = std::atan2(at(0, 2), at(2, 2));
    z = std::atan2(at(1, 0), at(1, 1));
  } else {
    // Looking straight up or down: roll and yaw share one axis, so all of it goes to yaw.
    z = 0.0f;
    // With z set to 0 the first matrix column is (cos y, 0, -sin y), which still determines y
    // here, where the terms with cos x used above vanish.
    y = std::atan2(-at(2, 0), at(0, 0));
  }
  return {Wrap360(x * kRadToDeg), Wrap360(y * kRadToDeg), Wrap360(z * kRadToDeg)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  float length = glm::length(forward);
  if (length < 1e-9f) return kIdentityRotation;
  Vec3 z = forward / length;
  // The operand order matters: up cross forward gives +X for the default axes, while the reverse
  // would mirror the basis.
  Vec3 x = glm::cross(up, z);
  float xLength = glm::length(x);
  if (xLength < 1e-6f) return FromToRotation(kForward, z);
  x /= xLength;
  Vec3 y = glm::cross(z, x);
  return Normalized(glm::quat_cast(Mat3(x, y, z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  float fromLength = glm::length(from), toLength = glm::length(to);
  if (fromLength < 1e-9f || toLength < 1e-9f) return kIdentityRotation;
  Vec3 a = from / fromLength, b = to / toLength;
  float cosine = std::clamp(glm::dot(a, b), -1.0f, 1.0f);
  if (cosine > 0.999999f) return kIdentityRotation;
  if (cosine < -0.999999f) {
    // Opposite directions: half a turn about any axis perpendicular to from.
    Vec3 axis = glm::cross(kRight, a);
    // When from lies along kRight the first cross product is zero, so kUp supplies the
    // perpendicular axis.
    if (glm::length(axis) < 1e-6f) axis = glm::cross(kUp, a);
    return glm::angleAxis(3.14159265358979323846f, glm::normalize(axis));
  }
  Vec3 axis = glm::cross(a, b);
  // s is twice the cosine of the half angle, so s / 2 is w and the cross product divided by s has
  // the length of the half angle's sine. At 90 degrees s is about 1.414 and both are about 0.707.
  float s = std::sqrt((1.0f + cosine) * 2.0f);
  return Normalized(Quat(s * 0.5f, axis.x / s, axis.y / s, axis.z / s));
}

Quat SlerpUnclamped(const Quat& a, const Quat& b, float t) {
  Quat end = b;
  float cosine = Dot(a, b);
  if (cosine < 0.0f) {
    end = -b;
    cosine = -cosine;
  }
  // For nearly equal rotations sinAngle approaches zero and the weights below would lose
  // precision, so a linear blend replaces them.
  if (cosine > 0.9995f) return LerpUnclamped(a, end, t);
  float angle = std::acos(std::min(cosine, 1.0f));
  float sinAngle = std::sin(angle);
  float wa = std::sin((1.0f - t) * angle) / sinAngle;
  float wb = std::sin(t * angle) / sinAngle;
  return Normalized(Quat(wa * a.w + wb * end.w, wa * a.x + wb * end.x, wa * a.y + wb * end.y,
                         wa * a.z + wb * end.z));
}

Quat Slerp(const Quat& a, const Quat& b, float t) {
  return SlerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}

Quat LerpUnclamped(const Quat& a, const Quat& b, float t) {
  Quat end = Dot(a, b) < 0.0f ? -b : b;
  Quat blended(a.w + (end.w - a.w) * t, a.x + (end.x - a.x) * t, a.y + (end.y - a.y) * t,
               a.z + (end.z - a.z) * t);
  return Normalized(blended);
}

Quat Lerp(const Quat& a, const Quat& b, float t) {
  return LerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}

float AngleBetween(const Quat& a, const Quat& b) {
  // The absolute value makes q and -q count as equal, which keeps the result between 0 and 180
  // degrees.
  float d = std::min(std::abs(Dot(Normalized(a), Normalized(b))), 1.0f);
  return 2.0f * std::acos(d) * kRadToDeg;
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
  float angle = AngleBetween(from, to);
  if (angle < 1e-4f) return to;
  // With the rotations 90 degrees apart and maxDegrees 30, the fraction is 1/3. The cap at 1 stops
  // the turn at to.
  return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

Quat Inverse(const Quat& q) {
  return glm::inverse(q);
}

Quat Normalized(const Quat& q) {
  float length = std::sqrt(Dot(q, q));
  if (length < 1e-12f) return kIdentityRotation;
  return Quat(q.w / length, q.x / length, q.y / length, q.z / length);
}

}  // namespace engine
