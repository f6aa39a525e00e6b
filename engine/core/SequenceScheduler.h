// SequenceScheduler runs the timed sequences and delayed calls of one Engine, in the frame phase
// after OnTick. Both wait in scaled time; at time scale 0 they stand still.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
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

  // The sequence phase of one frame: resumes what is due, then fires due delayed calls.
  void Run();

  // Used by the awaiters.
  double Now() const;
  uint64_t Frame() const;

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
  void Resume(SequenceState& state);
  void RunDelayedCalls();
  void Compact();

  const GameTime& time_;
  std::vector<std::shared_ptr<SequenceState>> sequences_;
  std::vector<DelayedCall> calls_;
  std::weak_ptr<SequenceState> lastStarted_;
  bool runningPhase_ = false;
};

}  // namespace engine
