// FPSController walks, runs, jumps and drops the first-person hero and turns his view. The node
// carries a CapsuleMover, an AudioEmitter (where its sounds play), a camera among its descendants
// (with a CameraShake for the head bob), the WeaponManager and the weapon models below the camera.
//
// The body never turns: the camera's local rotation holds yaw and pitch, and movement follows
// where the camera looks, flattened onto the ground. Movement runs every frame (OnTick), the look
// every physics step (OnPhysicsTick), blending the camera toward the accumulated angles so the
// view follows the mouse with a short lag. Input comes from EntradaFPS (keys, mouse, pad, the
// HUD joystick and a drag on the right half of the screen); the HUD jump button calls Saltar.
//
// In the air the horizontal velocity keeps its last grounded value and the fall speed grows
// without limit; on ground the vertical speed restarts from 0 (or the jump speed) and at once
// loses gravity·dt, which keeps the capsule pressed to the floor.
//
// Freezing ("CongelarPlayer", by message or direct call) zeroes speeds, jump and look gains; the
// scripts keep running, so the camera still settles and gravity still pulls. Unfreezing sets the
// fixed values walk 3, run 8, jump 8, look 3 / 3, whatever the scene authored.
#pragma once

#include <cstdint>

#include "engine/core/GameScript.h"
#include "engine/core/NodeTemplate.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

namespace engine {
template <class T>
class ClassBuilder;
class AnimationController;
class AudioEmitter;
class CapsuleMover;
}  // namespace engine

class CameraShake;

class FPSController : public engine::GameScript {
 public:
  static engine::Ref<FPSController> fPSController;

  engine::Ref<engine::CapsuleMover> controller;
  engine::Ref<FPSController> _fPSController;
  float WalkSpeed = 6.0f;
  float RunSpeed = 10.0f;
  float jumpHeight = 8.0f;      // the upward speed given at a jump, units per second
  float mouseVelocityX = 3.0f;  // degrees of yaw per unit of "Mouse X"
  float mouseVelocityY = 3.0f;  // degrees of pitch per unit of "Mouse Y"
  float gravity = 20.0f;
  bool headBobbing = false;
  float bobbingSpeed = 0.2f;   // radians of bob phase per frame
  float bobbingAmount = 0.2f;  // units
  bool lockCursor = false;
  engine::TemplateRef JumpAudio;
  engine::TemplateRef landingAudio;
  engine::Ref<engine::SceneNode> mainCamera;
  engine::Ref<engine::AnimationController> anim;
  engine::Ref<engine::AudioEmitter> audioSource;
  engine::Vec3 moveDirection{0.0f};  // units per second
  float rotationX = 0.0f;            // accumulated yaw, degrees
  float rotationY = 0.0f;            // accumulated pitch, degrees
  float speed = 0.0f;                // ground speed for the next grounded frame
  bool running = false;
  engine::Ref<CameraShake> cameraBobbing;
  bool PlayerCongelado = false;
  bool saltoPedido = false;  // the HUD jump button was pressed this frame

  void OnCreate() override;
  void OnBegin() override;
  void OnTick() override;
  void OnPhysicsTick() override;
  void OnZoneEnter(engine::SceneNode& other) override;

  void CongelarPlayer();
  void DescongelarPlayer();
  void LockAndHideCursor();
  void MouseLook();
  // A jump this frame when grounded, as the "Jump" button gives (for the HUD button).
  void Saltar();
  // Wraps an angle once into [−360, 360] and clamps it to [min, max].
  static float ClampFPSAngle(float angle, float min, float max);

  static void Describe(engine::ClassBuilder<FPSController>& c);

 private:
  // The frame of the last unfreezing. A jump-key press in that frame is the one that closed a
  // dialogue (the Space key reads the last page), not a jump.
  uint64_t fotogramaDescongelado = 0;

  engine::AnimationController* BuscarAnimador() const;
  void Animar(const char* parametro, bool valor);
};
