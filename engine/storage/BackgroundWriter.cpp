/*
 * Queues written temporary files under one mutex and turns each into its target on a worker
 * thread. Finish pushes a job and wakes Work, which takes jobs from the front and runs Complete
 * with the mutex released, so callers can queue more during a slow sync. Flush sleeps until the
 * queue is empty and busy_ is false.
 */
#include "engine/storage/BackgroundWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace engine {
namespace {

std::string Reason(int error) {
  return std::system_category().message(error);
}

// Makes the rename durable; a folder that cannot be synced is not an error (see DataFolder).
void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

BackgroundWriter::BackgroundWriter(FailureReporter reportFailure)
    : reportFailure_(std::move(reportFailure)) {
  if (kThreaded) thread_ = std::thread([this] { Work(); });
}

BackgroundWriter::~BackgroundWriter() {
  if (!kThreaded) return;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();  // the thread finishes every queued write first
}

void BackgroundWriter::Finish(std::filesystem::path temporary, std::filesystem::path target) {
  if (!kThreaded) return Complete({std::move(temporary), std::move(target)});
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back({std::move(temporary), std::move(target)});
  }
  wake_.notify_one();
}

void BackgroundWriter::Flush() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void BackgroundWriter::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (jobs_.empty()) return;  // stopping, and nothing is left
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    // The job has left the queue but is not on disk yet; without this flag Flush would see an
    // empty queue and return too early.
    busy_ = true;
    lock.unlock();
    Complete(job);
    lock.lock();
    busy_ = false;
    if (jobs_.empty()) idle_.notify_all();
  }
}

// With a worker thread, the failure callback is called on that thread, with the mutex free.
void BackgroundWriter::Complete(const Job& job) {
  int error = 0;
  const int fd = ::open(job.temporary.c_str(), O_WRONLY | O_CLOEXEC);
  // The sync has to succeed before the rename, or a power loss could leave the target's name on
  // incomplete content. The first error is the one reported.
  if (fd < 0 || ::fsync(fd) != 0) error = errno;
  if (fd >= 0 && ::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(job.temporary.c_str(), job.target.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(job.temporary.c_str());
    if (reportFailure_)
      reportFailure_("cannot write '" + job.target.string() + "': " + Reason(error));
    return;
  }
  SyncFolder(job.target.parent_path());
}

}  // namespace engine
