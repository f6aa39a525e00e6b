// Where the app finds its content and keeps the user's files when the command line does not say.
#pragma once

#include <filesystem>

namespace app {

// The content folder: PREFIX/share/storygame/content for a game installed as PREFIX/bin/storygame,
// else the content/ folder of the source tree the executable was built in (the executable lives
// in build/<preset>/app/), found by walking up from the executable; ./content when there is none.
std::filesystem::path DefaultContentRoot();

// The per-user data folder: $GAME_DATA_DIR when set, else $XDG_DATA_HOME/StoryGame, else
// ~/.local/share/StoryGame.
std::filesystem::path DefaultDataDir();

// True when a window can be opened (an X11 or Wayland display is named in the environment;
// always in the browser, where the window is the page's canvas).
bool DisplayAvailable();

}  // namespace app
