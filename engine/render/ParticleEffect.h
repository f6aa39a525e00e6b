// ParticleEffect emits coloured, camera-facing particles from its node into world space: a
// steady Rate per second for Duration seconds (again and again when Looping), plus a Burst of
// particles at the start of each cycle. Particles start at StartSpeed in a cone of SpreadAngle
// degrees around the node's +Z, fall with GravityScale × 9.81, and fade from StartColor to
// EndColor over Lifetime seconds. With PlayOnActivate the effect plays whenever it goes live
// (created or activated). Play() while playing changes nothing; Stop() ends emission and lets
// the live particles finish. Scene time drives it, so a paused game freezes it.
#pragma once

#include <random>
#include <vector>

#include "engine/math/Types.h"
#include "engine/render/RenderComponent.h"

namespace engine {

template <class T>
class ClassBuilder;

class ParticleEffect : public RenderComponent<ParticleEffect> {
 public:
  struct Particle {
    Vec3 position, velocity;
    float age = 0.0f;
  };

  static void Describe(ClassBuilder<ParticleEffect>& c);

  bool playOnActivate = true;
  bool looping = false;
  float duration = 1.0f;
  float rate = 20.0f;
  int burst = 0;
  float lifetime = 1.0f;
  float startSpeed = 2.0f;
  float startSize = 0.2f;
  float spreadAngle = 25.0f;
  float gravityScale = 0.0f;
  Color startColor = Color::White();
  Color endColor = Color::White().WithAlpha(0.0f);
  int maxParticles = 500;

  void Play();
  void Stop();
  void Emit(int count);
  bool IsPlaying() const { return playing_; }
  // Playing or particles still alive.
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  const std::vector<Particle>& Particles() const { return particles_; }
  Color ColorAt(const Particle& particle) const;

  void Advance(float seconds);

 protected:
  void OnLiveChanged(bool live) override;

 private:
  Vec3 LaunchDirection();

  std::vector<Particle> particles_;
  bool playing_ = false;
  float cycleTime_ = 0.0f;
  float emitDebt_ = 0.0f;
  std::minstd_rand random_{12345};
};

}  // namespace engine
