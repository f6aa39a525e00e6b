// The game's executable: reads the command line and runs the game (see GameApp.h) or the
// sub-command asked for.
#include "app/CommandLine.h"
#include "app/GameApp.h"

int main(int argc, char** argv) {
  app::CommandLine commandLine;
  return commandLine.Run(argc, argv, [](const app::AppOptions& options) {
    app::GameApp game(options);
    return game.Run();
  });
}
