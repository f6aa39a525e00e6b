// NrbfObject: a class object as the .NET Remoting Binary Format ([MS-NRBF]) stores it: a class
// name (e.g. "Outer+Inner" for a nested class), the name of the library that defines it, and
// its members in declaration order. Only primitive and string members are modelled; that is
// all a save record holds.
//
//   NrbfObject record("Saver+Data", "Game, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
//   record.Set("LastScene", NrbfString("Level1"));
//   record.Set("Done", true);
//   if (const bool* done = record.Find<bool>("Done")) ...
//
// Readers of older files should look members up by name: a file may have fewer or more
// members than the current class, or the same members in another order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/NrbfMember.h"

namespace engine {

class NrbfObject {
 public:
  NrbfObject() = default;
  NrbfObject(std::string className, std::string libraryName);
  // Members with distinct names, in order.
  NrbfObject(std::string className, std::string libraryName, std::vector<NrbfMember> members);

  const std::string& ClassName() const { return className_; }
  const std::string& LibraryName() const { return libraryName_; }
  const std::vector<NrbfMember>& Members() const { return members_; }

  // Replaces the value (and type) of the member with this name, or appends a new member.
  void Set(std::string_view name, NrbfValue value);

  // The member with this name, or null.
  const NrbfMember* FindMember(std::string_view name) const;

  // The value of the member with this name if it exists and has type T, else null.
  template <typename T>
  const T* Find(std::string_view name) const {
    const NrbfMember* member = FindMember(name);
    return member != nullptr ? std::get_if<T>(&member->value) : nullptr;
  }

  bool operator==(const NrbfObject&) const = default;

 private:
  std::string className_;
  std::string libraryName_;
  std::vector<NrbfMember> members_;
};

}  // namespace engine
