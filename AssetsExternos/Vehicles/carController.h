// carController drives a car as one rigid body pushed by forces. Every physics step it reads the
// steering (the HUD joystick: full left, full right or none; else the steering keys), the three
// on-screen pedals (accelerator, reverse, brake), casts a ray down from groundCheck to learn
// whether the car stands on the ground, and on the ground applies a drive force, a steering
// torque, a sideways grip force and a braking force whose sizes come from response curves
// sampled at the car's speed. In the air it only lets the centre of mass drop to CentreOfMass.
// Every frame it rolls and steers the wheel meshes and sets the pitch of the engine and the skid
// sound.
//
// A car flagged AirVehicle flies instead: no gravity, lift from the "up_down" action (left /
// right mouse button), the drive from the pedals along the flattened forward axis while the
// joystick is pushed forward or back.
//
// Eight seconds after the script first runs a crash watch starts: whenever the car's speed falls
// below 6 units per second it reports the crash once (log line, the race's in-race restart hint
// shown) and when it speeds up again it reports the recovery once.
//
// On a desktop the keys of the "carInputs" actions stand in for the touch controls: W / S press
// the accelerator / reverse pedal while held, Space the brake, and A / D steer whenever the
// joystick is not pushed beyond joystickThreshold. Key steering ramps as a digital input axis
// does: toward the held side at keySensitivity per second, back to straight at keyGravity per
// second, through straight at once on a roll from one key to the other when keySnap is set, so
// that a short tap steers a little and a held key steers fully.
//
// Touching a trigger tagged "Finish" reloads the active scene.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "AssetsExternos/Vehicles/CarInputs.h"
#include "engine/audio/AudioEmitter.h"
#include "engine/core/GameScript.h"
#include "engine/core/Ref.h"
#include "engine/math/ResponseCurve.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/OnScreenJoystick.h"

namespace engine {
template <class T>
class ClassBuilder;
}

class carController : public engine::GameScript, public ICarActionActions {
 public:
  engine::Ref<engine::OnScreenJoystick> JoystickPlayerAuto;
  engine::Ref<engine::SceneNode> groundCheck;
  engine::Ref<engine::SceneNode> fricAt;
  engine::Ref<engine::SceneNode> CentreOfMass;
  float speed = 200.0f;
  float turn = 100.0f;
  float brake = 150.0f;
  float friction = 70.0f;
  float dragAmount = 4.0f;
  float TurnAngle = 30.0f;
  float maxRayLength = 0.8f;
  float slerpTime = 0.2f;
  bool grounded = false;
  std::vector<engine::Ref<engine::SceneNode>> TireMeshes;
  std::vector<engine::Ref<engine::SceneNode>> TurnTires;
  engine::ResponseCurve frictionCurve;
  engine::ResponseCurve speedCurve;
  engine::ResponseCurve turnCurve;
  engine::ResponseCurve driftCurve;
  engine::ResponseCurve engineCurve;
  engine::Vec3 carVelocity{0.0f};
  std::optional<engine::RaycastHit> hit;
  std::vector<engine::Ref<engine::AudioEmitter>> engineSounds;  // engine, skid, optional engine
  bool airDrag = false;
  bool AirVehicle = false;
  float UpForce = 0.0f;
  float SkidEnable = 20.0f;
  float skidWidth = 0.12f;
  float joystickThreshold = 0.1f;
  float keySensitivity = 5.0f;
  float keyGravity = 5.0f;
  bool keySnap = true;

  void OnCreate() override;
  void OnBegin() override;
  void OnActivated() override;
  void OnDeactivated() override;
  void OnDestroyed() override;
  void OnTick() override;
  void OnPhysicsTick() override;
  void OnZoneEnter(engine::SceneNode& other) override;

  // --- the HUD pedals (press and release)
  void Acelerar();
  void SoltarAcelerador();
  void Reversa();
  void SoltarReversa();
  void Frenar();
  void SoltarFreno();

  // --- the steps of a physics step and of a frame
  void accelarationLogic(float speedInput);
  void turningLogic(float turnInput);
  void frictionLogic();
  void brakeLogic(float brakeInput);
  void AirController();
  void tireVisuals();
  void audioControl();

  // --- the keys of the car's input actions
  void OnMoveH(const engine::InputActionContext& context) override;
  void OnMoveV(const engine::InputActionContext& context) override;
  void OnBrake(const engine::InputActionContext& context) override;
  void OnUp_down(const engine::InputActionContext& context) override;

  // --- read-only views of the working state
  float AcceleratorPedal() const { return aceleracionInputUI; }
  float ReversePedal() const { return reversaInputUI; }
  float BrakePedal() const { return frenoInputUI; }
  bool CrashReported() const { return estabaChocado; }
  // The steering of the last physics step, −1 (full left) to +1 (full right).
  float Steering() const { return SteeringDirection(); }
  CarInputs* Controls() const { return carControls.get(); }

  static void Describe(engine::ClassBuilder<carController>& c);

 private:
  // −1 or +1 for the joystick beyond the threshold, else the ramped steering keys.
  float SteeringDirection() const;
  // Moves the steering keys' ramp on by one physics step.
  void FollowSteeringKeys(float dt);
  void FollowPedalKeys();
  std::optional<engine::RaycastHit> CastGroundRay() const;
  engine::Vec3 PointOf(const engine::Ref<engine::SceneNode>& node) const;
  engine::Vec3 CentreOfMassLocal() const;
  // Degrees between the car's up axis and world up.
  float Tilt() const;
  // The x component of carVelocity normalized (0 for a car at rest).
  float SidewaysShare() const;
  void CrashWatch();
  void TrackInputs(bool track);

  std::unique_ptr<CarInputs> carControls;
  engine::Ref<engine::RigidBody> rb;
  float aceleracionInputUI = 0.0f;
  float reversaInputUI = 0.0f;
  float frenoInputUI = 0.0f;
  float speedValue = 0.0f;
  float fricValue = 0.0f;
  float turnValue = 0.0f;
  float curveVelocity = 0.0f;
  float brakeInputValue = 0.0f;
  float frictionAngle = 0.0f;
  float startTime = 0.0f;
  bool estabaChocado = false;
  float keyboardPedal = 0.0f;  // the pedal keys' value last followed
  float keySteering = 0.0f;    // the steering keys' ramped value
  bool tracked = false;
};
