// Where the game hears from: listeners first, the active camera when there is none, and how the
// choice follows listeners and cameras being added, switched and removed.
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"

namespace engine::testing {
namespace {

class Hearing : public ::testing::Test {
 protected:
  // Rendering is installed along with audio because the choice falls back to cameras when no
  // listener is live.
  Hearing() {
    InstallRender(engine);
    audio = &InstallAudio(engine, AudioOptions::Of(AudioOutput::Null));
  }
  SceneNode& CameraNode(const std::string& name, const std::string& tag = "Untagged") {
    SceneNode& node = engine.CreateNode(name);
    node.SetTag(tag);
    node.Add<Camera>();
    return node;
  }
  Engine engine;
  AudioSystem* audio = nullptr;
};

// The tag beats scene order: the player camera is created second but is chosen first. The untagged
// camera takes over while the player is off, and once both are off the node is null. Switching the
// player back on restores it at once, without running a frame.
TEST_F(Hearing, ASceneWithoutListenersHearsFromItsMainCameraThenFromAnyLiveCamera) {
  SceneNode& cutScene = CameraNode("CamaraCinematica");
  SceneNode& player = CameraNode("CameraPlayer", "MainCamera");
  EXPECT_EQ(audio->HearingNode(), &player);  // the main camera, although lower in the scene
  player.SetActive(false);
  EXPECT_EQ(audio->HearingNode(), &cutScene);
  cutScene.Get<Camera>()->SetEnabled(false);
  EXPECT_EQ(audio->HearingNode(), nullptr);
  player.SetActive(true);
  EXPECT_EQ(audio->HearingNode(), &player);
}

// The listener wins although its node comes after the main camera. HearingNode can name a camera's
// node, whereas HearingListener is null whenever a camera is the one hearing.
TEST_F(Hearing, AListenerOutranksEveryCameraAndHandsBackWhenSwitchedOffOrRemoved) {
  SceneNode& player = CameraNode("CameraPlayer", "MainCamera");
  SceneNode& ears = engine.CreateNode("Oidos");
  auto* listener = ears.Add<AudioListener>();
  EXPECT_EQ(audio->HearingNode(), &ears);
  EXPECT_EQ(audio->HearingListener(), listener);
  listener->SetEnabled(false);
  EXPECT_EQ(audio->HearingNode(), &player);
  listener->SetEnabled(true);
  EXPECT_EQ(audio->HearingNode(), &ears);
  engine.Destroy(ears);
  // The removal is checked after a full frame, so Destroy need not take effect before then.
  engine.RunFrame(1.0 / 60);
  EXPECT_EQ(audio->HearingNode(), &player);
  EXPECT_EQ(audio->HearingListener(), nullptr);
}

TEST_F(Hearing, OfTwoListenersTheOneNearerTheTopHearsAndAChildComesAfterItsParent) {
  SceneNode& parent = engine.CreateNode("Rig");
  SceneNode& child = engine.CreateNode("Head", &parent);
  // The child's listener is added first, so order of adding and order in the scene disagree, and
  // the parent must still win.
  auto* lower = child.Add<AudioListener>();
  auto* upper = parent.Add<AudioListener>();
  EXPECT_EQ(audio->HearingListener(), upper);
  parent.Get<AudioListener>()->SetEnabled(false);
  EXPECT_EQ(audio->HearingListener(), lower);
}

}  // namespace
}  // namespace engine::testing
