/*
 * Owns the SDL window, the OpenGL context and the first game controller, and drives the engine one
 * frame at a time. Each frame polls SDL events into the input state and the UI's pointer sink,
 * runs the engine, takes a requested screenshot, swaps, applies the cursor mode, waits for the
 * target rate and prepares input for the next frame. Positions reach the engine in drawable pixels
 * from the bottom-left, whatever units SDL used. Scripted input is pushed onto the same SDL queue
 * under a marker device id, so it takes the same path as real input. Window size and full-screen
 * state are kept in window.json between runs.
 */
#include "engine/platform/DesktopPlatform.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/SdlKeyMap.h"
#include "engine/render/GlApi.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/UiSystem.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "engine/platform/BrowserFrameLoop.h"
#endif

namespace engine {
namespace {

// Loads that finish sooner than this never show a loading screen, which would only flash by.
constexpr auto kLoadingDelay = std::chrono::milliseconds(100);
// Half a stick's travel: past it, a pad axis is a player's push, not drift.
constexpr int kPadAxisPush = 16384;
#ifdef __EMSCRIPTEN__
// A constant and not a macro, so that code testing it is compiled in both builds.
constexpr bool kBrowser = true;
#else
constexpr bool kBrowser = false;
#endif

// The context's version as major * 10 + minor.
int GlVersion() {
  // The zeros matter: a context older than 3.0 does not know these queries and leaves the values
  // alone, so its version reads as 0 and fails the check. Version 3.3 gives 33.
  GLint major = 0, minor = 0;
  glGetIntegerv(GL_MAJOR_VERSION, &major);
  glGetIntegerv(GL_MINOR_VERSION, &minor);
  return major * 10 + minor;
}

#ifdef __EMSCRIPTEN__
// A page's pointers: none fine (a mouse or a pen) and the main one coarse (a finger).
EM_JS(int, PaginaSoloTactil, (), {
  return !window.matchMedia("(any-pointer: fine)").matches &&
         window.matchMedia("(pointer: coarse)").matches;
});
#endif

// Whether the device's only input is a touch screen: a phone or a tablet, native or in a browser.
bool OnlyTouchInput() {
#ifdef __EMSCRIPTEN__
  return PaginaSoloTactil() != 0;
#else
  const std::string_view system = SDL_GetPlatform();
  // A touch device alone is not enough, since a laptop with a touch screen also has a keyboard.
  return SDL_GetNumTouchDevices() > 0 && (system == "Android" || system == "iOS");
#endif
}

// Local time as eight digits, a dash and six digits, 15 characters in all, so file names sort by
// time.
std::string Timestamp() {
  auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", std::localtime(&now));
  return text;
}

}  // namespace

// A constructor that throws does not get its destructor run, so each failure below first undoes
// the steps that succeeded before it.
DesktopPlatform::DesktopPlatform(Engine& engine, DesktopOptions options)
    : engine_(engine), options_(std::move(options)) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0)
    throw std::runtime_error(std::string("cannot start SDL video: ") + SDL_GetError());
#ifdef __EMSCRIPTEN__
  // WebGL 2: the page's canvas, whose size the page decides.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  // The page sets the canvas size, so window.json is neither read nor written.
  options_.rememberSize = false;
  constexpr int kGlVersion = 30;
  constexpr const char* kGlName = "OpenGL ES 3.0 (WebGL 2)";
#else
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  constexpr int kGlVersion = 33;
  constexpr const char* kGlName = "OpenGL 3.3 core";
#endif
  // SDL reads the GL attributes when it creates the window and context, so they must all be set
  // before that.
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  // With high DPI allowed, the drawable may have more pixels than the window has units;
  // PixelScale() bridges the two.
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options_.hidden) flags |= SDL_WINDOW_HIDDEN;
  window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             static_cast<int>(options_.defaultSize.x),
                             static_cast<int>(options_.defaultSize.y), flags);
  if (!window_) {
    // Copied before the clean-up, because later SDL calls can replace the error text.
    std::string reason = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
    throw std::runtime_error("cannot open a window: " + reason);
  }
  context_ = SDL_GL_CreateContext(window_);
  // The context made may be of a lower version than the one asked for, so its real version is
  // checked. GlVersion() needs a current context, which the null test before it ensures.
  if (!context_ || GlVersion() < kGlVersion) {
    std::string reason = context_ ? std::string(kGlName) + " is not available" : SDL_GetError();
    if (context_) SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
    throw std::runtime_error(std::string("cannot make an ") + kGlName + " context: " + reason);
  }
#ifndef __EMSCRIPTEN__
  // The browser presents at its own refresh rate.
  SDL_GL_SetSwapInterval(options_.vsync ? 1 : 0);
#endif
  // Restored before ApplyScreenSize(), so the renderer and UI start with the remembered size.
  if (options_.rememberSize) RestoreWindowState();
  render_ = &InstallRender(engine_);
  // Needs the context, which SDL made current when it created it.
  render_->AttachGraphics(options_.programCacheFolder);
  render_->Graphics()->SetReadableFrames(options_.readableFrames);
  ApplyScreenSize();
  if (auto* input = Input()) {
    // The mouse starts at the window's top-left corner, which is (0, height) on the screen, with
    // no motion.
    input->OnMouseMoved(ToScreen(0, 0), {0, 0});
    if (OnlyTouchInput()) input->StartOnDevice(ControlDevice::Touch);
  }
  frameStart_ = std::chrono::steady_clock::now();
  // Stands in for the call that ends each frame, since no frame has run yet. Without a fixed frame
  // time it passes 0.
  if (auto* input = engine_.FindSystem<InputSystem>())
    input->PrepareFrame(static_cast<float>(std::max(options_.fixedFrameSeconds, 0.0)));
}

// The order is the reverse of construction: the size is read while the window exists, and the
// graphics are detached while their context does.
DesktopPlatform::~DesktopPlatform() {
  if (options_.rememberSize) SaveWindowState();
  render_->DetachGraphics();
  if (pad_) SDL_GameControllerClose(pad_);
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
}

// Null when the engine has no input system, so callers test the result.
InputState* DesktopPlatform::Input() const {
  auto* input = engine_.FindSystem<InputSystem>();
  return input ? &input->State() : nullptr;
}

PointerEventSink* DesktopPlatform::Pointers() const {
  return engine_.FindSystem<UiSystem>();
}

// In the browser the call does not return and the caller's stack is not kept, yet the lambda holds
// this: the platform must not be a local of the caller.
bool DesktopPlatform::RunOneFrame() {
#ifdef __EMSCRIPTEN__
  // The first call hands the loop to the browser; frames then come from its animation frames.
  RunInBrowserFrames([this] { return RunFrameNow(); });
#else
  return RunFrameNow();
#endif
}

bool DesktopPlatform::RunFrameNow() {
  if (QuitRequested()) return false;
  // Runs before the polling, so events pushed by the hook are handled in this same frame.
  if (frameStartHook_) frameStartHook_();
  // The events that came since the last frame belong to this one; PrepareFrame ran after the
  // last frame (or at start-up).
  SDL_Event event;
  while (SDL_PollEvent(&event)) HandleEvent(event);
  // The step is the time from the last frame's start to this one's, so waiting and swapping count
  // as game time too.
  auto previousStart = frameStart_;
  frameStart_ = std::chrono::steady_clock::now();
  engine_.RunFrame(FrameSeconds(previousStart));
  if (kBrowser) ReportSceneChange();
  // Taken before the swap, while the frame is still in the back buffer however it is drawn.
  if (screenshotRequested_) {
    // Cleared even when there are no graphics to save from, so one request is tried once.
    screenshotRequested_ = false;
    if (auto* graphics = render_->Graphics()) graphics->SaveScreenshot(DefaultScreenshotPath());
  }
  SDL_GL_SwapWindow(window_);
  // After the engine has run, so a cursor mode set during the frame takes effect at its end.
  ApplyCursor();
  Pace();
  // Comes after the pacing, so the time passed includes the wait.
  if (auto* input = engine_.FindSystem<InputSystem>())
    input->PrepareFrame(static_cast<float>(FrameSeconds(frameStart_)));
  return !QuitRequested();
}

// Logs a scene once when its name differs from the last one reported; loading the same scene again
// logs nothing.
void DesktopPlatform::ReportSceneChange() {
  const std::string& scene = engine_.Scenes().ActiveName();
  if (scene == reportedScene_) return;
  reportedScene_ = scene;
  log::Info("scene '" + scene + "' is playing");
}

double DesktopPlatform::FrameSeconds(std::chrono::steady_clock::time_point since) const {
  // A fixed step ignores the clock, so every frame reports the same time however long it took.
  if (options_.fixedFrameSeconds > 0.0) return options_.fixedFrameSeconds;
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
  // A frame never reports more than a tenth of a second (a dragged window, a breakpoint).
  return std::clamp(seconds, 0.0, 0.1);
}

// At a target of 60 a frame lasts about 16.7 ms. If the work took 10 ms, about 6.7 remain: it
// sleeps 5.7 and yields through the last one.
void DesktopPlatform::Pace() {
  // The browser paces frames to its display; a page that slept would hold up the browser.
  if (options_.targetFrameRate <= 0.0 || kBrowser) return;
  const auto frame = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<double>(1.0 / options_.targetFrameRate));
  // Counted from the frame's start, so the work already done is part of the period. A late frame
  // does not wait, and its delay is not made up later.
  const auto due = frameStart_ + frame;
  // Sleep most of the way, then yield for the last millisecond: sleeps overshoot.
  auto remaining = due - std::chrono::steady_clock::now();
  // With 2 ms or less to go, sleeping could overshoot, so the loop below does all the waiting.
  if (remaining > std::chrono::milliseconds(2))
    std::this_thread::sleep_for(remaining - std::chrono::milliseconds(1));
  while (std::chrono::steady_clock::now() < due) std::this_thread::yield();
}

void DesktopPlatform::HandleEvent(const SDL_Event& event) {
  InputState* input = Input();
  // Counted before the filter below, so a player's input is noticed even when device input is
  // switched off.
  if (FromAPlayer(event)) ++deviceEvents_;
  // With device input off, only quit, window and scripted events get through. Controller
  // connections are dropped too, so no pad is opened.
  if (!options_.deviceInput && event.type != SDL_QUIT && event.type != SDL_WINDOWEVENT &&
      !Scripted(event))
    return;
  switch (event.type) {
    case SDL_QUIT:
      RequestQuit();
      break;
    case SDL_WINDOWEVENT:
      // SDL sends this event for sizes changed by the user and by the program alike.
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) ApplyScreenSize();
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && input && options_.deviceInput)
        input->OnFocusLost();
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      OnKey(event.key);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      OnMouseButton(event.button);
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;  // a finger, handled as a touch
      if (input) {
        Vec2 position =
            ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
        Vec2 scale = PixelScale();
        // SDL's y grows downwards, so the sign flips: at a scale of 2, a yrel of 3 becomes -6.
        Vec2 motion{event.motion.xrel * scale.x, -event.motion.yrel * scale.y};
        // A locked mouse reports motion only, so its position stays where it was.
        input->OnMouseMoved(SDL_GetRelativeMouseMode() ? input->MousePosition() : position, motion);
        // The UI hears of mouse moves only while the left button is held, as drags.
        if (event.motion.state & SDL_BUTTON_LMASK)
          if (auto* pointers = Pointers())
            pointers->OnPointer({PointerEvent::kMousePointerId, position, PointerPhase::Move});
      }
      break;
    case SDL_MOUSEWHEEL:
      if (input && event.wheel.which != SDL_TOUCH_MOUSEID)
        input->OnMouseWheel(static_cast<float>(event.wheel.y));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      OnFinger(event.tfinger);
      break;
    case SDL_CONTROLLERDEVICEADDED:
      // Here which is a device index, while in the removal event below it is an instance id, hence
      // the different comparison. Other pads are ignored while one is open.
      if (!pad_) pad_ = SDL_GameControllerOpen(event.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      // Another pad being unplugged must not close the one in use.
      if (pad_ &&
          SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad_)) == event.cdevice.which) {
        SDL_GameControllerClose(pad_);
        pad_ = nullptr;
        if (input) input->OnGamepadDisconnected();
      }
      break;
    case SDL_CONTROLLERAXISMOTION:
      OnPadAxis(event.caxis);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      OnPadButton(event.cbutton);
      break;
    default:
      break;
  }
}

void DesktopPlatform::OnKey(const SDL_KeyboardEvent& key) {
  bool down = key.type == SDL_KEYDOWN;
  // Held keys repeat, and a repeat must not toggle full screen again. The shortcuts work even
  // without an input system.
  if (down && !key.repeat) {
    if (key.keysym.scancode == SDL_SCANCODE_F11) SetFullScreen(!IsFullScreen());
    // Only a request: RunFrameNow saves the picture once the frame is drawn and before it is
    // swapped.
    if (key.keysym.scancode == SDL_SCANCODE_F12) screenshotRequested_ = true;
  }
  InputState* input = Input();
  auto mapped = KeyOfScancode(key.keysym.scancode);
  if (!input || !mapped) return;
  if (down)
    input->OnKeyDown(*mapped);
  else
    input->OnKeyUp(*mapped);
}

void DesktopPlatform::OnMouseButton(const SDL_MouseButtonEvent& button) {
  if (button.which == SDL_TOUCH_MOUSEID) return;  // a finger, handled as a touch
  bool down = button.type == SDL_MOUSEBUTTONDOWN;
  Vec2 position = ToScreen(static_cast<float>(button.x), static_cast<float>(button.y));
  if (InputState* input = Input()) {
    // Stays empty for other buttons, such as side buttons, which are then ignored.
    std::optional<MouseButton> mapped;
    if (button.button == SDL_BUTTON_LEFT) mapped = MouseButton::Left;
    if (button.button == SDL_BUTTON_RIGHT) mapped = MouseButton::Right;
    if (button.button == SDL_BUTTON_MIDDLE) mapped = MouseButton::Middle;
    if (mapped) {
      // Also changes the position that the UI event below reports.
      if (SDL_GetRelativeMouseMode()) position = input->MousePosition();
      // The position is set before the button, so the press or release happens where the event
      // says.
      input->OnMouseMoved(position, {0, 0});
      if (down)
        input->OnMouseButtonDown(*mapped);
      else
        input->OnMouseButtonUp(*mapped);
    }
  }
  if (button.button == SDL_BUTTON_LEFT)
    if (auto* pointers = Pointers())
      pointers->OnPointer(
          {PointerEvent::kMousePointerId, position, down ? PointerPhase::Down : PointerPhase::Up});
}

void DesktopPlatform::OnFinger(const SDL_TouchFingerEvent& finger) {
  Vec2 size = ScreenSize();
  // SDL gives fingers as fractions from the top-left: (0.25, 0.2) on a 1000 by 500 screen becomes
  // (250, 400).
  Vec2 position{finger.x * size.x, (1.0f - finger.y) * size.y};
  int id = static_cast<int>(finger.fingerId);
  InputState* input = Input();
  PointerPhase phase = PointerPhase::Move;
  if (finger.type == SDL_FINGERDOWN) {
    phase = PointerPhase::Down;
    if (input) input->OnTouchBegan(id, position);
  } else if (finger.type == SDL_FINGERUP) {
    phase = PointerPhase::Up;
    if (input) input->OnTouchEnded(id, position);
  } else if (input) {
    input->OnTouchMoved(id, position);
  }
  if (auto* pointers = Pointers()) pointers->OnPointer({id, position, phase});
}

void DesktopPlatform::OnPadAxis(const SDL_ControllerAxisEvent& axis) {
  InputState* input = Input();
  if (!input) return;
  // The range is uneven: -32768 / 32767 falls just below -1 and is clamped.
  float value = std::clamp(axis.value / 32767.0f, -1.0f, 1.0f);
  switch (axis.axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
      input->OnGamepadAxis(GamepadAxis::LeftStickX, value);
      break;
    case SDL_CONTROLLER_AXIS_LEFTY:  // SDL's y grows downwards
      input->OnGamepadAxis(GamepadAxis::LeftStickY, -value);
      break;
    case SDL_CONTROLLER_AXIS_RIGHTX:
      input->OnGamepadAxis(GamepadAxis::RightStickX, value);
      break;
    case SDL_CONTROLLER_AXIS_RIGHTY:
      input->OnGamepadAxis(GamepadAxis::RightStickY, -value);
      break;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
      // Triggers run from 0 to 1, so a negative reading counts as released.
      input->OnGamepadAxis(GamepadAxis::LeftTrigger, std::max(0.0f, value));
      break;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
      input->OnGamepadAxis(GamepadAxis::RightTrigger, std::max(0.0f, value));
      break;
    default:
      break;
  }
}

void DesktopPlatform::OnPadButton(const SDL_ControllerButtonEvent& button) {
  InputState* input = Input();
  auto mapped = PadButtonOfSdl(static_cast<SDL_GameControllerButton>(button.button));
  if (!input || !mapped) return;
  bool down = button.type == SDL_CONTROLLERBUTTONDOWN;
  // Four pad buttons can also act as a key chosen in the options; with no key set, only the button
  // is reported.
  std::optional<Key> alias;
  if (*mapped == GamepadButton::West) alias = options_.padWestKey;
  if (*mapped == GamepadButton::Start) alias = options_.padStartKey;
  if (*mapped == GamepadButton::DpadUp) alias = options_.padUpKey;
  if (*mapped == GamepadButton::DpadDown) alias = options_.padDownKey;
  // The key first and the button after, so that the pad is the device in use.
  if (alias && down) input->OnKeyDown(*alias);
  if (alias && !down) input->OnKeyUp(*alias);
  if (down)
    input->OnGamepadButtonDown(*mapped);
  else
    input->OnGamepadButtonUp(*mapped);
}

Vec2 DesktopPlatform::ScreenSize() const {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(window_, &width, &height);
  // At least 1 by 1, so that callers can divide by the size even when the drawable is empty.
  return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

// Drawable pixels per window unit: a window 800 wide with a drawable of 1600 gives 2.
Vec2 DesktopPlatform::PixelScale() const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  return ScreenSize() / Vec2(std::max(width, 1), std::max(height, 1));
}

// Window coordinates (points from the top-left) to drawable pixels from the bottom-left.
Vec2 DesktopPlatform::ToScreen(float windowX, float windowY) const {
  Vec2 scale = PixelScale();
  // With an 800 by 600 window at scale 2, the window point (100, 50) becomes (200, 1200 - 100) =
  // (200, 1100).
  return {windowX * scale.x, ScreenSize().y - windowY * scale.y};
}

Vec2 DesktopPlatform::ToWindow(Vec2 screen) const {
  Vec2 scale = PixelScale();
  // The inverse of ToScreen: (200, 1100) in the same window gives (100, 50).
  return {screen.x / scale.x, (ScreenSize().y - screen.y) / scale.y};
}

// --- scripted device events --------------------------------------------------------------------

bool DesktopPlatform::FromAPlayer(const SDL_Event& event) {
  if (Scripted(event)) return false;
  // Key and button releases do not count, so one press counts once.
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
    case SDL_FINGERDOWN:
    case SDL_CONTROLLERBUTTONDOWN:
      return true;
    case SDL_CONTROLLERAXISMOTION:
      // A resting stick drifts around its centre; only a push counts.
      return std::abs(event.caxis.value) > kPadAxisPush;
    default:
      return false;
  }
}

bool DesktopPlatform::Scripted(const SDL_Event& event) {
  // Each event type carries the marker in its own field; keyboard events have no which, so they
  // use the window id. Types not listed, such as the wheel and pad axes, are never scripted.
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return event.key.windowID == kScriptedDevice;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return event.button.which == kScriptedDevice;
    case SDL_MOUSEMOTION:
      return event.motion.which == kScriptedDevice;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return event.tfinger.touchId == kScriptedDevice;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      return event.cbutton.which == static_cast<SDL_JoystickID>(kScriptedDevice);
    default:
      return false;
  }
}

void DesktopPlatform::PushKey(Key key, bool down) {
  // Zeroed, so repeat is 0 and a scripted key counts as a fresh press.
  SDL_Event event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.windowID = kScriptedDevice;
  event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  // Looks the mapping up backwards and takes the first scancode that gives this key. If none does,
  // the scancode stays unknown.
  for (int code = 0; code < SDL_NUM_SCANCODES; ++code)
    if (KeyOfScancode(static_cast<SDL_Scancode>(code)) == key) {
      event.key.keysym.scancode = static_cast<SDL_Scancode>(code);
      break;
    }
  // Only queued: the key takes effect when a frame polls its events.
  SDL_PushEvent(&event);
}

void DesktopPlatform::PushMouseButton(MouseButton button, bool down) {
  SDL_Event event{};
  event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  event.button.which = kScriptedDevice;
  event.button.button = button == MouseButton::Left    ? SDL_BUTTON_LEFT
                        : button == MouseButton::Right ? SDL_BUTTON_RIGHT
                                                       : SDL_BUTTON_MIDDLE;
  event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.button.clicks = 1;
  // The button acts at the last scripted position, so a script moves the pointer first and clicks
  // after.
  event.button.x = static_cast<Sint32>(scriptedPointer_.x);
  event.button.y = static_cast<Sint32>(scriptedPointer_.y);
  SDL_PushEvent(&event);
}

void DesktopPlatform::PushMouseMotion(Vec2 to) {
  // Takes screen pixels but sends window units, as SDL does; HandleEvent converts them back.
  Vec2 target = ToWindow(to);
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.which = kScriptedDevice;
  event.motion.x = static_cast<Sint32>(target.x);
  event.motion.y = static_cast<Sint32>(target.y);
  event.motion.xrel = static_cast<Sint32>(target.x - scriptedPointer_.x);
  event.motion.yrel = static_cast<Sint32>(target.y - scriptedPointer_.y);
  // Keeps the whole-number position that was sent, not the exact target, so the next motion starts
  // from where this event put the pointer: a target of 10.7 is kept as 10.
  scriptedPointer_ = {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)};
  SDL_PushEvent(&event);
}

void DesktopPlatform::PushMouseMotionBy(Vec2 by) {
  // The offset is in screen pixels with y up, so it is added on the screen side before the
  // conversion back.
  PushMouseMotion(ToScreen(scriptedPointer_.x, scriptedPointer_.y) + by);
}

void DesktopPlatform::PushFinger(int id, TouchPhase phase, Vec2 at) {
  Vec2 size = ScreenSize();
  SDL_Event event{};
  // Any phase other than began or ended is sent as a motion.
  event.type = phase == TouchPhase::Began   ? SDL_FINGERDOWN
               : phase == TouchPhase::Ended ? SDL_FINGERUP
                                            : SDL_FINGERMOTION;
  event.tfinger.touchId = kScriptedDevice;
  event.tfinger.fingerId = id;
  event.tfinger.x = at.x / size.x;
  // Undoes OnFinger's flip: y 400 on a screen 500 high is sent as 0.2.
  event.tfinger.y = 1.0f - at.y / size.y;
  event.tfinger.pressure = 1.0f;
  SDL_PushEvent(&event);
}

void DesktopPlatform::PushPadButton(GamepadButton button, bool down) {
  SDL_Event event{};
  event.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  event.cbutton.which = static_cast<SDL_JoystickID>(kScriptedDevice);
  event.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
  // As in PushKey, the first SDL button that maps to this one is used.
  for (int code = 0; code < SDL_CONTROLLER_BUTTON_MAX; ++code)
    if (PadButtonOfSdl(static_cast<SDL_GameControllerButton>(code)) == button) {
      event.cbutton.button = static_cast<Uint8>(code);
      break;
    }
  SDL_PushEvent(&event);
}

// Renderer and UI must agree on the size, so both are told together, at start-up and after every
// size change.
void DesktopPlatform::ApplyScreenSize() {
  Vec2 size = ScreenSize();
  render_->SetScreenSize(size);
  if (auto* ui = engine_.FindSystem<UiSystem>()) ui->SetScreenSize(size);
}

void DesktopPlatform::ApplyCursor() {
  InputState* input = Input();
  if (!input) return;
  bool locked = input->CursorLock() == CursorLockMode::Locked;
  // The mode is switched only when it differs from the current one, not on every frame.
  if (static_cast<bool>(SDL_GetRelativeMouseMode()) != locked)
    SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
  SDL_SetWindowGrab(window_,
                    input->CursorLock() == CursorLockMode::Confined ? SDL_TRUE : SDL_FALSE);
  // A locked cursor is hidden even if the game asks for it to be visible.
  SDL_ShowCursor(input->CursorVisible() && !locked ? SDL_ENABLE : SDL_DISABLE);
}

void DesktopPlatform::SetFullScreen(bool fullScreen) {
  // Desktop full screen covers the display without changing its video mode.
  SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  // Applied at once, without waiting for SDL's size event to be polled.
  ApplyScreenSize();
}

bool DesktopPlatform::IsFullScreen() const {
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

// Saving and restoring both use this path, so they agree on the folder: the configured one, or the
// user's config folder if none is set.
std::filesystem::path DesktopPlatform::WindowFile() const {
  std::filesystem::path folder =
      options_.configFolder.empty()
          ? DataFolder::UserConfig(options_.organization, options_.application).Root()
          : options_.configFolder;
  return folder / "window.json";
}

void DesktopPlatform::SaveWindowState() const {
  bool fullScreen = IsFullScreen();
  int width = 0, height = 0;
  // Window units, not drawable pixels, to match SDL_SetWindowSize when the size is restored.
  SDL_GetWindowSize(window_, &width, &height);
  nlohmann::json state = {{"width", width}, {"height", height}, {"fullScreen", fullScreen}};
  DataFolder folder(WindowFile().parent_path());
  // A full-screen window's own size is the display's; keep the last windowed size then.
  if (fullScreen) {
    auto previous = folder.ReadAll("window.json");
    if (previous) {
      // The false turns exceptions off: text that cannot be parsed gives a value that is not an
      // object, and the current size is then kept.
      auto old = nlohmann::json::parse(previous.Value(), nullptr, false);
      if (old.is_object() && old.contains("width") && old.contains("height")) {
        state["width"] = old["width"];
        state["height"] = old["height"];
      }
    }
  }
  if (auto written = folder.WriteAtomically("window.json", state.dump()); !written)
    log::Warning("window: cannot remember the window size: " + written.ErrorMessage());
}

void DesktopPlatform::RestoreWindowState() {
  DataFolder folder(WindowFile().parent_path());
  auto bytes = folder.ReadAll("window.json");
  // No file is normal on a first run, so nothing is logged.
  if (!bytes) return;
  auto state = nlohmann::json::parse(bytes.Value(), nullptr, false);
  // A missing or zero width or height counts as damage, and the window keeps its default size.
  if (!state.is_object() || !state.value("width", 0) || !state.value("height", 0)) {
    log::Warning("window: ignoring the damaged " + WindowFile().string());
    return;
  }
  // Limits what the file may ask for: a width of 100 becomes 320.
  int width = std::clamp(state.value("width", 1280), 320, 16384);
  int height = std::clamp(state.value("height", 720), 200, 16384);
  SDL_SetWindowSize(window_, width, height);
  // Set after the size, so leaving full screen returns to the remembered window.
  if (state.value("fullScreen", false))
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool DesktopPlatform::OpenUrl(std::string_view url) {
  // SDL needs a zero-terminated string, which a string_view does not promise.
  std::string address(url);
  if (SDL_OpenURL(address.c_str()) != 0) {
    log::Error("cannot open " + address + ": " + SDL_GetError());
    return false;
  }
  return true;
}

std::filesystem::path DesktopPlatform::DefaultScreenshotPath() const {
  std::filesystem::path folder =
      options_.screenshotFolder.empty()
          ? DataFolder::UserData(options_.organization, options_.application).Root() / "screenshots"
          : options_.screenshotFolder;
  return folder / ("screenshot-" + Timestamp() + ".png");
}

bool DesktopPlatform::SaveScreenshot(const std::filesystem::path& file) {
  auto* graphics = render_->Graphics();
  if (!graphics) return false;
  // Called between frames, after the swap, when the back buffer no longer holds the picture unless
  // frames are kept readable.
  if (!graphics->ReadableFrames()) {
    log::Error("screenshot " + file.string() +
               ": frames are drawn straight into the window, and the last one is gone (F12 "
               "saves the next one)");
    return false;
  }
  return graphics->SaveScreenshot(file);
}

void DesktopPlatform::BeginLoading() {
  // Starts the delay again, so each load gets its own 100 ms before anything is drawn.
  loadingSince_ = std::chrono::steady_clock::now();
  loadingShown_ = false;
}

void DesktopPlatform::ShowLoadingProgress(float progress) {
  // Lets a caller report progress without calling BeginLoading first.
  if (!loadingSince_) BeginLoading();
  // A call 40 ms into the load draws nothing and one at 120 ms does. Once the screen has been
  // shown, every later call draws.
  if (!loadingShown_ && std::chrono::steady_clock::now() - *loadingSince_ < kLoadingDelay) return;
  loadingShown_ = true;
  // Pumping only gathers events; they stay queued until the next frame polls them.
  SDL_PumpEvents();  // keeps the window answering the desktop while the work goes on
  render_->DrawLoadingScreen(progress);
  SDL_GL_SwapWindow(window_);
}

void DesktopPlatform::EndLoading() {
  // An empty start time makes the next progress report begin a new load.
  loadingSince_.reset();
  loadingShown_ = false;
  // The frame after a long load must not count the load as game time.
  frameStart_ = std::chrono::steady_clock::now();
}

}  // namespace engine
