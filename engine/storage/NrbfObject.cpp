/*
 * Keeps a class object's members in a vector and finds them by a linear scan on the name, so
 * insertion order is preserved.
 */
#include "engine/storage/NrbfObject.h"

#include <utility>

namespace engine {

NrbfObject::NrbfObject(std::string className, std::string libraryName)
    : className_(std::move(className)), libraryName_(std::move(libraryName)) {}

NrbfObject::NrbfObject(std::string className, std::string libraryName,
                       std::vector<NrbfMember> members)
    : className_(std::move(className)),
      libraryName_(std::move(libraryName)),
      members_(std::move(members)) {}

void NrbfObject::Set(std::string_view name, NrbfValue value) {
  for (NrbfMember& member : members_) {
    if (member.name == name) {
      // Assigning in place keeps the member's position; the new value may hold another type.
      member.value = std::move(value);
      return;
    }
  }
  members_.push_back(NrbfMember{std::string(name), std::move(value)});
}

// The pointer leads into the vector, so a later Set that appends may leave it dangling.
const NrbfMember* NrbfObject::FindMember(std::string_view name) const {
  for (const NrbfMember& member : members_) {
    if (member.name == name) return &member;
  }
  return nullptr;
}

}  // namespace engine
