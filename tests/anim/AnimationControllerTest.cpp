/*
 * Drives an AnimationController on a small scene frame by frame and checks its states, blending,
 * triggers, events and warnings. The fixture builds an actor with a recorder and a controller; a
 * test then assigns a controller asset, sets parameters or plays states, and advances the engine
 * in steps of fixed length. Clip events reach the recorder's methods by name, so its list of calls
 * shows which fired, in what order and how often. The last test builds the same kind of actor from
 * a scene file instead.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/anim/AnimationController.h"
#include "engine/anim/InstallAnimation.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameScript.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/InstallUi.h"

namespace engine::testing {
namespace {

// Records the animation events that reach the animated node.
class AnimRecorder : public GameScript {
 public:
  // Clip events find these methods by the names given here, so a renamed string cuts off the
  // events in the test content that use it. Paso takes a text argument and Vuelta a whole number,
  // which covers both kinds of event argument.
  static void Describe(ClassBuilder<AnimRecorder>& c) {
    c.Method("CambiaNivel", &AnimRecorder::CambiaNivel)
        .Method("Paso", &AnimRecorder::Paso)
        .Method("Vuelta", &AnimRecorder::Vuelta);
  }
  void CambiaNivel() { calls.push_back("CambiaNivel"); }
  void Paso(std::string what) { calls.push_back("Paso:" + what); }
  void Vuelta(int lap) { calls.push_back("Vuelta:" + std::to_string(lap)); }
  std::vector<std::string> calls;
};
// The scene file in the last test creates this component from its type name.
REGISTER_CLASS(AnimRecorder)

class AnimTest : public ::testing::Test {
 protected:
  // The child Luz is there for the Run state, whose clip switches a child of that name on and off.
  AnimTest() : engine(EngineOptions{"tests/data/anim"}) {
    InstallUi(engine);
    InstallAnimation(engine);
    actor = &engine.CreateNode("Actor");
    engine.CreateNode("Luz", actor);
    recorder = actor->Add<AnimRecorder>();
    controller = actor->Add<AnimationController>();
  }
  void Use(const std::string& asset) {
    controller->SetController(engine.Assets().Load<AnimationControllerAsset>(asset));
  }
  void Seconds(double seconds) {
    // Adding 0.5 before the cast rounds to the nearest frame, so a product a hair under a whole
    // number loses no frame: 0.1 s is 6 frames and 0.25 s is 15.
    for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) engine.RunFrame(1.0 / 60.0);
  }
  size_t Count(const std::string& call) const {
    return static_cast<size_t>(std::count(recorder->calls.begin(), recorder->calls.end(), call));
  }

  // The engine creates the node and components that the pointers below refer to; the fixture only
  // borrows them.
  Engine engine;
  SceneNode* actor = nullptr;
  AnimRecorder* recorder = nullptr;
  AnimationController* controller = nullptr;
};

TEST_F(AnimTest, FadeTriggerDarkensOverlayAndChangesSceneExactlyOnce) {
  auto* overlay = actor->Add<Image>();
  overlay->color = Color::Black();
  Use("Fade");
  Seconds(0.5);
  EXPECT_FLOAT_EQ(overlay->Alpha(), 0.0f);
  controller->SetTrigger("Fade");
  Seconds(0.5);
  EXPECT_EQ(controller->CurrentStateName(), "FadeOut");
  EXPECT_FALSE(controller->IsTriggerSet("Fade"));
  // Half a second into a fade of 1 s the alpha is about half. The tolerance of 0.02 leaves room
  // for one frame, 1/60 or about 0.017.
  EXPECT_NEAR(overlay->Alpha(), 0.5f, 0.02f);
  EXPECT_EQ(Count("CambiaNivel"), 0u);
  // Runs well past the end of the 1 s clip, so an event that fired a second time would be counted.
  Seconds(2.0);
  EXPECT_EQ(Count("CambiaNivel"), 1u);
  EXPECT_FLOAT_EQ(overlay->Alpha(), 1.0f);
  EXPECT_FLOAT_EQ(controller->ClipLength(), 1.0f);
  EXPECT_FLOAT_EQ(controller->ClipFrameRate(), 30.0f);
}

TEST_F(AnimTest, TransitionsFollowParameters) {
  struct Step {
    const char* what;
    void (*act)(AnimationController&);
    const char* expectedState;
  };
  // The steps share one controller and build on each other, so their order matters: Speed stays at
  // 0.5 and Mode at 2 after their steps, and the Jump trigger set while blocked is the one that
  // fires in the last step.
  const Step steps[] = {
      {"starts in the default state", [](AnimationController&) {}, "Idle"},
      {"float above threshold", [](AnimationController& c) { c.SetFloat("Speed", 0.5f); }, "Walk"},
      {"int equals", [](AnimationController& c) { c.SetInteger("Mode", 2); }, "Run"},
      {"any-state trigger blocked by a bool",
       [](AnimationController& c) {
         c.SetBool("Blocked", true);
         c.SetTrigger("Jump");
       },
       "Run"},
      {"unblocked: the waiting trigger fires",
       [](AnimationController& c) { c.SetBool("Blocked", false); }, "Jump"},
  };
  Use("Locomotion");
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act(*controller);
    Seconds(0.1);
    EXPECT_EQ(controller->CurrentStateName(), step.expectedState);
  }
  EXPECT_FALSE(controller->IsTriggerSet("Jump"));
}

TEST_F(AnimTest, ExitTimeLeavesAfterTheClipAndEventsFireOnce) {
  Use("Locomotion");
  controller->SetTrigger("Jump");
  // A normalized time of 0.5 after 0.5 s means the Jump clip lasts 1 s. The further second below
  // brings the total to 1.5 s, past the clip's end, so the state has gone back to Idle by itself.
  Seconds(0.5);
  EXPECT_EQ(controller->CurrentStateName(), "Jump");
  EXPECT_NEAR(controller->NormalizedTime(), 0.5f, 0.05f);
  EXPECT_NEAR(actor->LocalEulerAngles().y, 45.0f, 4.0f);
  Seconds(1.0);
  EXPECT_EQ(controller->CurrentStateName(), "Idle");
  // Comparing the whole list checks the order and also that no event came twice.
  EXPECT_EQ(recorder->calls, (std::vector<std::string>{"Paso:inicio", "Paso:fin"}));
}

TEST_F(AnimTest, TriggerWaitsUntilConsumedOrReset) {
  Use("Locomotion");
  controller->SetBool("Blocked", true);
  controller->SetTrigger("Jump");
  // The trigger has to outlast 60 frames in which its transition is blocked, not just the frame it
  // was set in.
  Seconds(1.0);
  EXPECT_TRUE(controller->IsTriggerSet("Jump"));
  // Reset comes before unblocking; the other way round would leave the trigger ready to fire on
  // the next frame.
  controller->ResetTrigger("Jump");
  controller->SetBool("Blocked", false);
  Seconds(0.5);
  EXPECT_EQ(controller->CurrentStateName(), "Idle");
}

TEST_F(AnimTest, CrossFadeBlendsOverItsDuration) {
  Use("Locomotion");
  Seconds(0.1);
  controller->CrossFade("Walk", 1.0f);
  // A quarter of the 1 s fade takes x a quarter of the way from 0 in Idle to 10 in Walk, so 2.5.
  // One frame more or less would shift it by about 0.17, which the tolerance does not allow.
  Seconds(0.25);
  EXPECT_TRUE(controller->IsInTransition());
  EXPECT_NEAR(actor->LocalPosition().x, 2.5f, 0.05f);
  EXPECT_FLOAT_EQ(actor->LocalPosition().y, 3.0f);  // only Idle animates y
  controller->SetFloat("Speed", 1.0f);              // keep Walk once the fade ends
  Seconds(1.0);
  EXPECT_FALSE(controller->IsInTransition());
  EXPECT_FLOAT_EQ(actor->LocalPosition().x, 10.0f);
}

TEST_F(AnimTest, UpperLayerBlendsOverBaseByItsWeight) {
  Use("Locomotion");
  struct Case {
    float weight;
    float expectedX;
  };
  // The base layer holds x at 0 and the upper one at 10, so a weight of 0.5 gives 5. The y value
  // stays at 3 for every weight because the upper layer does not animate it.
  for (Case c : {Case{0.0f, 0.0f}, Case{0.5f, 5.0f}, Case{1.0f, 10.0f}}) {
    SCOPED_TRACE(c.weight);
    controller->SetLayerWeight(1, c.weight);
    Seconds(0.1);
    EXPECT_NEAR(actor->LocalPosition().x, c.expectedX, 1e-4f);
    EXPECT_FLOAT_EQ(actor->LocalPosition().y, 3.0f);
  }
  EXPECT_EQ(controller->LayerIndex("Upper"), 1);
  EXPECT_EQ(controller->CurrentStateName(1), "Hold");
  EXPECT_FLOAT_EQ(controller->LayerWeight(0), 1.0f);
}

TEST_F(AnimTest, RotationBlendsTheShorterWayRound) {
  Use("Locomotion");
  actor->SetLocalEulerAngles({0, -10, 0});  // reads back as 350
  controller->Play("Turn", 1);              // the upper layer holds yaw at 10
  // Halfway between 350 and 10 by the shorter way is 0; a plain average of the two numbers would
  // give 180.
  controller->SetLayerWeight(1, 0.5f);
  // An update of zero seconds applies the pose at once without moving time on.
  controller->Update(0.0f);
  float yaw = actor->LocalEulerAngles().y;
  // The yaw may read back just above 0 or just under 360; the smaller of the two distances
  // measures how far it is from 0 in both cases.
  EXPECT_NEAR(std::min(yaw, 360.0f - yaw), 0.0f, 1e-3f);
}

TEST_F(AnimTest, LoopingEventsFireOncePerPassAndStepCurvesHold) {
  Use("Locomotion");
  controller->Play("Run");  // state speed 2: a pass every 0.5 s
  SceneNode* light = actor->FindChild("Luz");
  engine.RunFrame(0.1);
  engine.RunFrame(0.1);  // 0.4 into the clip
  EXPECT_TRUE(light->ActiveSelf());
  engine.RunFrame(0.1);  // 0.6: past the step to 0
  EXPECT_FALSE(light->ActiveSelf());
  // The 0.3 s already run and this 1.2 s make 1.5 s, which at speed 2 is three passes of a 1 s
  // clip, with one event in each.
  Seconds(1.2);  // 3 s of clip in all
  EXPECT_EQ(Count("Vuelta:7"), 3u);
}

TEST_F(AnimTest, AChildReplacedWhileTheClipPlaysIsAnimatedInItsPlace) {
  Use("Locomotion");
  controller->Play("Run");
  engine.RunFrame(0.1);
  engine.Destroy(*actor->FindChild("Luz"));
  engine.RunFrame(0.1);  // 0.4 into the clip; the first light goes at the end of this frame
  // Created only after the frame that removes the first light, so the actor has one child of this
  // name. The controller has to find it by name again; if it held on to the old node, the new one
  // would stay active.
  SceneNode& replacement = engine.CreateNode("Luz", actor);
  engine.RunFrame(0.1);  // 0.6: past the step to 0
  EXPECT_FALSE(replacement.ActiveSelf());
}

TEST_F(AnimTest, UnknownNamesWarnOncePerNameAndChangeNothing) {
  Use("Locomotion");
  log::LogCapture capture;
  // Three rounds repeat each mistake, yet each name may be logged once. Reading 'Nope' afterwards
  // gives false and adds no second warning either.
  for (int i = 0; i < 3; ++i) {
    controller->SetBool("Nope", true);
    controller->Play("Volar");
    controller->SetBool("Speed", true);  // a float: wrong type
  }
  EXPECT_FALSE(controller->GetBool("Nope"));
  EXPECT_EQ(capture.Count("'Nope'"), 1u);
  EXPECT_EQ(capture.Count("'Volar'"), 1u);
  EXPECT_EQ(capture.Count("'Speed'"), 1u);
  Seconds(0.1);
  EXPECT_EQ(controller->CurrentStateName(), "Idle");
}

TEST_F(AnimTest, PlayingTheCurrentStateRestartsIt) {
  Use("Locomotion");
  controller->Play("Jump", 0);
  Seconds(0.5);
  controller->Play("Jump", -1);
  Seconds(0.1);
  // Without the restart the time would be about 0.6. The second start also fires the opening event
  // again, hence the count of 2 below.
  EXPECT_NEAR(controller->NormalizedTime(), 0.1f, 0.02f);
  EXPECT_EQ(Count("Paso:inicio"), 2u);
  controller->Play("Jump", 0, 0.75f);
  EXPECT_FLOAT_EQ(controller->NormalizedTime(), 0.75f);
}

TEST_F(AnimTest, PoseAtOnceThenSwitchedOffLeavesTheNodeAlone) {
  Use("Locomotion");
  controller->Play("Jump", 0, 0.5f);
  controller->Update(0.0f);
  EXPECT_NEAR(actor->LocalEulerAngles().y, 45.0f, 1e-3f);
  controller->SetEnabled(false);
  // Set after the controller is switched off; if it were still posing the node, the 30 frames
  // below would overwrite this yaw.
  actor->SetLocalEulerAngles({0, 10, 0});
  Seconds(0.5);
  EXPECT_NEAR(actor->LocalEulerAngles().y, 10.0f, 1e-3f);
}

TEST_F(AnimTest, WritesBeforeTheFirstUpdateAndAcrossAssetChangesAreKept) {
  Use("Locomotion");
  controller->SetFloat("Speed", 0.5f);  // no frame has run yet
  Seconds(0.1);
  EXPECT_EQ(controller->CurrentStateName(), "Walk");
  // The new asset starts in its own default state at once, before a frame runs. A parameter value
  // carries over only where both name and type match.
  Use("Simple");
  EXPECT_EQ(controller->CurrentStateName(), "Still");
  EXPECT_FLOAT_EQ(controller->GetFloat("Speed"), 0.5f);  // same name and type
  EXPECT_FALSE(controller->GetBool("Jump"));             // was a trigger, now a bool
  EXPECT_FLOAT_EQ(controller->ClipLength(), 0.0f);
}

TEST_F(AnimTest, PausedGameFreezesAnimationAndSpeedScalesIt) {
  Use("Locomotion");
  controller->Play("Jump");
  engine.Time().SetTimeScale(0.0f);
  Seconds(0.5);
  EXPECT_FLOAT_EQ(controller->NormalizedTime(), 0.0f);
  engine.Time().SetTimeScale(1.0f);
  // Half speed for 0.5 s covers 0.25 s of the 1 s clip. The clip is still at 0 here because the
  // paused frames did not move it.
  controller->SetSpeed(0.5f);
  Seconds(0.5);
  EXPECT_NEAR(controller->NormalizedTime(), 0.25f, 0.02f);
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

TEST(AnimationScene, AuthoredFadeOverlayLoadsItsControllerAndFiresOnce) {
  Engine engine(EngineOptions{"tests/data/anim"});
  InstallUi(engine);
  InstallAnimation(engine);
  auto file = std::filesystem::temp_directory_path() / "anim_tests_fade.scene.json";
  std::ofstream(file) << R"({"nodes": [{"name": "Fade", "components": [
      {"type": "Image", "Color": [0, 0, 0, 1]},
      {"type": "AnimationController", "Controller": "Fade"},
      {"type": "AnimRecorder"}]}]})";
  ASSERT_TRUE(engine.LoadSceneFileNow(file, "Fade"));
  // The scene is already loaded when LoadSceneFileNow returns, so the file can go before the
  // frames run.
  std::filesystem::remove(file);
  SceneNode* fade = engine.FindNode("Fade");
  auto* controller = fade->Get<AnimationController>();
  ASSERT_TRUE(controller->Controller());
  EXPECT_EQ(controller->Controller()->AssetPath(), "Fade");
  controller->SetTrigger("Fade");
  controller->SetTrigger("Fade");  // set twice before it is consumed: still one fade
  // 180 frames are 3 s, enough for the 1 s fade to end and for a wrongly repeated one to show up
  // in the calls.
  for (int i = 0; i < 180; ++i) engine.RunFrame(1.0 / 60.0);
  EXPECT_EQ(fade->Get<AnimRecorder>()->calls, std::vector<std::string>{"CambiaNivel"});
  EXPECT_FLOAT_EQ(fade->Get<Image>()->Alpha(), 1.0f);
}

}  // namespace
}  // namespace engine::testing
