// Particle effects and trails as scene time moves them, without graphics.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TrailRenderer.h"

namespace engine::testing {
namespace {

class Effects : public ::testing::Test {
 protected:
  Effects() : engine(EngineOptions{"tests/data/render"}) { InstallRender(engine); }
  // Steps of 1/60 s, so 30 frames are half a second of scene time at time scale 1.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.RunFrame(1.0 / 60);
  }
  Engine engine;
};

TEST_F(Effects, PlaysWhenActivatedAndPlayingAgainChangesNothing) {
  SceneNode& node = engine.CreateNode("Sparks");
  // Kept inactive while the settings are made, so playing starts with them in place.
  node.SetActive(false);
  auto* effect = node.Add<ParticleEffect>();
  effect->burst = 10;
  // Without a steady rate the burst is the only source, and the count is exactly 10.
  effect->rate = 0;
  EXPECT_FALSE(effect->IsPlaying());
  node.SetActive(true);
  EXPECT_TRUE(effect->IsPlaying());
  EXPECT_EQ(effect->Particles().size(), 10u);
  effect->Play();  // already playing: no second burst
  EXPECT_EQ(effect->Particles().size(), 10u);
}

TEST_F(Effects, StopEndsEmissionAndLetsLiveParticlesFinish) {
  auto* effect = engine.CreateNode("Smoke").Add<ParticleEffect>();
  effect->looping = true;
  effect->rate = 60;
  effect->lifetime = 0.5f;
  Frames(10);
  size_t alive = effect->Particles().size();
  // Ten frames at 60 per second give about ten particles, all younger than the half-second
  // lifetime.
  ASSERT_GT(alive, 5u);
  effect->Stop();
  Frames(1);
  EXPECT_LE(effect->Particles().size(), alive);
  EXPECT_TRUE(effect->IsAlive());
  // With the frame above this makes 31 frames, about 0.517 s, so even the last particle emitted
  // has outlived its 0.5 s.
  Frames(30);
  EXPECT_TRUE(effect->Particles().empty());
  EXPECT_FALSE(effect->IsAlive());
}

TEST_F(Effects, NonLoopingEffectStopsAfterItsDurationAndFreezesWhenPaused) {
  auto* effect = engine.CreateNode("Puff").Add<ParticleEffect>();
  effect->duration = 0.25f;
  effect->rate = 60;
  // Longer than the whole test, so no particle dies and the final count equals the number emitted.
  effect->lifetime = 10;
  effect->startSpeed = 6;
  Frames(2);
  ASSERT_FALSE(effect->Particles().empty());
  Vec3 before = effect->Particles().front().position;
  // Frames still run, but scene time stands still.
  engine.Time().SetTimeScale(0);
  Frames(5);
  EXPECT_EQ(effect->Particles().front().position, before);
  engine.Time().SetTimeScale(1);
  Frames(30);
  EXPECT_FALSE(effect->IsPlaying());
  EXPECT_NEAR(effect->Particles().size(), 15, 1);  // 60 per second for a quarter of a second
}

TEST_F(Effects, TrailLeavesPointsInWorldSpaceThatAgeOut) {
  SceneNode& node = engine.CreateNode("Car");
  auto* trail = node.Add<TrailRenderer>();
  trail->time = 0.5f;
  trail->minVertexDistance = 0.1f;
  for (int i = 0; i < 10; ++i) {
    node.SetPosition({i * 0.5f, 0, 0});
    Frames(1);
  }
  // Steps of 0.5 exceed the minimum distance of 0.1, and ten frames (0.17 s) are too short for a
  // point to expire.
  ASSERT_GE(trail->Points().size(), 9u);
  EXPECT_EQ(trail->Points().front().position, Vec3(0, 0, 0));  // stays where it was left
  trail->emitting = false;
  // 40 frames are 0.67 s, past the 0.5 s a point lasts.
  Frames(40);
  EXPECT_TRUE(trail->Points().empty());
}

}  // namespace
}  // namespace engine::testing
