/*
 * Runs a particle emitter on the CPU. Play resets the cycle and fires a burst, then Advance,
 * called once per animation step, ages and moves the particles, drops expired ones, and turns
 * elapsed time into new ones through Emit. Emission depends on playing_ and on being live, while
 * existing particles keep moving either way, so a stopped effect drains by itself.
 */
#include "engine/render/ParticleEffect.h"

#include <algorithm>
#include <glm/gtc/constants.hpp>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void ParticleEffect::Describe(ClassBuilder<ParticleEffect>& c) {
  c.Field("PlayOnActivate", &ParticleEffect::playOnActivate)
      .Field("Looping", &ParticleEffect::looping)
      .Field("Duration", &ParticleEffect::duration)
      .Field("Rate", &ParticleEffect::rate)
      .Field("Burst", &ParticleEffect::burst)
      .Field("Lifetime", &ParticleEffect::lifetime)
      .Field("StartSpeed", &ParticleEffect::startSpeed)
      .Field("StartSize", &ParticleEffect::startSize)
      .Field("SpreadAngle", &ParticleEffect::spreadAngle)
      .Field("GravityScale", &ParticleEffect::gravityScale)
      .Field("StartColor", &ParticleEffect::startColor)
      .Field("EndColor", &ParticleEffect::endColor)
      .Field("MaxParticles", &ParticleEffect::maxParticles)
      .Method("Play", &ParticleEffect::Play)
      .Method("Stop", &ParticleEffect::Stop);
}

void ParticleEffect::OnLiveChanged(bool live) {
  if (live && playOnActivate) Play();
}

void ParticleEffect::Play() {
  if (playing_) return;
  playing_ = true;
  cycleTime_ = 0.0f;
  // Clearing the debt keeps a fraction left from an earlier run from releasing a particle early.
  emitDebt_ = 0.0f;
  Emit(burst);
}

void ParticleEffect::Stop() {
  playing_ = false;
}

Vec3 ParticleEffect::LaunchDirection() {
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  // Uniform over the spherical cap of the cone.
  float cosSpread = std::cos(glm::radians(std::clamp(spreadAngle, 0.0f, 180.0f)));
  // Equal steps in z cover equal areas of a sphere, so a uniform z gives an even spread. At 60
  // degrees cosSpread is 0.5 and z runs from 0.5 to 1; at 0 degrees z is 1, straight ahead.
  float z = 1.0f - unit(random_) * (1.0f - cosSpread);
  float around = unit(random_) * glm::two_pi<float>();
  float radial = std::sqrt(std::max(0.0f, 1.0f - z * z));
  Vec3 local{radial * std::cos(around), radial * std::sin(around), z};
  return Node().TransformDirection(local);
}

void ParticleEffect::Emit(int count) {
  Vec3 origin = Node().Position();
  // Particles beyond maxParticles are dropped, not queued for later.
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i)
    particles_.push_back({origin, LaunchDirection() * startSpeed, 0.0f});
}

Color ParticleEffect::ColorAt(const Particle& particle) const {
  // A lifetime of zero or less would divide badly, so it yields endColor.
  float t = lifetime > 0.0f ? std::clamp(particle.age / lifetime, 0.0f, 1.0f) : 1.0f;
  Vec4 mixed = glm::mix(startColor.ToVec4(), endColor.ToVec4(), t);
  return {mixed.x, mixed.y, mixed.z, mixed.w};
}

void ParticleEffect::Advance(float seconds) {
  const Vec3 gravity{0.0f, -9.81f * gravityScale, 0.0f};
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity += gravity * seconds;
    particle.position += particle.velocity * seconds;
  }
  std::erase_if(particles_, [this](const Particle& p) { return p.age >= lifetime; });
  if (!playing_ || !IsLive()) return;
  cycleTime_ += seconds;
  emitDebt_ += rate * seconds;
  // Only whole particles are emitted and the fraction carries over: at rate 20 and steps of 0.02 s
  // the debt grows by 0.4, so the third step reaches 1.2, emits one and keeps 0.2.
  int due = static_cast<int>(emitDebt_);
  emitDebt_ -= static_cast<float>(due);
  Emit(due);
  if (cycleTime_ >= duration) {
    if (!looping) {
      playing_ = false;
      return;
    }
    // Subtracting instead of zeroing keeps the overshoot, so loops do not drift: 1.02 s into a 1 s
    // cycle leaves 0.02.
    cycleTime_ -= duration;
    Emit(burst);
  }
}

}  // namespace engine
