/*
 * Post appends under the mutex, and RunPending swaps the whole list out under it, so callbacks run
 * unlocked and may post again without deadlock.
 */
#include "engine/ads/AdCallbackQueue.h"

namespace engine {

void AdCallbackQueue::Post(std::function<void()> callback) {
  std::lock_guard lock(mutex_);
  pending_.push_back(std::move(callback));
}

void AdCallbackQueue::RunPending() {
  std::vector<std::function<void()>> due;
  {
    std::lock_guard lock(mutex_);
    due.swap(pending_);
  }
  for (auto& callback : due) callback();
}

size_t AdCallbackQueue::Pending() const {
  std::lock_guard lock(mutex_);
  return pending_.size();
}

}  // namespace engine
