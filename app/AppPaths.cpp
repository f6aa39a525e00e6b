/*
 * Works out the default folders and whether a display exists from the environment and the
 * executable's own location. The folder functions try their sources in order and end in a relative
 * name, so a path comes back even when nothing is found.
 */
#include "app/AppPaths.h"

#include <cstdlib>
#include <system_error>

namespace app {
namespace {

// A variable set to an empty string counts as unset, so the callers fall through to their next
// choice.
const char* Environment(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
}

}  // namespace

std::filesystem::path DefaultContentRoot() {
  std::error_code error;
  std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    // An installed game: PREFIX/bin/storygame beside PREFIX/share/storygame/content.
    const std::filesystem::path installed =
        executable.parent_path().parent_path() / "share" / "storygame" / "content";
    // With the error argument a failed lookup reads as no directory instead of throwing.
    if (std::filesystem::is_directory(installed, error)) return installed;
    // build/<preset>/app/game -> the repository is three folders up; a few more levels cover
    // other build layouts.
    for (std::filesystem::path folder = executable.parent_path(); !folder.empty();
         folder = folder.parent_path()) {
      if (std::filesystem::is_directory(folder / "content", error)) return folder / "content";
      // The root's parent is the root itself, so without this the walk would never end.
      if (folder == folder.root_path()) break;
    }
  }
  return "content";
}

std::filesystem::path DefaultDataDir() {
  if (const char* dataDir = Environment("GAME_DATA_DIR")) return dataDir;
  if (const char* xdg = Environment("XDG_DATA_HOME"))
    return std::filesystem::path(xdg) / "StoryGame";
  if (const char* home = Environment("HOME"))
    return std::filesystem::path(home) / ".local" / "share" / "StoryGame";
  return "data";
}

bool DisplayAvailable() {
#ifdef __EMSCRIPTEN__
  return true;  // the page's canvas
#else
  return Environment("DISPLAY") || Environment("WAYLAND_DISPLAY");
#endif
}

}  // namespace app
