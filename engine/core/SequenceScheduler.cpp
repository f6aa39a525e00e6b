#include "engine/core/SequenceScheduler.h"

#include <algorithm>
#include <limits>

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameScript.h"
#include "engine/core/GameTime.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr double kDueTolerance = 1e-6;
constexpr double kEveryFrame = -std::numeric_limits<double>::infinity();
constexpr double kNever = std::numeric_limits<double>::infinity();
}  // namespace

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
  if (!owner.Node().ActiveInHierarchy() || owner.Node().IsDestroyRequested()) {
    log::Warning("sequence not started: " + owner.Node().Path() + " is inactive");
    return {};
  }
  auto state = std::make_shared<SequenceState>();
  state->scheduler = this;
  state->index = sequences_.size();
  state->owner = &owner;
  state->root = std::move(sequence);
  auto& promise = state->root.handle_.promise();
  promise.state = state.get();
  state->leaf = state->root.handle_;
  state->leafPromise = &promise;
  sequences_.push_back(state);
  wakeAt_.push_back(kNever);
  byOwner_[&owner].push_back(state.get());
  lastStarted_ = state;

  // The first step runs inside the starting call.
  state->running = true;
  state->leaf.resume();
  state->running = false;
  if (state->finished || state->stopped) {
    state->root = {};
    Ended();
  }
  return SequenceHandle(state);
}

void SequenceScheduler::Stop(SequenceState& state) {
  if (state.finished || state.stopped) return;
  state.stopped = true;
  wakeAt_[state.index] = kNever;
  // A sequence stopping itself keeps its frame until its current step returns.
  if (!state.running) {
    state.root = {};
    Ended();
  }
}

void SequenceScheduler::StopAllOwnedBy(const GameScript& owner) {
  auto found = byOwner_.find(&owner);
  if (found == byOwner_.end()) return;
  // Ending a sequence runs destructors that may start or stop others: the list is copied.
  const std::vector<SequenceState*> owned = found->second;
  for (SequenceState* state : owned)
    if (state->owner.Get() == &owner) Stop(*state);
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
  state.lastDue = state.due;
  state.wait = WaitKind::None;
  state.condition = nullptr;
  wakeAt_[state.index] = kNever;  // until it suspends again
  state.running = true;
  state.leaf.resume();
  state.running = false;
  state.resumingFromTimedWait = false;
  if (state.finished || state.stopped) {
    state.root = {};
    Ended();
  }
}

void SequenceScheduler::Ended() {
  ++ended_;
}

// --- waiting -----------------------------------------------------------------------------------

void SequenceScheduler::Suspended(SequenceState& state) {
  wakeAt_[state.index] = state.wait == WaitKind::Seconds ? state.due : kEveryFrame;
}

// --- the phase ---------------------------------------------------------------------------------

void SequenceScheduler::Visit(SequenceState& state, uint64_t frame) {
  if (state.finished || state.stopped || state.suspendedFrame >= frame) return;
  if (!OwnersAlive(state)) {
    Stop(state);
    return;
  }
  if (IsDue(state)) Resume(state);
}

void SequenceScheduler::VisitAll(size_t from, size_t end, uint64_t frame) {
  // Indices, not iterators: a resumed step may start sequences, growing the list.
  for (size_t i = from; i < end; ++i) Visit(*sequences_[i], frame);
}

void SequenceScheduler::Run() {
  const uint64_t frame = Frame();
  const double limit = Now() + kDueTolerance;
  // Sequences started during this phase have already run their first step and wait for the next
  // frame, so only those started before it are looked at.
  const size_t end = sequences_.size();
  size_t next = 0;  // the first index not looked at yet
  if (releases_ == releasesSeen_)
    for (; next < end && releases_ == releasesSeen_; ++next)
      if (wakeAt_[next] <= limit) Visit(*sequences_[next], frame);
  // A released script may own the code of any sequence: those not looked at yet are checked.
  if (releases_ != releasesSeen_) {
    releasesSeen_ = releases_;
    VisitAll(next, end, frame);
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
  std::erase_if(calls_, [](const DelayedCall& call) { return call.cancelled; });
  // Ended sequences are dropped once they are half the list, so a frame costs what is due.
  if (ended_ < 16 || ended_ * 2 < sequences_.size()) return;
  auto dropped = [](const SequenceState* state) {
    return (state->finished || state->stopped) && !state->running;
  };
  // The owner lists let go first: they point at states the list is about to free.
  for (auto owned = byOwner_.begin(); owned != byOwner_.end();) {
    std::erase_if(owned->second, dropped);
    owned = owned->second.empty() ? byOwner_.erase(owned) : std::next(owned);
  }
  size_t kept = 0;
  for (size_t i = 0; i < sequences_.size(); ++i) {
    if (dropped(sequences_[i].get())) continue;
    wakeAt_[kept] = wakeAt_[i];
    sequences_[i]->index = kept;
    sequences_[kept++] = std::move(sequences_[i]);
  }
  sequences_.resize(kept);
  wakeAt_.resize(kept);
  ended_ = 0;
}

}  // namespace engine
