// ConfigurableJoint ties its node's RigidBody to a connected body (or to the world when none):
// each linear and angular axis of the joint frame is locked, limited or free, and each linear
// axis can carry a spring drive pulling toward TargetPosition. The joint frame's X is "Axis",
// its Y is "SecondaryAxis" (made orthogonal), both in the node's local axes; "Anchor" is in the
// node's local coordinates, "ConnectedAnchor" in the connected body's (computed from the start
// pose when "AutoConfigureConnectedAnchor" is set).
//
// A drive {spring k, damper c, maximum force, mode} gives force = clamp(k·(target − x) − c·v,
// ±max) along its axis, x and v being the anchors' offset and relative speed in the joint frame;
// in Acceleration mode it is multiplied by the body's mass. The engine applies the drive force
// itself every step, so stiff springs keep their full stiffness.
#pragma once

#include <array>
#include <limits>
#include <memory>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

class btGeneric6DofSpring2Constraint;

namespace engine {

class RigidBody;
class PhysicsWorld;
template <class T>
class ClassBuilder;

enum class JointMotion { Locked, Limited, Free };
constexpr auto EnumMembers(JointMotion) {
  return std::array{std::pair{"Locked", JointMotion::Locked},
                    std::pair{"Limited", JointMotion::Limited},
                    std::pair{"Free", JointMotion::Free}};
}

enum class DriveMode { Force, Acceleration };
constexpr auto EnumMembers(DriveMode) {
  return std::array{std::pair{"Force", DriveMode::Force},
                    std::pair{"Acceleration", DriveMode::Acceleration}};
}

struct JointDrive {
  float spring = 0.0f;
  float damper = 0.0f;
  float maximumForce = std::numeric_limits<float>::max();
  DriveMode mode = DriveMode::Force;
  // The drive's force for an offset x and relative speed v toward a target.
  float ForceFor(float target, float x, float v, float mass) const;
  friend bool operator==(const JointDrive&, const JointDrive&) = default;
};

// Scene form: {"Spring": k, "Damper": c, "MaximumForce": max, "Mode": "Force"}.
template <>
struct FieldCodec<JointDrive> {
  static constexpr const char* kTypeName = "drive";
  static void Read(const json& value, JointDrive& out, FieldReadContext*);
  static json Write(const JointDrive& drive);
};

class ConfigurableJoint : public Component {
 public:
  ConfigurableJoint();
  ~ConfigurableJoint() override;

  RigidBody* ConnectedBody() const { return connectedBody_.Get(); }
  void SetConnectedBody(RigidBody* body);
  // Linear axes 0..2 = joint X, Y, Z.
  JointMotion LinearMotion(int axis) const;
  void SetLinearMotion(int axis, JointMotion motion);
  JointMotion AngularMotion(int axis) const;
  void SetAngularMotion(int axis, JointMotion motion);
  float LinearLimit() const { return linearLimit_; }
  void SetLinearLimit(float limit);
  const JointDrive& Drive(int axis) const;
  void SetDrive(int axis, const JointDrive& drive);
  Vec3 TargetPosition() const { return targetPosition_; }
  void SetTargetPosition(Vec3 target) { targetPosition_ = target; }
  // The anchors' current offset in the joint frame (what the drives measure).
  Vec3 CurrentOffset() const;

  // --- for the physics world
  void ApplyDrives(float seconds);
  void BodyChanged(RigidBody& body);

  static void Describe(ClassBuilder<ConfigurableJoint>& c);

 protected:
  void OnLiveChanged(bool live) override;
  void OnDetach() override;

 private:
  bool Ready() const;
  void CreateConstraint();
  void DropConstraint();
  Quat JointBasis() const;
  JointMotion& LinearSlot(int axis);
  JointMotion& AngularSlot(int axis);
  JointDrive& DriveSlot(int axis);

  Ref<RigidBody> connectedBody_;
  Vec3 anchor_{0.0f};
  Vec3 connectedAnchor_{0.0f};
  bool autoConfigureConnectedAnchor_ = true;
  Vec3 axis_{1.0f, 0.0f, 0.0f};
  Vec3 secondaryAxis_{0.0f, 1.0f, 0.0f};
  JointMotion xMotion_ = JointMotion::Free, yMotion_ = JointMotion::Free,
              zMotion_ = JointMotion::Free;
  JointMotion angularXMotion_ = JointMotion::Free, angularYMotion_ = JointMotion::Free,
              angularZMotion_ = JointMotion::Free;
  float linearLimit_ = 0.0f;
  float angularLimit_ = 0.0f;
  JointDrive xDrive_, yDrive_, zDrive_;
  Vec3 targetPosition_{0.0f};

  RigidBody* body_ = nullptr;
  bool anchorsConfigured_ = false;
  Quat connectedBasis_{1.0f, 0.0f, 0.0f, 0.0f};  // joint basis in the connected body's axes
  std::unique_ptr<btGeneric6DofSpring2Constraint> constraint_;
};

}  // namespace engine
