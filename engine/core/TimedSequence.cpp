/*
 * Connects the coroutine steps of a timed sequence to its scheduler. Each wait records in the
 * shared SequenceState what it waits for and the frame it began in, then reports to the scheduler.
 * A nested sequence works on the state of the one awaiting it, becomes its leaf, and hands control
 * back through FinalAwaiter when it ends.
 */
#include "engine/core/TimedSequence.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/SequenceScheduler.h"

namespace engine {

TimedSequence& TimedSequence::operator=(TimedSequence&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = {};
  }
  return *this;
}

TimedSequence::~TimedSequence() {
  if (handle_) handle_.destroy();
}

void TimedSequence::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& failure) {
    log::Error(std::string("a timed sequence stopped on an error: ") + failure.what());
  } catch (...) {
    log::Error("a timed sequence stopped on an unknown error");
  }
  if (state) state->stopped = true;
}

bool SequenceHandle::Running() const {
  auto state = state_.lock();
  return state && !state->finished && !state->stopped;
}

void SequenceHandle::Stop() {
  if (auto state = state_.lock()) state->scheduler->Stop(*state);
}

void SecondsAwaiter::await_suspend(std::coroutine_handle<>) const {
  SequenceScheduler& scheduler = *state->scheduler;
  // With a wait due at 2.0 and resumed at 2.1, a following WaitSeconds(1.0) falls due at 3.0, not
  // 3.1.
  double base = state->resumingFromTimedWait ? state->lastDue : scheduler.Now();
  state->wait = WaitKind::Seconds;
  state->due = base + seconds;
  state->suspendedFrame = scheduler.Frame();
  scheduler.Suspended(*state);
}

void FrameAwaiter::await_suspend(std::coroutine_handle<>) const {
  state->wait = WaitKind::Frame;
  state->suspendedFrame = state->scheduler->Frame();
  state->scheduler->Suspended(*state);
}

void ConditionAwaiter::await_suspend(std::coroutine_handle<>) {
  state->wait = WaitKind::Condition;
  state->condition = std::move(condition);
  state->suspendedFrame = state->scheduler->Frame();
  state->scheduler->Suspended(*state);
}

std::coroutine_handle<> NestedSequenceAwaiter::await_suspend(std::coroutine_handle<> self) {
  // The child's body has not run yet, as it suspends at its start. Its state must be set before it
  // is resumed, since await_transform copies that pointer into every awaiter.
  auto& childPromise = child.handle_.promise();
  childPromise.state = awaiting->state;
  childPromise.parentPromise = awaiting;
  childPromise.parent = self;
  awaiting->state->leaf = child.handle_;
  awaiting->state->leafPromise = &childPromise;
  return child.handle_;
}

std::coroutine_handle<> FinalAwaiter::await_suspend(std::coroutine_handle<>) noexcept {
  SequenceState* state = promise->state;
  // After an exception in a child, stopped is set, so the parent is not resumed and control
  // returns to whoever resumed the sequence.
  if (promise->parent && state && !state->stopped) {
    state->leaf = promise->parent;
    state->leafPromise = promise->parentPromise;
    return promise->parent;
  }
  if (state && !promise->parent) state->finished = true;
  return std::noop_coroutine();
}

}  // namespace engine
