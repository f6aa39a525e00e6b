/*
 * Turns pedal, steering and flying input into forces on one rigid body, and turns the resulting
 * motion into wheel poses and engine pitch. HUD buttons and keys write the same three pedal
 * values, which wait there until the physics step reads them. That step first refreshes the
 * velocity in the car's own axes and the strengths derived from it, then casts the ground ray, and
 * only then runs the force methods, which rely on those fresh members. The frame methods apply no
 * forces; they read the velocity and ground flag the last physics step left. Input tracking
 * follows activation, and the callback pointer is cleared on destruction.
 */
#include "AssetsExternos/Vehicles/carController.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "Scripts/Canvas/CanvasScript.h"
#include "Scripts/Niveles/Nivel10/Nivel10Manager.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneNode.h"
#include "engine/input/InputAxesConfig.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Rotation.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

// Seconds of grace after OnBegin, so a car still waiting or pulling away at the start is not
// reported as crashed.
constexpr double kCrashWatchDelay = 8.0;
constexpr float kCrashSpeed = 6.0f;
// Serves as both linear and angular drag while the car is off the ground.
constexpr float kAirDamping = 0.1f;

// An unset reference is skipped, so a hint missing from the scene does no harm.
void SetNodeActive(const engine::Ref<engine::SceneNode>& node, bool active) {
  if (engine::SceneNode* target = node.Get()) target->SetActive(active);
}

}  // namespace

void carController::Describe(engine::ClassBuilder<carController>& c) {
  c.Field("JoystickPlayerAuto", &carController::JoystickPlayerAuto)
      .Field("groundCheck", &carController::groundCheck)
      .Field("fricAt", &carController::fricAt)
      .Field("CentreOfMass", &carController::CentreOfMass)
      .Field("speed", &carController::speed)
      .Field("turn", &carController::turn)
      .Field("brake", &carController::brake)
      .Field("friction", &carController::friction)
      .Field("dragAmount", &carController::dragAmount)
      .Field("TurnAngle", &carController::TurnAngle)
      .Field("maxRayLength", &carController::maxRayLength)
      .Field("slerpTime", &carController::slerpTime)
      .Field("grounded", &carController::grounded)
      .Field("TireMeshes", &carController::TireMeshes)
      .Field("TurnTires", &carController::TurnTires)
      .Field("frictionCurve", &carController::frictionCurve)
      .Field("speedCurve", &carController::speedCurve)
      .Field("turnCurve", &carController::turnCurve)
      .Field("driftCurve", &carController::driftCurve)
      .Field("engineCurve", &carController::engineCurve)
      .Field("carVelocity", &carController::carVelocity)
      .Field("engineSounds", &carController::engineSounds)
      .Field("airDrag", &carController::airDrag)
      .Field("AirVehicle", &carController::AirVehicle)
      .Field("UpForce", &carController::UpForce)
      .Field("SkidEnable", &carController::SkidEnable)
      .Field("skidWidth", &carController::skidWidth)
      .Field("joystickThreshold", &carController::joystickThreshold)
      .Field("keySensitivity", &carController::keySensitivity)
      .Field("keyGravity", &carController::keyGravity)
      .Field("keySnap", &carController::keySnap)
      .Method("Acelerar", &carController::Acelerar)
      .Method("SoltarAcelerador", &carController::SoltarAcelerador)
      .Method("Reversa", &carController::Reversa)
      .Method("SoltarReversa", &carController::SoltarReversa)
      .Method("Frenar", &carController::Frenar)
      .Method("SoltarFreno", &carController::SoltarFreno)
      .Method("accelarationLogic", &carController::accelarationLogic)
      .Method("turningLogic", &carController::turningLogic)
      .Method("frictionLogic", &carController::frictionLogic)
      .Method("brakeLogic", &carController::brakeLogic)
      .Method("AirController", &carController::AirController)
      .Method("tireVisuals", &carController::tireVisuals)
      .Method("audioControl", &carController::audioControl);
}

// --- lifecycle

void carController::OnCreate() {
  // The controls must exist before OnActivated, which does nothing without them.
  carControls = CarInputs::FromContent(GetEngine().Options().contentRoot);
  carControls->carAction().SetCallbacks(this);
  rb = Node().Get<engine::RigidBody>();
  grounded = false;
  // The skid sound starts silent; from then on audioControl decides each frame whether it is
  // heard.
  if (engineSounds.size() > 1 && engineSounds[1]) engineSounds[1]->SetMute(true);
  if (rb) rb->SetCenterOfMass(CentreOfMassLocal());
}

void carController::OnBegin() {
  startTime = static_cast<float>(Time().TimeSinceStart());
  // The HUD's joystick replaces the one set on the car only when the canvas has one, so a car
  // without that HUD keeps its own.
  if (CanvasScript::canvasScript && CanvasScript::canvasScript->JoystickPlayer)
    JoystickPlayerAuto = CanvasScript::canvasScript->JoystickPlayer;
}

void carController::OnActivated() {
  if (!carControls) return;
  carControls->Enable();
  TrackInputs(true);
}

void carController::OnDeactivated() {
  if (!carControls) return;
  carControls->Disable();
  TrackInputs(false);
}

void carController::OnDestroyed() {
  // Does nothing if OnDeactivated has already untracked the asset. The callbacks are cleared next
  // because the actions hold a plain pointer to this script.
  TrackInputs(false);
  if (carControls) carControls->carAction().SetCallbacks(nullptr);
}

void carController::TrackInputs(bool track) {
  // Makes repeated calls harmless, so the asset is tracked at most once and untracked only after
  // it was tracked.
  if (track == tracked) return;
  auto* input = GetEngine().FindSystem<engine::InputSystem>();
  if (!input) return;
  if (track)
    input->Track(carControls->asset());
  else
    input->Untrack(carControls->asset());
  // Reached only when an input system was found; otherwise the flag keeps its old value and a
  // later call tries again.
  tracked = track;
}

void carController::OnTick() {
  tireVisuals();
  audioControl();
}

void carController::OnZoneEnter(engine::SceneNode& other) {
  if (other.CompareTag("Finish")) Scenes().Load(Scenes().ActiveIndex());
}

// --- pedals

void carController::Acelerar() {
  aceleracionInputUI = 1.0f;
  // Each drive pedal clears the other, so their sum in OnPhysicsTick is 1, 0 or −1 and the last
  // one pressed wins.
  reversaInputUI = 0.0f;
}

void carController::SoltarAcelerador() {
  aceleracionInputUI = 0.0f;
}

void carController::Reversa() {
  aceleracionInputUI = 0.0f;
  reversaInputUI = -1.0f;
}

void carController::SoltarReversa() {
  // Releasing clears this pedal alone, so an accelerator pressed in the meantime stays down.
  reversaInputUI = 0.0f;
}

void carController::Frenar() {
  frenoInputUI = 1.0f;
}

void carController::SoltarFreno() {
  frenoInputUI = 0.0f;
}

// --- keys

void carController::OnMoveH(const engine::InputActionContext&) {
  // Steering reads the action's value every step: its press interaction reports a press and a
  // release only, not a roll from one key to the other while the first is still counted held.
}

void carController::OnMoveV(const engine::InputActionContext&) {
  // The pedal keys are followed every step (FollowPedalKeys): a button action reports no change
  // when a roll from one key to the other flips its value within a frame.
}

void carController::FollowPedalKeys() {
  if (!carControls) return;
  const float keys = carControls->carAction().moveV().ReadValue<float>();
  // Only a change of the keys touches the pedals. Idle keys would otherwise release an on-screen
  // pedal on the next step.
  if (keys == keyboardPedal) return;
  keyboardPedal = keys;
  if (keys > 0.0f) {
    Acelerar();
  } else if (keys < 0.0f) {
    Reversa();
  } else {
    // A value of 0 does not tell which key was let go, so both drive pedals are released.
    SoltarAcelerador();
    SoltarReversa();
  }
}

void carController::OnBrake(const engine::InputActionContext& context) {
  // Phases other than Canceled all count as a press; repeating it just stores 1 again.
  if (context.phase == engine::InputActionPhase::Canceled)
    SoltarFreno();
  else
    Frenar();
}

void carController::OnUp_down(const engine::InputActionContext&) {
  // Flying reads the action's value every step; its phases need no handling.
}

// --- physics step

void carController::OnPhysicsTick() {
  engine::RigidBody* body = rb.Get();
  if (!body) return;
  const float dt = Time().DeltaTime();
  FollowPedalKeys();
  FollowSteeringKeys(dt);
  // In the car's own axes z is forward speed and x is sideways slip, which the force methods and
  // the sounds rely on.
  carVelocity = Node().InverseTransformDirection(body->Velocity());
  // The curves take speed in hundredths: 50 units per second is sampled at 0.5.
  curveVelocity = glm::length(carVelocity) / 100.0f;
  const float steering = SteeringDirection();

  brakeInputValue = brake * frenoInputUI * dt * 1000.0f;
  // With speed 200 and a step of 0.02 s, the accelerator gives 200 × 0.02 × 1000 = 4000 and
  // reverse gives −4000.
  const float speedInput = dt * (speed * (aceleracionInputUI + reversaInputUI)) * 1000.0f;
  // Only forward speed picks the point on this curve, while grip and steering below use the whole
  // speed. The unscaled speedInput is kept to tell accelarationLogic the direction.
  speedValue = speedInput * speedCurve.Evaluate(std::abs(carVelocity.z) / 100.0f);
  fricValue = friction * frictionCurve.Evaluate(glm::length(carVelocity) / 100.0f);
  const float turnInput = steering * turn * dt * 1000.0f;
  turnValue = turnInput * turnCurve.Evaluate(glm::length(carVelocity) / 100.0f);

  hit = CastGroundRay();
  if (hit && !AirVehicle) {
    accelarationLogic(speedInput);
    turningLogic(turnInput);
    frictionLogic();
    brakeLogic(brakeInputValue);
    // Angular drag follows sideways slip: sliding at 35 units per second samples driftCurve at
    // 0.5.
    body->SetAngularDrag(dragAmount * driftCurve.Evaluate(std::abs(carVelocity.x) / 70.0f));
    grounded = true;
    // On the ground the centre of mass sits at the body's origin; the airborne branch moves it
    // back to the marker.
    body->SetCenterOfMass(engine::Vec3(0.0f));
  } else if (!AirVehicle && !CastGroundRay()) {
    grounded = false;
    // Replaces the drag brakeLogic last set, which may be 5 and would otherwise slow the car's
    // flight and fall.
    body->SetDrag(kAirDamping);
    body->SetCenterOfMass(CentreOfMassLocal());
    // With airDrag set, the angular drag from the last grounded step stays in force.
    if (!airDrag) body->SetAngularDrag(kAirDamping);
  }
  if (AirVehicle) AirController();
  CrashWatch();
}

float carController::SteeringDirection() const {
  const float horizontal = JoystickPlayerAuto ? JoystickPlayerAuto->Horizontal() : 0.0f;
  // Only the joystick's side counts, not how far it is pushed: 0.15 with a threshold of 0.1
  // already steers fully.
  if (std::abs(horizontal) > joystickThreshold) return horizontal > 0.0f ? 1.0f : -1.0f;
  return keySteering;
}

void carController::FollowSteeringKeys(float dt) {
  float keys = carControls ? carControls->carAction().moveH().ReadValue<float>() : 0.0f;
  keys = std::clamp(keys, -1.0f, 1.0f);
  engine::InputAxis ramp;
  ramp.sensitivity = keySensitivity;
  ramp.gravity = keyGravity;
  ramp.snap = keySnap;
  // At a sensitivity of 5 and a step of 0.02 s the value moves 0.1 per step, so full lock takes
  // ten steps. The ramp keeps running while the joystick has priority.
  keySteering = ramp.RampStep(keySteering, keys, dt);
}

std::optional<engine::RaycastHit> carController::CastGroundRay() const {
  auto* physics = GetEngine().FindSystem<engine::PhysicsWorld>();
  if (!physics) return std::nullopt;
  // The ray follows the car's own down axis, so a car on its roof casts upward. Without a physics
  // system the result is empty and the car counts as airborne.
  return physics->Raycast(PointOf(groundCheck), -Node().Up(), maxRayLength);
}

engine::Vec3 carController::PointOf(const engine::Ref<engine::SceneNode>& node) const {
  return node ? node->Position() : Node().Position();
}

engine::Vec3 carController::CentreOfMassLocal() const {
  // The marker's local position is used as a point in the body's space, so the marker belongs
  // directly under the car's node.
  return CentreOfMass ? CentreOfMass->LocalPosition() : engine::Vec3(0.0f);
}

float carController::Tilt() const {
  const engine::Vec3 up = Node().Up();
  const float lengths = glm::length(up) * glm::length(engine::kUp);
  if (lengths < 1e-15f) return 0.0f;
  // Rounding can push the cosine just past 1, where acos would return NaN.
  const float cosine = std::clamp(glm::dot(up, engine::kUp) / lengths, -1.0f, 1.0f);
  return glm::degrees(std::acos(cosine));
}

float carController::SidewaysShare() const {
  const float length = glm::length(carVelocity);
  // Sliding 3 sideways while moving 4 forward gives 3 / 5 = 0.6; the sign tells the side.
  return length > 1e-5f ? carVelocity.x / length : 0.0f;
}

void carController::accelarationLogic(float speedInput) {
  // Inputs within ±0.1 give no drive. In reverse speedValue is already negative, so the same
  // forward axis pushes the car back, at half strength.
  if (speedInput > 0.1f)
    rb->AddForceAtPosition(speedValue * Node().Forward(), PointOf(groundCheck));
  else if (speedInput < -0.1f)
    rb->AddForceAtPosition(0.5f * speedValue * Node().Forward(), PointOf(groundCheck));
}

void carController::turningLogic(float turnInput) {
  const engine::Vec3 up = Node().Up();
  // Steering input alone is enough here, so torque is applied even to a car at rest.
  if (std::abs(turnInput) > 0.01f || carVelocity.z > 0.1f) rb->AddTorque(turnValue * up);
  // Cancels the torque above, so a reversing car keeps its heading.
  if (std::abs(turnInput) > 0.01f && carVelocity.z < -0.1f) rb->AddTorque(-turnValue * up);
}

void carController::frictionLogic() {
  // SidewaysShare is a ratio, so without this limit the slightest creep sideways would bring full
  // grip force.
  if (glm::length(carVelocity) <= 1.0f) return;
  // Grip fades with tilt: 1 when upright, 0.5 at 45 degrees, 0 at 90.
  frictionAngle = 1.0f - Tilt() / 90.0f;
  // The minus sign pushes against the slide: fricValue 70, an upright car and a share of 0.6 give
  // −4200 along the right axis.
  const engine::Vec3 force = Node().Right() * fricValue * frictionAngle * 100.0f * -SidewaysShare();
  rb->AddForceAtPosition(force, PointOf(fricAt));
}

void carController::brakeLogic(float brakeInput) {
  if (brakeInput > 0.1f) {
    // The force opposes travel and stops within ±1 unit per second, where drag alone finishes the
    // stop; otherwise the brake could push the car the other way.
    if (carVelocity.z > 1.0f)
      rb->AddForceAtPosition(-brakeInput * Node().Forward(), PointOf(groundCheck));
    else if (carVelocity.z < -1.0f)
      rb->AddForceAtPosition(brakeInput * Node().Forward(), PointOf(groundCheck));
    rb->SetDrag(5.0f);
  } else {
    // A car slower than 1 unit per second gets the strong drag even unbraked, so it settles
    // instead of creeping.
    rb->SetDrag(glm::length(carVelocity) < 1.0f ? 5.0f : 0.1f);
  }
}

void carController::AirController() {
  engine::RigidBody& body = *rb;
  body.SetUseGravity(false);
  const engine::Vec3 up = Node().Up();
  const engine::Vec3 forward = Node().Forward();
  // Removes the vertical part without normalizing again, so the drive weakens as the nose rises:
  // half remains at 60 degrees.
  const engine::Vec3 flatForward = forward - glm::dot(forward, engine::kUp) * engine::kUp;
  const float dt = Time().DeltaTime();
  float gravity = engine::PhysicsWorld::kDefaultGravityY;
  if (auto* physics = GetEngine().FindSystem<engine::PhysicsWorld>())
    gravity = physics->Gravity().y;
  const float lift = carControls ? carControls->carAction().up_down().ReadValue<float>() : 0.0f;
  // Multiplied out this is lift × (UpForce × dt − gravity), so the gravity part does not depend on
  // the step: with UpForce 0 and gravity −9.81 it is 9.81 × lift.
  body.AddForce(up * (UpForce - gravity / dt) * lift * dt);

  const float vertical = JoystickPlayerAuto ? JoystickPlayerAuto->Vertical() : 0.0f;
  // The joystick only opens the drive and halves it when pulled back; the direction comes from the
  // pedals through speedValue.
  if (vertical > 0.1f)
    body.AddForceAtPosition(flatForward * speedValue, PointOf(groundCheck));
  else if (vertical < -0.1f)
    body.AddForceAtPosition(flatForward * speedValue * 0.5f, PointOf(groundCheck));

  body.AddTorque(engine::kUp * turnValue);

  if (glm::length(carVelocity) > 1.0f) {
    const engine::Vec3 right = Node().Right();
    const engine::Vec3 flatRight = right - glm::dot(right, engine::kUp) * engine::kUp;
    // The same grip as in frictionLogic, but along the flattened right axis, so a banked car gets
    // no vertical push from it.
    body.AddForceAtPosition(
        flatRight * fricValue * (1.0f - Tilt() / 90.0f) * 100.0f * -SidewaysShare(),
        PointOf(fricAt));
  }
}

// --- frame

void carController::tireVisuals() {
  for (const auto& tire : TireMeshes) {
    engine::SceneNode* mesh = tire.Get();
    if (!mesh) continue;
    mesh->RotateAround(mesh->Position(), mesh->Right(), carVelocity.z / 3.0f);
    // Holds the mesh at its parent's origin, so the parent decides where the wheel sits and
    // spinning cannot shift it.
    mesh->SetLocalPosition(engine::Vec3(0.0f));
  }
  const float steering = SteeringDirection();
  for (const auto& tire : TurnTires) {
    engine::SceneNode* wheel = tire.Get();
    if (!wheel) continue;
    const engine::Vec3 euler = wheel->LocalEulerAngles();
    // Only the steering angle about y is replaced; x and z keep the wheel's current pose.
    const engine::Quat target = engine::FromEuler({euler.x, TurnAngle * steering, euler.z});
    // Each frame covers the fraction slerpTime of what remains: with 0.2 and a target of 30
    // degrees, 6, then 10.8.
    wheel->SetLocalRotation(engine::Slerp(wheel->LocalRotation(), target, slerpTime));
  }
}

void carController::audioControl() {
  if (engineSounds.size() > 1 && engineSounds[1]) {
    engine::AudioEmitter& skid = *engineSounds[1];
    // Heard only on the ground and above the slip limit, 19.9 units per second for the default
    // SkidEnable of 20.
    skid.SetMute(!(grounded && std::abs(carVelocity.x) > SkidEnable - 0.1f));
    skid.SetPitch(1.0f);
  }
  // A curve value of 0.5 gives normal pitch; the optional third sound follows the engine's.
  const float pitch = 2.0f * engineCurve.Evaluate(curveVelocity);
  if (!engineSounds.empty() && engineSounds[0]) engineSounds[0]->SetPitch(pitch);
  if (engineSounds.size() > 2 && engineSounds[2]) engineSounds[2]->SetPitch(pitch);
}

// --- crash watch

void carController::CrashWatch() {
  if (Time().TimeSinceStart() - startTime <= kCrashWatchDelay) return;
  const float speedNow = glm::length(carVelocity);
  Nivel10Manager* carrera = Nivel10Manager::nivel10Manager.Get();
  // The flag allows one report per drop below the limit. Speed is the only test, so a car that is
  // merely parked counts too.
  if (speedNow < kCrashSpeed && !estabaChocado) {
    engine::log::Info("¡Chocaste! Presiona la tecla 'E' para reiniciar.");
    if (carrera) {
      SetNodeActive(carrera->ComoReiniciar, false);
      SetNodeActive(carrera->ComoReiniciarEnJuego, true);
    }
    // Set even when no race manager exists, so the log line is not repeated each step.
    estabaChocado = true;
  } else if (speedNow >= kCrashSpeed && estabaChocado) {
    engine::log::Info("Conduciendo con normalidad.");
    if (carrera) {
      SetNodeActive(carrera->ComoReiniciar, true);
      SetNodeActive(carrera->ComoReiniciarEnJuego, false);
    }
    estabaChocado = false;
  }
}

REGISTER_CLASS(carController)
