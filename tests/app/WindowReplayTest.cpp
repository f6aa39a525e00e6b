// Replaying a play script in a window (on a private Xvfb server when there is no display): the
// screenshot line writes the frame drawn, and headless the same line fails naming file and line.
#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/PlayScript.h"

namespace {

struct Outcome {
  int exitCode = -1;
  std::string output;
};

Outcome RunCommand(const std::string& command) {
  Outcome outcome;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return outcome;
  std::array<char, 4096> buffer{};
  while (size_t read = fread(buffer.data(), 1, buffer.size(), pipe))
    outcome.output.append(buffer.data(), read);
  int status = pclose(pipe);
  outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

void Write(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

class WindowReplay : public ::testing::Test {
 protected:
  // A content folder of one scene: a camera clearing to red and an unlit green box before it.
  void SetUp() override {
    const char* data = std::getenv("GAME_DATA_DIR");
    folder = std::filesystem::path(data ? data : "/tmp") / "window-replay";
    std::filesystem::remove_all(folder);
    Write(folder / "content/project.json", R"({"buildList": ["Tiny"]})");
    Write(folder / "content/input/axes.json", R"({"axes": []})");
    Write(folder / "content/materials/green.json", R"({"color": "#00FF00", "lit": false})");
    Write(folder / "content/scenes/Tiny.scene.json", R"({"nodes": [
      {"name": "Camera", "components": [{"type": "Camera", "ClearFlags": "SolidColor",
                                          "BackgroundColor": "#FF0000"}]},
      {"name": "Box", "position": [0, 0, 3],
       "components": [{"type": "MeshRenderer", "Mesh": "Box", "Materials": ["green"]}]}]})");
    shot = folder / "shots/tiny.png";
    Write(folder / "tiny.play", "frames 2\nscreenshot " + shot.string() + "\n");
  }

  std::string Game(const std::string& arguments) const {
    return std::string(GAME_BINARY) + " --content " + (folder / "content").string() +
           " --data-dir " + (folder / "data").string() + " --play " +
           (folder / "tiny.play").string() + " " + arguments;
  }

  std::filesystem::path folder, shot;
};

TEST_F(WindowReplay, ScreenshotHoldsTheSceneDrawnAtFixedFrameTimes) {
  // The X and OpenGL driver libraries keep allocations past the end of the process and are
  // unloaded by then, so the leak checker cannot even name them: it stays off for this run.
  Outcome outcome = RunCommand("ASAN_OPTIONS=detect_leaks=0 tests/render/with_display.sh " +
                               Game("--window --diagnostics"));
  ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
  // Frames of exactly 1/60 s, as headless, whatever the window's clock did.
  EXPECT_NE(outcome.output.find("frame 2 t=0.033333"), std::string::npos) << outcome.output;
  int width = 0, height = 0, channels = 0;
  stbi_uc* pixels = stbi_load(shot.string().c_str(), &width, &height, &channels, 3);
  ASSERT_NE(pixels, nullptr) << shot;
  EXPECT_EQ(width, 1280);
  EXPECT_EQ(height, 720);
  auto pixel = [&](int x, int y) {  // from the top-left, as the PNG's rows run
    const stbi_uc* p = pixels + (static_cast<size_t>(y) * width + x) * 3;
    return std::array<int, 3>{p[0], p[1], p[2]};
  };
  EXPECT_EQ(pixel(640, 360), (std::array<int, 3>{0, 255, 0}));  // the box
  EXPECT_EQ(pixel(5, 5), (std::array<int, 3>{255, 0, 0}));      // the background
  EXPECT_EQ(pixel(1270, 710), (std::array<int, 3>{255, 0, 0}));
  stbi_image_free(pixels);
}

TEST_F(WindowReplay, ScreenshotWithoutAWindowFailsNamingTheLine) {
  Outcome outcome = RunCommand(Game(""));
  EXPECT_EQ(outcome.exitCode, 3) << outcome.output;
  EXPECT_NE(outcome.output.find("tiny.play:2: screenshot"), std::string::npos) << outcome.output;
  EXPECT_NE(outcome.output.find("no window or graphics context"), std::string::npos)
      << outcome.output;
  EXPECT_FALSE(std::filesystem::exists(shot));
}

// A replay in a window hands "input device" lines to the window's event queue.
TEST_F(WindowReplay, InputThroughTheDeviceRunsInAWindow) {
  Write(folder / "tiny.play",
        "input device\nkey tap Space\nmouse at 10 10\nmouse click Left\nframes 3\n");
  Outcome outcome =
      RunCommand("ASAN_OPTIONS=detect_leaks=0 tests/render/with_display.sh " + Game("--window"));
  EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
}

TEST(ScreenshotLine, NeedsExactlyOneFile) {
  app::PlayScript script = app::PlayScript::Parse("frames 1\nscreenshot \"a b.png\"\n", "s.play");
  EXPECT_EQ(script.Commands()[1].kind, app::PlayCommandKind::Screenshot);
  EXPECT_EQ(script.Commands()[1].path, "a b.png");
  for (const char* line : {"screenshot", "screenshot a.png b.png"})
    EXPECT_THROW(
        try { app::PlayScript::Parse(line, "s.play"); } catch (const app::PlayScriptError& error) {
          EXPECT_STREQ(error.what(), "s.play:1: usage: screenshot FILE");
          throw;
        },
        app::PlayScriptError);
}

}  // namespace
