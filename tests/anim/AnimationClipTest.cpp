/*
 * Checks animation content as it is parsed: first the values curves give between and outside their
 * keys, then tables of broken clips and controllers whose LoadError must name the file and the
 * faulty part. Clips are parsed straight from text under a given path, while controllers go
 * through the engine's asset loader and so need real files under a temporary content root.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationControllerAsset.h"
#include "engine/core/Engine.h"
#include "engine/ui/InstallUi.h"

namespace engine::testing {
namespace {

TEST(AnimationClipCurves, InterpolateLinearOrStepAndHoldOutside) {
  auto clip = AnimationClip::FromJson(R"({"curves": [
      {"property": "position.x", "keys": [[0, 0], [1, 10], [2, 0]]},
      {"property": "position.y", "interpolation": "step", "keys": [[0, 1], [1, 5]]}]})",
                                      "inline");
  const auto& linear = clip->Curves()[0];
  const auto& step = clip->Curves()[1];
  struct Case {
    float time, linear, step;
  };
  // At 0.25 the linear curve is a quarter of the way from 0 to 10, so 2.5, and at 1.5 it is
  // halfway back down, so 5. The step curve keeps 1 until its key at 1 and has 5 from exactly that
  // time on. Times -1 and 9 take the first and last key.
  for (Case c :
       {Case{-1, 0, 1}, Case{0.25f, 2.5f, 1}, Case{1, 10, 5}, Case{1.5f, 5, 5}, Case{9, 0, 5}}) {
    SCOPED_TRACE(c.time);
    EXPECT_FLOAT_EQ(linear.Evaluate(c.time), c.linear);
    EXPECT_FLOAT_EQ(step.Evaluate(c.time), c.step);
  }
  // The longer curve decides: x ends at 2, y already at 1.
  EXPECT_FLOAT_EQ(clip->Length(), 2.0f);  // the last key
  // The JSON gives no frameRate, so this is the default.
  EXPECT_FLOAT_EQ(clip->FrameRate(), 60.0f);
}

TEST(AnimationClipFiles, BadContentNamesFileAndPart) {
  Engine engine(EngineOptions{"tests/data/anim"});
  InstallUi(engine);  // image colours are animatable once the HUD is installed
  struct Case {
    const char* json;
    const char* expected;
  };
  // Messages count curves and events from 0. The colour case supplies two numbers in a key that
  // needs four.
  const Case cases[] = {
      {R"({"curves": [{"property": "Luz.intensidad", "keys": [[0, 1]]}]})",
       "curve 0: unknown property 'Luz.intensidad'"},
      {R"({"curves": [{"property": "Image.color", "keys": [[0, [1, 1]]]}]})", "needs 4 values"},
      {R"({"curves": [{"property": "scale.x", "keys": []}]})", "at least one key"},
      {R"({"events": [{"time": "late", "method": "X"}]})", "event 0: the event time"},
      {R"({"frameRate": 0})", "frameRate must be above 0"},
      {R"([1, 2)", "not valid JSON"},
      {R"({"frameRate": 1e999})", "number overflow parsing '1e999'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    try {
      AnimationClip::FromJson(c.json, "clips/bad.json");
      ADD_FAILURE() << "accepted";
    } catch (const LoadError& error) {
      // No file of this name is opened; the error repeats the path handed to FromJson.
      EXPECT_EQ(error.File(), "clips/bad.json");
      EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos) << error.what();
    }
  }
}

TEST(AnimationControllerFiles, BadControllersNameWhatIsWrong) {
  auto dir = std::filesystem::temp_directory_path() / "anim_tests_content";
  // The loader is given a bare name and finds it as controllers/<name>.json under the content
  // root.
  std::filesystem::create_directories(dir / "controllers");
  Engine engine(EngineOptions{dir});
  struct Case {
    const char* json;
    const char* expected;
  };
  const Case cases[] = {
      {R"({"layers": [{"states": [{"name": "A"}], "transitions": [{"to": "B"}]}]})",
       "layer 0, transition 0: 'B' is not a state of the layer"},
      {R"({"parameters": [{"name": "P", "type": "float"}], "layers": [{"states": [{"name": "A"}],
          "transitions": [{"to": "A", "conditions": [{"parameter": "P", "mode": "if"}]}]}]})",
       "condition 0: mode \"if\" does not apply to parameter 'P'"},
      {R"({"layers": [{"states": [{"name": "A", "clip": "missing/Clip"}]}]})",
       "cannot load clip 'missing/Clip'"},
      {R"({"parameters": [{"name": "P", "type": "vector"}], "layers": []})",
       "parameter 0: type must be"},
      {R"({"layers": []})", "at least one layer"},
      {R"({"parameters": [{"name": "P", "type": "float", "default": 1e999}], "layers": []})",
       "number overflow parsing '1e999'"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    // Each case has its own file, bad0 to bad5, so the name check below ties the error to the case
    // that caused it.
    std::string name = "bad" + std::to_string(n++);
    std::ofstream(dir / "controllers" / (name + ".json")) << c.json;
    try {
      engine.Assets().Load<AnimationControllerAsset>(name);
      ADD_FAILURE() << "accepted";
    } catch (const LoadError& error) {
      EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos) << error.what();
      EXPECT_NE(std::string(error.what()).find(name + ".json"), std::string::npos);
    }
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine::testing
