#include "engine/core/CrashReport.h"

// The browser build has no native stack to walk: its report stops after the log's end.
#if __has_include(<execinfo.h>)
#include <execinfo.h>
#define GAME_HAS_BACKTRACE 1
#endif
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

namespace engine {
namespace {

constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr std::size_t kMaxPath = 4096;

// Written by the log (under its lock), read by the handler: a torn last line is acceptable.
char gTail[CrashReport::kTailBytes];
std::size_t gTailStart = 0;  // index of the oldest byte
std::size_t gTailSize = 0;
char gPath[kMaxPath] = {};
struct sigaction gPrevious[std::size(kSignals)];
bool gInstalled = false;

void WriteText(int fd, const char* text, std::size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, text, size);
    if (written <= 0) return;
    text += written;
    size -= static_cast<std::size_t>(written);
  }
}

void WriteText(int fd, const char* text) {
  WriteText(fd, text, std::strlen(text));
}

void WriteNumber(int fd, long value) {
  char digits[24];
  std::size_t at = sizeof digits;
  bool negative = value < 0;
  unsigned long rest = negative ? 0ul - static_cast<unsigned long>(value) : value;
  do {
    digits[--at] = static_cast<char>('0' + rest % 10);
    rest /= 10;
  } while (rest != 0);
  if (negative) digits[--at] = '-';
  WriteText(fd, digits + at, sizeof digits - at);
}

const char* SignalName(int signal) {
  switch (signal) {
    case SIGSEGV:
      return "SIGSEGV, a bad memory access";
    case SIGBUS:
      return "SIGBUS, a bad memory access";
    case SIGFPE:
      return "SIGFPE, an arithmetic fault";
    case SIGILL:
      return "SIGILL, an illegal instruction";
    case SIGABRT:
      return "SIGABRT, an abort";
    default:
      return "a fatal signal";
  }
}

void WriteReport(int signal) {
  if (gPath[0] == '\0') return;
  const int fd = ::open(gPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return;
  WriteText(fd, "The game died of signal ");
  WriteNumber(fd, signal);
  WriteText(fd, " (");
  WriteText(fd, SignalName(signal));
  WriteText(fd, "), process ");
  WriteNumber(fd, ::getpid());
  WriteText(fd, ".\n\n--- the end of the log ---\n");
  const std::size_t firstPart = std::min(gTailSize, sizeof gTail - gTailStart);
  WriteText(fd, gTail + gTailStart, firstPart);
  WriteText(fd, gTail, gTailSize - firstPart);
#ifdef GAME_HAS_BACKTRACE
  WriteText(fd, "\n--- stack ---\n");
  void* frames[64];
  const int count = ::backtrace(frames, static_cast<int>(std::size(frames)));
  ::backtrace_symbols_fd(frames, count, fd);
#endif
  ::fsync(fd);
  ::close(fd);
}

void HandOn(int signal, siginfo_t* info, void* context) {
  for (std::size_t i = 0; i < std::size(kSignals); ++i) {
    if (kSignals[i] != signal) continue;
    const struct sigaction& previous = gPrevious[i];
    if ((previous.sa_flags & SA_SIGINFO) && previous.sa_sigaction) {
      previous.sa_sigaction(signal, info, context);
      return;
    }
    if (previous.sa_handler != SIG_DFL && previous.sa_handler != SIG_IGN &&
        previous.sa_handler != nullptr) {
      previous.sa_handler(signal);
      return;
    }
  }
  // The default action: the process ends with this signal.
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  ::sigaction(signal, &fallback, nullptr);
  ::raise(signal);
}

void OnFatalSignal(int signal, siginfo_t* info, void* context) {
  const int savedErrno = errno;
  static volatile sig_atomic_t reporting = 0;
  if (!reporting) {  // a fault inside the report itself writes no second one
    reporting = 1;
    WriteReport(signal);
  }
  errno = savedErrno;
  HandOn(signal, info, context);
}

#ifndef __EMSCRIPTEN__
void InstallHandlers() {
  // A stack of its own, so that a stack overflow can still be reported.
  static std::array<char, 64 * 1024> alternateStack;
  stack_t stack{};
  stack.ss_sp = alternateStack.data();
  stack.ss_size = alternateStack.size();
  ::sigaltstack(&stack, nullptr);
#ifdef GAME_HAS_BACKTRACE
  // The first backtrace loads the unwinder; doing it now keeps that out of the handler.
  void* warmUp[1];
  ::backtrace(warmUp, 1);
#endif
  for (std::size_t i = 0; i < std::size(kSignals); ++i) {
    struct sigaction action {};
    action.sa_sigaction = OnFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    ::sigaction(kSignals[i], &action, &gPrevious[i]);
  }
}
#endif

}  // namespace

void CrashReport::Install(const std::string& file) {
  // The first byte goes in last: a signal meanwhile sees no path rather than half of one.
  Disable();
  if (file.empty() || file.size() >= kMaxPath) return;
  std::memcpy(gPath + 1, file.data() + 1, file.size() - 1);
  gPath[file.size()] = '\0';
  gPath[0] = file[0];
  // A page has no signals to catch: the browser's console shows what stopped it.
#ifndef __EMSCRIPTEN__
  if (!gInstalled) {
    InstallHandlers();
    gInstalled = true;
  }
#endif
}

void CrashReport::Disable() {
  gPath[0] = '\0';
}

void CrashReport::Remember(std::string_view line) {
  for (char c : line) {
    const std::size_t end = (gTailStart + gTailSize) % sizeof gTail;
    gTail[end] = c;
    if (gTailSize < sizeof gTail)
      ++gTailSize;
    else
      gTailStart = (gTailStart + 1) % sizeof gTail;
  }
}

}  // namespace engine
