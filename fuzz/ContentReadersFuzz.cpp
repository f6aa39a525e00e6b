// libFuzzer targets for the readers of the game's other content files; FUZZ_READER picks which
// one this binary runs. Any input must be read or refused with the reader's own error naming
// the file; nothing else may leave the reader.
#include <nlohmann/json.hpp>

#include "engine/ads/AdSettings.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationControllerAsset.h"
#include "engine/core/Engine.h"
#include "engine/core/LoadError.h"
#include "engine/core/Log.h"
#include "engine/input/InputActionSet.h"
#include "engine/input/InputAxesConfig.h"
#include "engine/input/InputError.h"
#include "engine/locale/CsvReader.h"
#include "engine/locale/StringTable.h"
#include "fuzz/FuzzSupport.h"

namespace {

namespace fs = std::filesystem;

void Quiet() {
  static const bool configured = [] {
    engine::log::Configure({.console = false});
    return true;
  }();
  (void)configured;
}

// A content folder of its own whose clips are the game's, so a controller can name them.
const fs::path& Content() {
  static const fs::path root = [] {
    fs::path made = fuzz::Scratch() / "content";
    fs::create_directories(made);
    fs::create_directory_symlink(fs::path(GAME_CONTENT_ROOT) / "clips", made / "clips");
    return made;
  }();
  return root;
}

void StringTable(std::string_view text) {
  try {
    engine::StringTable::FromCsv(text, "strings/Fuzz.csv");
  } catch (const engine::CsvError& error) {
    fuzz::ExpectNamed(error.what(), "strings/Fuzz.csv");
  }
}

void InputAxes(std::string_view text) {
  try {
    engine::InputAxesConfig::FromJson(text, "input/axes.json");
  } catch (const engine::InputError& error) {
    fuzz::ExpectNamed(error.what(), "input/axes.json");
  }
}

void InputActions(std::string_view text) {
  try {
    engine::InputActionSet set = engine::InputActionSet::FromJson(text, "input/Fuzz.json");
    set.Enable();
    set.Update(engine::InputState{});
  } catch (const engine::InputError& error) {
    fuzz::ExpectNamed(error.what(), "input/Fuzz.json");
  }
}

void Clip(std::string_view text) {
  try {
    auto clip = engine::AnimationClip::FromJson(std::string(text), "clips/Fuzz.json", "Fuzz");
    clip->Length();
  } catch (const engine::LoadError& error) {
    fuzz::ExpectNamed(error.what(), "clips/Fuzz.json");
  }
}

void Controller(std::string_view text) {
  static engine::Engine engine(engine::EngineOptions{Content(), 1});
  fuzz::WriteFile(Content() / "controllers" / "Fuzz.json", text);
  try {
    engine::AnimationControllerAsset::LoadAsset(engine.Assets(), "Fuzz");
  } catch (const engine::LoadError& error) {
    fuzz::ExpectNamed(error.what(), "Fuzz.json");
  }
}

void Adverts(std::string_view text) {
  const fs::path file = fuzz::Scratch() / "ads.json";
  fuzz::WriteFile(file, text);
  try {
    engine::AdSettings::Read(file);
  } catch (const engine::LoadError& error) {
    fuzz::ExpectNamed(error.what(), "ads.json");
  }
}

// The engine reads the project file when it starts, and must start whatever the file holds.
void Project(std::string_view text) {
  const fs::path root = fuzz::Scratch() / "project";
  fuzz::WriteFile(root / "project.json", text);
  engine::Engine engine(engine::EngineOptions{root, 1});
  for (const std::string& name : engine.Scenes().BuildList())
    if (name.empty()) fuzz::Fault("an empty scene name in the build list");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Quiet();
  const std::string_view text = fuzz::Text(data, size);
  FUZZ_READER(text);
  return 0;
}
