/*
 * Turns the text of a play script into a flat list of commands, or throws a PlayScriptError at the
 * first line that does not fit. Parse cuts the text into lines and a LineParser cuts each line
 * into tokens; ParseLine then picks a parser by the first word, and that parser fills in one
 * PlayCommand. Verbs that name a goal go through the table kGoalCommands, which holds their usage
 * and, for some, a parser of their own. A "play FILE" line is replaced by the commands of that
 * file, read by the same functions one level deeper.
 */
#include "app/PlayScript.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>

#if GAME_HAS_INPUT
#include "engine/input/Key.h"
#endif

namespace app {
namespace {

// The quotes are gone from the text by the time a token is built, so the flag is what still tells
// the string "5" from the number 5, or a node called "until" from the keyword.
struct Token {
  std::string text;
  bool quoted = false;
};

// Reads one line's words; a double-quoted word may hold spaces, '#' and \" or \\ escapes.
class LineParser {
 public:
  LineParser(const std::string& file, int line) : file_(file), line_(line) {}

  // Being noreturn lets the value-returning parsers end in a Fail, and lets code after a failed
  // check rely on what was checked.
  [[noreturn]] void Fail(const std::string& message) const {
    throw PlayScriptError(file_, line_, message);
  }

  // Unquoted words end at a blank or at '#', so `wait 2#pause` gives `wait` and `2`. A quote in
  // the middle of a word is an ordinary character, which is how `{"a":` stays one word.
  std::vector<Token> Tokenize(std::string_view text) const {
    std::vector<Token> tokens;
    size_t i = 0;
    while (i < text.size()) {
      char c = text[i];
      // The carriage return counts as a blank because ParseFile reads in binary mode, which leaves
      // it at the end of lines written with CR LF.
      if (c == ' ' || c == '\t' || c == '\r') {
        ++i;
      } else if (c == '#') {
        break;
      } else if (c == '"') {
        // ReadQuoted moves i past the closing quote itself; the other branches advance it here.
        // Each must move it on, or the loop would not end.
        tokens.push_back({ReadQuoted(text, i), true});
      } else {
        size_t end = text.find_first_of(" \t\r#", i);
        if (end == std::string_view::npos) end = text.size();
        tokens.push_back({std::string(text.substr(i, end - i)), false});
        i = end;
      }
    }
    return tokens;
  }

  float Number(const Token& token, const char* what) const {
    float value = 0.0f;
    const char* begin = token.text.data();
    const char* end = begin + token.text.size();
    auto [rest, error] = std::from_chars(begin, end, value);
    // The whole word has to be used up, so `3m` is refused, and a number too large for a float
    // comes back as an error. The finite check is needed because from_chars also reads `inf` and
    // `nan`.
    if (token.quoted || error != std::errc() || rest != end || !std::isfinite(value))
      Fail(std::string(what) + " must be a number, got '" + token.text + "'");
    return value;
  }

  int Whole(const Token& token, const char* what) const {
    int value = 0;
    const char* begin = token.text.data();
    const char* end = begin + token.text.size();
    auto [rest, error] = std::from_chars(begin, end, value);
    // `2.5` stops at the dot with text left over, so it is refused rather than cut to 2.
    if (token.quoted || error != std::errc() || rest != end)
      Fail(std::string(what) + " must be a whole number, got '" + token.text + "'");
    return value;
  }

  bool Bool(const Token& token) const {
    if (!token.quoted && token.text == "true") return true;
    if (!token.quoted && token.text == "false") return false;
    Fail("expected true or false, got '" + token.text + "'");
  }

  MemberName Member(const Token& token) const {
    size_t dot = token.text.find('.');
    // Exactly one dot with text on both sides: `Door.open` passes, while `.open`, `Door.` and
    // `A.b.c` fail.
    if (dot == std::string::npos || dot == 0 || dot + 1 == token.text.size() ||
        token.text.find('.', dot + 1) != std::string::npos)
      Fail("expected Class.field, got '" + token.text + "'");
    return {token.text.substr(0, dot), token.text.substr(dot + 1)};
  }

  // A value to compare with or store: one quoted word is a string; otherwise the words joined
  // are read as JSON, and when that fails as a bare string (so `Nivel2` needs no quotes).
  nlohmann::json Value(const std::vector<Token>& tokens, size_t from) const {
    if (from >= tokens.size()) Fail("missing value");
    // Tested before the JSON step so that a quoted "5" or "true" stays a string.
    if (tokens.size() == from + 1 && tokens[from].quoted) return tokens[from].text;
    std::string joined;
    for (size_t i = from; i < tokens.size(); ++i) {
      if (tokens[i].quoted) Fail("a quoted word can only be the whole value");
      // The words are joined by one space each, whatever stood between them: `[1,  2]` arrives as
      // `[1,` and `2]` and is parsed as `[1, 2]`.
      joined += (i > from ? " " : "") + tokens[i].text;
    }
    // With exceptions turned off, text that is not JSON gives a discarded value, which is the sign
    // to keep it as a bare string.
    nlohmann::json value = nlohmann::json::parse(joined, nullptr, false);
    if (value.is_discarded()) return joined;
    return value;
  }

  // A node message argument: true/false, a whole number, a number, or a string.
  engine::MethodArg Argument(const Token& token) const {
    if (token.quoted) return token.text;
    if (token.text == "true") return true;
    if (token.text == "false") return false;
    int whole = 0;
    const char* begin = token.text.data();
    const char* end = begin + token.text.size();
    // Whole numbers come before floats because a float would accept them too: `3` must become an
    // int and `3.5` a float. Digits that overflow an int fail here and are tried as a float next.
    if (auto [rest, error] = std::from_chars(begin, end, whole);
        error == std::errc() && rest == end)
      return whole;
    float number = 0.0f;
    if (auto [rest, error] = std::from_chars(begin, end, number);
        error == std::errc() && rest == end)
      return number;
    return token.text;
  }

 private:
  // Expects i on the opening quote and leaves it just past the closing one, where Tokenize goes
  // on. Text that ends before a closing quote fails.
  std::string ReadQuoted(std::string_view text, size_t& i) const {
    std::string word;
    for (++i; i < text.size(); ++i) {
      char c = text[i];
      if (c == '"') {
        ++i;
        return word;
      }
      // The character after a backslash is taken as it is, whichever it is, so `\"` does not close
      // the word and `\n` gives a plain n.
      if (c == '\\' && i + 1 < text.size()) c = text[++i];
      word += c;
    }
    Fail("unterminated quoted text");
  }

  // A reference, not a copy: the file name must outlive the parser. Parse meets this by making a
  // parser per line from the name its script holds.
  const std::string& file_;
  int line_;
};

int ButtonIndex(const LineParser& parser, const Token& token) {
  if (token.text == "Left") return 0;
  if (token.text == "Right") return 1;
  if (token.text == "Middle") return 2;
  parser.Fail("mouse button must be Left, Right or Middle, got '" + token.text + "'");
}

int FramesFor(const LineParser& parser, const Token& token) {
  float seconds = parser.Number(token, "wait time");
  if (seconds < 0.0f) parser.Fail("wait time cannot be negative");
  // Rounds up, so a wait that needs 30.2 frames takes 31. The small subtraction keeps a division
  // that lands a hair above a whole number from costing an extra frame; zero seconds still gives
  // zero frames.
  return static_cast<int>(std::ceil(seconds / PlayScript::kFrameSeconds - 1e-6));
}

// The count includes the verb, so `wait SECONDS` is 2. Callers use it before indexing the tokens,
// since nothing after it checks the range.
void ExpectCount(const LineParser& parser, const std::vector<Token>& tokens, size_t count,
                 const char* usage) {
  if (tokens.size() != count) parser.Fail(std::string("usage: ") + usage);
}

// Appends every word from the given one to the end of the line, so the caller must have fixed the
// word count first; that count decides how many numbers the command holds.
void ReadNumbers(const LineParser& parser, const std::vector<Token>& tokens, size_t from,
                 PlayCommand& command, const char* what) {
  for (size_t i = from; i < tokens.size(); ++i)
    command.numbers.push_back(parser.Number(tokens[i], what));
}

void ParseKey(const LineParser& parser, const std::vector<Token>& tokens, PlayCommand& command) {
  // The exact count comes first because the action and the key are then read by index.
  ExpectCount(parser, tokens, 3, "key down|up|tap KEY");
  const std::string& action = tokens[1].text;
  if (action == "down")
    command.kind = PlayCommandKind::KeyDown;
  else if (action == "up")
    command.kind = PlayCommandKind::KeyUp;
  else if (action == "tap")
    command.kind = PlayCommandKind::KeyTap;
  else
    parser.Fail("key needs down, up or tap, got '" + action + "'");
  command.name = tokens[2].text;
#if GAME_HAS_INPUT
  // Key names are checked here only in builds with input; in other builds an unknown name passes
  // the parser.
  if (!engine::KeyFromName(command.name)) parser.Fail("unknown key '" + command.name + "'");
#endif
}

void ParseMouse(const LineParser& parser, const std::vector<Token>& tokens, PlayCommand& command) {
  // The exact count depends on the action, so this only makes sure there is an action to read;
  // each branch then checks its own count.
  if (tokens.size() < 2)
    parser.Fail("usage: mouse down|up|click BUTTON, mouse move DX DY, mouse at X Y");
  const std::string& action = tokens[1].text;
  if (action == "down" || action == "up" || action == "click") {
    ExpectCount(parser, tokens, 3, "mouse down|up|click BUTTON");
    command.kind = action == "down" ? PlayCommandKind::MouseDown
                   : action == "up" ? PlayCommandKind::MouseUp
                                    : PlayCommandKind::MouseClick;
    command.button = ButtonIndex(parser, tokens[2]);
  } else if (action == "move" || action == "at") {
    ExpectCount(parser, tokens, 4, action == "move" ? "mouse move DX DY" : "mouse at X Y");
    command.kind = action == "move" ? PlayCommandKind::MouseMove : PlayCommandKind::MouseAt;
    ReadNumbers(parser, tokens, 2, command, "pointer coordinate");
  } else {
    parser.Fail("mouse needs down, up, click, move or at, got '" + action + "'");
  }
}

void ParseTouch(const LineParser& parser, const std::vector<Token>& tokens, PlayCommand& command) {
  ExpectCount(parser, tokens, 5, "touch begin|move|end ID X Y");
  const std::string& action = tokens[1].text;
  if (action == "begin")
    command.kind = PlayCommandKind::TouchBegin;
  else if (action == "move")
    command.kind = PlayCommandKind::TouchMove;
  else if (action == "end")
    command.kind = PlayCommandKind::TouchEnd;
  else
    parser.Fail("touch needs begin, move or end, got '" + action + "'");
  command.touchId = parser.Whole(tokens[2], "touch id");
  // The id goes to touchId, so numbers holds just X and Y, in that order.
  ReadNumbers(parser, tokens, 3, command, "touch coordinate");
}

void ParseSet(const LineParser& parser, const std::vector<Token>& tokens, PlayCommand& command) {
  // The third word decides the form, because the path comes before it. A line too short to have
  // one falls through to the usage message.
  if (tokens.size() >= 3 && tokens[2].text == "position") {
    ExpectCount(parser, tokens, 6, "set PATH position X Y Z");
    command.kind = PlayCommandKind::SetPosition;
    ReadNumbers(parser, tokens, 3, command, "position");
  } else if (tokens.size() >= 3 && tokens[2].text == "active") {
    ExpectCount(parser, tokens, 4, "set PATH active true|false");
    command.kind = PlayCommandKind::SetActive;
    command.flag = parser.Bool(tokens[3]);
  } else {
    parser.Fail("usage: set PATH position X Y Z, or set PATH active true|false");
  }
  // The path is in range here: both branches that get this far have checked their count, and the
  // last one throws.
  command.path = tokens[1].text;
}

void ParseExpect(const LineParser& parser, const std::vector<Token>& tokens, PlayCommand& command) {
  // A bare `expect` gives an empty word, which matches no branch and ends in the message that
  // lists the choices.
  const std::string what = tokens.size() > 1 ? tokens[1].text : "";
  if (what == "active" || what == "exists") {
    ExpectCount(
        parser, tokens, 4,
        what == "active" ? "expect active PATH true|false" : "expect exists PATH true|false");
    command.kind = what == "active" ? PlayCommandKind::ExpectActive : PlayCommandKind::ExpectExists;
    command.path = tokens[2].text;
    command.flag = parser.Bool(tokens[3]);
  } else if (what == "scene") {
    ExpectCount(parser, tokens, 3, "expect scene NAME");
    command.kind = PlayCommandKind::ExpectScene;
    command.name = tokens[2].text;
  } else if (what == "position") {
    ExpectCount(parser, tokens, 6, "expect position PATH X Y Z");
    command.kind = PlayCommandKind::ExpectPosition;
    command.path = tokens[2].text;
    ReadNumbers(parser, tokens, 3, command, "position");
  } else if (what == "static") {
    // A minimum instead of an exact count, since the value takes the rest of the line: `expect
    // static Game.sizes [1, 2]` has five words, and Value joins the last two.
    if (tokens.size() < 4) parser.Fail("usage: expect static Class.field VALUE");
    command.kind = PlayCommandKind::ExpectStatic;
    command.member = parser.Member(tokens[2]);
    command.value = parser.Value(tokens, 3);
  } else if (what == "field") {
    if (tokens.size() < 5) parser.Fail("usage: expect field PATH Class.field VALUE");
    command.kind = PlayCommandKind::ExpectField;
    command.path = tokens[2].text;
    command.member = parser.Member(tokens[3]);
    command.value = parser.Value(tokens, 4);
  } else if (what == "log") {
    ExpectCount(parser, tokens, 3, "expect log \"text\"");
    command.kind = PlayCommandKind::ExpectLog;
    command.name = tokens[2].text;
  } else {
    parser.Fail("expect needs active, exists, scene, position, static, field or log, got '" + what +
                "'");
  }
}

// A section word stays in force until the next one. `dump start node /A /B field /C Door.open`
// gives two Node selectors, for /A and /B, and one Field selector for /C with Door.open. A mark
// alone leaves the selectors empty.
void ParseDump(const LineParser& parser, const std::vector<Token>& tokens, PlayCommand& command) {
  if (tokens.size() < 2)
    parser.Fail(
        "usage: dump MARK [node PATH...] [field PATH Class.field...] [static Class.field...]");
  command.kind = PlayCommandKind::Dump;
  command.name = tokens[1].text;
  std::optional<DumpSelector::Kind> section;
  for (size_t i = 2; i < tokens.size(); ++i) {
    const Token& token = tokens[i];
    // Only an unquoted word opens a section, so a node that is itself called node, field or static
    // can be named in quotes.
    if (!token.quoted && token.text == "node")
      section = DumpSelector::Kind::Node;
    else if (!token.quoted && token.text == "field")
      section = DumpSelector::Kind::Field;
    else if (!token.quoted && token.text == "static")
      section = DumpSelector::Kind::Static;
    else if (!section)
      parser.Fail("dump: expected node, field or static before '" + token.text + "'");
    else if (*section == DumpSelector::Kind::Node)
      command.selectors.push_back({*section, token.text, {}});
    else if (*section == DumpSelector::Kind::Static)
      command.selectors.push_back({*section, "", parser.Member(token)});
    else if (i + 1 >= tokens.size())
      parser.Fail("dump field needs PATH Class.field, got only '" + token.text + "'");
    else {
      // A field selector uses up two words, so the index moves on once more here; otherwise the
      // Class.field would be read as the next path.
      command.selectors.push_back({*section, token.text, parser.Member(tokens[i + 1])});
      ++i;
    }
  }
}

// The words of a mini-game act after its verb, read into the command (app/GoalAct.h).
using ActParser = void (*)(const LineParser&, const std::vector<Token>&, const std::string& usage,
                           PlayCommand&);

// Whether tokens[at] is the word.
bool WordAt(const std::vector<Token>& tokens, size_t at, std::string_view word) {
  // False past the end of the line, so callers may ask about any position. A quoted word is never
  // taken for a keyword.
  return at < tokens.size() && !tokens[at].quoted && tokens[at].text == word;
}

// follow LINE on PANEL until PROMPT
void ParseFollow(const LineParser& parser, const std::vector<Token>& tokens,
                 const std::string& usage, PlayCommand& command) {
  if (tokens.size() != 6 || !WordAt(tokens, 2, "on") || !WordAt(tokens, 4, "until"))
    parser.Fail(usage);
  // LINE goes to path, PANEL is the single entry of paths, and PROMPT goes to name.
  command.path = tokens[1].text;
  command.paths = {tokens[3].text};
  command.name = tokens[5].text;
}

// react RUNNER until PROMPT when PATH within METRES press CONTROL [when ...]
void ParseReact(const LineParser& parser, const std::vector<Token>& tokens,
                const std::string& usage, PlayCommand& command) {
  // Four leading words, then groups of six: 10 words hold one group, 16 hold two. The lower limit
  // is tested first because the subtraction is unsigned and would wrap on a shorter line.
  if (tokens.size() < 10 || (tokens.size() - 4) % 6 != 0 || !WordAt(tokens, 2, "until"))
    parser.Fail(usage);
  command.path = tokens[1].text;
  command.name = tokens[3].text;
  for (size_t at = 4; at < tokens.size(); at += 6) {
    if (!WordAt(tokens, at, "when") || !WordAt(tokens, at + 2, "within") ||
        !WordAt(tokens, at + 4, "press"))
      parser.Fail(usage);
    const float reach = parser.Number(tokens[at + 3], "reach");
    if (reach <= 0.0f) parser.Fail("reach must be above 0 metres");
    // Each group adds two entries to paths and one to numbers, so group k has its PATH at
    // paths[2k], its CONTROL at paths[2k + 1] and its reach at numbers[k]. The three pushes must
    // stay together to keep this pairing.
    command.paths.push_back(tokens[at + 1].text);
    command.paths.push_back(tokens[at + 5].text);
    command.numbers.push_back(reach);
  }
}

// click PATH [PATH...] [until PROMPT]
void ParseClickAway(const LineParser& parser, const std::vector<Token>& tokens,
                    const std::string& usage, PlayCommand& command) {
  // `until` counts only as the last word but one with a path before it, so `click /A until Done`
  // is the shortest line that has a prompt.
  const bool until = tokens.size() >= 4 && WordAt(tokens, tokens.size() - 2, "until");
  const size_t end = until ? tokens.size() - 2 : tokens.size();
  if (end < 2) parser.Fail(usage);
  for (size_t at = 1; at < end; ++at) {
    // An unquoted `until` anywhere else means a missing path or prompt, as in `click until Done`
    // or `click /A until`; without this test it would be clicked as a path.
    if (WordAt(tokens, at, "until")) parser.Fail(usage);
    command.paths.push_back(tokens[at].text);
  }
  if (until) command.name = tokens.back().text;
}

// photograph PATH
void ParsePhotograph(const LineParser& parser, const std::vector<Token>& tokens,
                     const std::string& usage, PlayCommand& command) {
  if (tokens.size() != 2) parser.Fail(usage);
  command.path = tokens[1].text;
}

// steer MOVER over PATH and press CONTROL until PROMPT
void ParseSteer(const LineParser& parser, const std::vector<Token>& tokens,
                const std::string& usage, PlayCommand& command) {
  if (tokens.size() != 9 || !WordAt(tokens, 2, "over") || !WordAt(tokens, 4, "and") ||
      !WordAt(tokens, 5, "press") || !WordAt(tokens, 7, "until"))
    parser.Fail(usage);
  // paths must keep this order, the thing to steer over first and the control second, since
  // nothing else tells them apart.
  command.path = tokens[1].text;
  command.paths = {tokens[3].text, tokens[6].text};
  command.name = tokens[8].text;
}

// Goal commands, one row each: the verb, its kind, the word after the verb ("" for none) and
// its usage. What follows is a node path, with "until PROMPT" for the walks; a mini-game act
// reads its own words.
struct GoalSyntax {
  // Without an act parser, a row is read by ParseGoal according to its kind. With one, the
  // preposition is not looked at, because ParseGoal hands the line over before that check.
  std::string_view verb;
  PlayCommandKind kind;
  std::string_view preposition;
  const char* usage;
  ActParser act = nullptr;
};
constexpr GoalSyntax kGoalCommands[] = {
    {"walk", PlayCommandKind::Walk, "to", "walk to PATH [until PROMPT | until scene NAME]"},
    {"run", PlayCommandKind::Run, "to", "run to PATH [until PROMPT | until scene NAME]"},
    {"use", PlayCommandKind::Use, "", "use"},
    {"talk", PlayCommandKind::Talk, "", "talk PATH [PATH...]"},
    {"look", PlayCommandKind::LookAt, "at", "look at PATH"},
    {"aim", PlayCommandKind::AimAt, "at", "aim at PATH"},
    {"shoot", PlayCommandKind::Shoot, "", "shoot PATH"},
    {"fight", PlayCommandKind::Fight, "", "fight GROUP [GROUP...] [guarding PATH]"},
    {"fly", PlayCommandKind::Fly, "to", "fly to PATH [until PROMPT]"},
    {"drive", PlayCommandKind::Drive, "", "drive CAR through CHECKPOINTS [until PROMPT]"},
    {"dismiss", PlayCommandKind::DismissAdverts, "adverts", "dismiss adverts"},
    {"follow", PlayCommandKind::Follow, "", "follow LINE on PANEL until PROMPT", ParseFollow},
    {"react", PlayCommandKind::React, "",
     "react RUNNER until PROMPT when PATH within METRES press CONTROL [when ...]", ParseReact},
    {"click", PlayCommandKind::ClickAway, "", "click PATH [PATH...] [until PROMPT]",
     ParseClickAway},
    {"photograph", PlayCommandKind::Photograph, "", "photograph PATH", ParsePhotograph},
    {"steer", PlayCommandKind::Steer, "", "steer MOVER over PATH and press CONTROL until PROMPT",
     ParseSteer},
};

// Returns a pointer into the constant table, or null for an unknown verb, which ParseLine turns
// into its error.
const GoalSyntax* FindGoal(std::string_view verb) {
  for (const GoalSyntax& goal : kGoalCommands)
    if (goal.verb == verb) return &goal;
  return nullptr;
}

void ParseGoal(const LineParser& parser, const std::vector<Token>& tokens, const GoalSyntax& goal,
               PlayCommand& command) {
  command.kind = goal.kind;
  const std::string usage = std::string("usage: ") + goal.usage;
  if (goal.act) {
    goal.act(parser, tokens, usage, command);
    return;
  }
  // From here on next is the index of the first word that is neither verb nor preposition: 2 for
  // `walk to PATH`, 1 for `talk PATH`. The counts below are relative to it.
  size_t next = 1;
  if (!goal.preposition.empty()) {
    if (tokens.size() <= next || tokens[next].text != goal.preposition) parser.Fail(usage);
    ++next;
  }
  switch (goal.kind) {
    case PlayCommandKind::Use:
    case PlayCommandKind::DismissAdverts:
      if (tokens.size() != next) parser.Fail(usage);
      break;
    case PlayCommandKind::Talk:
      if (tokens.size() <= next) parser.Fail(usage);
      for (; next < tokens.size(); ++next) command.paths.push_back(tokens[next].text);
      break;
    case PlayCommandKind::Fight:
      // In `fight A B guarding C` the loop collects A and B and stops with next at 3; 3 + 2 equals
      // the five words, so C becomes the name.
      for (; next < tokens.size() && tokens[next].text != "guarding"; ++next)
        command.paths.push_back(tokens[next].text);
      if (next < tokens.size()) {  // guarding PATH: the last two words
        if (next + 2 != tokens.size()) parser.Fail(usage);
        command.name = tokens[next + 1].text;
      }
      // Checked after the loop so that it catches both a bare `fight` and `fight guarding C`.
      if (command.paths.empty()) parser.Fail(usage);
      break;
    case PlayCommandKind::Walk:
    case PlayCommandKind::Run:
    case PlayCommandKind::Fly:
      // The word count separates a prompt from a scene: `walk to P until scene` waits for a prompt
      // called scene, while `walk to P until scene Town` has one word more and names a scene. Fly
      // takes only the prompt form.
      if (tokens.size() == next + 3 && tokens[next + 1].text == "until") {
        command.name = tokens[next + 2].text;
      } else if (goal.kind != PlayCommandKind::Fly && tokens.size() == next + 4 &&
                 tokens[next + 1].text == "until" && tokens[next + 2].text == "scene") {
        command.name = tokens[next + 3].text;
        command.flag = true;  // the walk ends when that scene has replaced this one
      } else if (tokens.size() != next + 1)
        parser.Fail(usage);
      // Every count accepted above is larger than next, so this index is in range.
      command.path = tokens[next].text;
      break;
    case PlayCommandKind::Drive:
      if (tokens.size() == next + 5 && tokens[next + 3].text == "until") {
        command.name = tokens[next + 4].text;
      } else if (tokens.size() != next + 3) {
        parser.Fail(usage);
      }
      // Tested after the counts, which guarantee that the words up to the checkpoints exist.
      if (tokens[next + 1].text != "through") parser.Fail(usage);
      command.path = tokens[next].text;
      command.paths = {tokens[next + 2].text};
      break;
    default:
      // The kinds without a case of their own, such as look, aim and shoot, take exactly one path.
      // A new table row without an act parser also ends up here unless it gets a case.
      if (tokens.size() != next + 1) parser.Fail(usage);
      command.path = tokens[next].text;
      break;
  }
}

// Needs at least one token; Parse skips empty lines before calling it. The caller fills in the
// file, line and text.
PlayCommand ParseLine(const LineParser& parser, const std::vector<Token>& tokens) {
  PlayCommand command;
  const std::string& verb = tokens[0].text;
  if (verb == "wait") {
    ExpectCount(parser, tokens, 2, "wait SECONDS");
    command.kind = PlayCommandKind::Wait;
    // Seconds become frames while parsing, so a wait and a `frames` line both carry their length
    // in the frames field.
    command.frames = FramesFor(parser, tokens[1]);
  } else if (verb == "frames") {
    ExpectCount(parser, tokens, 2, "frames N");
    command.kind = PlayCommandKind::Frames;
    command.frames = parser.Whole(tokens[1], "frame count");
    if (command.frames < 0) parser.Fail("frame count cannot be negative");
  } else if (verb == "key") {
    ParseKey(parser, tokens, command);
  } else if (verb == "mouse") {
    ParseMouse(parser, tokens, command);
  } else if (verb == "touch") {
    ParseTouch(parser, tokens, command);
  } else if (verb == "press") {
    ExpectCount(parser, tokens, 2, "press /HUD/Path/To/Button");
    command.kind = PlayCommandKind::Press;
    command.path = tokens[1].text;
  } else if (verb == "load") {
    ExpectCount(parser, tokens, 2, "load SCENE");
    command.kind = PlayCommandKind::Load;
    command.name = tokens[1].text;
  } else if (verb == "timescale") {
    ExpectCount(parser, tokens, 2, "timescale X");
    command.kind = PlayCommandKind::TimeScale;
    ReadNumbers(parser, tokens, 1, command, "time scale");
    // The count of 2 above guarantees exactly one number, so index 0 exists.
    if (command.numbers[0] < 0.0f) parser.Fail("time scale cannot be negative");
  } else if (verb == "set") {
    ParseSet(parser, tokens, command);
  } else if (verb == "call") {
    if (tokens.size() != 3 && tokens.size() != 4) parser.Fail("usage: call PATH METHOD [ARG]");
    command.kind = PlayCommandKind::Call;
    command.path = tokens[1].text;
    command.name = tokens[2].text;
    if (tokens.size() == 4) command.argument = parser.Argument(tokens[3]);
  } else if (verb == "static") {
    if (tokens.size() < 3) parser.Fail("usage: static Class.field VALUE");
    command.kind = PlayCommandKind::SetStatic;
    command.member = parser.Member(tokens[1]);
    command.value = parser.Value(tokens, 2);
  } else if (verb == "expect") {
    ParseExpect(parser, tokens, command);
  } else if (verb == "dump") {
    ParseDump(parser, tokens, command);
  } else if (verb == "screenshot") {
    ExpectCount(parser, tokens, 2, "screenshot FILE");
    command.kind = PlayCommandKind::Screenshot;
    command.path = tokens[1].text;
  } else if (verb == "input") {
    ExpectCount(parser, tokens, 2, "input device|direct");
    if (tokens[1].text != "device" && tokens[1].text != "direct")
      parser.Fail("input takes device or direct, got '" + tokens[1].text + "'");
    command.kind = PlayCommandKind::InputRoute;
    // True stands for device and false for direct; the test above has ruled out other words.
    command.flag = tokens[1].text == "device";
  } else if (verb == "say") {
    if (tokens.size() < 2) parser.Fail("usage: say TEXT");
    command.kind = PlayCommandKind::Say;
    // Words are joined by single spaces; only a quoted word keeps the spaces inside it.
    for (size_t i = 1; i < tokens.size(); ++i) command.name += (i > 1 ? " " : "") + tokens[i].text;
  } else if (const GoalSyntax* goal = FindGoal(verb)) {
    ParseGoal(parser, tokens, *goal, command);
  } else {
    parser.Fail("unknown command '" + verb + "'");
  }
  return command;
}

// The command as written, rebuilt from its words (comment and extra spaces dropped).
std::string CommandText(const std::vector<Token>& tokens) {
  std::string text;
  for (const Token& token : tokens) {
    if (!text.empty()) text += ' ';
    // The JSON string form puts the quotes and escapes back, so `say "a b"` is recorded with its
    // quotes and not as two bare words.
    text += token.quoted ? nlohmann::json(token.text).dump() : token.text;
  }
  return text;
}

// The file a "play FILE" line names, read from the folder of the script that names it so that a
// set of scripts can move together.
std::filesystem::path IncludedScript(const LineParser& parser, const std::vector<Token>& tokens,
                                     const std::string& fileName, int depth) {
  ExpectCount(parser, tokens, 2, "play FILE");
  // The depth is that of the script holding the line, 0 for the outermost one. Without this limit
  // a script that plays itself would recurse without end.
  if (depth >= PlayScript::kMaxIncludeDepth)
    parser.Fail("play " + tokens[1].text + ": scripts nested more than " +
                std::to_string(PlayScript::kMaxIncludeDepth) +
                " deep (does a script play itself?)");
  // Joining with an absolute path drops the folder on the left, so an absolute FILE is used as it
  // stands.
  const std::filesystem::path included =
      std::filesystem::path(fileName).parent_path() / tokens[1].text;
  if (!std::filesystem::is_regular_file(included))
    parser.Fail("play " + tokens[1].text + ": no such script (" + included.string() + ")");
  return included;
}

}  // namespace

PlayScript PlayScript::ParseFile(const std::filesystem::path& file) {
  return ParseFile(file, 0);
}

PlayScript PlayScript::ParseFile(const std::filesystem::path& file, int depth) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw PlayScriptError(file.string(), 0, "cannot read the play script");
  std::stringstream text;
  text << stream.rdbuf();
  return Parse(text.str(), file.string(), depth);
}

PlayScript PlayScript::Parse(std::string_view text, std::string fileName) {
  return Parse(text, std::move(fileName), 0);
}

// Lines are numbered from 1, and blank and comment lines count too, so the number in an error
// matches the file. The first bad line throws, so a caller gets the whole script or none of it.
PlayScript PlayScript::Parse(std::string_view text, std::string fileName, int depth) {
  PlayScript script;
  script.fileName_ = std::move(fileName);
  std::istringstream lines{std::string(text)};
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    LineParser parser(script.fileName_, number);
    std::vector<Token> tokens = parser.Tokenize(line);
    if (tokens.empty()) continue;
    if (tokens.front().text == "play" && !tokens.front().quoted) {
      const std::filesystem::path included =
          IncludedScript(parser, tokens, script.fileName_, depth);
      // The included commands go in at the place of the `play` line and keep the file and line set
      // by the inner call. The temporary script lives through the loop because the range is its
      // direct member; fetching the vector through a method that returns a reference might not
      // keep it alive.
      for (PlayCommand& command : ParseFile(included, depth + 1).commands_)
        script.commands_.push_back(std::move(command));
      continue;
    }
    PlayCommand command = ParseLine(parser, tokens);
    command.file = script.fileName_;
    command.line = number;
    command.text = CommandText(tokens);
    script.commands_.push_back(std::move(command));
  }
  return script;
}

}  // namespace app
