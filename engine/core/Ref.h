// Ref<T> is the weak reference every script field, static and array uses for nodes, components
// and scripts. It reads as none once its object is destroyed or its scene unloaded, so a static
// pointing at the player of an earlier scene never dangles. Test it like a pointer:
//   if (player) player->Congelar();
#pragma once

#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) {
    if (object) handle_ = static_cast<const Object*>(object)->Handle();
  }
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

  // The object, or nullptr once it is gone.
  T* Get() const { return static_cast<T*>(Object::Resolve(handle_)); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  operator T*() const { return Get(); }

  void Reset() { handle_ = {}; }
  ObjectHandle Handle() const { return handle_; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

 private:
  ObjectHandle handle_;
};

}  // namespace engine
