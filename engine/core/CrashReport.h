// CrashReport: when the game dies of a fatal signal (a bad memory access, an abort, an illegal
// instruction, an arithmetic fault), a report is written to a file: which signal, the last lines
// of the log and the stack of the thread that failed. The handler only uses async-signal-safe
// calls (open, write, backtrace_symbols_fd) on buffers prepared beforehand, runs on a stack of
// its own (so a stack overflow is reported too), then hands the signal on to whatever handled
// it before (a sanitizer's report, or the default: the process ends with that signal).
#pragma once

#include <string>
#include <string_view>

namespace engine {

class CrashReport {
 public:
  // How much of the log's end the report holds.
  static constexpr std::size_t kTailBytes = 16 * 1024;

  // Installs the handlers; the report goes to `file`. Installing again changes the file.
  static void Install(const std::string& file);
  // Stops writing reports (the handlers stay, handing signals straight on).
  static void Disable();
  // Keeps a log line for the report's tail.
  static void Remember(std::string_view line);
};

}  // namespace engine
