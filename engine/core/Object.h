// Object is the base of everything a script can hold a reference to: nodes, components and
// scripts. Each object owns a slot in a process-wide handle table; a Ref<T> names the slot and
// its generation, so it reads as none once the object is gone, whoever still holds it (a field,
// a static that outlived its scene, an array).
#pragma once

#include <cstdint>

namespace engine {

struct ObjectHandle {
  uint32_t slot = 0;  // 0 is never used, so a default handle is none
  uint32_t generation = 0;
  friend bool operator==(const ObjectHandle&, const ObjectHandle&) = default;
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectHandle Handle() const { return handle_; }

  // The live object behind a handle, or nullptr once it has been deleted.
  static Object* Resolve(ObjectHandle handle);

 private:
  ObjectHandle handle_;
};

}  // namespace engine
