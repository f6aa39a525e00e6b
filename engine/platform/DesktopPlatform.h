// DesktopPlatform runs the engine in a resizable SDL2 window with an OpenGL 3.3 core context.
// Frames are paced to the target rate (60 by default) with vsync on, sleeping out the rest of a
// frame when the display refreshes faster. Each frame reports the time that really passed (at
// most a tenth of a second), or, with a fixed frame time set, exactly that time whatever the
// clock says, so a replay in a window runs the same way as a headless one. F11 toggles full screen;
// F12 saves the next frame as a screenshot into the screenshots folder of the data folder. The
// window's size and full-screen state are kept in window.json in the user's config folder (see
// DataFolder) and restored next time. Closing the window requests quit.
//
// Devices feed the input state: keyboard, mouse buttons, motion and wheel (relative motion while
// the input state asks for a locked cursor), touches and a game pad (sticks, triggers, buttons).
// The pad's west button (X) also presses the interact key, its start button the pause key and
// its D-pad up and down the arrow keys; the device in use stays the pad. A device whose only
// input is a touch screen (a phone or tablet, native or in a browser) starts with the touch
// screen as the device in use, so the first prompts name the HUD's buttons. Losing focus releases
// everything held. Mouse (left button) and touches also go to the HUD's pointer routing; the mouse
// stands in for a finger.
//
// In the browser build the window is the page's canvas with a WebGL 2 (OpenGL ES 3.0) context:
// the page decides its size (no window.json), the first RunOneFrame hands the frame loop to the
// browser's animation frames and does not return (see BrowserFrameLoop.h), and frames are not
// paced here. Each change of the active scene is logged ("scene 'Nivel1' is playing"): the
// browser's console is where a page's log is read.
#pragma once

#include <SDL2/SDL.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>

#include "engine/input/Key.h"
#include "engine/input/PointerAndPad.h"
#include "engine/input/Touch.h"
#include "engine/platform/Platform.h"

namespace engine {

class InputState;
class PointerEventSink;
class RenderSystem;

struct DesktopOptions {
  std::string title = "Game";
  // The user's config and data folders are DataFolder::UserConfig / UserData of these names.
  std::string organization = "studio";
  std::string application = "game";
  std::filesystem::path configFolder;        // overrides the config folder when set
  std::filesystem::path screenshotFolder;    // empty: <data folder>/screenshots
  std::filesystem::path programCacheFolder;  // compiled shader programs kept; empty: none
  Vec2 defaultSize{1280.0f, 720.0f};
  double targetFrameRate = 60.0;
  double fixedFrameSeconds = 0.0;  // > 0: every frame is this long (pacing still applies)
  // false: keyboard, mouse, touch and pad events are read and dropped, so only the caller feeds
  // input (a replay); closing and resizing the window still work.
  bool deviceInput = true;
  bool vsync = true;
  bool hidden = false;  // an off-screen window, for tests and benchmarks
  bool rememberSize = true;
  // true: frames are drawn off-screen and copied to the window, so SaveScreenshot can read the
  // last one at any time (replays, tests); false draws straight into the window, faster on a
  // software renderer, and only F12 takes screenshots.
  bool readableFrames = true;
  Key padWestKey = Key::E;   // the interact key
  Key padStartKey = Key::P;  // the pause key
  // The pad's D-pad up and down also press these (a panel's choice moves with them).
  Key padUpKey = Key::UpArrow;
  Key padDownKey = Key::DownArrow;
};

class DesktopPlatform final : public Platform {
 public:
  // Opens the window and attaches graphics to the engine's render system. Throws
  // std::runtime_error when no window or OpenGL 3.3 context can be made.
  DesktopPlatform(Engine& engine, DesktopOptions options = {});
  ~DesktopPlatform() override;

  bool RunOneFrame() override;
  Vec2 ScreenSize() const override;
  bool OpenUrl(std::string_view url) override;
  bool SaveScreenshot(const std::filesystem::path& file) override;
  void BeginLoading() override;
  void ShowLoadingProgress(float progress) override;
  void EndLoading() override;

  // The devices' input switched on or off while the window runs, and the frame length changed
  // (0: real time), so a window can hand itself to a replay and back (the title's idle demo).
  void SetDeviceInput(bool on) { options_.deviceInput = on; }
  bool DeviceInput() const { return options_.deviceInput; }
  void SetFixedFrameSeconds(double seconds) { options_.fixedFrameSeconds = seconds; }
  double FixedFrameSeconds() const { return options_.fixedFrameSeconds; }
  // Key and button presses, pointer motion, touches and pad moves that came from the devices
  // since the window opened, whether read or dropped: how long a player has left the game be.
  uint64_t DeviceEventCount() const { return deviceEvents_; }
  // Runs at the start of every frame, before the frame's events are read, also when the browser
  // drives the frames: a caller that plays input by itself queues it there.
  void SetFrameStart(std::function<void()> hook) { frameStartHook_ = std::move(hook); }

  void SetFullScreen(bool fullScreen);
  bool IsFullScreen() const;
  SDL_Window* Window() const { return window_; }
  // Handles one SDL event as a frame would (tests feed synthetic events through this).
  void HandleEvent(const SDL_Event& event);

  // Device events made up by a test or a replay. Each goes into SDL's own queue (SDL_PushEvent),
  // marked as scripted, and the next frame reads it as it reads a device's, so the cursor's real
  // state applies: while the cursor is locked a click lands where the pointer was when it
  // locked and motion only turns. Scripted events are read even without deviceInput. Positions
  // are pixels from the bottom-left, as the input state gives them.
  static constexpr Uint32 kScriptedDevice = 0x5C21;
  void PushKey(Key key, bool down);
  // At the scripted pointer, which PushMouseMotion moves.
  void PushMouseButton(MouseButton button, bool down);
  void PushMouseMotion(Vec2 to);
  void PushMouseMotionBy(Vec2 by);
  void PushFinger(int id, TouchPhase phase, Vec2 at);
  void PushPadButton(GamepadButton button, bool down);
  std::filesystem::path WindowFile() const;

 private:
  bool RunFrameNow();
  void ReportSceneChange();
  void ApplyScreenSize();
  void ApplyCursor();
  void SaveWindowState() const;
  void RestoreWindowState();
  Vec2 PixelScale() const;  // drawable pixels per window point
  Vec2 ToScreen(float windowX, float windowY) const;
  Vec2 ToWindow(Vec2 screen) const;
  static bool Scripted(const SDL_Event& event);
  static bool FromAPlayer(const SDL_Event& event);
  void OnKey(const SDL_KeyboardEvent& key);
  void OnMouseButton(const SDL_MouseButtonEvent& button);
  void OnFinger(const SDL_TouchFingerEvent& finger);
  void OnPadAxis(const SDL_ControllerAxisEvent& axis);
  void OnPadButton(const SDL_ControllerButtonEvent& button);
  void Pace();
  double FrameSeconds(std::chrono::steady_clock::time_point since) const;
  InputState* Input() const;
  PointerEventSink* Pointers() const;
  std::filesystem::path DefaultScreenshotPath() const;

  Engine& engine_;
  DesktopOptions options_;
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  SDL_GameController* pad_ = nullptr;
  RenderSystem* render_ = nullptr;
  std::chrono::steady_clock::time_point frameStart_;
  std::optional<std::chrono::steady_clock::time_point> loadingSince_;
  bool loadingShown_ = false;
  bool screenshotRequested_ = false;  // by F12, for the end of the next frame
  Vec2 scriptedPointer_{0.0f};        // window points, where scripted mouse events happen
  std::string reportedScene_;
  uint64_t deviceEvents_ = 0;
  std::function<void()> frameStartHook_;
};

}  // namespace engine
