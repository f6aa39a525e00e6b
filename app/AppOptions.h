// AppOptions is what the command line asks of one run of the game.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace app {

struct AppOptions {
  bool headless = false;
  std::filesystem::path playScript;  // empty: none
  bool window = false;               // replay the play script in a window, at the same frame time
  std::string scene;                 // empty: the build list's first scene
  std::filesystem::path contentRoot;
  std::filesystem::path dataDir;
  std::filesystem::path dumpFile;  // empty: none
  std::filesystem::path logFile;   // empty: game.log in the data folder
  uint64_t seed = 0x5eed;
  bool diagnostics = false;
  uint64_t frames = 0;                // headless: stop after this many frames (0: no limit)
  bool audio = false;                 // a replay's sound goes to the output device
  std::filesystem::path recordAudio;  // empty: none; else the WAV a replay's mix is recorded to
  // The screen's safe area as insets in pixels (left, top, right, bottom), as a phone with a
  // notch or rounded corners reports it; empty: the whole screen is safe.
  std::vector<float> safeArea;
  // In a window, the title left this long without a key, click, touch or pad press plays the
  // story by itself (0: never).
  double idleDemoSeconds = 60.0;
};

}  // namespace app
