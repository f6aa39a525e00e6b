/*
 * Turns record, member and primitive type codes into the names used in error messages. Each NameOf
 * overload holds a constexpr table indexed by the enum's numeric value and hands it, with the raw
 * code, to a shared Lookup. A code may come straight from an input byte, so the enum value passed
 * in need not be one of the declared enumerators.
 */
#include "engine/storage/NrbfFormat.h"

#include <array>

namespace engine::nrbf {
namespace {

// Yields "unknown" both for a code past the end of the table and for a gap inside it, which is
// marked by an empty name. The size test must come first, or the index could run out of bounds:
// with 8 names, code 8 stops there.
template <std::size_t N>
std::string_view Lookup(const std::array<std::string_view, N>& names, std::uint8_t code) {
  return code < N && !names[code].empty() ? names[code] : std::string_view("unknown");
}

}  // namespace

std::string_view NameOf(RecordType type) {
  static constexpr std::array<std::string_view, 18> kNames = {"SerializationHeaderRecord",
                                                              "ClassWithId",
                                                              "SystemClassWithMembers",
                                                              "ClassWithMembers",
                                                              "SystemClassWithMembersAndTypes",
                                                              "ClassWithMembersAndTypes",
                                                              "BinaryObjectString",
                                                              "BinaryArray",
                                                              "MemberPrimitiveTyped",
                                                              "MemberReference",
                                                              "ObjectNull",
                                                              "MessageEnd",
                                                              "BinaryLibrary",
                                                              "ObjectNullMultiple256",
                                                              "ObjectNullMultiple",
                                                              "ArraySinglePrimitive",
                                                              "ArraySingleObject",
                                                              "ArraySingleString"};
  return Lookup(kNames, static_cast<std::uint8_t>(type));
}

std::string_view NameOf(BinaryType type) {
  static constexpr std::array<std::string_view, 8> kNames = {
      "Primitive", "String",      "Object",      "SystemClass",
      "Class",     "ObjectArray", "StringArray", "PrimitiveArray"};
  return Lookup(kNames, static_cast<std::uint8_t>(type));
}

std::string_view NameOf(PrimitiveType type) {
  // Codes 0 and 4 have no enumerator. Their empty entries keep the later names aligned, so that
  // Decimal, code 5, is the sixth entry.
  static constexpr std::array<std::string_view, 19> kNames = {
      "",       "Boolean", "Byte",   "Char",  "",       "Decimal",  "Double",
      "Int16",  "Int32",   "Int64",  "SByte", "Single", "TimeSpan", "DateTime",
      "UInt16", "UInt32",  "UInt64", "Null",  "String"};
  return Lookup(kNames, static_cast<std::uint8_t>(type));
}

}  // namespace engine::nrbf
