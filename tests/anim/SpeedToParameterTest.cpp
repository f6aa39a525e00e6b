// A walk cycle follows what moves its node: the node's horizontal speed reaches the controller's
// float parameter each frame, and stands still while the game is paused.
#include <gtest/gtest.h>

#include "engine/anim/AnimationController.h"
#include "engine/anim/AnimationControllerAsset.h"
#include "engine/anim/InstallAnimation.h"
#include "engine/anim/SpeedToParameter.h"
#include "engine/core/Engine.h"

namespace engine {
namespace {

TEST(SpeedToParameterTest, WritesTheSourcesGroundSpeed) {
  Engine engine(EngineOptions{"tests/data/anim"});
  InstallAnimation(engine);
  SceneNode& mover = engine.CreateNode("Mover");
  SceneNode& body = engine.CreateNode("Body", &mover);
  auto* controller = body.Add<AnimationController>();
  controller->SetController(engine.Assets().Load<AnimationControllerAsset>("Simple"));
  auto* speed = body.Add<SpeedToParameter>();
  speed->source = &mover;
  engine.RunFrame(1.0 / 60);  // begins

  struct Step {
    Vec3 move;
    float expected;
  };
  for (const Step& step :
       {Step{{0.05f, 0, 0}, 3.0f}, Step{{0.03f, 1.0f, 0.04f}, 3.0f}, Step{{0, 0, 0}, 0.0f}}) {
    mover.SetPosition(mover.Position() + step.move);
    engine.RunFrame(1.0 / 60);
    EXPECT_NEAR(controller->GetFloat("Speed"), step.expected, 1e-3f) << "vertical motion ignored";
  }
  mover.SetPosition(mover.Position() + Vec3(1, 0, 0));
  engine.Time().SetTimeScale(0);
  engine.RunFrame(1.0 / 60);
  EXPECT_FLOAT_EQ(controller->GetFloat("Speed"), 0.0f) << "paused: left as it was";
}

}  // namespace
}  // namespace engine
