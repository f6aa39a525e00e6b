// PlayScript is a parsed play script: a plain-text timeline that drives the game headless, one
// command per line, '#' starting a comment. docs/play-scripts.md is the full manual; in short:
//
//   wait SECONDS | frames N                        let frames run (1/60 s each)
//   key down|up|tap KEY                            keyboard, KEY as engine/input names it
//   mouse down|up|click BUTTON | mouse move DX DY | mouse at X Y
//   touch begin|move|end ID X Y
//   press /HUD/Path/To/Button                      a HUD control by node path
//   load SCENE | timescale X
//   set PATH position X Y Z | set PATH active true|false
//   call PATH METHOD [ARG]                         node message with a bool/int/float/string
//   static Class.field VALUE                       VALUE is JSON (bare words read as strings)
//   expect active PATH BOOL | expect exists PATH BOOL | expect scene NAME
//   expect position PATH X Y Z | expect static Class.field VALUE
//   expect field PATH Class.field VALUE | expect log "text"
//   dump MARK [node PATH...] [field PATH Class.field...] [static Class.field...]
//   screenshot FILE                                PNG of the last frame drawn (needs a window)
//   input device|direct                            later input through the window's own event
//                                                  queue (needs a window), or straight in
//   walk|run to PATH [until PROMPT | until scene NAME]   goals, reached by input alone
//   use | talk PATH... | look at PATH | aim at PATH | shoot PATH | fly to PATH [until PROMPT]
//   follow LINE on PANEL until PROMPT | click PATH... [until PROMPT] | photograph PATH
//   react RUNNER until PROMPT when PATH within METRES press CONTROL [when ...]
//   steer MOVER over PATH and press CONTROL until PROMPT
//   dismiss adverts                                from now on, close each advert as it shows
//   play FILE                                      the lines of another script, in its place
//
// Parsing checks every line's shape and values and throws PlayScriptError naming file and line;
// what a line refers to (nodes, classes, modules) is checked when it runs.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "app/PlayScriptError.h"
#include "engine/core/MethodArg.h"

namespace app {

enum class PlayCommandKind {
  Wait,
  Frames,
  KeyDown,
  KeyUp,
  KeyTap,
  MouseDown,
  MouseUp,
  MouseClick,
  MouseMove,
  MouseAt,
  TouchBegin,
  TouchMove,
  TouchEnd,
  Press,
  Load,
  TimeScale,
  SetPosition,
  SetActive,
  Call,
  SetStatic,
  ExpectActive,
  ExpectExists,
  ExpectScene,
  ExpectPosition,
  ExpectStatic,
  ExpectField,
  ExpectLog,
  Dump,
  Say,
  Screenshot,
  InputRoute,
  // Goals (app/GoalPlayer.h): they run frames until reached.
  Walk,
  Run,
  Use,
  Talk,
  LookAt,
  AimAt,
  Shoot,
  Fight,
  Fly,
  Drive,
  // Mini-game acts (app/GoalAct.h).
  Follow,
  React,
  ClickAway,
  Photograph,
  Steer,
  DismissAdverts,
};

// "Class.field" of a dump, a static or a field check.
struct MemberName {
  std::string className;
  std::string member;
  std::string Text() const { return className + "." + member; }
};

// One thing a dump records: a node's state, a script field of a node, or a static.
struct DumpSelector {
  enum class Kind { Node, Field, Static } kind = Kind::Node;
  std::string path;
  MemberName member;
};

struct PlayCommand {
  PlayCommandKind kind = PlayCommandKind::Wait;
  std::string file;  // the script the line is in (a played script's own, not the player's)
  int line = 0;
  std::string text;  // the line as written, without its comment

  int frames = 0;              // wait, frames
  std::string name;            // key, scene, method, mark, log text, goal prompt, who a fight guards
  int button = 0;              // mouse: 0 left, 1 right, 2 middle
  int touchId = 0;             // touch
  std::vector<float> numbers;  // positions, motion, time scale
  std::string path;            // node path, screenshot file, goal node
  bool flag = false;     // active, exists; input: through the device; a walk's until names a scene
  MemberName member;     // static, field
  nlohmann::json value;  // static, expect static / field
  engine::MethodArg argument;  // call
  std::vector<DumpSelector> selectors;
  std::vector<std::string> paths;  // talk: bubbles and panels; drive: checkpoints; fight: groups
};

class PlayScript {
 public:
  // Throws PlayScriptError (file and line) for a malformed line, or when the file cannot be read.
  static PlayScript ParseFile(const std::filesystem::path& file);
  static PlayScript Parse(std::string_view text, std::string fileName);

  // How deep "play FILE" lines may nest.
  static constexpr int kMaxIncludeDepth = 8;

  const std::string& FileName() const { return fileName_; }
  const std::vector<PlayCommand>& Commands() const { return commands_; }

  // Headless frames are exactly this long, so "wait S" is S * 60 frames (rounded up).
  static constexpr double kFrameSeconds = 1.0 / 60.0;

 private:
  static PlayScript ParseFile(const std::filesystem::path& file, int depth);
  static PlayScript Parse(std::string_view text, std::string fileName, int depth);

  std::string fileName_;
  std::vector<PlayCommand> commands_;
};

}  // namespace app
