// CameraShake sits on the first-person camera: the head bob while walking (a sine wave on the
// camera's local height around its rest height) and a short lateral shake on demand (shots,
// explosions). While shaking, the camera's local x is the random offset itself (the camera rests
// at x = 0); each shake puts back the position it found when it started, so overlapping shakes
// are allowed but callers that care check isShaking first.
#pragma once

#include "engine/core/GameScript.h"
#include "engine/core/TimedSequence.h"

namespace engine {
template <class T>
class ClassBuilder;
}

class CameraShake : public engine::GameScript {
 public:
  float timer = 0.0f;     // head-bob phase, radians
  float midpoint = 0.0f;  // rest height: the local y at OnBegin
  float PosY = 0.0f;      // the local y last written by the head bob
  bool isShaking = false;

  void OnBegin() override;

  // One head-bob step; the controller calls it on each grounded frame with movement.
  void HeadBobbing(float bobbingSpeed, float bobbingAmount);
  // A sequence for the caller to start on itself.
  engine::TimedSequence Shake(float duration, float magnitude);

  static void Describe(engine::ClassBuilder<CameraShake>& c);
};
