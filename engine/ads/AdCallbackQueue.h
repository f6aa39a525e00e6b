// AdCallbackQueue carries advertising callbacks to the main thread: services post from any
// thread, the ads system runs them in order in its BeginFrame. A callback posted while the queue
// runs waits for the next frame.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class AdCallbackQueue {
 public:
  void Post(std::function<void()> callback);
  void RunPending();
  size_t Pending() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> pending_;
};

}  // namespace engine
