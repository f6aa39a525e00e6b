// The game's executable: reads the command line and runs the game (see GameApp.h) or the
// sub-command asked for.
#include <iostream>

#include "Scripts/CargarYGuardar/SaveFileReport.h"
#include "app/CommandLine.h"
#include "app/GameApp.h"

int main(int argc, char** argv) {
  app::CommandLine commandLine;

  std::string saveFile;
  auto* save = commandLine.App().add_subcommand("save", "Inspect save files");
  auto* show = save->add_subcommand("show", "Print a save file's record as JSON");
  show->add_option("FILE", saveFile, "datos.dat or datosMisionesSecundarias.dat")->required();
  commandLine.OnCommand(show,
                        [&] { return SaveFileReport::Mostrar(saveFile, std::cout, std::cerr); });

  return commandLine.Run(argc, argv, [](app::AppOptions options) {
#ifdef __EMSCRIPTEN__
    // The page's data folder is kept in the browser's storage: the log, which the browser's
    // console shows anyway, goes to memory instead of growing there.
    if (options.logFile.empty()) options.logFile = "/tmp/game.log";
#endif
    app::GameApp game(std::move(options));
    return game.Run();
  });
}
