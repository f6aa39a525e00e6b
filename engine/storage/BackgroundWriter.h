// BackgroundWriter finishes a DataFolder's atomic writes on a thread of its own, so that the
// game's main thread never waits for the device: the caller writes the new bytes into a
// temporary file next to the target (fast, into the page cache) and hands it over; the thread
// makes the temporary durable (fsync), renames it over its target and syncs the folder, one
// write at a time, in the order they were handed over. Until then the target keeps its old
// content, so a crash or a kill at any moment leaves the old file or the new one, never a mix
// (the temporary is removed by DataFolder::RemoveLeftoverTemporaries at the next start).
//
// Flush() waits until every write handed over is finished; the destructor flushes, so a normal
// exit loses nothing. A write that fails on the thread removes its temporary, leaves the target
// as it was and is reported through the callback given to the constructor, with a message
// naming the file and the reason, e.g. "cannot write '/home/u/.../datos.dat': I/O error".
// Thread-safe. A browser build without threads has no thread to give: there each write is
// finished inside Finish, as DataFolder does without a writer.
#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

class BackgroundWriter {
 public:
  using FailureReporter = std::function<void(const std::string& message)>;

  explicit BackgroundWriter(FailureReporter reportFailure);
  ~BackgroundWriter();
  BackgroundWriter(const BackgroundWriter&) = delete;
  BackgroundWriter& operator=(const BackgroundWriter&) = delete;

  // Hands over a temporary whose bytes are written and whose descriptor is closed.
  void Finish(std::filesystem::path temporary, std::filesystem::path target);
  // Waits until every write handed over so far is finished.
  void Flush();

 private:
  struct Job {
    std::filesystem::path temporary;
    std::filesystem::path target;
  };

  void Work();
  void Complete(const Job& job);

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  static constexpr bool kThreaded = false;
#else
  static constexpr bool kThreaded = true;
#endif

  FailureReporter reportFailure_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<Job> jobs_;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace engine
