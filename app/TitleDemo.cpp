/*
 * Plays a script unattended once the title scene has gone long enough without device events, and
 * hands the game back when one arrives. BeforeFrame watches the event count, then either advances
 * the running demo or checks the idle clock. Start and Stop are a pair: Start remembers the
 * platform's settings and opens a session on a scratch data folder, and Stop restores those
 * settings and opens one on the player's folder.
 */
#include "app/TitleDemo.h"

#include "app/DemoCaption.h"
#include "app/DesktopInputFeed.h"
#include "app/PlayScript.h"
#include "app/PlayScriptRunner.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/storage/DataFolder.h"

namespace app {

TitleDemo::TitleDemo(engine::Engine& engine, engine::DesktopPlatform& platform,
                     TitleDemoOptions options)
    : engine_(engine), platform_(platform), options_(std::move(options)) {
  lastDeviceEvents_ = platform_.DeviceEventCount();
  idleSince_ = engine_.Time().UnscaledTime();
}

TitleDemo::~TitleDemo() {
  // Closed while the demo plays: its session goes with it.
  if (!Playing()) return;
  // The error_code overload reports a failed delete without throwing, which a destructor must not
  // do.
  std::error_code ignored;
  std::filesystem::remove_all(options_.scratchData, ignored);
}

bool TitleDemo::TitleIsShowing() const {
  const auto& buildList = engine_.Scenes().BuildList();
  // The first scene of the build list counts as the title. The empty test must come first, as
  // front() needs an element.
  return !buildList.empty() && engine_.Scenes().ActiveName() == buildList.front();
}

void TitleDemo::BeforeFrame() {
  const double now = engine_.Time().UnscaledTime();
  const bool pressed = platform_.DeviceEventCount() != lastDeviceEvents_;
  lastDeviceEvents_ = platform_.DeviceEventCount();
  if (pressed) idleSince_ = now;
  if (Playing()) {
    // This is tested before the runner advances, so no further demo command runs after the
    // player's input.
    if (pressed) return Stop("a player took over");
    try {
      if (!runner_->BeforeFrame()) Stop("the demo played to its end");
    } catch (const std::exception& failure) {
      Stop(std::string("the demo could not go on: ") + failure.what());
    }
    return;
  }
  if (options_.idleSeconds <= 0.0 || !TitleIsShowing()) {
    // The clock is held at the present while another scene shows or the demo is off, so coming
    // back to the title starts a full wait.
    idleSince_ = now;
    return;
  }
  if (now - idleSince_ >= options_.idleSeconds) Start();
}

void TitleDemo::Start() {
  PlayScript script;
  try {
    // Parsing comes before any setting or session is touched, so a bad script leaves the title as
    // it was.
    script = PlayScript::ParseFile(options_.script);
  } catch (const std::exception& failure) {
    engine::log::Warning(std::string("no idle demo: ") + failure.what());
    // Zero turns the demo off; otherwise the next frame would try the same script again.
    options_.idleSeconds = 0.0;
    return;
  }
  engine::log::Info("the title has been idle for " + std::to_string(int(options_.idleSeconds)) +
                    " s: the story plays by itself (" + options_.script.string() +
                    ") until a key, click, touch or pad press");
  std::error_code ignored;
  std::filesystem::remove_all(options_.scratchData, ignored);
  std::filesystem::create_directories(options_.scratchData, ignored);
  // Both settings must be read before the calls below overwrite them, since Stop puts these values
  // back.
  deviceInputBefore_ = platform_.DeviceInput();
  frameSecondsBefore_ = platform_.FixedFrameSeconds();
  platform_.SetDeviceInput(false);
  platform_.SetFixedFrameSeconds(PlayScript::kFrameSeconds);
  NewSession(options_.scratchData);
  PlayRunOptions run;
  run.prepareInputFrames = false;
  run.deviceInput = [this](const ScriptedInput::Event& event) {
    DesktopInputFeed::Push(platform_, event);
  };
  runner_ = std::make_unique<PlayScriptRunner>(engine_, std::move(script), run);
  // The caption comes after NewSession, which would unload it along with the other kept nodes.
  ShowCaption();
}

void TitleDemo::Stop(const std::string& why) {
  engine::log::Info("the idle demo ends (" + why + "): back to the title with the player's saves");
  runner_.reset();
  platform_.SetFixedFrameSeconds(frameSecondsBefore_);
  platform_.SetDeviceInput(deviceInputBefore_);
  if (auto* input = engine_.FindSystem<engine::InputSystem>()) input->State().OnFocusLost();
  // The player's session replaces the scratch one before the scratch folder is deleted.
  NewSession(options_.playerData);
  std::error_code ignored;
  std::filesystem::remove_all(options_.scratchData, ignored);
  // A full idle period must pass again before the demo can restart.
  idleSince_ = engine_.Time().UnscaledTime();
}

void TitleDemo::NewSession(const std::filesystem::path& dataFolder) {
  engine_.UnloadKeptAlive();
  engine::ClassRegistry::Global().ResetStatics();
  // The data folder is provided before the scene loads, so whatever the scene reads on loading
  // comes from the new folder.
  engine_.Provide(std::make_unique<engine::DataFolder>(dataFolder));
  engine_.LoadSceneNow(engine_.Scenes().BuildList().front());
}

void TitleDemo::ShowCaption() {
  engine::SceneNode& node = engine_.CreateNode("LeyendaDemo");
  node.Add<DemoCaption>();
  // It stays through the demo's scene changes; the session that ends the demo unloads it.
  engine_.KeepAlive(node);
}

}  // namespace app
