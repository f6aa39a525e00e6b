// TimedSequence is a routine that runs across frames, written as a C++20 coroutine:
//
//   TimedSequence Nivel1Manager::TiempoCama() {
//     hero->SetActive(false);
//     co_await WaitSeconds(2.0);      // seconds of scaled game time
//     co_await WaitFrame();           // one frame
//     co_await WaitUntil([this] { return puertaAbierta; });
//     co_await OtraSecuencia();       // runs another sequence inline, to its end
//   }
//   StartSequence(TiempoCama());      // runs up to the first wait inside this call
//
// A sequence is owned by the script it is started on (GameScript::StartSequence). It ends when
// the owner's node becomes inactive in the hierarchy or the owner is destroyed; switching the
// owner off does not end it. When the coroutine is a member of another script that is destroyed,
// the sequence ends too, with no further step. A wait made in frame F is first checked in the
// sequence phase of frame F + 1; a sequence resumes at most once per frame. Timed waits do not
// drift: a wait that follows a timed wait counts from that wait's due time.
#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Ref.h"

namespace engine {

class GameScript;
struct SequenceState;

struct SecondsWait {
  double seconds;
};
struct FrameWait {};
struct ConditionWait {
  std::function<bool()> condition;
};

inline SecondsWait WaitSeconds(double seconds) {
  return {seconds};
}
inline FrameWait WaitFrame() {
  return {};
}
inline ConditionWait WaitUntil(std::function<bool()> condition) {
  return {std::move(condition)};
}
inline ConditionWait WaitWhile(std::function<bool()> condition) {
  return {[c = std::move(condition)] { return !c(); }};
}

// A kept handle to a started sequence: it can stop it and tell whether it still runs.
class SequenceHandle {
 public:
  SequenceHandle() = default;
  explicit SequenceHandle(std::weak_ptr<SequenceState> state) : state_(std::move(state)) {}
  bool Running() const;
  explicit operator bool() const { return Running(); }
  void Stop();
  void Reset() { state_.reset(); }

 private:
  friend class SequenceScheduler;
  std::weak_ptr<SequenceState> state_;
};

struct SequencePromiseBase {
  SequenceState* state = nullptr;
  SequencePromiseBase* parentPromise = nullptr;  // the sequence awaiting this one, if nested
  std::coroutine_handle<> parent;
  ObjectHandle codeOwner;  // the script whose member function this coroutine is
};

class TimedSequence {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  TimedSequence() = default;
  TimedSequence(TimedSequence&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  TimedSequence& operator=(TimedSequence&& other) noexcept;
  ~TimedSequence();

  bool Valid() const { return static_cast<bool>(handle_); }

 private:
  friend class SequenceScheduler;
  friend struct NestedSequenceAwaiter;
  explicit TimedSequence(Handle handle) : handle_(handle) {}
  Handle handle_;
};

struct SecondsAwaiter {
  SequenceState* state;
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<>) const;
  void await_resume() const noexcept {}
};

struct FrameAwaiter {
  SequenceState* state;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<>) const;
  void await_resume() const noexcept {}
};

struct ConditionAwaiter {
  SequenceState* state;
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<>);
  void await_resume() const noexcept {}
};

struct NestedSequenceAwaiter {
  SequencePromiseBase* awaiting;
  TimedSequence child;
  bool await_ready() const noexcept { return !child.Valid(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> self);
  void await_resume() const noexcept {}
};

struct FinalAwaiter {
  bool await_ready() const noexcept { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> self) noexcept;
  void await_resume() const noexcept {}
  SequencePromiseBase* promise;
};

ObjectHandle ScriptHandleOf(const GameScript& script);

struct TimedSequence::promise_type : SequencePromiseBase {
  promise_type() = default;
  // A member coroutine of a script records that script, so its destruction ends the sequence.
  template <class Self, class... Args>
  requires std::is_base_of_v<GameScript, std::remove_cvref_t<Self>>
  explicit promise_type(Self& self, Args&&...) { codeOwner = ScriptHandleOf(self); }

  TimedSequence get_return_object() { return TimedSequence(Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  FinalAwaiter final_suspend() noexcept { return {this}; }
  void return_void() {}
  void unhandled_exception();

  SecondsAwaiter await_transform(SecondsWait wait) { return {state, wait.seconds}; }
  FrameAwaiter await_transform(FrameWait) { return {state}; }
  ConditionAwaiter await_transform(ConditionWait wait) {
    return {state, std::move(wait.condition)};
  }
  NestedSequenceAwaiter await_transform(TimedSequence child) { return {this, std::move(child)}; }
  ConditionAwaiter await_transform(SequenceHandle other) {
    return {state, [other] { return !other.Running(); }};
  }
};

}  // namespace engine
