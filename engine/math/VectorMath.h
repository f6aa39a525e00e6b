// Scalar and vector helpers that scripts use for smooth movement.
#pragma once

#include "engine/math/Types.h"

namespace engine {

// Moves current toward target by at most maxDelta, never overshooting.
float MoveTowards(float current, float target, float maxDelta);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta);
// Bounces t between 0 and length.
float PingPong(float t, float length);
// Angle between two directions in degrees, with the cosine clamped so it is never NaN.
float AngleBetween(Vec3 a, Vec3 b);
float Clamp01(float value);
float LerpFloat(float a, float b, float t);  // t clamped to [0, 1]
float InverseLerp(float a, float b, float value);
Vec3 LerpVec(Vec3 a, Vec3 b, float t);  // t clamped to [0, 1]
Color LerpColor(const Color& a, const Color& b, float t);
// Shortest signed difference of two angles in degrees, in (-180, 180].
float DeltaAngle(float current, float target);
Vec3 NormalizedOrZero(Vec3 v);

}  // namespace engine
