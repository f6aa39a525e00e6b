/*
 * Carries a parsed script out against the engine, doing as many commands between two frames as it
 * can. BeforeFrame is the driver: it first spends frames owed to a wait, then steps the goal under
 * way, then passes the next command to Execute, until one of these wants a frame or the script
 * runs out. Execute sends each command to its handler by kind. Input commands only queue events,
 * which DeliverInput hands over once the loop is done, just before the frame runs. Handlers report
 * trouble through Fail, which ties the message to the command's own file and line.
 */
#include "app/PlayScriptRunner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Log.h"

#if GAME_HAS_INPUT
#include "engine/input/InputSystem.h"
#endif
#if GAME_HAS_UI
#include "engine/ui/UiSystem.h"
#endif
#if GAME_HAS_RENDER
#include "engine/render/RenderSystem.h"
#endif

namespace app {
namespace {

// Numbers compare with a relative tolerance (scene floats go through float precision); other
// values must be equal.
bool SameValue(const nlohmann::json& actual, const nlohmann::json& expected) {
  // An integer and a float count as the same kind here, so 1 matches 1.0. The tolerance never
  // shrinks below 0.0001, which keeps values near zero comparable. With an expected 2000 it grows
  // to 2000 * 0.0001 = 0.2, so 2000.1 passes and 2001 does not.
  if (actual.is_number() && expected.is_number()) {
    double a = actual.get<double>(), b = expected.get<double>();
    return std::abs(a - b) <= 1e-4 * std::max({1.0, std::abs(a), std::abs(b)});
  }
  if (actual.is_array() && expected.is_array()) {
    if (actual.size() != expected.size()) return false;
    // Going element by element gives positions and other vectors the number tolerance too, at any
    // depth of nesting.
    for (size_t i = 0; i < actual.size(); ++i)
      if (!SameValue(actual[i], expected[i])) return false;
    return true;
  }
  // Strings, booleans, null and objects end up here, as do values of different kinds. Numbers
  // inside an object are therefore compared without the tolerance.
  return actual == expected;
}

std::string Describe(bool flag) {
  return flag ? "true" : "false";
}

// Goal code alone calls this, so in a build without goals it would otherwise raise an
// unused-function warning. 90 frames read "1.50 s".
[[maybe_unused]] std::string Seconds(int frames) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f s", frames * PlayScript::kFrameSeconds);
  return text;
}

}  // namespace

PlayScriptRunner::PlayScriptRunner(engine::Engine& engine, PlayScript script,
                                   PlayRunOptions options)
    : engine_(engine), script_(std::move(script)), options_(std::move(options)) {}

// All three sources of work must be spent. After a closing "frames 10", next_ is already at the
// end of the list while framesLeft_ still counts down, so next_ alone would report the end too
// early.
bool PlayScriptRunner::Finished() const {
  bool goalUnderWay = false;
#if GAME_HAS_GOALS
  goalUnderWay = goals_.Active();
#endif
  return framesLeft_ == 0 && !goalUnderWay && next_ >= script_.Commands().size();
}

bool PlayScriptRunner::BeforeFrame() {
#if GAME_HAS_GOALS
  // Frames behind an advert move nothing on: they count toward no wait and no goal.
  if (dismissAdverts_ && goals_.CloseAdvert()) {
    // The early return skips the loop, so framesLeft_ and the goal stay as they are. Events
    // already queued still go out, and their own delays keep counting down during these frames.
    DeliverInput();
    return true;
  }
#endif
  // Traced for "frames 2": Execute sets framesLeft_ to 2 and the loop comes round at once, taking
  // it to 1 and granting a frame. The next call takes it to 0 and grants the second. The call
  // after that finds 0 and moves on to the next command.
  for (;;) {
    if (framesLeft_ > 0) {
      --framesLeft_;
      break;
    }
    // A goal blocks the commands after it while it wants frames. When it is reached, StepGoal
    // returns false and the next command runs in this same call, without a frame in between.
    if (StepGoal()) break;
    // Ending here skips DeliverInput. Input commands ask for no frame themselves, so a script
    // needs a wait, frames or goal command after its last input for those events to arrive.
    if (next_ >= script_.Commands().size()) return false;
    // next_ moves on before the command runs, so a command that throws is already behind it.
    Execute(script_.Commands()[next_++]);
  }
  // This comes after the loop so that events queued by the commands just run reach the frame about
  // to start. For "key down" followed by "frames 1", the key is down in that one frame.
  DeliverInput();
  return true;
}

void PlayScriptRunner::StartGoal(const PlayCommand& command) {
#if GAME_HAS_GOALS
  if (!engine_.FindSystem<engine::InputSystem>())
    Fail(command, "no input system is installed in this engine");
  // This points into script_'s command list, which does not change after construction, so it stays
  // valid while the goal runs. StepGoal needs it to name the line that failed or was reached.
  goal_ = &command;
  goals_.Start(command);
#else
  Fail(command, "goal commands need the input, physics, HUD and render modules");
#endif
}

// True means the goal wants this frame. False covers both no goal and a goal just reached, since
// either way BeforeFrame may go on to the next command.
bool PlayScriptRunner::StepGoal() {
#if GAME_HAS_GOALS
  if (!goals_.Active()) return false;
  try {
    if (goals_.Step()) return true;
  } catch (const GoalError& failure) {
    // Fail does not return, so the "goal reached" line below is logged for success alone. The
    // failure is reported against the line that started the goal, however many frames ago that
    // was.
    Fail(*goal_, failure.what());
  }
  engine::log::Info("goal reached in " + std::to_string(goals_.FramesTaken()) + " frames (" +
                    Seconds(goals_.FramesTaken()) + "): " + goal_->text);
#endif
  return false;
}

// The order matters: the input system prepares the frame first, then the due events are applied on
// top, and the HUD hears of the pointer changes last. Without an input system nothing is taken
// from the queue.
void PlayScriptRunner::DeliverInput() {
#if GAME_HAS_INPUT
  auto* system = engine_.FindSystem<engine::InputSystem>();
  if (!system) return;
  if (options_.prepareInputFrames)
    system->PrepareFrame(static_cast<float>(PlayScript::kFrameSeconds));
  // On this route the events go to the window's queue, and neither the input state nor the HUD is
  // fed from here. Doing both would deliver each event twice.
  if (throughDevice_) {
    for (const ScriptedInput::Event& event : input_.TakeDue()) options_.deviceInput(event);
    return;
  }
  std::vector<ScriptedInput::PointerChange> pointers = input_.ApplyDue(system->State());
#if GAME_HAS_UI
  if (auto* ui = engine_.FindSystem<engine::UiSystem>()) {
    using Phase = ScriptedInput::PointerChange::Phase;
    // The changes are passed on in the order they happened, so a move queued before a press
    // reaches the HUD first and the press lands at the new place.
    for (const auto& change : pointers) {
      engine::PointerEvent event;
      // The two sides have their own ids for the mouse pointer, so it is translated. Touch ids
      // pass through unchanged.
      event.pointerId = change.pointerId == ScriptedInput::kMousePointer
                            ? engine::PointerEvent::kMousePointerId
                            : change.pointerId;
      event.position = {change.position.x, change.position.y};
      event.phase = change.phase == Phase::Down ? engine::PointerPhase::Down
                    : change.phase == Phase::Up ? engine::PointerPhase::Up
                                                : engine::PointerPhase::Move;
      ui->OnPointer(event);
    }
  }
#endif
#endif
}

// The file comes from the command and not from script_, so an error in a script pulled in by "play
// FILE" names that inner file.
void PlayScriptRunner::Fail(const PlayCommand& command, const std::string& message) const {
  throw PlayScriptError(command.file, command.line, message);
}

void PlayScriptRunner::Execute(const PlayCommand& command) {
  if (options_.echo)
    engine::log::Info("play " + command.file + ":" + std::to_string(command.line) + " (frame " +
                      std::to_string(engine_.FrameNumber()) + "): " + command.text);
  using Kind = PlayCommandKind;
  switch (command.kind) {
    case Kind::Wait:
    case Kind::Frames:
      // Only the count is stored; BeforeFrame spends it. A count of 0 asks for no frame, and the
      // next command follows at once.
      framesLeft_ = command.frames;
      break;
    case Kind::KeyDown:
    case Kind::KeyUp:
    case Kind::KeyTap:
    case Kind::MouseDown:
    case Kind::MouseUp:
    case Kind::MouseClick:
    case Kind::MouseMove:
    case Kind::MouseAt:
    case Kind::TouchBegin:
    case Kind::TouchMove:
    case Kind::TouchEnd:
      QueueInput(command);
      break;
    case Kind::Press:
      Press(command);
      break;
    case Kind::InputRoute:
#if GAME_HAS_INPUT
      // The device callback is checked here, when the route is chosen, because DeliverInput calls
      // it without looking.
      if (command.flag && !options_.deviceInput)
        Fail(command, "input device: no window in this run (replay with --window)");
      // The route is read at delivery, not when an event is queued. Events from earlier lines that
      // have not gone out yet, such as the release of a tap, follow the new route as well.
      throughDevice_ = command.flag;
#endif
      break;
    case Kind::Load:
      Load(command);
      break;
    case Kind::TimeScale:
      engine_.Time().SetTimeScale(command.numbers[0]);
      break;
    case Kind::Say:
      engine::log::Info(command.name);
      break;
    case Kind::SetPosition:
    case Kind::SetActive: {
      engine::SceneNode* node = engine_.FindNode(command.path, true);
      if (!node) Fail(command, "no node '" + command.path + "' in the scene");
      if (command.kind == Kind::SetActive)
        node->SetActive(command.flag);
      else
        node->SetPosition({command.numbers[0], command.numbers[1], command.numbers[2]});
      break;
    }
    case Kind::Call:
      Call(command);
      break;
    case Kind::SetStatic:
      SetStatic(command);
      break;
    case Kind::Dump:
      RecordDump(command);
      break;
    case Kind::Screenshot:
      Screenshot(command);
      break;
    case Kind::Walk:
    case Kind::Run:
    case Kind::Use:
    case Kind::Talk:
    case Kind::LookAt:
    case Kind::AimAt:
    case Kind::Shoot:
    case Kind::Fight:
    case Kind::Fly:
    case Kind::Drive:
    case Kind::Follow:
    case Kind::React:
    case Kind::ClickAway:
    case Kind::Photograph:
    case Kind::Steer:
      // This only starts the goal. BeforeFrame's loop takes its first step in the same call,
      // before any later command.
      StartGoal(command);
      break;
    case Kind::DismissAdverts:
#if GAME_HAS_GOALS
      // Nothing clears this flag, so it holds for the rest of the run. BeforeFrame tests it at its
      // top, so it first counts on the next call.
      dismissAdverts_ = true;
#else
      Fail(command, "dismiss adverts needs the input module");
#endif
      break;
    // The expect commands come here. A new command kind without a case above would also land in
    // Check, whose own default ignores it silently.
    default:
      Check(command);
      break;
  }
}

void PlayScriptRunner::QueueInput(const PlayCommand& command) {
#if GAME_HAS_INPUT
  if (!engine_.FindSystem<engine::InputSystem>())
    Fail(command, "no input system is installed in this engine");
  using Kind = PlayCommandKind;
  using Event = ScriptedInput::Event;
  Event event;
  event.touchId = command.touchId;
  // Key and button lines carry no coordinates and leave the point at zero. For "mouse move" the
  // pair is a distance, for "mouse at" and touches a position; the event's kind decides how it is
  // read.
  if (command.numbers.size() >= 2) event.point = {command.numbers[0], command.numbers[1]};
  event.button = static_cast<engine::MouseButton>(command.button);
  if (auto key = engine::KeyFromName(command.name)) event.key = *key;
  // The one event is reused for both halves of a tap or click. Queue takes it by value, so
  // changing the kind for the second half leaves the first untouched.
  auto queue = [&](Event::Kind kind, int framesFromNow = 0) {
    event.kind = kind;
    input_.Queue(event, framesFromNow);
  };
  switch (command.kind) {
    case Kind::KeyDown:
      queue(Event::Kind::KeyDown);
      break;
    case Kind::KeyUp:
      queue(Event::Kind::KeyUp);
      break;
    case Kind::KeyTap:
      queue(Event::Kind::KeyDown);
      // The release is due one frame after the press, so the key is held for one whole frame. With
      // both in the same frame, code that polls the key's state would find it up again.
      queue(Event::Kind::KeyUp, 1);
      break;
    case Kind::MouseDown:
      queue(Event::Kind::MouseDown);
      break;
    case Kind::MouseUp:
      queue(Event::Kind::MouseUp);
      break;
    case Kind::MouseClick:
      queue(Event::Kind::MouseDown);
      queue(Event::Kind::MouseUp, 1);
      break;
    case Kind::MouseMove:
      queue(Event::Kind::MouseMoveBy);
      break;
    case Kind::MouseAt:
      queue(Event::Kind::MouseMoveTo);
      break;
    case Kind::TouchBegin:
      queue(Event::Kind::TouchBegan);
      break;
    case Kind::TouchMove:
      queue(Event::Kind::TouchMoved);
      break;
    case Kind::TouchEnd:
      queue(Event::Kind::TouchEnded);
      break;
    default:
      break;
  }
#else
  Fail(command, "input commands need the input module (engine/input), not in this build");
#endif
}

void PlayScriptRunner::Press(const PlayCommand& command) {
#if GAME_HAS_UI
  // The widget is pressed directly, without pointer events. It therefore happens at once, ahead of
  // input from earlier lines that still waits for DeliverInput.
  auto* ui = engine_.FindSystem<engine::UiSystem>();
  if (!ui) Fail(command, "no HUD system is installed in this engine");
  if (!ui->PressByPath(command.path))
    Fail(command, "cannot press '" + command.path +
                      "': no such node, no widget on it, or the widget is not interactable");
#else
  Fail(command, "press needs the HUD module (engine/ui), not in this build");
#endif
}

void PlayScriptRunner::Load(const PlayCommand& command) {
  // Looking in the build list first tells a misspelt name apart from a listed scene that fails to
  // load.
  if (engine_.Scenes().IndexOf(command.name) < 0)
    Fail(command, "scene '" + command.name + "' is not in the build list");
  if (!engine_.LoadSceneNow(command.name))
    Fail(command, "scene '" + command.name + "' could not be loaded (see the log)");
}

void PlayScriptRunner::SetStatic(const PlayCommand& command) {
  const engine::ClassInfo* info = engine::ClassRegistry::Global().Find(command.member.className);
  if (!info) Fail(command, "no registered class '" + command.member.className + "'");
  const engine::StaticInfo* variable = info->FindStatic(command.member.member);
  if (!variable)
    Fail(command,
         command.member.className + " has no registered static '" + command.member.member + "'");
  try {
    // Despite its name, read changes the static: it takes the JSON value in. A value it cannot
    // convert throws, and the handler adds the member and the value to the message.
    variable->read(command.value);
  } catch (const std::exception& failure) {
    Fail(command, "cannot set " + command.member.Text() + " to " + command.value.dump() + ": " +
                      failure.what());
  }
}

void PlayScriptRunner::Call(const PlayCommand& command) {
  engine::SceneNode* node = engine_.FindNode(command.path, true);
  if (!node) Fail(command, "no node '" + command.path + "' in the scene");
  bool handled = false;
  // The message is offered to every script on the node, not just the first that knows it.
  // Components that are not scripts are passed over.
  for (const auto& component : node->Components()) {
    if (!component->Class().isScript) continue;
    engine::InvokeResult result =
        engine::ClassRegistry::Invoke(*component, command.name, command.argument);
    // A wrong argument type ends the command at once, though scripts earlier on the node may
    // already have been called.
    if (result == engine::InvokeResult::BadArgument)
      Fail(command, component->Class().name + "." + command.name +
                        " does not take an argument of that type");
    // One script that takes the call is enough; others without the method do not undo that.
    handled = handled || result == engine::InvokeResult::Called;
  }
  if (!handled)
    Fail(command, "no script on '" + command.path + "' has a method '" + command.name + "'");
}

void PlayScriptRunner::Check(const PlayCommand& command) {
  using Kind = PlayCommandKind;
  try {
    switch (command.kind) {
      case Kind::ExpectActive: {
        bool active = StateDump::RequireNode(engine_, command.path).ActiveInHierarchy();
        if (active != command.flag)
          Fail(command, "expected '" + command.path + "' active " + Describe(command.flag) +
                            ", it is " + Describe(active));
        break;
      }
      case Kind::ExpectExists: {
        // A missing node is a valid answer here, so this avoids RequireNode, which would throw.
        bool exists = engine_.FindNode(command.path, true) != nullptr;
        if (exists != command.flag)
          Fail(command,
               "expected '" + command.path + (command.flag ? "' to exist" : "' to be gone"));
        break;
      }
      case Kind::ExpectScene:
        if (engine_.Scenes().ActiveName() != command.name)
          Fail(command, "expected scene '" + command.name + "', the active scene is '" +
                            engine_.Scenes().ActiveName() + "'");
        break;
      case Kind::ExpectPosition: {
        // The position is read the way a dump records it, and the command's three numbers become a
        // JSON array, so SameValue compares them axis by axis with its tolerance.
        nlohmann::json actual =
            StateDump::NodeState(StateDump::RequireNode(engine_, command.path))["position"];
        nlohmann::json expected = command.numbers;
        if (!SameValue(actual, expected))
          Fail(command, "expected '" + command.path + "' at " + expected.dump() + ", it is at " +
                            actual.dump());
        break;
      }
      case Kind::ExpectStatic:
      case Kind::ExpectField: {
        nlohmann::json actual = command.kind == Kind::ExpectStatic
                                    ? StateDump::StaticValue(command.member)
                                    : StateDump::FieldValue(engine_, command.path, command.member);
        if (!SameValue(actual, command.value))
          Fail(command, "expected " + command.member.Text() + " = " + command.value.dump() +
                            ", it is " + actual.dump());
        break;
      }
      case Kind::ExpectLog:
        if (!log_.Contains(command.name))
          Fail(command, "expected a log line containing \"" + command.name + "\"");
        break;
      default:
        break;
    }
  } catch (const PlayScriptError&) {
    // PlayScriptError is also a std::exception. Without this clause the next one would catch it
    // and Fail would add the prefix again, as in "a.play:3: a.play:3: expected...".
    throw;
  } catch (const std::exception& failure) {
    Fail(command, failure.what());
  }
}

void PlayScriptRunner::RecordDump(const PlayCommand& command) {
  try {
    // Recording comes first, so a selector that names something missing throws before the file is
    // touched.
    dump_.Record(engine_, command.name, command.selectors);
    if (!options_.dumpFile.empty()) dump_.Write(options_.dumpFile);
  } catch (const std::exception& failure) {
    Fail(command, std::string("dump '") + command.name + "': " + failure.what());
  }
}

void PlayScriptRunner::Screenshot(const PlayCommand& command) {
#if GAME_HAS_RENDER
  auto* render = engine_.FindSystem<engine::RenderSystem>();
  // A render system can be installed without graphics, so both are checked before saving.
  if (!render || !render->Graphics())
    Fail(command, "screenshot " + command.path +
                      ": no window or graphics context in this run (replay with --window)");
  if (!render->SaveScreenshot(command.path))
    Fail(command, "screenshot " + command.path + ": could not be written (see the log)");
#else
  Fail(command, "screenshot needs the render module (engine/render), not in this build");
#endif
}

}  // namespace app
