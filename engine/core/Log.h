// The game's log: information and error lines to the console and to a file in the data folder,
// and per-frame diagnostic lines at a level that is off unless asked for.
//
// The file gets each line as it is written, with its date and time to the millisecond
// ("[2027-01-04 03:50:06.123] [info] text"), so a game killed at any moment leaves every line
// before. Each run starts a new file: the previous runs' files are kept as "game.1.log" (the
// last run) to "game.<kKeptRuns>.log"; a run whose file passes kMaxFileBytes goes on in a new
// one the same way. With a crash report asked for, a fatal signal writes the log's last lines
// and the stack to that file (see CrashReport).
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::log {

void Info(std::string_view line);
void Warning(std::string_view line);
void Error(std::string_view line);
// Per-frame diagnostics; dropped unless EnableDiagnostics(true).
void Diagnostic(std::string_view line);
// Whether diagnostics are kept: a caller skips building lines that would be dropped.
bool DiagnosticsEnabled();

struct LogOptions {
  std::string filePath;  // empty: console only
  bool console = true;
  bool diagnostics = false;
  std::string crashReportPath;  // empty: no crash report
};
inline constexpr std::size_t kKeptRuns = 4;
inline constexpr std::size_t kMaxFileBytes = 32 << 20;
// Replaces the sinks of the game's log. Until called, lines go to the console.
void Configure(const LogOptions& options);
void EnableDiagnostics(bool enabled);

// Records every line written while it lives ("info: text", "warning: text", "error: text"),
// for tests that check what the game logged.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> Lines() const;
  bool Contains(std::string_view fragment) const;
  size_t Count(std::string_view fragment) const;
  void Clear();

 private:
  struct Sink;
  std::shared_ptr<Sink> sink_;
};

}  // namespace engine::log
