// CameraSmoothFollowNivel9 keeps the side-view camera of the exam run on the runner: each physics
// step it covers the fraction smoothSpeed of the way to the runner's x and y plus offset, at the
// fixed depth offset.z. Shake jolts it for a moment (an enemy down, the runner exploding) and
// then puts it back where the shake found it, after which the follow takes over again.
#pragma once

#include "engine/core/GameScript.h"
#include "engine/core/Ref.h"
#include "engine/core/TimedSequence.h"
#include "engine/math/Types.h"

namespace engine {
template <class T>
class ClassBuilder;
}

class CameraSmoothFollowNivel9 : public engine::GameScript {
 public:
  static engine::Ref<CameraSmoothFollowNivel9> cameraSmoothFollowNivel9;

  engine::Ref<engine::SceneNode> player;
  float smoothSpeed = 0.125f;
  engine::Vec3 offset{0.0f, 0.0f, -10.0f};
  engine::Vec3 originalPos{0.0f};

  void OnCreate() override;
  void OnPhysicsTick() override;

  // Every frame for `duration` seconds the local position jumps up to `magnitude` around where it
  // was; then it is restored. Start it on this camera so that it outlives whoever asked for it.
  engine::TimedSequence Shake(float duration, float magnitude);
  // Runs Shake on the scene's camera, if there is one.
  static void Sacudir(float duration, float magnitude);

  static void Describe(engine::ClassBuilder<CameraSmoothFollowNivel9>& c);
};
