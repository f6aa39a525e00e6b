/*
 * Stateless helpers that step, bounce, blend and compare numbers, vectors, colours and angles. The
 * blends pass their factor through Clamp01, and guards return early where a zero length or range
 * would be a divisor.
 */
#include "engine/math/VectorMath.h"

#include <algorithm>
#include <cmath>

namespace engine {

float MoveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta) {
  Vec3 delta = target - current;
  float distance = glm::length(delta);
  // The second test protects the division below when maxDelta is negative and the points coincide.
  if (distance <= maxDelta || distance < 1e-9f) return target;
  return current + delta / distance * maxDelta;
}

float PingPong(float t, float length) {
  if (length <= 0.0f) return 0.0f;
  float cycle = std::fmod(std::abs(t), length * 2.0f);
  // Folds the cycle at its middle: with length 3, t = 4 gives 3 - |4 - 3| = 2. A negative t gives
  // the same result as its absolute value.
  return length - std::abs(cycle - length);
}

float AngleBetween(Vec3 a, Vec3 b) {
  float denominator = glm::length(a) * glm::length(b);
  if (denominator < 1e-12f) return 0.0f;
  float cosine = std::clamp(glm::dot(a, b) / denominator, -1.0f, 1.0f);
  return std::acos(cosine) * 180.0f / 3.14159265358979323846f;
}

float Clamp01(float value) {
  return std::clamp(value, 0.0f, 1.0f);
}

float LerpFloat(float a, float b, float t) {
  return a + (b - a) * Clamp01(t);
}

float InverseLerp(float a, float b, float value) {
  if (a == b) return 0.0f;
  return Clamp01((value - a) / (b - a));
}

Vec3 LerpVec(Vec3 a, Vec3 b, float t) {
  return a + (b - a) * Clamp01(t);
}

Color LerpColor(const Color& a, const Color& b, float t) {
  float k = Clamp01(t);
  return {a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k,
          a.a + (b.a - a.a) * k};
}

float DeltaAngle(float current, float target) {
  // From 350 to 10 the remainder is -340, and adding 360 gives 20. Exactly -180 becomes 180.
  float delta = std::fmod(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  if (delta <= -180.0f) delta += 360.0f;
  return delta;
}

Vec3 NormalizedOrZero(Vec3 v) {
  float length = glm::length(v);
  return length < 1e-9f ? Vec3(0.0f) : v / length;
}

}  // namespace engine
