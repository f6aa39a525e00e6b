// NrbfWriter: writes one NrbfObject as a complete .NET Remoting Binary Format ([MS-NRBF])
// stream, byte for byte as a .NET BinaryFormatter writes an object of such a class:
//
//   SerializationHeaderRecord   RootId 1, HeaderId -1, version 1.0
//   BinaryLibrary               LibraryId 2, the object's library name
//   ClassWithMembersAndTypes    ObjectId 1, class name, member names, member types, LibraryId 2
//   member values in order      primitives inline; each string as a BinaryObjectString with
//                               the next ObjectId (3, 4, ...), a null string as ObjectNull
//   MessageEnd
#pragma once

#include <cstdint>
#include <vector>

#include "engine/storage/NrbfObject.h"

namespace engine {

class NrbfWriter {
 public:
  static std::vector<std::uint8_t> Write(const NrbfObject& object);

  // The same stream into `out` (cleared first), so a caller that writes often can reuse one
  // buffer.
  static void WriteTo(const NrbfObject& object, std::vector<std::uint8_t>& out);
};

}  // namespace engine
