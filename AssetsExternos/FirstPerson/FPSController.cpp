/*
 * Turns polled input into capsule motion and camera rotation. OnTick builds a velocity in
 * moveDirection from the camera's heading, and OnPhysicsTick lets MouseLook steer that camera, so
 * the look of one step shapes the walking of the next frames. OnCreate and OnBegin fill the
 * references both rely on; a missing camera, animator or mover is tolerated by skipping its part.
 * Freezing works by zeroing the factors these methods multiply by, not by stopping them.
 */
#include "AssetsExternos/FirstPerson/FPSController.h"

#include <algorithm>

#include "AssetsExternos/FirstPerson/CameraShake.h"
#include "AssetsExternos/FirstPerson/EntradaFPS.h"
#include "AssetsExternos/FirstPerson/SonidosFPS.h"
#include "Scripts/Niveles/NivelComun/ConvencionesNivel.h"
#include "engine/anim/AnimationController.h"
#include "engine/audio/AudioEmitter.h"
#include "engine/core/ClassBuilder.h"
#include "engine/math/Rotation.h"
#include "engine/physics/CapsuleMover.h"
#include "engine/render/Camera.h"

// Shared access to the player; each OnCreate overwrites it, so the latest controller created is
// the one found here.
engine::Ref<FPSController> FPSController::fPSController;

namespace {
// The camera covers this fraction of the way to the look target per second of physics time.
constexpr float kSuavizadoMirada = 10.0f;
// Degrees. Staying short of 90 keeps the view from tipping over and leaves the forward vector a
// usable horizontal part: at 80 degrees its length is still about 0.17.
constexpr float kLimiteCabeceo = 80.0f;

// Drops the vertical part and rescales to length 1, so looking up or down does not slow walking. A
// nearly vertical vector gives zero rather than a division by almost nothing.
engine::Vec3 Aplanado(engine::Vec3 v) {
  v.y = 0.0f;
  const float largo = glm::length(v);
  return largo > 1e-5f ? v / largo : engine::Vec3{0.0f};
}
}  // namespace

void FPSController::OnCreate() {
  fPSController = this;
  controller = Node().Get<engine::CapsuleMover>();
  _fPSController = Node().Get<FPSController>();
  audioSource = Node().Get<engine::AudioEmitter>();
}

void FPSController::OnBegin() {
  if (engine::Camera* camara = Node().GetInChildren<engine::Camera>()) {
    mainCamera = &camara->Node();
    // Starts the camera at the rotation that matches yaw and pitch of 0, their defaults; otherwise
    // the first look steps would swing it there.
    mainCamera->SetLocalRotation(engine::kIdentityRotation);
    cameraBobbing = mainCamera->Get<CameraShake>();
  }
  anim = BuscarAnimador();
  speed = WalkSpeed;
  if (lockCursor) LockAndHideCursor();
}

void FPSController::OnTick() {
  const float dt = Time().DeltaTime();
  const engine::Vec3 adelante = mainCamera ? Aplanado(mainCamera->Forward()) : engine::kForward;
  const engine::Vec3 derecha = mainCamera ? Aplanado(mainCamera->Right()) : engine::kRight;
  const engine::Vec2 entrada = EntradaFPS::Movimiento(GetEngine());
  engine::Vec3 m = adelante * entrada.y + derecha * entrada.x;
  running = EntradaFPS::Corriendo(GetEngine());
  // Only longer vectors are shortened: a diagonal of length 1.41 becomes 1, while a stick tilted
  // halfway keeps 0.5 and walks at half speed.
  if (glm::dot(m, m) > 1.0f) m = glm::normalize(m);

  if (controller && controller->IsGrounded()) {
    // Uses the speed chosen on the previous grounded frame, so a change between walking and
    // running shows one frame later. It also clears the vertical speed built up by falling.
    moveDirection = m * speed;
    // Tests the scaled velocity rather than the input, so a player whose speed is 0 counts as
    // standing even with keys held.
    if (moveDirection.x == 0.0f && moveDirection.z == 0.0f) {
      running = false;
      Animar("isMoving", false);
    } else {
      Animar("isMoving", true);
      if (headBobbing && cameraBobbing)
        cameraBobbing->HeadBobbing(running ? 2.0f * bobbingSpeed : bobbingSpeed, bobbingAmount);
    }
    speed = running ? RunSpeed : WalkSpeed;
    Animar("isRunning", running);
    const bool tecla =
        EntradaFPS::SaltoPulsado(GetEngine()) && GetEngine().FrameNumber() != fotogramaDescongelado;
    // The frame check applies to the key alone; a request from Saltar passes regardless. While
    // frozen, jumpHeight is 0, so the branch gives no lift and the sound is skipped to match.
    if (tecla || saltoPedido) {
      if (!PlayerCongelado) SonidosFPS::ReproducirUnaVez(*this, JumpAudio, audioSource);
      moveDirection.y = jumpHeight;
    }
  }
  // Cleared on every frame, grounded or not, so a button press in mid-air is not saved up for the
  // landing.
  saltoPedido = false;
  // Gravity changes the velocity, and the Move below turns velocity into distance, hence dt in
  // both. A jump at 8 under gravity 20 rises about 8² / 40 = 1.6 units.
  moveDirection.y -= gravity * dt;
  if (controller) controller->Move(moveDirection * dt);
}

void FPSController::OnPhysicsTick() {
  MouseLook();
  // Looked up again each physics step so Animar follows the animator currently found below the
  // node, which can change with the weapon shown.
  anim = BuscarAnimador();
}

void FPSController::MouseLook() {
  const engine::Vec2 mirada = EntradaFPS::Mirada(GetEngine());
  rotationX += mirada.x * mouseVelocityX;
  rotationY += mirada.y * mouseVelocityY;
  // Yaw is wrapped to keep the number small: 365 becomes 5, the same heading. Pitch is held within
  // its limit, so excess mouse travel is discarded and turning back responds at once.
  rotationX = ClampFPSAngle(rotationX, -360.0f, 360.0f);
  rotationY = ClampFPSAngle(rotationY, -kLimiteCabeceo, kLimiteCabeceo);
  if (!mainCamera) return;
  // Pitch is applied first and yaw second, about the vertical axis, which keeps the horizon level
  // at any heading.
  const engine::Quat objetivo = engine::AngleAxis(rotationX, engine::kUp) *
                                engine::AngleAxis(rotationY, engine::Vec3{-1.0f, 0.0f, 0.0f});
  // A physics step of 0.02 s covers 0.2 of the remaining way, so the camera eases in and slows as
  // it nears the target.
  mainCamera->SetLocalRotation(
      engine::Lerp(mainCamera->LocalRotation(), objetivo, Time().DeltaTime() * kSuavizadoMirada));
}

float FPSController::ClampFPSAngle(float angle, float min, float max) {
  // One turn is added or removed at most, so the clamp is what guarantees the range: 370 becomes
  // 10, but 800 becomes 440 and is cut to max.
  if (angle < -360.0f) angle += 360.0f;
  if (angle > 360.0f) angle -= 360.0f;
  return std::clamp(angle, min, max);
}

void FPSController::OnZoneEnter(engine::SceneNode& other) {
  if (other.CompareTag("Ground")) SonidosFPS::ReproducirUnaVez(*this, landingAudio, audioSource);
}

// The old values are not kept anywhere. Accumulated angles stay as they are, so the view holds its
// target while frozen.
void FPSController::CongelarPlayer() {
  WalkSpeed = 0.0f;
  RunSpeed = 0.0f;
  jumpHeight = 0.0f;
  mouseVelocityX = 0.0f;
  mouseVelocityY = 0.0f;
  PlayerCongelado = true;
}

void FPSController::DescongelarPlayer() {
  PlayerCongelado = false;
  // OnTick compares this with the current frame number to ignore the jump key for the rest of this
  // frame.
  fotogramaDescongelado = GetEngine().FrameNumber();
  WalkSpeed = 3.0f;
  RunSpeed = 8.0f;
  jumpHeight = 8.0f;
  mouseVelocityX = 3.0f;
  mouseVelocityY = 3.0f;
}

void FPSController::LockAndHideCursor() {
  ConvencionesNivel::CapturarCursor(GetEngine());
}

// Only records the request; the next OnTick decides whether the player is grounded and then
// consumes it.
void FPSController::Saltar() {
  saltoPedido = true;
}

engine::AnimationController* FPSController::BuscarAnimador() const {
  return Node().GetInChildren<engine::AnimationController>();
}

void FPSController::Animar(const char* parametro, bool valor) {
  if (anim) anim->SetBool(parametro, valor);
}

void FPSController::Describe(engine::ClassBuilder<FPSController>& c) {
  c.Static("fPSController", &FPSController::fPSController)
      .Field("WalkSpeed", &FPSController::WalkSpeed)
      .Field("RunSpeed", &FPSController::RunSpeed)
      .Field("jumpHeight", &FPSController::jumpHeight)
      .Field("mouseVelocityX", &FPSController::mouseVelocityX)
      .Field("mouseVelocityY", &FPSController::mouseVelocityY)
      .Field("gravity", &FPSController::gravity)
      .Field("headBobbing", &FPSController::headBobbing)
      .Field("bobbingSpeed", &FPSController::bobbingSpeed)
      .Field("bobbingAmount", &FPSController::bobbingAmount)
      .Field("lockCursor", &FPSController::lockCursor)
      .Field("JumpAudio", &FPSController::JumpAudio)
      .Field("landingAudio", &FPSController::landingAudio)
      .Field("mainCamera", &FPSController::mainCamera)
      .Field("moveDirection", &FPSController::moveDirection)
      .Field("rotationX", &FPSController::rotationX)
      .Field("rotationY", &FPSController::rotationY)
      .Field("speed", &FPSController::speed)
      .Field("running", &FPSController::running)
      .Field("PlayerCongelado", &FPSController::PlayerCongelado)
      .Method("CongelarPlayer", &FPSController::CongelarPlayer)
      .Method("DescongelarPlayer", &FPSController::DescongelarPlayer)
      .Method("LockAndHideCursor", &FPSController::LockAndHideCursor)
      .Method("MouseLook", &FPSController::MouseLook)
      .Method("Saltar", &FPSController::Saltar);
}

REGISTER_CLASS(FPSController)
