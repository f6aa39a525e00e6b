/*
 * Runs the game from start to exit code: it builds the engine and its modules, decides between a
 * player's window and a script, loads the first scene and then steps frames until something ends
 * the run. ChooseScript makes that decision and may already open the window; Run then goes to
 * RunWindowed or to Play, which creates the platform for a script itself. Both loops share
 * StepFrame and FrameLimitReached. Failures travel as exceptions to Run, which turns them into
 * exit codes, except for a few that are logged where they occur and returned as kExitError.
 */
#include "app/GameApp.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <thread>

#include "app/AppPaths.h"
#include "app/EngineModules.h"
#include "app/PlatformApplication.h"
#include "app/PlayScriptRunner.h"
#if GAME_HAS_IDLE_DEMO
#include "app/TitleDemo.h"
#endif
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#if GAME_HAS_UI
#include "engine/ui/UiSystem.h"
#endif

#if GAME_HAS_PLATFORM
#include "app/DesktopInputFeed.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/platform/HeadlessPlatform.h"
#endif

namespace app {
namespace {

// Counts the node itself plus its descendants. With activeOnly, an inactive node returns 0 at
// once, and its whole subtree is left out with it.
size_t CountNodes(const engine::SceneNode& node, bool activeOnly) {
  if (activeOnly && !node.ActiveInHierarchy()) return 0;
  size_t count = 1;
  for (size_t i = 0; i < node.ChildCount(); ++i) count += CountNodes(*node.Child(i), activeOnly);
  return count;
}

// Adds up two separate root lists, the scene's own and the kept-alive one, so the figure is not
// that of the scene file alone.
size_t CountSceneNodes(const engine::Engine& engine, bool activeOnly) {
  size_t count = 0;
  for (const auto* roots : {&engine.SceneRoots(), &engine.KeptAliveRoots()})
    for (const auto& root : *roots) count += CountNodes(*root, activeOnly);
  return count;
}

std::string Seconds(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f s", seconds);
  return text;
}

// The demo played when the content has no autoplay script: the first scene for a few seconds.
std::string BuiltInDemo() {
  // With kDemoSeconds at 5 this is the one-line script "wait 5".
  return "wait " + std::to_string(GameApp::kDemoSeconds) + "\n";
}

}  // namespace

GameApp::GameApp(AppOptions options)
    : options_(std::move(options)), application_(std::make_shared<PlatformApplication>()) {}

// This body runs before the members are destroyed, so the application object, which the engine
// shares, forgets the platform while it still exists. The members then go in reverse order of
// declaration: demo_, platform_, engine_.
GameApp::~GameApp() {
  // Scripts destroyed with the engine may still ask to quit; the platform goes first.
  application_->Attach(nullptr);
}

// Must follow every assignment to platform_, or the application object would go on using the
// previous pointer.
void GameApp::AttachPlatform() {
#if GAME_HAS_PLATFORM
  application_->Attach(platform_.get());
#endif
}

void GameApp::ConfigureLog() const {
  engine::log::LogOptions log;
  const std::filesystem::path file =
      options_.logFile.empty() ? options_.dataDir / "game.log" : options_.logFile;
  log.filePath = file.string();
  // The crash report lies beside the log, wherever that is: a logFile of out/run.log gives
  // out/crash-report.txt, and a bare run.log gives a report in the working directory.
  log.crashReportPath = (file.parent_path() / "crash-report.txt").string();
  log.diagnostics = options_.diagnostics;
  engine::log::Configure(log);
}

void GameApp::ApplySafeArea() {
#if GAME_HAS_UI
  // The insets are left, top, right and bottom, in that order. Any other number of values,
  // including none, leaves the HUD as it is.
  if (options_.safeArea.size() != 4) return;
  auto* ui = engine_->FindSystem<engine::UiSystem>();
  if (!ui) return;
  const engine::ScreenInsets insets{options_.safeArea[0], options_.safeArea[1],
                                    options_.safeArea[2], options_.safeArea[3]};
  ui->SetSafeAreaInsets(insets);
  auto pixels = [](float v) { return std::to_string(static_cast<int>(v)); };
  engine::log::Info("safe area: insets left " + pixels(insets.left) + ", top " +
                    pixels(insets.top) + ", right " + pixels(insets.right) + ", bottom " +
                    pixels(insets.bottom) + " pixels");
#endif
}

// An explicit scene wins over the build list. Returning false makes Run exit with kExitError.
bool GameApp::LoadFirstScene() {
  std::string scene = options_.scene;
  if (scene.empty()) {
    const auto& buildList = engine_->Scenes().BuildList();
    if (buildList.empty()) {
      engine::log::Error("no scene to start: " + (options_.contentRoot / "project.json").string() +
                         " has no build list, and no --scene was given");
      return false;
    }
    scene = buildList.front();
  }
  return engine_->LoadSceneNow(scene);
}

// Failure is only a warning and a false result, because the callers differ: ChooseScript may fall
// back to the headless demo, while Play gives up. If the constructor throws, platform_ keeps its
// former value.
bool GameApp::OpenWindow(double fixedFrameSeconds) {
#if GAME_HAS_PLATFORM
  engine::DesktopOptions desktop;
  desktop.configFolder = options_.dataDir;
  desktop.screenshotFolder = options_.dataDir / "screenshots";
  desktop.programCacheFolder = options_.dataDir / "programs";
  desktop.fixedFrameSeconds = fixedFrameSeconds;
  // A replay keeps the headless screen size whatever size the window had last time, and takes
  // its input from the script alone.
  desktop.rememberSize = fixedFrameSeconds <= 0.0;
  desktop.deviceInput = fixedFrameSeconds <= 0.0;
  // A replay's screenshots read the last frame; a player's game draws straight into the window.
  desktop.readableFrames = fixedFrameSeconds > 0.0;
  try {
    platform_ = std::make_unique<engine::DesktopPlatform>(*engine_, desktop);
    AttachPlatform();
    return true;
  } catch (const std::exception& failure) {
    engine::log::Warning(std::string("no window: ") + failure.what());
    return false;
  }
#else
  (void)fixedFrameSeconds;
  engine::log::Warning("this build has no desktop platform");
  return false;
#endif
}

// The order of the tests is the order of precedence: a given script, then a window, then the
// headless demo. The script returned with a window is empty and never played, since Run goes to
// RunWindowed instead. isDemo later becomes Play's echo, which turns on the report every second.
PlayScript GameApp::ChooseScript(bool& isDemo) {
  isDemo = false;
  if (!options_.playScript.empty()) return PlayScript::ParseFile(options_.playScript);
  std::string reason = options_.headless ? "headless" : "no display";
  if (!options_.headless && (options_.window || DisplayAvailable())) {
    windowed_ = OpenWindow();
    if (windowed_) return PlayScript::Parse("", "window");
    // A window that was asked for by option must not be replaced quietly by the demo, so this ends
    // the run; a window tried only because a display exists falls through.
    if (options_.window)
      throw std::runtime_error("--window: no window could be opened (see the warning above)");
    reason = "no window";
  }
  isDemo = true;
  std::filesystem::path autoplay = options_.contentRoot / "autoplay.play";
  // The autoplay begins at the title; a run asked to start in another scene shows that scene.
  if (!options_.scene.empty()) {
    engine::log::Info(reason + ": playing the scene " + options_.scene + " for " +
                      std::to_string(kDemoSeconds) + " s (the autoplay demo starts at the title)");
    return PlayScript::Parse(BuiltInDemo(), "built-in demo");
  }
  if (std::filesystem::exists(autoplay)) {
    engine::log::Info(reason + ": playing the headless autoplay demo " + autoplay.string());
    return PlayScript::ParseFile(autoplay);
  }
  engine::log::Info(reason + ": playing the headless demo, the first scene for " +
                    std::to_string(kDemoSeconds) + " s (" + autoplay.string() +
                    " does not exist yet)");
  return PlayScript::Parse(BuiltInDemo(), "built-in demo");
}

void GameApp::ReportFrame() const {
  // Counting the nodes walks the whole scene: only worth it when the line is kept.
  if (!engine::log::DiagnosticsEnabled()) return;
  engine::log::Diagnostic("frame " + std::to_string(engine_->FrameNumber()) +
                          " t=" + std::to_string(engine_->Time().TimeSinceStart()) +
                          " scene=" + engine_->Scenes().ActiveName() +
                          " activeNodes=" + std::to_string(CountSceneNodes(*engine_, true)));
}

void GameApp::ReportSecond() const {
  engine::log::Info("t=" + std::to_string(engine_->Time().TimeSinceStart()) + " s, frame " +
                    std::to_string(engine_->FrameNumber()) + ", scene '" +
                    engine_->Scenes().ActiveName() + "', " +
                    std::to_string(CountSceneNodes(*engine_, true)) + " active nodes");
}

bool GameApp::StepFrame() {
  // A quit requested during a frame takes effect here, before the next one, so the frame that
  // asked for it is completed.
  if (application_->QuitRequested()) return false;
#if GAME_HAS_PLATFORM
  if (platform_) return platform_->RunOneFrame();
#endif
  engine_->RunFrame(PlayScript::kFrameSeconds);
  return true;
}

bool GameApp::FrameLimitReached() const {
  // A limit of 0 means no limit. With 120, the run goes on at frame number 119 and stops at 120,
  // because the loops test this before stepping.
  if (!options_.frames || engine_->FrameNumber() < options_.frames) return false;
  engine::log::Info("stopped after " + std::to_string(options_.frames) + " frames");
  return true;
}

// Runs the script at a fixed step: the runner acts before each frame, then the frame limit is
// tested, then the frame runs. Reaching the limit returns at once, without the closing summary,
// and still counts as success.
int GameApp::Play(PlayScript script, bool echo) {
  // A platform prepares each frame's input right after the frame before; without one the
  // runner does it.
  PlayRunOptions runOptions{options_.dumpFile, echo};
#if GAME_HAS_PLATFORM
  if (options_.window) {
    if (!OpenWindow(PlayScript::kFrameSeconds)) {
      engine::log::Error("--window: cannot replay " + options_.playScript.string() +
                         " in a window (see the warning above)");
      return kExitError;
    }
#if GAME_HAS_INPUT
    // The cast relies on OpenWindow having just stored a DesktopPlatform. The raw pointer stays
    // valid for the callback because the runner is local to this function and platform_ outlives
    // it.
    auto* desktop = static_cast<engine::DesktopPlatform*>(platform_.get());
    runOptions.deviceInput = [desktop](const ScriptedInput::Event& event) {
      DesktopInputFeed::Push(*desktop, event);
    };
#endif
  } else {
    platform_ = std::make_unique<engine::HeadlessPlatform>(*engine_);
    AttachPlatform();
  }
  runOptions.prepareInputFrames = false;
#else
  if (options_.window) {
    engine::log::Error("--window: this build has no desktop platform");
    return kExitError;
  }
#endif
  PlayScriptRunner runner(*engine_, std::move(script), runOptions);
  // Sound played live needs the frames at their real pace; a window paces them itself.
  const bool paced = options_.audio && !options_.window;
  const auto started = std::chrono::steady_clock::now();
  auto nextFrame = started;
  while (runner.BeforeFrame()) {
    if (FrameLimitReached()) return kExitOk;
    if (paced) {
      // Deadlines are added to the previous deadline, not to the present time, so a slow frame is
      // followed by shorter sleeps until the pace is regained. One frame is 1/60 s, cut to 16666
      // microseconds.
      nextFrame += std::chrono::microseconds(static_cast<int64_t>(PlayScript::kFrameSeconds * 1e6));
      std::this_thread::sleep_until(nextFrame);
    }
    if (!StepFrame()) break;
    ReportFrame();
    // Sixty frames of 1/60 s make one second of game time, however long they took to run.
    if (echo && engine_->FrameNumber() % 60 == 0) ReportSecond();
  }
  const double wallSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  // Game time comes from the frame count, so 300 frames read as 5.0 s even if the wall time is
  // much shorter.
  engine::log::Info("play script " + runner.Script().FileName() + " done at frame " +
                    std::to_string(engine_->FrameNumber()) + " in scene '" +
                    engine_->Scenes().ActiveName() +
                    "': " + Seconds(engine_->FrameNumber() * PlayScript::kFrameSeconds) +
                    " of game time in " + Seconds(wallSeconds) + " of wall time");
  return kExitOk;
}

int GameApp::RunWindowed() {
#if GAME_HAS_IDLE_DEMO
  // Reached only when windowed_ is set, which means OpenWindow succeeded and platform_ is a
  // DesktopPlatform.
  auto* desktop = static_cast<engine::DesktopPlatform*>(platform_.get());
  demo_ = std::make_unique<TitleDemo>(
      *engine_, *desktop,
      TitleDemoOptions{options_.contentRoot / "autoplay.play", options_.dataDir,
                       options_.dataDir / "demo", options_.idleDemoSeconds});
  // The hook holds the demo itself: in a browser page this function's frame is gone once the
  // browser drives the frames.
  desktop->SetFrameStart([demo = demo_.get()] { demo->BeforeFrame(); });
#endif
  while (!FrameLimitReached() && StepFrame()) ReportFrame();
#if GAME_HAS_IDLE_DEMO
  // The hook holds a raw pointer to the demo, and demo_ is destroyed before platform_; clearing it
  // keeps the platform from being left with a dangling pointer.
  desktop->SetFrameStart(nullptr);
#endif
  engine::log::Info("window run ended at frame " + std::to_string(engine_->FrameNumber()));
  return kExitOk;
}

// The log is set up first so that later failures can be reported. Modules come before the safe
// area, which needs the UI system, and the script is chosen before the scene loads, so a script
// that cannot be parsed stops the run early.
int GameApp::Run() {
  ConfigureLog();
  try {
    engine_ = std::make_unique<engine::Engine>(
        engine::EngineOptions{options_.contentRoot, options_.seed});
    engine_->Provide<engine::Application>(application_);
    std::string modules = " core";
    // Asking for audio overrides every reason for silence; otherwise a headless run, a replay or a
    // missing display makes it silent.
    bool silent = !options_.audio &&
                  (options_.headless || !options_.playScript.empty() || !DisplayAvailable());
    for (const std::string& module :
         InstallEngineModules(*engine_, options_.dataDir, silent, options_.recordAudio))
      modules += " " + module;
    if (!options_.playScript.empty() && silent && options_.recordAudio.empty())
      engine::log::Info(
          "the replay runs silent (--audio plays its sound, --record-audio FILE.wav "
          "records it)");
    ApplySafeArea();
    engine::log::Info("content " + options_.contentRoot.string() + ", data " +
                      options_.dataDir.string() + ", modules:" + modules);
    bool isDemo = false;
    PlayScript script = ChooseScript(isDemo);
    if (!LoadFirstScene()) return kExitError;
    engine::log::Info("scene '" + engine_->Scenes().ActiveName() + "' loaded, " +
                      std::to_string(CountSceneNodes(*engine_, false)) + " nodes");
    // By now ChooseScript has set windowed_. A replay with --window leaves it false and goes to
    // Play, which opens its own window.
    return windowed_ ? RunWindowed() : Play(std::move(script), isDemo);
  } catch (const PlayScriptError& failure) {
    engine::log::Error(std::string("play script failed: ") + failure.what());
    return kExitPlayScriptFailed;
  } catch (const std::exception& failure) {
    engine::log::Error(std::string("the game stopped: ") + failure.what());
    return kExitError;
  }
}

}  // namespace app
