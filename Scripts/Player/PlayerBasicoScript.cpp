/*
 * Runs the hero's tick in a fixed order: choose a direction, work out the vertical speed, step the
 * capsule, turn by the look drag, then settle the run speed and the footsteps. Because the run
 * speed is settled after the step, Shift changes the pace from the following tick. Buttons leave
 * their wishes in flags that the tick reads, and freezing works by zeroing the values the tick
 * multiplies by. The backups taken in OnCreate bring those values back.
 */
#include "Scripts/Player/PlayerBasicoScript.h"

#include <algorithm>
#include <cmath>

#include "Scripts/Cameras/CamaraTerceraPersonaScript.h"
#include "Scripts/Canvas/CanvasScript.h"
#include "Scripts/Player/ArrastreMirada.h"
#include "engine/audio/AudioEmitter.h"
#include "engine/core/ClassBuilder.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/CapsuleMover.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/ui/OnScreenJoystick.h"
#include "engine/ui/UiSystem.h"

engine::Ref<PlayerBasicoScript> PlayerBasicoScript::playerBasicoScript;

namespace {
// Joystick tilts shorter than this choose no direction.
constexpr float kZonaMuerta = 0.1f;
// Below this speed (vertical part included) no footsteps sound.
constexpr float kVelocidadMinimaPasos = 1.5f;
// Mixing levels of the two sources, applied to the sound instances created under them.
constexpr float kVolumenPasos = 0.4f;
constexpr float kVolumenAcciones = 0.6f;
}  // namespace

void PlayerBasicoScript::OnCreate() {
  playerBasicoScript = this;
  _playerBasicoScript = Node().Get<PlayerBasicoScript>();
  _controller = Node().Get<engine::CapsuleMover>();
  _rigidbody = Node().Get<engine::RigidBody>();

  // ActualizarCarrera copies SpeedBackUp into Speed every tick the hero neither runs nor is
  // frozen, so a change written to Speed alone does not last.
  SpeedBackUp = Speed;
  RunSpeedBackUp = RunSpeed;
  lookSpeedBackUp = lookSpeed;
  gravityBackUp = gravity;
  jumpHeightBackUp = jumpHeight;

  footstepAudioSource = &GetEngine().CreateNode("footstepAudioSource", &Node());
  actionAudioSource = &GetEngine().CreateNode("actionAudioSource", &Node());

  footstepInterval = normalFootstepInterval;
}

void PlayerBasicoScript::OnBegin() {
  for (size_t i = 0; i < Node().ChildCount() && !playerCamera; ++i)
    playerCamera = Node().Child(i)->GetInChildren<engine::Camera>(true);
  if (CanvasScript::canvasScript) JoystickPlayer = CanvasScript::canvasScript->JoystickPlayer;
}

void PlayerBasicoScript::OnTick() {
  const float dt = Time().DeltaTime();

  const engine::Vec3 direccion = LeerDireccionDeMovimiento();
  const float velocidad = runRequested ? RunSpeed : Speed;
  // The direction is in the body's own axes, so forward follows wherever Mirar has turned the
  // hero.
  moveDirection = Node().TransformDirection(direccion) * velocidad;

  isGrounded = _controller && _controller->IsGrounded();
  const engine::InputSystem* input = GetEngine().FindSystem<engine::InputSystem>();
  // In the air the vertical step is taken at the mean of the frame's speeds, and a jump feels
  // gravity from its first frame, so a jump peaks at jumpHeight at any frame rate and whichever
  // control started it.
  const float velocidadAntes = verticalVelocity;
  bool despega = false;
  if (!isGrounded) {
    verticalVelocity -= gravity * dt;
  } else if (jumpRequested) {
    Jump();
    jumpRequested = false;
    despega = true;
  } else if (input && input->State().GetButtonDown("Jump") &&
             GetEngine().FrameNumber() != fotogramaDescongelado) {
    Jump();
    despega = true;
  } else {
    // Standing resets the speed to one frame's gravity, about -0.33 at 60 frames a second, so a
    // fall's speed does not build up on the ground.
    verticalVelocity = -gravity * dt;
    isJumping = false;
  }

  moveDirection.y = verticalVelocity;
  engine::Vec3 paso = moveDirection * dt;
  // Jump has just replaced the speed, so velocidadAntes cannot serve for the mean. With a take-off
  // speed of 6.93, gravity 20 and frames of 0.1 s, the first step rises 0.593 and the second
  // 0.393: 0.986 in all, the same as the exact curve at 0.2 s.
  if (despega) {
    paso.y = (verticalVelocity - gravity * dt / 2.0f) * dt;
    verticalVelocity -= gravity * dt;
  } else if (!isGrounded) {
    paso.y = (velocidadAntes + verticalVelocity) / 2.0f * dt;
  }
  if (_controller) _controller->Move(paso);

  const engine::Vec2 arrastre = arrastreMirada_.DelFotograma(GetEngine());
  Mirar(arrastre);
  Mirar(arrastre);

  ActualizarCarrera();
  ActualizarPasos();
}

engine::Vec3 PlayerBasicoScript::LeerDireccionDeMovimiento() const {
  float h = 0.0f;
  float v = 0.0f;
  if (JoystickPlayer &&
      (JoystickPlayer->Horizontal() != 0.0f || JoystickPlayer->Vertical() != 0.0f)) {
    h = JoystickPlayer->Horizontal();
    v = JoystickPlayer->Vertical();
  } else if (const auto* input = GetEngine().FindSystem<engine::InputSystem>()) {
    h = input->State().GetAxis("Horizontal");
    v = input->State().GetAxis("Vertical");
  }
  const engine::Vec3 entrada{h, 0.0f, v};
  const float largo = std::sqrt(h * h + v * v);
  if (largo <= kZonaMuerta) return engine::Vec3{0.0f};
  // Normalising keeps diagonals no faster than straight lines and lets the tilt choose direction
  // alone: (0.3, 0.4) becomes (0.6, 0.8).
  return entrada / largo;
}

void PlayerBasicoScript::Mirar(engine::Vec2 arrastre) {
  Node().Rotate(engine::Vec3{0.0f, arrastre.x * lookSpeed, 0.0f});
  // A third-person camera looks down on the hero by its base tilt and keeps the pitch within
  // the range in which it stays behind him, off the ground and out of his head.
  float base = 0.0f;
  float arriba = -90.0f;
  float abajo = 90.0f;
  if (const CamaraTerceraPersonaScript* camara = CamaraDeSeguimiento()) {
    base = camara->InclinacionBase;
    // cameraRotationX is held without the base tilt, so the limits are shifted by it: base 15 and
    // a range of -10 to 60 leave -25 to 45.
    arriba = std::max(arriba, camara->InclinacionMinima - base);
    abajo = std::min(abajo, camara->InclinacionMaxima - base);
  }
  // Dragging up lowers the angle. The clamp runs even for a zero drag, so a changed range takes
  // hold without the player moving the view.
  cameraRotationX = std::clamp(cameraRotationX - arrastre.y * lookSpeed, arriba, abajo);
  if (playerCamera)
    playerCamera->Node().SetLocalEulerAngles(engine::Vec3{cameraRotationX + base, 0, 0});
}

const CamaraTerceraPersonaScript* PlayerBasicoScript::CamaraDeSeguimiento() const {
  return playerCamera ? playerCamera->Node().Get<CamaraTerceraPersonaScript>() : nullptr;
}

void PlayerBasicoScript::AplicarVelocidadDeMirada(float velocidad) {
  lookSpeedBackUp = velocidad;
  if (!PlayerCongelado) lookSpeed = velocidad;
}

void PlayerBasicoScript::ActualizarCarrera() {
  const auto* input = GetEngine().FindSystem<engine::InputSystem>();
  const bool shift = input && (input->State().GetKey(engine::Key::LeftShift) ||
                               input->State().GetKey(engine::Key::RightShift));
  // While frozen RunSpeed is 0, so this branch keeps the hero still; the other one must test the
  // flag, since SpeedBackUp still holds the walking speed.
  if (runRequested || shift) {
    Speed = RunSpeed;
    footstepInterval = runFootstepInterval;
  } else {
    Speed = PlayerCongelado ? 0.0f : SpeedBackUp;
    footstepInterval = normalFootstepInterval;
  }
}

void PlayerBasicoScript::ActualizarPasos() {
  // This is the speed asked for, not the distance covered, so steps sound even against a wall.
  const float largo =
      std::sqrt(moveDirection.x * moveDirection.x + moveDirection.y * moveDirection.y +
                moveDirection.z * moveDirection.z);
  // isGrounded was read before the step and is still true on the take-off frame; isJumping is what
  // silences that frame.
  if (isGrounded && largo > kVelocidadMinimaPasos && !isJumping) {
    // A full timer makes the first step sound at once.
    if (!isWalking) footstepTimer = footstepInterval;
    footstepTimer += Time().DeltaTime();
    if (footstepTimer >= footstepInterval) {
      Footstep();
      // The excess is dropped, so the pace rounds up to whole frames: an interval of 0.27 with
      // frames of 0.1 s gives a step every 0.3 s.
      footstepTimer = 0.0f;
    }
    isWalking = true;
  } else {
    if (isWalking) StopFootsteps();
    isWalking = false;
  }
}

void PlayerBasicoScript::Saltar() {
  // The flag waits for the next tick on the ground, so a press in mid-air jumps on landing and
  // repeated presses before then give one jump.
  jumpRequested = true;
}

void PlayerBasicoScript::Correr() {
  // A toggle, unlike Shift, which has to be held; freezing leaves it as it is, so running resumes
  // afterwards.
  runRequested = !runRequested;
}

void PlayerBasicoScript::CongelarPlayer() {
  // The backups are not written here, so freezing twice cannot store the zeros.
  Speed = 0.0f;
  RunSpeed = 0.0f;
  lookSpeed = 0.0f;
  jumpHeight = 0.0f;
  PlayerCongelado = true;
}

void PlayerBasicoScript::DescongelarPlayer() {
  PlayerCongelado = false;
  fotogramaDescongelado = GetEngine().FrameNumber();
  Speed = SpeedBackUp;
  RunSpeed = RunSpeedBackUp;
  lookSpeed = lookSpeedBackUp;
  jumpHeight = jumpHeightBackUp;
}

void PlayerBasicoScript::Jump() {
  // From v² = 2gh: a height of 1.2 under gravity 20 gives about 6.93. Frozen, the height is 0, so
  // the jump has no speed, and the sound is skipped as well.
  verticalVelocity = std::sqrt(2.0f * jumpHeight * gravity);
  if (!PlayerCongelado && jumpSound) Sonar(jumpSound, actionAudioSource, kVolumenAcciones);
  isJumping = true;
}

void PlayerBasicoScript::Footstep() {
  // GetRandomClip indexes the list without a check, so an empty one must stop here.
  if (footstepSounds.empty()) return;
  Sonar(GetRandomClip(footstepSounds), footstepAudioSource, kVolumenPasos);
}

void PlayerBasicoScript::Sonar(const engine::TemplateRef& sonido, engine::SceneNode* fuente,
                               float volumen) {
  if (!sonido || !fuente) return;
  engine::SceneNode* instancia = Instantiate(sonido, fuente);
  if (!instancia) return;
  // Scaling rather than setting keeps each emitter's own level in proportion: 0.5 under the
  // footsteps' 0.4 becomes 0.2.
  for (engine::AudioEmitter* emisor : instancia->GetAllInChildren<engine::AudioEmitter>(true))
    emisor->SetVolume(emisor->Volume() * volumen);
}

void PlayerBasicoScript::StopFootsteps() {
  if (!footstepAudioSource) return;
  for (size_t i = 0; i < footstepAudioSource->ChildCount(); ++i)
    Destroy(footstepAudioSource->Child(i));
}

engine::TemplateRef PlayerBasicoScript::GetRandomClip(
    const std::vector<engine::TemplateRef>& clips) {
  return clips[static_cast<size_t>(Random().Range(0, static_cast<int>(clips.size())))];
}

void PlayerBasicoScript::Describe(engine::ClassBuilder<PlayerBasicoScript>& c) {
  c.Static("playerBasicoScript", &PlayerBasicoScript::playerBasicoScript)
      .Field("JoystickPlayer", &PlayerBasicoScript::JoystickPlayer)
      .Field("Speed", &PlayerBasicoScript::Speed)
      .Field("RunSpeed", &PlayerBasicoScript::RunSpeed)
      .Field("lookSpeed", &PlayerBasicoScript::lookSpeed)
      .Field("gravity", &PlayerBasicoScript::gravity)
      .Field("jumpHeight", &PlayerBasicoScript::jumpHeight)
      .Field("PlayerCongelado", &PlayerBasicoScript::PlayerCongelado)
      .Field("moveDirection", &PlayerBasicoScript::moveDirection)
      .Field("verticalVelocity", &PlayerBasicoScript::verticalVelocity)
      .Field("cameraRotationX", &PlayerBasicoScript::cameraRotationX)
      .Field("footstepSounds", &PlayerBasicoScript::footstepSounds)
      .Field("jumpSound", &PlayerBasicoScript::jumpSound)
      .Field("isGrounded", &PlayerBasicoScript::isGrounded)
      .Field("isJumping", &PlayerBasicoScript::isJumping)
      .Field("isWalking", &PlayerBasicoScript::isWalking)
      .Field("jumpRequested", &PlayerBasicoScript::jumpRequested)
      .Field("runRequested", &PlayerBasicoScript::runRequested)
      .Method("Saltar", &PlayerBasicoScript::Saltar)
      .Method("Correr", &PlayerBasicoScript::Correr)
      .Method("CongelarPlayer", &PlayerBasicoScript::CongelarPlayer)
      .Method("DescongelarPlayer", &PlayerBasicoScript::DescongelarPlayer)
      .Method("Jump", &PlayerBasicoScript::Jump)
      .Method("Footstep", &PlayerBasicoScript::Footstep)
      .Method("StopFootsteps", &PlayerBasicoScript::StopFootsteps);
}

REGISTER_CLASS(PlayerBasicoScript)
