// PlayScriptRunner plays a PlayScript against a running Engine. The frame loop calls
// BeforeFrame() before each frame: it carries out the commands that are due (set, call, load,
// expect and dump act at once, between frames) until a wait or frames command asks for frames to
// run, a goal command (walk to, talk...) runs frames until it is reached, or the script ends.
// Then it delivers the input events due in that frame to the input
// state and the HUD, as a platform delivers device events.
//
//   PlayScriptRunner runner(engine, PlayScript::ParseFile("demo.play"), {.dumpFile = "out.json"});
//   while (runner.BeforeFrame()) engine.RunFrame(PlayScript::kFrameSeconds);
//
// A command that fails or a check that does not hold throws PlayScriptError with the script's
// file and line. Each dump line rewrites the dump file, so a failed run keeps the marks it made.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "app/PlayScript.h"
#include "app/StateDump.h"
#include "engine/core/Log.h"

#if GAME_HAS_INPUT
#include "app/ScriptedInput.h"
#endif
#if GAME_HAS_GOALS
#include "app/GoalPlayer.h"
#endif

namespace engine {
class Engine;
}

namespace app {

struct PlayRunOptions {
  std::filesystem::path dumpFile;  // empty: dump lines are recorded but not written
  bool echo = false;               // log each command as it runs
  // Whether the runner starts each frame's input (InputSystem::PrepareFrame) before feeding it;
  // false when a Platform runs the frames, as it prepares the next frame's input after each one.
  bool prepareInputFrames = true;
#if GAME_HAS_INPUT
  // Where "input device" sends the events due in a frame: the window's own event queue, so they
  // meet the cursor's real state. Empty when there is no window.
  std::function<void(const ScriptedInput::Event&)> deviceInput;
#endif
};

class PlayScriptRunner {
 public:
  PlayScriptRunner(engine::Engine& engine, PlayScript script, PlayRunOptions options = {});

  // Runs the commands due before the next frame; false once the script has ended (no frame is
  // wanted then). Throws PlayScriptError.
  bool BeforeFrame();
  bool Finished() const;
  const StateDump& Dump() const { return dump_; }
  const PlayScript& Script() const { return script_; }

 private:
  void Execute(const PlayCommand& command);
  void QueueInput(const PlayCommand& command);
  void StartGoal(const PlayCommand& command);
  // Runs the goal under way for one frame; false when there is none (any more).
  bool StepGoal();
  void DeliverInput();
  void Press(const PlayCommand& command);
  void Load(const PlayCommand& command);
  void SetStatic(const PlayCommand& command);
  void Call(const PlayCommand& command);
  void Check(const PlayCommand& command);
  void RecordDump(const PlayCommand& command);
  void Screenshot(const PlayCommand& command);
  [[noreturn]] void Fail(const PlayCommand& command, const std::string& message) const;

  engine::Engine& engine_;
  PlayScript script_;
  PlayRunOptions options_;
  StateDump dump_;
  engine::log::LogCapture log_;
#if GAME_HAS_INPUT
  ScriptedInput input_;
#endif
#if GAME_HAS_GOALS
  GoalPlayer goals_{engine_, input_};
  const PlayCommand* goal_ = nullptr;
  bool dismissAdverts_ = false;
#endif
  size_t next_ = 0;
  int framesLeft_ = 0;
  bool throughDevice_ = false;
};

}  // namespace app
