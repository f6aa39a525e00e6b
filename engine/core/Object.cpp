/*
 * Gives each Object a slot and a generation, so a handle can outlive its object and resolve to
 * null instead of a dangling pointer.
 */
#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
};

// Never destroyed: references held by statics may be read during process exit.
struct HandleTable {
  // Slot 0 is a placeholder, so a handle with slot 0 stays null.
  std::vector<Slot> slots{Slot{}};
  std::vector<uint32_t> freeSlots;
};

HandleTable& Table() {
  static HandleTable* table = new HandleTable();
  return *table;
}

}  // namespace

Object::Object() {
  HandleTable& table = Table();
  uint32_t index;
  if (!table.freeSlots.empty()) {
    index = table.freeSlots.back();
    table.freeSlots.pop_back();
  } else {
    index = static_cast<uint32_t>(table.slots.size());
    table.slots.emplace_back();
  }
  table.slots[index].object = this;
  handle_ = {index, table.slots[index].generation};
}

Object::~Object() {
  HandleTable& table = Table();
  Slot& slot = table.slots[handle_.slot];
  slot.object = nullptr;
  // Retires old handles before the slot is reused: after the object with handle {3, 1} dies, the
  // next one there gets {3, 2}, and {3, 1} resolves to null.
  ++slot.generation;
  table.freeSlots.push_back(handle_.slot);
}

Object* Object::Resolve(ObjectHandle handle) {
  HandleTable& table = Table();
  if (handle.slot == 0 || handle.slot >= table.slots.size()) return nullptr;
  const Slot& slot = table.slots[handle.slot];
  return slot.generation == handle.generation ? slot.object : nullptr;
}

}  // namespace engine
