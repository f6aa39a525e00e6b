// SequenceScheduler runs the timed sequences and delayed calls of one Engine, in the frame phase
// after OnTick. Both wait in scaled time; at time scale 0 they stand still.
//
// A frame looks only at the sequences that may resume: each one's next wake-up time sits in a
// flat array in start order (its due time for a timed wait, at once for frame and condition
// waits, never while it runs or after it ended), so the phase reads a few bytes per waiting
// sequence and touches only those due, in the order they were started. After a script is
// released (a code owner may be gone), one phase looks at every sequence, to end those whose
// code is gone.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TimedSequence.h"

namespace engine {

class GameScript;
class GameTime;
class SequenceScheduler;

enum class WaitKind { None, Seconds, Frame, Condition };

struct SequenceState {
  SequenceScheduler* scheduler = nullptr;
  size_t index = 0;  // place in the scheduler's start-ordered list
  TimedSequence root;
  std::coroutine_handle<> leaf;
  SequencePromiseBase* leafPromise = nullptr;
  Ref<GameScript> owner;
  WaitKind wait = WaitKind::None;
  double due = 0.0;
  std::function<bool()> condition;
  uint64_t suspendedFrame = 0;
  bool resumingFromTimedWait = false;
  double lastDue = 0.0;
  bool running = false;
  bool finished = false;
  bool stopped = false;
};

class SequenceScheduler {
 public:
  explicit SequenceScheduler(const GameTime& time) : time_(time) {}
  ~SequenceScheduler();

  // Runs the sequence up to its first wait and keeps it if it has not finished.
  SequenceHandle Start(GameScript& owner, TimedSequence sequence);
  void StopAllOwnedBy(const GameScript& owner);
  void Stop(SequenceState& state);
  size_t RunningCount() const;
  SequenceHandle LastStarted() const { return SequenceHandle(lastStarted_); }

  void CallLater(GameScript& target, std::string method, double delay, double interval);
  void CancelCalls(const GameScript& target, std::string_view method);  // empty: every call
  bool IsCallPending(const GameScript& target, std::string_view method) const;
  void CancelAllCallsOf(const GameScript& target);

  // A script went away (or inactive) without its sequences being stopped here: the next phase
  // checks the owners of every sequence, ending those whose code or owner is gone.
  void RecheckOwners() { ++releases_; }

  // The sequence phase of one frame: resumes what is due, then fires due delayed calls.
  void Run();

  // Used by the awaiters.
  double Now() const;
  uint64_t Frame() const;
  // Queues a sequence that has just suspended (its wait fields set).
  void Suspended(SequenceState& state);

 private:
  struct DelayedCall {
    Ref<GameScript> target;
    std::string method;
    double due;
    double interval;  // > 0: repeating
    bool cancelled = false;
  };

  bool OwnersAlive(const SequenceState& state) const;
  bool IsDue(SequenceState& state) const;
  void Visit(SequenceState& state, uint64_t frame);
  void VisitAll(size_t from, size_t end, uint64_t frame);
  void Resume(SequenceState& state);
  void Ended();
  void RunDelayedCalls();
  void Compact();

  const GameTime& time_;
  std::vector<std::shared_ptr<SequenceState>> sequences_;  // in start order
  // By place in the list: the scaled time from which it is looked at (−inf: every frame, +inf:
  // not at all), kept apart from the states so that the phase reads one small block of memory.
  std::vector<double> wakeAt_;
  std::unordered_map<const GameScript*, std::vector<SequenceState*>> byOwner_;
  uint64_t releases_ = 0;
  uint64_t releasesSeen_ = 0;
  size_t ended_ = 0;  // finished or stopped, not yet compacted away
  std::vector<DelayedCall> calls_;
  std::weak_ptr<SequenceState> lastStarted_;
  bool runningPhase_ = false;
};

}  // namespace engine
