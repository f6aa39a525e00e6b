/*
 * Serializes one object front to back in a single pass, with no seeking or back-patching. WriteTo
 * emits the header and library, then WriteClassRecord describes the members and WriteMemberValues
 * emits their contents, all through one ByteSink appending to the caller's vector. Both helpers
 * walk Members() in the same order, and that order is all that ties a value to its name and type.
 */
#include "engine/storage/NrbfWriter.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <type_traits>

#include "engine/storage/NrbfFormat.h"

namespace engine {
namespace {

using nrbf::BinaryType;
using nrbf::PrimitiveType;
using nrbf::RecordType;

// Written both as the header's root id and as the class record's object id; the two must match for
// a reader to find the root.
constexpr std::int32_t kRootObjectId = 1;
constexpr std::int32_t kLibraryId = 2;
// String ids start after the two fixed ids above, so no string reuses one of them.
constexpr std::int32_t kFirstStringId = 3;

// Appends encoded fields to a vector it only references, so that vector must outlive the sink.
class ByteSink {
 public:
  explicit ByteSink(std::vector<std::uint8_t>& out) : out_(out) {}

  void Byte(std::uint8_t value) { out_.push_back(value); }
  void Record(RecordType type) { Byte(static_cast<std::uint8_t>(type)); }

  // Little-endian whatever the host's byte order.
  template <typename T>
  void LittleEndian(T value) {
    static_assert(std::is_trivially_copyable_v<T>);
    std::uint8_t bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    if constexpr (std::endian::native == std::endian::big) std::reverse(bytes, bytes + sizeof(T));
    out_.insert(out_.end(), bytes, bytes + sizeof(T));
  }

  // LengthPrefixedString: the byte length 7 bits at a time, lowest group first, then the bytes.
  void String(std::string_view text) {
    std::uint32_t length = static_cast<std::uint32_t>(text.size());
    // The high bit marks that another length byte follows. A length of 300 gives 0xAC (low seven
    // bits 0x2C plus the mark), then 300 >> 7 = 2 as the last byte. An empty string is the single
    // byte 0.
    while (length >= 0x80) {
      Byte(static_cast<std::uint8_t>(length | 0x80));
      length >>= 7;
    }
    Byte(static_cast<std::uint8_t>(length));
    out_.insert(out_.end(), text.begin(), text.end());
  }

 private:
  std::vector<std::uint8_t>& out_;
};

struct TypeCode {
  BinaryType binary;
  PrimitiveType primitive;  // only meaningful for BinaryType::Primitive
};

TypeCode TypeCodeOf(const NrbfValue& value) {
  struct Visitor {
    TypeCode operator()(bool) const { return {BinaryType::Primitive, PrimitiveType::Boolean}; }
    TypeCode operator()(std::uint8_t) const { return {BinaryType::Primitive, PrimitiveType::Byte}; }
    TypeCode operator()(std::int32_t) const {
      return {BinaryType::Primitive, PrimitiveType::Int32};
    }
    TypeCode operator()(std::int64_t) const {
      return {BinaryType::Primitive, PrimitiveType::Int64};
    }
    TypeCode operator()(float) const { return {BinaryType::Primitive, PrimitiveType::Single}; }
    TypeCode operator()(double) const { return {BinaryType::Primitive, PrimitiveType::Double}; }
    TypeCode operator()(const NrbfString&) const {
      return {BinaryType::String, PrimitiveType::String};
    }
  };
  return std::visit(Visitor{}, value);
}

void WriteClassRecord(const NrbfObject& object, ByteSink& sink) {
  const std::vector<NrbfMember>& members = object.Members();
  sink.Record(RecordType::ClassWithMembersAndTypes);
  sink.LittleEndian(kRootObjectId);
  sink.String(object.ClassName());
  sink.LittleEndian(static_cast<std::int32_t>(members.size()));
  for (const NrbfMember& member : members) sink.String(member.name);
  // The format wants all the binary types together, then the extra type information, hence two
  // loops. An Int32 member followed by a string gives two bytes here but only one in the next
  // loop, as strings have no extra information.
  for (const NrbfMember& member : members) {
    sink.Byte(static_cast<std::uint8_t>(TypeCodeOf(member.value).binary));
  }
  for (const NrbfMember& member : members) {
    const TypeCode code = TypeCodeOf(member.value);
    if (code.binary == BinaryType::Primitive) sink.Byte(static_cast<std::uint8_t>(code.primitive));
  }
  sink.LittleEndian(kLibraryId);
}

void WriteMemberValues(const NrbfObject& object, ByteSink& sink) {
  std::int32_t nextStringId = kFirstStringId;
  for (const NrbfMember& member : object.Members()) {
    if (const NrbfString* text = std::get_if<NrbfString>(&member.value)) {
      if (text->has_value()) {
        sink.Record(RecordType::BinaryObjectString);
        // The id advances only for strings that are present: "a", null, "b" get 3, no id, and 4.
        // Equal strings are written again under new ids, not shared.
        sink.LittleEndian(nextStringId++);
        sink.String(**text);
      } else {
        sink.Record(RecordType::ObjectNull);
      }
      continue;
    }
    std::visit(
        [&sink](const auto& value) {
          using T = std::decay_t<decltype(value)>;
          // A bool is written as an explicit 0 or 1, since its size and representation in memory
          // are up to the platform. The NrbfString test is there for compilation: the lambda is
          // instantiated for every alternative, though strings have already been handled above.
          if constexpr (std::is_same_v<T, bool>) {
            sink.Byte(value ? 1 : 0);
          } else if constexpr (!std::is_same_v<T, NrbfString>) {
            sink.LittleEndian(value);
          }
        },
        member.value);
  }
}

}  // namespace

std::vector<std::uint8_t> NrbfWriter::Write(const NrbfObject& object) {
  std::vector<std::uint8_t> out;
  WriteTo(object, out);
  return out;
}

void NrbfWriter::WriteTo(const NrbfObject& object, std::vector<std::uint8_t>& out) {
  // Clearing a vector keeps its capacity, which is what makes reusing the buffer worthwhile.
  out.clear();
  ByteSink sink(out);
  sink.Record(RecordType::SerializationHeader);
  sink.LittleEndian(kRootObjectId);
  sink.LittleEndian(nrbf::kHeaderId);
  sink.LittleEndian(nrbf::kMajorVersion);
  sink.LittleEndian(nrbf::kMinorVersion);

  sink.Record(RecordType::BinaryLibrary);
  sink.LittleEndian(kLibraryId);
  sink.String(object.LibraryName());

  WriteClassRecord(object, sink);
  WriteMemberValues(object, sink);
  sink.Record(RecordType::MessageEnd);
}

}  // namespace engine
