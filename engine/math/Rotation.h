// Rotation helpers in degrees. A positive angle about +Y turns +Z toward +X (clockwise seen from
// above); a positive angle about +X turns +Y toward +Z (nose down). Euler (x, y, z) means roll z
// first, then pitch x, then yaw y, about the parent's axes: R = Ry * Rx * Rz.
#pragma once

#include "engine/math/Types.h"

namespace engine {

Quat AngleAxis(float degrees, Vec3 axis);
Quat FromEuler(Vec3 degrees);
// Each angle in [0, 360).
Vec3 ToEuler(const Quat& rotation);
// Maps +Z onto forward and keeps +Y as close to up as possible. Never NaN: a forward parallel to
// up falls back to the from-to rotation of +Z onto forward; a zero forward gives identity.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
// The smallest rotation taking direction from onto direction to.
Quat FromToRotation(Vec3 from, Vec3 to);
// Blends always go the shorter way (q and -q are the same rotation).
Quat Slerp(const Quat& a, const Quat& b, float t);  // t clamped to [0, 1]
Quat SlerpUnclamped(const Quat& a, const Quat& b, float t);
Quat Lerp(const Quat& a, const Quat& b, float t);  // normalized linear blend, t clamped
Quat LerpUnclamped(const Quat& a, const Quat& b, float t);
// 2 * acos(min(|dot|, 1)) in degrees.
float AngleBetween(const Quat& a, const Quat& b);
// Turns from toward to by at most maxDegrees (negative moves away, never past the opposite).
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);
Quat Inverse(const Quat& q);
Quat Normalized(const Quat& q);

}  // namespace engine
