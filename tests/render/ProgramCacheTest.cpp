// Shader programs kept between runs in a folder, as the game keeps them in its data folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/GlProgramCache.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/InstallUi.h"
#include "tests/render/RenderFixture.h"

namespace engine::testing {
namespace {

namespace fs = std::filesystem;

// One run of a small lit and shadowed scene in a hidden window whose programs are kept in a
// folder.
struct GameRun {
  // By the time construction ends one frame has been drawn, so program counts and the centre pixel
  // can be read at once. A std::runtime_error from creating the platform is not caught here; it
  // leaves through the constructor for the caller to handle.
  explicit GameRun(const fs::path& folder) : engine(EngineOptions{"tests/data/render"}) {
    InstallUi(engine);
    InstallRender(engine);
    DesktopOptions options;
    options.hidden = true;
    options.rememberSize = false;
    options.vsync = false;
    options.targetFrameRate = 0.0;
    options.defaultSize = {RenderTest::kWidth, RenderTest::kHeight};
    // The folder is what links one run to the next: two GameRuns given the same path behave like
    // two starts of the same game.
    options.programCacheFolder = folder;
    platform = std::make_unique<DesktopPlatform>(engine, options);
    SceneNode& camera = engine.CreateNode("Camera");
    camera.Add<Camera>()->backgroundColor = Color::Black();
    SceneNode& box = engine.CreateNode("Box");
    // Straight ahead of the camera at the origin, so the box covers the pixel that Centre() reads.
    box.SetPosition({0, 0, 4});
    auto material = std::make_shared<Material>();
    material->color = Color::Red();
    box.Add<MeshRenderer>()->SetSharedMaterial(material);
    SceneNode& sun = engine.CreateNode("Sun");
    sun.Add<Light>()->shadows = true;
    sun.SetForward({0, 0, 1});
    engine.RunFrame(1.0 / 60.0);
  }
  const GlProgramCache& Programs() const {
    return engine.System<RenderSystem>().Graphics()->Programs();
  }
  Color Centre() const {
    return engine.System<RenderSystem>().Graphics()->ReadPixel(RenderTest::kWidth / 2,
                                                               RenderTest::kHeight / 2);
  }
  // Declared before the platform, which is built on it: members are destroyed in reverse order, so
  // the platform goes first.
  Engine engine;
  std::unique_ptr<DesktopPlatform> platform;
};

class ProgramCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side out of each other's folder.
    folder = fs::temp_directory_path() / ("program_cache_test_" + std::to_string(getpid()));
    // Files left over from an earlier process would be loaded by the first run and upset its
    // counts.
    fs::remove_all(folder);
    try {
      first = std::make_unique<GameRun>(folder);
    } catch (const std::runtime_error& error) {
      // The skip returns from SetUp, so the null first is not dereferenced below and the test body
      // does not run.
      GTEST_SKIP() << "no OpenGL context: " << error.what();
    }
    if (!first->Programs().Enabled()) GTEST_SKIP() << "the driver keeps no program binaries";
  }
  // Also runs after a skip; remove_all accepts a folder that does not exist.
  void TearDown() override { fs::remove_all(folder); }

  int Files() const {
    int count = 0;
    // Adds 1 for a regular file and 0 for anything else, without entering subfolders. The iterator
    // throws if the folder is missing.
    for (const auto& entry : fs::directory_iterator(folder)) count += entry.is_regular_file();
    return count;
  }

  fs::path folder;
  std::unique_ptr<GameRun> first;
};

TEST_F(ProgramCacheTest, NextRunLinksTheKeptProgramsWithoutCompiling) {
  const int compiled = first->Programs().Compiled();
  // With nothing compiled, the equalities below would hold without proving anything.
  EXPECT_GT(compiled, 0);
  EXPECT_EQ(first->Programs().Loaded(), 0);
  EXPECT_EQ(Files(), compiled);
  const Color drawn = first->Centre();
  // The first run must end before the next begins; its count and colour were copied out above.
  first.reset();
  GameRun second(folder);
  EXPECT_EQ(second.Programs().Compiled(), 0);
  EXPECT_EQ(second.Programs().Loaded(), compiled);
  EXPECT_TRUE(Near(second.Centre(), drawn, 0.01f));
}

// A file cut short, or whole but not a program this driver takes (an update, another machine's
// copy): the program is compiled again, drawn the same, and its file replaced.
TEST_F(ProgramCacheTest, DamagedOrRefusedFilesAreCompiledAgain) {
  const int compiled = first->Programs().Compiled();
  const Color drawn = first->Centre();
  first.reset();
  // The second entry gives its length, 12, because the literal contains zero bytes: without it the
  // string would end after 9. With the 64 filler bytes it is 76 long.
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {{"cut short", "GLPR"},
               {"refused", std::string("GLPROG1\n\x01\x00\x00\x00", 12) + std::string(64, 'x')}};
  for (const auto& damage : cases) {
    SCOPED_TRACE(damage.what);
    // Names stay and only contents change, so each program still has a file to find. Each
    // temporary stream closes at the end of its statement, before the next run reads the folder.
    for (const auto& entry : fs::directory_iterator(folder))
      std::ofstream(entry.path(), std::ios::binary | std::ios::trunc) << damage.bytes;
    {
      GameRun again(folder);
      EXPECT_EQ(again.Programs().Loaded(), 0);
      EXPECT_EQ(again.Programs().Compiled(), compiled);
      EXPECT_TRUE(Near(again.Centre(), drawn, 0.01f));
    }
    // Starts only once the repairing run is gone. Loading the full count shows that every file was
    // rewritten, which also gives the next case whole files to damage.
    GameRun after(folder);
    EXPECT_EQ(after.Programs().Loaded(), compiled) << "the files were replaced";
  }
}

}  // namespace
}  // namespace engine::testing
