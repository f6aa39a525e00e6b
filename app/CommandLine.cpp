/*
 * Binds the command-line options to the fields of one options object, parses the arguments into
 * it, then hands control to a sub-command's action or to the game. Sub-commands and their actions
 * have to be added before the parse. Required and excluded combinations are declared on the
 * options themselves, so the parser refuses a bad mix before runGame is called.
 */
#include "app/CommandLine.h"

#include "app/AppPaths.h"

namespace app {

CommandLine::CommandLine() : app_("Story game: plays the game's scenes, in a window or headless") {
  // Defaults are set before the options are declared, because capture_default_str copies the value
  // held at that moment into the help text.
  options_.contentRoot = DefaultContentRoot();
  options_.dataDir = DefaultDataDir();
  auto* headless = app_.add_flag("--headless", options_.headless,
                                 "Run without a window at exactly 1/60 s per frame");
  auto* play = app_.add_option("--play", options_.playScript,
                               "Play script to replay (headless unless --window)")
                   ->check(CLI::ExistingFile);
  app_.add_flag("--window", options_.window,
                "Play in a window, and fail when none can be opened; with --play, replay the "
                "script there, still at exactly 1/60 s per frame")
      ->excludes(headless);
  auto* audio = app_.add_flag("--audio", options_.audio,
                              "Play the --play script's sound through the output device, at "
                              "the real pace even when headless")
                    ->needs(play);
  // Recording needs --play and cannot be joined with --audio: a replay's sound is either played or
  // recorded.
  app_.add_option("--record-audio", options_.recordAudio,
                  "Record the --play script's exact mix, 1/60 s of sound per frame, to a WAV file")
      ->needs(play)
      ->excludes(audio);
  app_.add_option("--scene", options_.scene, "Scene to start in (default: build list's first)");
  app_.add_option("--content", options_.contentRoot, "Content folder")
      ->check(CLI::ExistingDirectory)
      ->capture_default_str();
  app_.add_option("--data-dir", options_.dataDir, "Folder of saves, preferences and the log")
      ->capture_default_str();
  app_.add_option("--dump", options_.dumpFile, "JSON file the play script's dump lines go to");
  app_.add_option("--seed", options_.seed, "Seed of the random source")->capture_default_str();
  app_.add_option("--log-file", options_.logFile,
                  "Log file (default: game.log in the data folder)");
  app_.add_flag("--diagnostics", options_.diagnostics, "Write a diagnostic line every frame");
  // The check refuses 0, so running without a limit means leaving the option out.
  app_.add_option("--frames", options_.frames, "Headless: stop after this many frames")
      ->check(CLI::PositiveNumber);
  // One argument such as 0,96,0,48 splits at the commas into the four values; a negative value is
  // a parse error.
  app_.add_option("--safe-area", options_.safeArea,
                  "Safe-area insets in pixels, L,T,R,B: the HUD keeps what is anchored inside, "
                  "as on a phone with a notch or rounded corners")
      ->delimiter(',')
      ->expected(4)
      ->check(CLI::NonNegativeNumber);
  app_.add_option("--idle-demo", options_.idleDemoSeconds,
                  "Seconds the title waits, untouched in a window, before the story plays by "
                  "itself until a key, click, touch or pad press (0: never)")
      ->capture_default_str()
      ->check(CLI::NonNegativeNumber);
}

void CommandLine::OnCommand(CLI::App* command, std::function<int()> action) {
  commands_.emplace_back(command, std::move(action));
}

int CommandLine::Run(int argc, const char* const* argv,
                     const std::function<int(const AppOptions&)>& runGame) {
  try {
    app_.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // --help arrives here too, as an exception; exit prints the help or the error and returns the
    // matching code.
    return app_.exit(error);
  }
  // The first registered command that was parsed wins. CLI11 marks a parent as parsed together
  // with its nested command, so a parent's action registered first would run in place of the
  // child's.
  for (const auto& [command, action] : commands_)
    if (command->parsed()) return action();
  return runGame(options_);
}

}  // namespace app
