#include "engine/core/SequenceScheduler.h"

#include <algorithm>

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameScript.h"
#include "engine/core/GameTime.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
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
  if (!owner.Node().ActiveInHierarchy() || owner.Node().IsDestroyRequested()) {
    log::Warning("sequence not started: " + owner.Node().Path() + " is inactive");
    return {};
  }
  auto state = std::make_shared<SequenceState>();
  state->scheduler = this;
  state->serial = nextSerial_++;
  state->owner = &owner;
  state->root = std::move(sequence);
  auto& promise = state->root.handle_.promise();
  promise.state = state.get();
  state->leaf = state->root.handle_;
  state->leafPromise = &promise;
  sequences_.push_back(state);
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

void SequenceScheduler::Suspended(SequenceState& state) {
  ++state.waitToken;
  Waiting entry{state.due, state.serial, state.waitToken, state.shared_from_this()};
  if (state.wait == WaitKind::Seconds) {
    timed_.push_back(std::move(entry));
    std::push_heap(timed_.begin(), timed_.end(), LaterDue);
  } else {
    polled_.push_back(std::move(entry));
  }
}

bool SequenceScheduler::Waiting::Current() const {
  return state->waitToken == token && !state->finished && !state->stopped;
}

bool SequenceScheduler::LaterDue(const Waiting& a, const Waiting& b) {
  return a.due != b.due ? a.due > b.due : a.serial > b.serial;
}

// Every polled wait and every timed wait due by now, in start order.
std::vector<SequenceScheduler::Waiting> SequenceScheduler::TakeCandidates() {
  std::vector<Waiting> candidates = std::move(polled_);
  polled_.clear();
  const double now = Now();
  while (!timed_.empty() && now + kDueTolerance >= timed_.front().due) {
    std::pop_heap(timed_.begin(), timed_.end(), LaterDue);
    candidates.push_back(std::move(timed_.back()));
    timed_.pop_back();
  }
  std::erase_if(candidates, [](const Waiting& entry) { return !entry.Current(); });
  std::sort(candidates.begin(), candidates.end(),
            [](const Waiting& a, const Waiting& b) { return a.serial < b.serial; });
  return candidates;
}

// Candidates that did not resume (a condition still false, a wait made in this frame) wait on.
void SequenceScheduler::Requeue(std::vector<Waiting>& candidates) {
  for (Waiting& entry : candidates) {
    if (!entry.Current()) continue;
    if (entry.state->wait == WaitKind::Seconds) {
      timed_.push_back(std::move(entry));
      std::push_heap(timed_.begin(), timed_.end(), LaterDue);
    } else {
      polled_.push_back(std::move(entry));
    }
  }
}

void SequenceScheduler::Visit(SequenceState& state, uint64_t frame) {
  if (state.finished || state.stopped || state.suspendedFrame >= frame) return;
  if (!OwnersAlive(state)) {
    Stop(state);
    return;
  }
  if (IsDue(state)) Resume(state);
}

void SequenceScheduler::VisitAll(uint64_t fromSerial, uint64_t beforeSerial, uint64_t frame) {
  auto first = std::lower_bound(sequences_.begin(), sequences_.end(), fromSerial,
                                [](const std::shared_ptr<SequenceState>& state, uint64_t serial) {
                                  return state->serial < serial;
                                });
  // Indices, not iterators: a resumed step may start sequences, growing the list.
  for (size_t i = first - sequences_.begin();
       i < sequences_.size() && sequences_[i]->serial < beforeSerial; ++i)
    Visit(*sequences_[i], frame);
}

void SequenceScheduler::Run() {
  const uint64_t frame = Frame();
  // Sequences started during this phase have already run their first step and wait for the next
  // frame, so only those started before it are looked at.
  const uint64_t firstNew = nextSerial_;
  std::vector<Waiting> candidates = TakeCandidates();
  uint64_t next = 0;  // the first serial not looked at yet
  if (releases_ == releasesSeen_)
    for (const Waiting& entry : candidates) {
      if (releases_ != releasesSeen_) break;
      Visit(*entry.state, frame);
      next = entry.serial + 1;
    }
  // A released script may own the code of any sequence: those not looked at yet are checked.
  if (releases_ != releasesSeen_) {
    releasesSeen_ = releases_;
    VisitAll(next, firstNew, frame);
  }
  Requeue(candidates);
  RunDelayedCalls();
  Compact();
}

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
  auto gone = [](const SequenceState* state) {
    return (state->finished || state->stopped) && !state->running;
  };
  // The owner lists go first: they do not keep the states alive.
  for (auto owned = byOwner_.begin(); owned != byOwner_.end();) {
    std::erase_if(owned->second, gone);
    owned = owned->second.empty() ? byOwner_.erase(owned) : std::next(owned);
  }
  std::erase_if(sequences_, [&](const auto& state) { return gone(state.get()); });
  ended_ = 0;
}

}  // namespace engine
