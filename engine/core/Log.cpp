/*
 * Sends the game's log lines through one shared spdlog logger, created on first use and writing to
 * stderr until Configure swaps its sinks. A line passes the logger's level check, then goes to
 * each sink in the list: console, rotating file, crash tail or a test's capture. Captures add
 * themselves to that same list, so a Configure call made while one lives drops it and it records
 * nothing more.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <mutex>

#include "engine/core/CrashReport.h"

namespace engine::log {
namespace {

std::shared_ptr<spdlog::logger>& GameLogger() {
  static std::shared_ptr<spdlog::logger> logger = [] {
    auto created = std::make_shared<spdlog::logger>(
        "game", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    created->set_pattern("[%l] %v");
    created->set_level(spdlog::level::info);
    spdlog::set_default_logger(created);  // engine modules that log through spdlog land here too
    return created;
  }();
  return logger;
}

constexpr const char* kConsolePattern = "[%l] %v";
constexpr const char* kFilePattern = "[%Y-%m-%d %H:%M:%S.%e] [%l] %v";

// Keeps the formatted lines for a crash report's tail.
class CrashTailSink : public spdlog::sinks::base_sink<std::mutex> {
 protected:
  // Runs with the base sink's mutex held; the bytes passed on live in a local buffer that ends
  // with this call.
  void sink_it_(const spdlog::details::log_msg& message) override {
    spdlog::memory_buf_t formatted;
    formatter_->format(message, formatted);
    CrashReport::Remember(std::string_view(formatted.data(), formatted.size()));
  }
  void flush_() override {}
};

}  // namespace

void Info(std::string_view line) {
  // The line goes in as an argument, not as the format string, so braces in it are printed as they
  // are.
  GameLogger()->info("{}", line);
}
void Warning(std::string_view line) {
  GameLogger()->warn("{}", line);
}
void Error(std::string_view line) {
  GameLogger()->error("{}", line);
}
void Diagnostic(std::string_view line) {
  GameLogger()->debug("{}", line);
}

bool DiagnosticsEnabled() {
  return GameLogger()->should_log(spdlog::level::debug);
}

void Configure(const LogOptions& options) {
  auto& logger = GameLogger();
  std::vector<spdlog::sink_ptr> sinks;
  if (options.console) {
    sinks.push_back(std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    sinks.back()->set_pattern(kConsolePattern);
  }
  // Kept until the new sinks are in place, so the error reaches them rather than the list being
  // replaced.
  std::string fileFailure;
  if (!options.filePath.empty()) {
    try {
      sinks.push_back(std::make_shared<spdlog::sinks::rotating_file_sink_mt>(
          options.filePath, kMaxFileBytes, kKeptRuns, /*rotate_on_open=*/true));
      sinks.back()->set_pattern(kFilePattern);
    } catch (const spdlog::spdlog_ex& failure) {
      fileFailure = failure.what();
    }
  }
  if (options.crashReportPath.empty()) {
    CrashReport::Disable();
  } else {
    CrashReport::Install(options.crashReportPath);
    sinks.push_back(std::make_shared<CrashTailSink>());
    sinks.back()->set_pattern(kFilePattern);
  }
  logger->sinks() = std::move(sinks);
  // Trace is the lowest level, so each line that passes the level check is flushed at once.
  logger->flush_on(spdlog::level::trace);
  EnableDiagnostics(options.diagnostics);
  if (!fileFailure.empty())
    logger->error("cannot open log file {}: {}", options.filePath, fileFailure);
}

void EnableDiagnostics(bool enabled) {
  GameLogger()->set_level(enabled ? spdlog::level::debug : spdlog::level::info);
}

struct LogCapture::Sink : spdlog::sinks::base_sink<std::mutex> {
  std::vector<std::string> lines;
  // The mutex the base class holds around sink_it_; readers lock it so that lines cannot grow
  // while they look.
  std::mutex& Mutex() { return mutex_; }

 protected:
  void sink_it_(const spdlog::details::log_msg& message) override {
    // Built from pointer and length, since a string view need not end in a null.
    std::string level(spdlog::level::to_string_view(message.level).data(),
                      spdlog::level::to_string_view(message.level).size());
    lines.push_back(level + ": " + std::string(message.payload.data(), message.payload.size()));
  }
  void flush_() override {}
};

LogCapture::LogCapture() : sink_(std::make_shared<Sink>()) {
  GameLogger()->sinks().push_back(sink_);
}

LogCapture::~LogCapture() {
  auto& sinks = GameLogger()->sinks();
  // Matches by pointer, so other captures stay; if Configure already dropped this sink, nothing is
  // erased.
  sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
}

std::vector<std::string> LogCapture::Lines() const {
  std::lock_guard lock(sink_->Mutex());
  return sink_->lines;
}

bool LogCapture::Contains(std::string_view fragment) const {
  return Count(fragment) > 0;
}

size_t LogCapture::Count(std::string_view fragment) const {
  std::lock_guard lock(sink_->Mutex());
  // Counts lines, not occurrences: "info: a a" adds one for "a", and an empty fragment matches
  // every line.
  return std::count_if(sink_->lines.begin(), sink_->lines.end(), [&](const std::string& line) {
    return line.find(fragment) != std::string::npos;
  });
}

void LogCapture::Clear() {
  std::lock_guard lock(sink_->Mutex());
  sink_->lines.clear();
}

}  // namespace engine::log
