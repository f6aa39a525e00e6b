// UiEvent<T...> is a widget's event: calls authored in the scene (MethodCall, given the event's
// value as the caller's argument when they carry none of their own) plus listeners added from
// code. Authored calls run first, in order, then listeners in the order they were added.
// Scene form: the field holds an array of MethodCall objects.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/core/MethodCall.h"

namespace engine {

template <class... T>
class UiEvent {
 public:
  using Listener = std::function<void(T...)>;
  using ListenerId = uint64_t;

  ListenerId AddListener(Listener listener) {
    listeners_.emplace_back(nextId_, std::move(listener));
    return nextId_++;
  }
  void RemoveListener(ListenerId id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  size_t ListenerCount() const { return listeners_.size(); }

  std::vector<MethodCall>& Calls() { return calls_; }
  const std::vector<MethodCall>& Calls() const { return calls_; }

  void Invoke(T... values) const {
    for (const MethodCall& call : calls_) call.Invoke(ToArgument(values...));
    // A listener may add or remove listeners: run over a copy.
    auto listeners = listeners_;
    for (const auto& [id, listener] : listeners) listener(values...);
  }

 private:
  static MethodArg ToArgument() { return {}; }
  template <class V>
  static MethodArg ToArgument(V value) {
    return MethodArg(value);
  }

  std::vector<MethodCall> calls_;
  std::vector<std::pair<ListenerId, Listener>> listeners_;
  ListenerId nextId_ = 1;
};

template <class... T>
struct FieldCodec<UiEvent<T...>> {
  static constexpr const char* kTypeName = "event";
  static void Read(const json& value, UiEvent<T...>& out, FieldReadContext* context) {
    FieldCodec<std::vector<MethodCall>>::Read(value, out.Calls(), context);
  }
  static json Write(const UiEvent<T...>& event) {
    return FieldCodec<std::vector<MethodCall>>::Write(event.Calls());
  }
};

}  // namespace engine
