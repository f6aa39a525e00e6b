// CommandLine reads the game's options (see --help) and dispatches sub-commands. Running with no
// sub-command starts the game; a sub-command adds its own options and its own action:
//
//   auto* save = cli.App().add_subcommand("save", "Inspect save files");
//   auto* show = save->add_subcommand("show", "Print a save file's records");
//   show->add_option("FILE", file)->required()->check(CLI::ExistingFile);
//   cli.OnCommand(show, [&] { return ShowSave(file); });
#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <string>
#include <vector>

#include "app/AppOptions.h"

namespace app {

class CommandLine {
 public:
  CommandLine();

  CLI::App& App() { return app_; }
  // The action of a sub-command; it returns the process exit code.
  void OnCommand(CLI::App* command, std::function<int()> action);

  // Parses the arguments and returns the exit code: of the sub-command chosen, of runGame when
  // there is none, or of the parse error or --help (printed to the console).
  int Run(int argc, const char* const* argv, const std::function<int(const AppOptions&)>& runGame);

  const AppOptions& Options() const { return options_; }

 private:
  CLI::App app_;
  AppOptions options_;
  std::vector<std::pair<CLI::App*, std::function<int()>>> commands_;
};

}  // namespace app
