// The game's log: information and error lines to the console and to a file in the data folder,
// and per-frame diagnostic lines at a level that is off unless asked for.
#pragma once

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

struct LogOptions {
  std::string filePath;  // empty: console only
  bool console = true;
  bool diagnostics = false;
};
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
