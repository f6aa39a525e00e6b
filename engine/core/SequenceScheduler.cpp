/*
 * Drives coroutines and delayed method calls from one pass per frame. Start runs a sequence's
 * first step; the awaiters write what it waits for into its state, and Run later checks that
 * against the clock, the frame number or a condition and resumes the innermost coroutine. Delayed
 * calls follow the sequences. Stopping and cancelling set flags, and entries leave the two vectors
 * only in Compact at the end, so indexes stay valid while script code runs.
 */
#include "engine/core/SequenceScheduler.h"

#include <algorithm>

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameScript.h"
#include "engine/core/GameTime.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
// Time summed from frame steps can fall just short of a due time: ten steps of 0.1 give
// 0.9999999999999999 in a double. This margin lets a wait due at 1.0 pass then.
constexpr double kDueTolerance = 1e-6;
}

SequenceScheduler::~SequenceScheduler() {
  // Frames are destroyed before the scheduler's other members go.
  for (auto& state : sequences_) state->root = {};
}

double SequenceScheduler::Now() const {
  return time_.TimeSinceStart();
}
uint64_t SequenceScheduler::Frame() const {
  return time_.FrameCount();
}

SequenceHandle SequenceScheduler::Start(GameScript& owner, TimedSequence sequence) {
  if (!sequence.Valid()) return {};
  // Returning here destroys the sequence parameter, and with it the coroutine, before its body has
  // run.
  if (!owner.Node().ActiveInHierarchy() || owner.Node().IsDestroyRequested()) {
    log::Warning("sequence not started: " + owner.Node().Path() + " is inactive");
    return {};
  }
  auto state = std::make_shared<SequenceState>();
  state->scheduler = this;
  state->owner = &owner;
  state->root = std::move(sequence);
  auto& promise = state->root.handle_.promise();
  promise.state = state.get();
  state->leaf = state->root.handle_;
  state->leafPromise = &promise;
  // Stored before the first step, so that StopAllOwnedBy called from inside that step finds it.
  sequences_.push_back(state);
  lastStarted_ = state;

  // The first step runs inside the starting call.
  state->running = true;
  state->leaf.resume();
  state->running = false;
  if (state->finished || state->stopped) state->root = {};
  return SequenceHandle(state);
}

void SequenceScheduler::Stop(SequenceState& state) {
  if (state.finished || state.stopped) return;
  state.stopped = true;
  // A sequence stopping itself keeps its frame until its current step returns.
  if (!state.running) state.root = {};
}

void SequenceScheduler::StopAllOwnedBy(const GameScript& owner) {
  for (size_t i = 0; i < sequences_.size(); ++i) {
    SequenceState& state = *sequences_[i];
    if (state.owner.Get() == &owner) Stop(state);
  }
}

size_t SequenceScheduler::RunningCount() const {
  return std::count_if(sequences_.begin(), sequences_.end(),
                       [](const auto& state) { return !state->finished && !state->stopped; });
}

// Checks the starting script, then walks from the innermost coroutine outwards, so losing a script
// recorded anywhere in the chain ends the whole sequence. Slot 0 means none was recorded.
bool SequenceScheduler::OwnersAlive(const SequenceState& state) const {
  GameScript* owner = state.owner.Get();
  if (!owner || !owner->Node().ActiveInHierarchy()) return false;
  for (const SequencePromiseBase* promise = state.leafPromise; promise;
       promise = promise->parentPromise)
    if (promise->codeOwner.slot != 0 && !Object::Resolve(promise->codeOwner)) return false;
  return true;
}

bool SequenceScheduler::IsDue(SequenceState& state) const {
  switch (state.wait) {
    case WaitKind::Seconds:
      return Now() + kDueTolerance >= state.due;
    case WaitKind::Frame:
      return true;
    case WaitKind::Condition:
      return !state.condition || state.condition();
    case WaitKind::None:
      return false;
  }
  return false;
}

void SequenceScheduler::Resume(SequenceState& state) {
  state.resumingFromTimedWait = state.wait == WaitKind::Seconds;
  // Kept for the coming step: after a wait due at 2.0 but resumed at 2.013, a one-second wait
  // falls due at 3.0, not 3.013.
  state.lastDue = state.due;
  // The wait is cleared before resuming, because the step writes its next wait into these same
  // fields.
  state.wait = WaitKind::None;
  state.condition = nullptr;
  state.running = true;
  state.leaf.resume();
  state.running = false;
  state.resumingFromTimedWait = false;
  if (state.finished || state.stopped) state.root = {};
}

void SequenceScheduler::Run() {
  uint64_t frame = Frame();
  // Sequences started during this phase have already run their first step and wait for the next
  // frame, so only those present now are looked at.
  size_t count = sequences_.size();
  for (size_t i = 0; i < count; ++i) {
    // The copy stays valid when a resumed step starts another sequence and the vector reallocates.
    std::shared_ptr<SequenceState> state = sequences_[i];
    if (state->finished || state->stopped || state->suspendedFrame >= frame) continue;
    if (!OwnersAlive(*state)) {
      Stop(*state);
      continue;
    }
    if (IsDue(*state)) Resume(*state);
  }
  RunDelayedCalls();
  Compact();
}

// A call added by a sequence during Run can fire in that same Run; one added by a delayed call
// waits for the next.
void SequenceScheduler::CallLater(GameScript& target, std::string method, double delay,
                                  double interval) {
  calls_.push_back({&target, std::move(method), Now() + std::max(0.0, delay), interval});
}

void SequenceScheduler::CancelCalls(const GameScript& target, std::string_view method) {
  for (DelayedCall& call : calls_)
    if (call.target.Get() == &target && (method.empty() || call.method == method))
      call.cancelled = true;
}

void SequenceScheduler::CancelAllCallsOf(const GameScript& target) {
  CancelCalls(target, {});
}

bool SequenceScheduler::IsCallPending(const GameScript& target, std::string_view method) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const DelayedCall& call) {
    return !call.cancelled && call.target.Get() == &target && call.method == method;
  });
}

void SequenceScheduler::RunDelayedCalls() {
  double now = Now();
  size_t count = calls_.size();
  for (size_t i = 0; i < count; ++i) {
    if (calls_[i].cancelled || now + kDueTolerance < calls_[i].due) continue;
    GameScript* target = calls_[i].target.Get();
    if (!target) {
      calls_[i].cancelled = true;
      continue;
    }
    std::string method = calls_[i].method;
    // Updated before invoking, so the method can cancel its own repeats, and a single call no
    // longer counts as pending. Adding to due keeps the rhythm: with interval 0.5 and due 1.0, a
    // pass at 2.2 fires once and leaves 1.5, and later passes catch up one call each.
    if (calls_[i].interval > 0.0)
      calls_[i].due += calls_[i].interval;
    else
      calls_[i].cancelled = true;
    // The call may add calls, so calls_ is not touched through a reference after it.
    if (ClassRegistry::Invoke(*target, method, {}) == InvokeResult::NotFound)
      log::Warning(target->Class().name + " has no method " + method + " to call later");
  }
}

void SequenceScheduler::Compact() {
  std::erase_if(sequences_, [](const auto& state) {
    return (state->finished || state->stopped) && !state->running;
  });
  std::erase_if(calls_, [](const DelayedCall& call) { return call.cancelled; });
}

}  // namespace engine
