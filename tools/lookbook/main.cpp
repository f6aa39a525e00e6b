// lookbook_join SHEET.png SHOTS_DIR SCENE...: the contact sheet of SCENE-1.png, SCENE-2.png, ...
// of every SCENE in SHOTS_DIR, in the order given. Exit code 1 when a shot is missing (the sheet
// is still written, with the gap crossed out).
#include <filesystem>
#include <iostream>

#include "tools/lookbook/ContactSheet.h"

namespace {

constexpr int kShotsPerScene = 2;

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: lookbook_join SHEET.png SHOTS_DIR SCENE...\n";
    return 2;
  }
  const std::filesystem::path sheetFile = argv[1], shotsFolder = argv[2];
  std::vector<lookbook::SceneShots> scenes;
  for (int i = 3; i < argc; ++i) {
    lookbook::SceneShots scene{argv[i], {}};
    for (int shot = 1; shot <= kShotsPerScene; ++shot)
      scene.shots.push_back(shotsFolder / (scene.name + "-" + std::to_string(shot) + ".png"));
    scenes.push_back(std::move(scene));
  }
  try {
    std::vector<std::string> missing;
    lookbook::ContactSheet().Compose(scenes, missing).Write(sheetFile);
    std::cout << sheetFile.string() << '\n';
    for (const auto& shot : missing) std::cerr << "lookbook_join: no shot " << shot << '\n';
    return missing.empty() ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << "lookbook_join: " << error.what() << '\n';
    return 1;
  }
}
