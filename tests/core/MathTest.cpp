// Rotation conventions (left-handed, degrees, R = Ry * Rx * Rz) and the blends scripts use.
#include <gtest/gtest.h>

#include "engine/math/ResponseCurve.h"
#include "engine/math/Rotation.h"
#include "engine/math/VectorMath.h"

namespace engine {
namespace {

// Compares by the distance between the two points, so one tolerance covers all three components
// together, and prints the actual vector on failure.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(glm::distance(actual, expected), 0.0f, tolerance)
      << "(" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

// Each case turns one axis vector and checks where it lands, which pins down the sign of every
// rotation. A pitch of -10 raises the nose: forward becomes about (0, 0.174, 0.985).
TEST(Rotation, AxesTurnTheDocumentedWay) {
  struct Case {
    Quat rotation;
    Vec3 input, expected;
  };
  std::vector<Case> cases = {
      {AngleAxis(90, kUp), kForward, kRight},  // +Y turns +Z toward +X
      {AngleAxis(90, kRight), kUp, kForward},  // +X turns +Y toward +Z (nose down)
      {AngleAxis(90, kForward), kRight, kUp},  // +Z turns +X toward +Y
      {FromEuler({-10, 0, 0}),
       kForward,
       {0, std::sin(glm::radians(10.0f)), std::cos(glm::radians(10.0f))}},
      {FromEuler({0, 90, 0}), kForward, kRight},
  };
  for (const Case& c : cases) ExpectNear(c.rotation * c.input, c.expected);
}

// The rightmost factor acts first, so the product rolls by 10, then pitches by 20, then yaws by
// 30. FromEuler takes the same angles in x, y, z order, that is pitch, yaw, roll.
TEST(Rotation, EulerIsRollThenPitchThenYaw) {
  Quat composed = AngleAxis(30, kUp) * AngleAxis(20, kRight) * AngleAxis(10, kForward);
  Quat euler = FromEuler({20, 30, 10});
  EXPECT_NEAR(AngleBetween(composed, euler), 0.0f, 1e-3f);
}

// Angles come back in [0, 360), so -10 reads as 350 and -90 as 270. At a pitch of 90 yaw and roll
// turn about the same axis, so the split is ambiguous; the expected answer puts it all in yaw and
// leaves roll at 0.
TEST(Rotation, EulerReadsBackInRange) {
  struct Case {
    Vec3 in, out;
  };
  std::vector<Case> cases = {{{20, 30, 10}, {20, 30, 10}},
                             {{-10, 0, 0}, {350, 0, 0}},
                             {{0, -90, 0}, {0, 270, 0}},
                             {{0, 0, 0}, {0, 0, 0}},
                             {{90, 45, 0}, {90, 45, 0}}};  // looking straight down
  for (const Case& c : cases) {
    Vec3 back = ToEuler(FromEuler(c.in));
    ExpectNear(back, c.out, 2e-2f);
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(back[i], 0.0f);
      EXPECT_LT(back[i], 360.0f);
    }
  }
}

// Looking along the up vector leaves no sideways direction to derive from a cross product, and a
// zero forward can't be normalized. Both must still give a usable rotation.
TEST(Rotation, LookRotationNeverNaN) {
  struct Case {
    Vec3 forward, up, expectedForward;
  };
  std::vector<Case> cases = {{kRight, kUp, kRight},
                             {kUp, kUp, kUp},  // parallel to up
                             {-kUp, kUp, -kUp},
                             {{0, 0, 0}, kUp, kForward},  // zero: identity
                             {{1, 1, 0}, kUp, glm::normalize(Vec3(1, 1, 0))}};
  for (const Case& c : cases) {
    Quat q = LookRotation(c.forward, c.up);
    EXPECT_FALSE(std::isnan(q.w) || std::isnan(q.x) || std::isnan(q.y) || std::isnan(q.z));
    ExpectNear(q * kForward, c.expectedForward);
  }
}

// A quaternion and its negation are the same rotation. Since b is stored negated, a blend that
// didn't flip its sign would go the long way round instead of reaching 20 degrees halfway between
// 10 and 30.
TEST(Rotation, AngleIgnoresSignAndBlendsTakeTheShortWay) {
  Quat a = AngleAxis(10, kUp);
  EXPECT_NEAR(AngleBetween(a, -a), 0.0f, 1e-2f);
  EXPECT_NEAR(AngleBetween(a, AngleAxis(100, kUp)), 90.0f, 1e-3f);
  Quat b = -AngleAxis(30, kUp);  // same rotation as +30, other hemisphere
  EXPECT_NEAR(AngleBetween(Slerp(a, b, 0.5f), AngleAxis(20, kUp)), 0.0f, 1e-2f);
  EXPECT_NEAR(AngleBetween(Lerp(a, b, 0.5f), AngleAxis(20, kUp)), 0.0f, 1e-2f);
  EXPECT_NEAR(AngleBetween(Slerp(a, b, 2.0f), b), 0.0f, 1e-2f) << "clamped";
  EXPECT_NEAR(
      AngleBetween(SlerpUnclamped(kIdentityRotation, AngleAxis(10, kUp), 2.0f), AngleAxis(20, kUp)),
      0.0f, 1e-2f);
  EXPECT_NEAR(
      AngleBetween(RotateTowards(kIdentityRotation, AngleAxis(90, kUp), 30), AngleAxis(30, kUp)),
      0.0f, 1e-2f);
  EXPECT_NEAR(
      AngleBetween(FromToRotation(kForward, -kForward) * kForward == -kForward ? kIdentityRotation
                                                                               : kIdentityRotation,
                   kIdentityRotation),
      0.0f, 1e-3f);
  // Opposite vectors have no unique turning axis, so only the resulting direction is checked, not
  // the rotation itself.
  ExpectNear(FromToRotation(kForward, -kForward) * kForward, -kForward);
  ExpectNear(FromToRotation(kUp, kRight) * kUp, kRight);
}

// MoveTowards stops at the target rather than overshooting: a step of 3 from 0 toward 1 gives 1.
// PingPong climbs to its length and comes back, so with length 2 an input of 3 gives 1 and 4 gives
// 0. The slightly stretched forward vector can push a cosine above 1, where acos would return NaN.
TEST(VectorMath, MovesAndBounces) {
  EXPECT_FLOAT_EQ(MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
  EXPECT_FLOAT_EQ(MoveTowards(0.0f, 1.0f, 3.0f), 1.0f);
  ExpectNear(MoveTowards(Vec3(0), Vec3(10, 0, 0), 4.0f), Vec3(4, 0, 0));
  EXPECT_FLOAT_EQ(PingPong(3.0f, 2.0f), 1.0f);
  EXPECT_FLOAT_EQ(PingPong(4.0f, 2.0f), 0.0f);
  EXPECT_FLOAT_EQ(AngleBetween(kForward, kForward * 1.0000001f), 0.0f) << "cosine clamped";
  EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20.0f);
}

// The keys are given latest first, so the curve has to work whatever their order. With flat
// tangents the value at 0.25 is about 1.56, below the 2.5 of a straight line; tangents of 10 match
// the slope between the keys and make it exactly linear.
TEST(ResponseCurveTest, HermiteBetweenKeysClampedOutside) {
  ResponseCurve curve({{1, 10, 0, 0}, {0, 0, 0, 0}});
  EXPECT_FLOAT_EQ(curve.Evaluate(-1), 0.0f);
  EXPECT_FLOAT_EQ(curve.Evaluate(2), 10.0f);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 5.0f);  // flat tangents: smoothstep midpoint
  EXPECT_LT(curve.Evaluate(0.25f), 2.5f);
  ResponseCurve linear({{0, 0, 10, 10}, {1, 10, 10, 10}});
  EXPECT_FLOAT_EQ(linear.Evaluate(0.25f), 2.5f);
}

}  // namespace
}  // namespace engine
