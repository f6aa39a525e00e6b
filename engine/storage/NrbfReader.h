// NrbfReader: a strict reader of .NET Remoting Binary Format ([MS-NRBF]) streams that hold one
// class object of primitive and string members, as a .NET BinaryFormatter (or NrbfWriter)
// writes it.
//
// Accepted records: SerializationHeaderRecord (first, version 1.0), BinaryLibrary (before the
// record that names it), the class records ClassWithMembersAndTypes,
// SystemClassWithMembersAndTypes, ClassWithMembers, SystemClassWithMembers and ClassWithId
// (which reuses the layout of an earlier class record), and as member values inline
// primitives, BinaryObjectString, MemberReference (to a string defined earlier or later),
// ObjectNull and MemberPrimitiveTyped; then MessageEnd, which ends the stream (bytes after it
// are ignored, as .NET ignores them).
// Member types: Boolean, Byte, Int32, Int64, Single, Double and String (an Object member
// holding one of those is read as that type).
//
// The result is the object named by the header's RootId; its members keep the file's order
// (look them up by name). A system class has an empty library name. Any other record, an
// unsupported member type, a length or count that does not fit in the bytes left, a duplicate
// id or name, a dangling reference or a missing MessageEnd gives a Failure whose message says what
// is wrong and at which byte offset. Whatever the input, memory use stays within a fixed
// multiple of its size: counts and lengths are checked against the bytes left before anything
// is allocated, and strings shared through MemberReference may expand to at most four times
// the input.
#pragma once

#include <cstdint>
#include <span>

#include "engine/storage/NrbfObject.h"
#include "engine/storage/Result.h"

namespace engine {

class NrbfReader {
 public:
  static Result<NrbfObject> Read(std::span<const std::uint8_t> bytes);
};

}  // namespace engine
