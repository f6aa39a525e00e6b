// The frame loop of both platforms, and the desktop window's device input, size memory, pacing
// and screenshots (desktop cases skip when no OpenGL window can be made).
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameScript.h"
#include "engine/core/OverlayPainter.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InstallUi.h"
#include "engine/ui/RectLayout.h"

// LeakSanitizer looks this function up by name, so it needs C linkage. Each "leak:" entry hides
// the leaks whose call stack has a matching module or function name, here the display and driver
// libraries. An entry naming the engine's own code would hide real leaks of the tests.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\nleak:libX11.so\nleak:swrast_dri.so\nleak:libGLX_mesa.so\n"
         "leak:libLLVM\nleak:libgallium\nleak:libSDL2\n";
}

namespace engine::testing {

// Records what each frame shows a script: frame time, the jump key and the overlay's screen.
class FrameProbe : public GameScript {
 public:
  static void Describe(ClassBuilder<FrameProbe>&) {}
  void OnTick() override {
    const auto& time = GetEngine().Time();
    frameTimes.push_back(time.UnscaledDeltaTime());
    InputState& input = GetEngine().System<InputSystem>().State();
    // The frame time was pushed first, so the size is the number of the current frame counted from
    // 1: a press seen in the fourth tick is recorded as 4.
    if (input.GetKeyDown(Key::Space)) spaceDownFrames.push_back(frameTimes.size());
  }
  void OnDrawOverlay(OverlayPainter& painter) override { overlayScreen = painter.ScreenSize(); }
  std::vector<float> frameTimes;
  std::vector<size_t> spaceDownFrames;
  Vec2 overlayScreen{0.0f};
};
REGISTER_CLASS(FrameProbe)

namespace {

// Keeps SDL's video part (and with it the display and driver libraries) loaded to the end of the
// program, so the leak checker can still name their lasting allocations at exit.
class KeepVideoLoaded : public ::testing::Environment {
 public:
  // SDL counts the initialisations of each subsystem. This one has no matching quit, so a platform
  // that gives back its own share does not bring the count to zero.
  void SetUp() override { SDL_InitSubSystem(SDL_INIT_VIDEO); }
};
// Runs while static variables are set up, before the tests start, as googletest needs for SetUp to
// come ahead of them. Googletest takes ownership of the environment, so nothing here may delete
// it.
[[maybe_unused]] auto* const kKeepVideo = ::testing::AddGlobalTestEnvironment(new KeepVideoLoaded);

// Gives an empty folder under GAME_DATA_DIR, or under the system's temporary folder when that is
// not set. Everything already in it is deleted, so a second call with the same name loses the
// files of the first; a test that reopens its platform keeps the folders from SetUp for that
// reason.
std::filesystem::path Scratch(const std::string& name) {
  const char* root = std::getenv("GAME_DATA_DIR");
  auto folder = std::filesystem::path(root ? root : std::filesystem::temp_directory_path()) / name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

class Platforms : public ::testing::Test {
 protected:
  // Builds the whole engine but no platform. Each test makes its own on top, so the same probe can
  // tell what frames look like under either one.
  Platforms() : engine(EngineOptions{"content"}) {
    InstallInput(engine, "content/input/axes.json");
    InstallUi(engine);
    InstallRender(engine);
    probe = engine.CreateNode("Probe").Add<FrameProbe>();
  }
  InputState& Input() { return engine.System<InputSystem>().State(); }
  Engine engine;
  FrameProbe* probe = nullptr;
};

TEST_F(Platforms, HeadlessFramesAreExactlyASixtiethAndSeeWhatWasFedBeforeThem) {
  HeadlessPlatform platform(engine);
  platform.Run(3);
  Input().OnKeyDown(Key::Space);
  platform.RunOneFrame();
  platform.RunOneFrame();
  ASSERT_EQ(probe->frameTimes.size(), 5u);
  for (float seconds : probe->frameTimes) EXPECT_FLOAT_EQ(seconds, 1.0f / 60.0f);
  // Space went in after three frames and so shows in the fourth. It is never released, yet the
  // fifth frame does not record it, because a key counts as down only in the frame of its press.
  EXPECT_EQ(probe->spaceDownFrames, std::vector<size_t>{4});  // down once, in the frame fed
  EXPECT_EQ(probe->overlayScreen, Vec2(1280, 720));
  // After a quit request RunOneFrame returns false without ticking the scripts, so the probe still
  // holds five frame times.
  platform.RequestQuit();
  EXPECT_FALSE(platform.RunOneFrame());
  EXPECT_EQ(probe->frameTimes.size(), 5u);
  EXPECT_FALSE(platform.SaveScreenshot("x.png"));
  EXPECT_TRUE(platform.OpenUrl("https://example.org/privacy"));
  EXPECT_EQ(platform.LastOpenedUrl(), "https://example.org/privacy");
}

class Desktop : public Platforms {
 protected:
  // Chooses a small window that does not wait for the display or a target rate and ignores
  // remembered sizes, so the results depend on neither the machine nor earlier tests. Many numbers
  // below come from its 160 by 120 size. A test that needs other options resets the platform,
  // changes them and calls Open again.
  void SetUp() override {
    options.hidden = true;
    options.rememberSize = false;
    options.vsync = false;
    options.targetFrameRate = 0;
    options.defaultSize = {160, 120};
    options.configFolder = Scratch("config");
    options.screenshotFolder = Scratch("shots");
    Open();
  }
  // When the window cannot be made, the skip raised during SetUp keeps the test body from running.
  // Tests that reopen reset the platform first: assigning over it would build the new window while
  // the old one still exists.
  void Open() {
    try {
      platform = std::make_unique<DesktopPlatform>(engine, options);
    } catch (const std::runtime_error& error) {
      GTEST_SKIP() << "no OpenGL window: " << error.what();
    }
  }
  // Hands the event straight to the platform instead of SDL's queue, so its effect can be checked
  // without running a frame. The method shares its name with the Key enum; Key::W still finds the
  // enum because a name before :: is looked up only among types and namespaces.
  void Key(SDL_Scancode code, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.keysym.scancode = code;
    platform->HandleEvent(event);
  }
  DesktopOptions options;
  // Declared in the derived fixture, so it is destroyed before the engine of the base, which it
  // was built with.
  std::unique_ptr<DesktopPlatform> platform;
};

TEST_F(Desktop, KeysReachTheInputStateAndLosingFocusReleasesThem) {
  Key(SDL_SCANCODE_W, true);
  Key(SDL_SCANCODE_SPACE, true);
  EXPECT_TRUE(Input().GetKey(Key::W));
  EXPECT_FLOAT_EQ(Input().GetAxisRaw("Vertical"), 1.0f);
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  platform->HandleEvent(focus);
  // The release of a key let go while another window has the focus never arrives here. Without
  // this rule W would stay held and the player would keep walking.
  EXPECT_FALSE(Input().GetKey(Key::W));
  EXPECT_TRUE(Input().GetKeyUp(Key::Space));
}

// A replay in a window: frames of the fixed time however long they really take, and the window's
// own keys ignored while the caller's input still arrives.
TEST_F(Desktop, FixedFrameTimeAndNoDeviceInputReplayAsHeadless) {
  platform.reset();
  options.fixedFrameSeconds = 1.0 / 60.0;
  options.deviceInput = false;
  Open();
  // The wait of 40 ms is well over a sixtieth of a second (about 16.7 ms), so a frame time taken
  // from the clock would fail the check below.
  std::this_thread::sleep_for(std::chrono::milliseconds(40));
  platform->RunOneFrame();
  Key(SDL_SCANCODE_W, true);
  EXPECT_FALSE(Input().GetKey(Key::W));
  // This press goes directly into the input state and not through the platform, so turning off
  // device input does not stop it. It comes after the first frame and is recorded in the second.
  Input().OnKeyDown(Key::Space);
  std::this_thread::sleep_for(std::chrono::milliseconds(40));
  platform->RunOneFrame();
  ASSERT_EQ(probe->frameTimes.size(), 2u);
  for (float seconds : probe->frameTimes) EXPECT_FLOAT_EQ(seconds, 1.0f / 60.0f);
  EXPECT_EQ(probe->spaceDownFrames, std::vector<size_t>{2});
}

TEST_F(Desktop, MouseIsReadFromTheBottomLeftAndStandsInForAFingerOnTheHud) {
  SceneNode& canvas = engine.CreateNode("Canvas");
  canvas.Add<Canvas>()->scaleMode = CanvasScaleMode::ConstantPixelSize;
  SceneNode& buttonNode = engine.CreateNode("Button", &canvas);
  auto* layout = buttonNode.Add<RectLayout>();
  layout->anchorMin = layout->anchorMax = layout->pivot = {0, 0};
  layout->sizeDelta = {40, 40};
  buttonNode.Add<Image>();
  int clicks = 0;
  buttonNode.Add<Button>()->onClick.AddListener([&clicks] { ++clicks; });
  platform->RunOneFrame();

  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.x = 10;
  event.motion.y = 110;  // window rows grow downwards
  event.motion.xrel = 4;
  event.motion.yrel = -2;
  platform->HandleEvent(event);
  // In a window 120 high, row 110 from the top is 10 from the bottom, which lies inside the 40 by
  // 40 button in the corner. The motion is turned over as well: -2 becomes 2.
  EXPECT_EQ(Input().MousePosition(), glm::vec2(10, 10));
  EXPECT_EQ(Input().MouseMotion(), glm::vec2(4, 2));
  // Press and release both arrive before the next frame. The press must still be seen after the
  // release, and the pair must count as one click.
  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event button{};
    button.type = type;
    button.button.button = SDL_BUTTON_LEFT;
    button.button.x = 10;
    button.button.y = 110;
    platform->HandleEvent(button);
  }
  EXPECT_TRUE(Input().GetMouseButtonDown(MouseButton::Left));
  platform->RunOneFrame();
  EXPECT_EQ(clicks, 1);
}

// Events pushed into SDL's own queue arrive with the next frame like a device's, even in a replay
// that ignores the real devices, and meet the cursor's real state: while it is locked the pointer
// stays where it locked, so a click lands there and not where the mouse was pushed.
TEST_F(Desktop, PushedEventsComeThroughSdlsQueueAndMeetTheLockedCursor) {
  platform.reset();
  options.hidden = false;
  options.deviceInput = false;
  Open();
  SceneNode& canvas = engine.CreateNode("Canvas");
  canvas.Add<Canvas>()->scaleMode = CanvasScaleMode::ConstantPixelSize;
  std::map<std::string, int> clicks;
  // The listener outlives this call, so it keeps its own copy of the name. It holds the counter
  // map by reference, as the checks read that map afterwards.
  auto button = [&](const std::string& name, Vec2 corner) {
    SceneNode& node = engine.CreateNode(name, &canvas);
    auto* layout = node.Add<RectLayout>();
    layout->anchorMin = layout->anchorMax = layout->pivot = {0, 0};
    layout->anchoredPosition = corner;
    layout->sizeDelta = {40, 40};
    node.Add<Image>();
    node.Add<Button>()->onClick.AddListener([&clicks, name] { ++clicks[name]; });
  };
  button("Near", {0, 0});
  button("Far", {100, 60});
  // Press and release each get a frame of their own, because a pushed event reaches the input
  // state only when a frame empties the queue.
  auto click = [&] {
    platform->PushMouseButton(MouseButton::Left, true);
    platform->RunOneFrame();
    platform->PushMouseButton(MouseButton::Left, false);
    platform->RunOneFrame();
  };
  platform->PushKey(Key::Space, true);
  platform->PushPadButton(GamepadButton::Start, true);
  platform->PushMouseMotion({20, 20});
  platform->RunOneFrame();
  EXPECT_EQ(probe->spaceDownFrames, std::vector<size_t>{1});
  // The pad's Start button arrives as the P key.
  EXPECT_TRUE(Input().GetKey(Key::P));
  EXPECT_EQ(Input().MousePosition(), glm::vec2(20, 20));

  Input().SetCursorLock(CursorLockMode::Locked);
  // The lock is only a wish in the input state until a frame passes it on to SDL, so a frame has
  // to run before SDL's mode is checked, and again after the unlock.
  platform->RunOneFrame();
  ASSERT_TRUE(SDL_GetRelativeMouseMode()) << SDL_GetError();
  // This point is the middle of Far. The locked pointer stays at (20, 20), which is inside Near,
  // so the click that follows counts for Near.
  platform->PushMouseMotion({120, 80});
  platform->RunOneFrame();
  EXPECT_EQ(Input().MousePosition(), glm::vec2(20, 20));
  click();
  EXPECT_EQ(clicks, (std::map<std::string, int>{{"Near", 1}}));

  Input().SetCursorLock(CursorLockMode::None);
  platform->RunOneFrame();
  EXPECT_FALSE(SDL_GetRelativeMouseMode());
  // Far covers x = 100 to 140 and y = 60 to 100, so with the cursor free again this push and the
  // click land on it.
  platform->PushMouseMotion({121, 80});
  click();
  EXPECT_EQ(clicks, (std::map<std::string, int>{{"Near", 1}, {"Far", 1}}));
}

TEST_F(Desktop, FingersBecomeTouchesFromTheBottomLeft) {
  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.fingerId = 7;
  finger.tfinger.x = 0.25f;
  finger.tfinger.y = 0.75f;  // SDL's rows grow downwards
  platform->HandleEvent(finger);
  ASSERT_EQ(Input().Touches().size(), 1u);
  EXPECT_EQ(Input().Touches()[0].id, 7);
  // SDL gives fingers as fractions of the window: 0.25 of 160 is 40, and 0.75 down from the top of
  // 120 leaves 30 from the bottom.
  EXPECT_EQ(Input().Touches()[0].position, glm::vec2(40, 30));
  EXPECT_TRUE(Input().GetMouseButton(MouseButton::Left));  // the first finger is the pointer
  finger.type = SDL_FINGERUP;
  platform->HandleEvent(finger);
  platform->RunOneFrame();
  // A lifted finger stays in the list through one frame with the phase Ended, so that scripts can
  // see it go, and is dropped in the next.
  ASSERT_EQ(Input().Touches().size(), 1u);
  EXPECT_EQ(Input().Touches()[0].phase, TouchPhase::Ended);
  platform->RunOneFrame();
  EXPECT_TRUE(Input().Touches().empty());
}

TEST_F(Desktop, PadFeedsSticksTriggersAndTheInteractAndPauseKeys) {
  auto axis = [this](SDL_GameControllerAxis which, Sint16 value) {
    SDL_Event event{};
    event.type = SDL_CONTROLLERAXISMOTION;
    event.caxis.axis = which;
    event.caxis.value = value;
    platform->HandleEvent(event);
  };
  auto button = [this](SDL_GameControllerButton which, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    event.cbutton.button = which;
    platform->HandleEvent(event);
  };
  // SDL reports a stick pushed away as negative, while the game's Vertical axis is positive for
  // up, so the sign has to be turned.
  axis(SDL_CONTROLLER_AXIS_LEFTY, -32767);  // pushed away: up
  axis(SDL_CONTROLLER_AXIS_RIGHTX, 32767);
  axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
  EXPECT_FLOAT_EQ(Input().GetAxisRaw("Vertical"), 1.0f);
  EXPECT_GT(Input().GetAxisRaw("Mouse X"), 0.5f);
  EXPECT_TRUE(Input().GetButton("Fire1"));
  button(SDL_CONTROLLER_BUTTON_A, true);
  EXPECT_TRUE(Input().GetButtonDown("Jump"));
  EXPECT_FALSE(Input().GetKeyDown(Key::E)) << "jumping is not interacting";
  button(SDL_CONTROLLER_BUTTON_X, true);
  button(SDL_CONTROLLER_BUTTON_START, true);
  EXPECT_TRUE(Input().GetKeyDown(Key::E));
  EXPECT_TRUE(Input().GetKeyDown(Key::P));
  EXPECT_EQ(Input().DeviceInUse(), engine::ControlDevice::Gamepad)
      << "prompts name the pad's buttons while it presses their keys";
  button(SDL_CONTROLLER_BUTTON_X, false);
  EXPECT_FALSE(Input().GetKey(Key::E));
  // Both directions are pressed together to show that each has its own key and neither cancels the
  // other.
  button(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
  button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
  EXPECT_TRUE(Input().GetKeyDown(Key::UpArrow));
  EXPECT_TRUE(Input().GetKeyDown(Key::DownArrow));
}

TEST_F(Desktop, WindowSizeIsRememberedInTheConfigFolder) {
  platform.reset();
  options.rememberSize = true;
  Open();
  SDL_SetWindowSize(platform->Window(), 400, 300);
  // The path is asked for while the platform still exists, since the next line destroys it and the
  // file is then read without it.
  auto file = platform->WindowFile();
  platform.reset();
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(nlohmann::json::parse(std::ifstream(file))["width"], 400);
  Open();
  int width = 0, height = 0;
  SDL_GetWindowSize(platform->Window(), &width, &height);
  EXPECT_EQ(width, 400);
  EXPECT_EQ(height, 300);
  platform.reset();
  // The temporary stream closes at the end of this statement, so the broken text is on disk before
  // Open reads it. With no usable size the window falls back to the default width of 160.
  std::ofstream(file) << "{ damaged";
  Open();  // a damaged file is ignored
  SDL_GetWindowSize(platform->Window(), &width, &height);
  EXPECT_EQ(width, 160);
}

TEST_F(Desktop, FramesArePacedToTheTargetRate) {
  platform.reset();
  options.targetFrameRate = 60;
  Open();
  // One frame runs before the clock starts, so that opening the window is not measured.
  platform->RunOneFrame();
  auto start = std::chrono::steady_clock::now();
  platform->Run(12);
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Pacing holds frames back to the target rate; a busy machine may only make them longer.
  EXPECT_GE(seconds, 11.5 / 60);
  EXPECT_GE(probe->frameTimes.back(), 1.0 / 60 - 0.004);
}

// F12 saves the frame after it, before the window swaps it away: drawn off-screen or straight
// into the window, the picture is the frame's. Only readable frames can be saved between frames.
TEST_F(Desktop, F12SavesTheNextFrameWhereverItIsDrawnAndCloseRequestsQuit) {
  auto* camera = engine.CreateNode("Camera").Add<Camera>();
  camera->clearFlags = CameraClear::SolidColor;
  camera->backgroundColor = Color::Green();
  GlRenderer& graphics = *engine.System<RenderSystem>().Graphics();
  for (bool readable : {true, false}) {
    SCOPED_TRACE(readable ? "readable frames" : "straight into the window");
    // Empties the folder in each round, so exactly one picture is expected after F12 and the first
    // round's file cannot stand in for the second's.
    std::filesystem::remove_all(options.screenshotFolder);
    graphics.SetReadableFrames(readable);
    platform->RunOneFrame();
    // Saved into a folder of its own, so that this picture is not counted among those of F12.
    EXPECT_EQ(platform->SaveScreenshot(Scratch("between") / "shot.png"), readable);
    // The key is already up again when the frame runs; the request made by the press has to last
    // until then.
    Key(SDL_SCANCODE_F12, true);
    Key(SDL_SCANCODE_F12, false);
    platform->RunOneFrame();
    std::vector<std::filesystem::path> shots;
    for (const auto& entry : std::filesystem::directory_iterator(options.screenshotFolder))
      shots.push_back(entry.path());
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].extension(), ".png");
    int width = 0, height = 0, channels = 0;
    stbi_uc* pixels = stbi_load(shots[0].string().c_str(), &width, &height, &channels, 3);
    ASSERT_NE(pixels, nullptr);
    // Three bytes per pixel, as asked of stbi_load. For 160 by 120 the middle pixel starts at (60
    // * 160 + 80) * 3 = 29040.
    const stbi_uc* centre = pixels + (static_cast<size_t>(height / 2) * width + width / 2) * 3;
    EXPECT_EQ(std::vector<int>(centre, centre + 3), (std::vector<int>{0, 255, 0}));
    stbi_image_free(pixels);
  }
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // This event goes through SDL's own queue, so the frame itself has to pick it up and answer
  // false.
  SDL_PushEvent(&quit);
  EXPECT_FALSE(platform->RunOneFrame());
}

TEST_F(Desktop, LoadingScreenShowsOnlyAfterATenthOfASecond) {
  SceneNode& cameraNode = engine.CreateNode("Camera");
  auto* camera = cameraNode.Add<Camera>();
  camera->clearFlags = CameraClear::SolidColor;
  camera->backgroundColor = Color::Green();
  platform->RunOneFrame();
  GlRenderer& graphics = *engine.System<RenderSystem>().Graphics();
  platform->BeginLoading();
  platform->ShowLoadingProgress(0.5f);
  EXPECT_GT(graphics.ReadPixel(50, 26).g, 0.9f);  // still the last frame
  // The first call came right after BeginLoading and left the picture alone, so a short load does
  // not flash a loading view. After 120 ms the tenth of a second has passed and the same call
  // draws.
  std::this_thread::sleep_for(std::chrono::milliseconds(120));
  platform->ShowLoadingProgress(0.5f);
  // The bar runs across the middle three fifths, a quarter of the height from the bottom.
  EXPECT_GT(graphics.ReadPixel(50, 26).r, 0.8f);   // filled half
  // At a width of 160 the bar runs from x = 32 to 128, and half of it is filled up to x = 80. So
  // 50 lies in the filled part, 100 in the rest, and 10 outside the bar.
  EXPECT_LT(graphics.ReadPixel(100, 26).r, 0.4f);  // still to fill
  EXPECT_LT(graphics.ReadPixel(10, 60).g, 0.2f);   // the loading view's background
  platform->EndLoading();
}

}  // namespace
}  // namespace engine::testing
