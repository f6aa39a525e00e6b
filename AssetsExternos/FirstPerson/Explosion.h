// Explosion acts once, at its OnBegin, so a node that carries it explodes when it is spawned (a
// shattered prop) or when its scene starts. It plays its effect and one of its sounds and throws
// its own child pieces apart with explosion forces of random strength in [minForce, maxForce].
// A barrel explosion also shakes the main camera, bursts every breakable prop within radius
// (chain reactions: their shattered versions explode at their own OnBegin) and throws the loose
// props tagged "Destructible" or "Barrel" within radius, making them dynamic first.
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "engine/core/GameScript.h"
#include "engine/core/NodeTemplate.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class ClassBuilder;
class AudioEmitter;
class ParticleEffect;
class RigidBody;
}  // namespace engine

enum class objType { wall = 0, barrel = 1 };
constexpr auto EnumMembers(objType) {
  return std::array{std::pair{"wall", objType::wall}, std::pair{"barrel", objType::barrel}};
}

class Explosion : public engine::GameScript {
 public:
  engine::Ref<engine::ParticleEffect> explosion;
  float minForce = 0.0f;
  float maxForce = 0.0f;
  float radius = 0.0f;
  float cameraShakeDuration = 0.03f;
  float cameraShakeMagnitude = 50.0f;
  bool destroyAfterTime = false;
  float timeToDestroy = 5.0f;
  objType objectType = objType::wall;
  std::vector<engine::TemplateRef> explosionSounds;
  engine::Ref<engine::AudioEmitter> audioSource;

  void OnBegin() override;

  void Explode();
  engine::TemplateRef GetRandomClip(const std::vector<engine::TemplateRef>& clips);

  static void Describe(engine::ClassBuilder<Explosion>& c);

 private:
  void Empujar(engine::RigidBody& cuerpo);
  void SacudirCamara();
  void RomperAlrededor();
  void LanzarAlrededor();
};
