// PlayerBasicoScript moves the on-foot hero: walking and running with the HUD joystick or the
// "Horizontal"/"Vertical" axes, turning the body and tilting the camera by the frame's look drag
// (ArrastreMirada: a finger or the mouse dragged on the right half of the screen, or the right
// stick), jumping with the HUD button or "Jump" (the same height either way, at any frame rate),
// footstep and jump sounds, and being frozen and unfrozen by dialogues and cut-scenes
// ("CongelarPlayer" / "DescongelarPlayer", by message or by direct call). With a third-person
// camera script on the camera, the pitch is kept in that camera's range and the camera tilted by
// its base tilt.
//
// The node carries a CapsuleMover, a RigidBody and a camera among its children. Sounds are sound
// templates (each plays on creation and removes itself): the script adds two child nodes as its
// sound sources at OnCreate (footsteps mixed at 0.4, actions at 0.6), and playing once creates an
// instance under a source, so stopping the footsteps removes what the footstep source plays.
// Freezing zeroes movement, look and jump but not gravity, so a frozen hero still falls; unfreezing
// restores the values the scene set, except the look speed, which is the sensitivity setting's
// once it has been applied (AplicarVelocidadDeMirada).
#pragma once

#include <cstdint>
#include <vector>

#include "Scripts/Player/ArrastreMirada.h"
#include "engine/core/GameScript.h"
#include "engine/core/NodeTemplate.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

class CamaraTerceraPersonaScript;

namespace engine {
template <class T>
class ClassBuilder;
class Camera;
class CapsuleMover;
class OnScreenJoystick;
class RigidBody;
}  // namespace engine

class PlayerBasicoScript : public engine::GameScript {
 public:
  static engine::Ref<PlayerBasicoScript> playerBasicoScript;

  engine::Ref<PlayerBasicoScript> _playerBasicoScript;
  engine::Ref<engine::CapsuleMover> _controller;
  engine::Ref<engine::RigidBody> _rigidbody;
  engine::Ref<engine::OnScreenJoystick> JoystickPlayer;
  float Speed = 5.0f;
  float RunSpeed = 9.0f;
  float lookSpeed = 0.2f;  // degrees per pixel of drag
  float gravity = 20.0f;   // units/s², positive
  float jumpHeight = 1.2f;
  bool PlayerCongelado = false;
  float SpeedBackUp = 0.0f;
  float RunSpeedBackUp = 0.0f;
  float lookSpeedBackUp = 0.0f;
  float gravityBackUp = 0.0f;
  float jumpHeightBackUp = 0.0f;
  engine::Vec3 moveDirection{0.0f};
  float verticalVelocity = 0.0f;
  engine::Ref<engine::Camera> playerCamera;
  float cameraRotationX = 0.0f;
  std::vector<engine::TemplateRef> footstepSounds;
  engine::TemplateRef jumpSound;
  engine::Ref<engine::SceneNode> footstepAudioSource;
  engine::Ref<engine::SceneNode> actionAudioSource;
  bool isGrounded = false;
  bool isJumping = false;
  float footstepTimer = 0.0f;
  float normalFootstepInterval = 0.5f;
  float runFootstepInterval = 0.27f;
  float footstepInterval = 0.0f;
  bool isWalking = false;
  bool jumpRequested = false;
  bool runRequested = false;

  void OnCreate() override;
  void OnBegin() override;
  void OnTick() override;

  void Saltar();
  void Correr();
  void CongelarPlayer();
  void DescongelarPlayer();
  void Jump();
  // The look speed the sensitivity setting gives: in force now unless frozen, and the one an
  // unfreezing restores, so the view turns alike before and after a talk.
  void AplicarVelocidadDeMirada(float velocidad);
  void Footstep();
  void StopFootsteps();
  // A uniformly random element of a non-empty list.
  engine::TemplateRef GetRandomClip(const std::vector<engine::TemplateRef>& clips);

  static void Describe(engine::ClassBuilder<PlayerBasicoScript>& c);

 private:
  // The frame of the last unfreezing. A jump-key press in that frame is the one that closed a
  // dialogue (the Space key reads the last page), not a jump.
  uint64_t fotogramaDescongelado = 0;
  ArrastreMirada arrastreMirada_;

  engine::Vec3 LeerDireccionDeMovimiento() const;
  // The third-person camera script on playerCamera's node, which sets the pitch's range.
  const CamaraTerceraPersonaScript* CamaraDeSeguimiento() const;
  void Mirar(engine::Vec2 arrastre);
  void ActualizarCarrera();
  void ActualizarPasos();
  // Creates a sound instance under a source, at the source's mixing level.
  void Sonar(const engine::TemplateRef& sonido, engine::SceneNode* fuente, float volumen);
};
