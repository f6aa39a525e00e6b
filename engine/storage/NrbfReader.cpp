/*
 * Turns a byte span in .NET Remoting Binary Format into one NrbfObject, in a single forward pass
 * followed by a fix-up step. A parser reads the header, then picks a handler by each record's
 * leading byte; class records yield a layout, and the layout decides how the member values behind
 * it are read. Objects other than the root are parsed to check them and to find where they end,
 * but their values are dropped. String references are queued during the pass and filled in
 * afterwards, so the three stages must run in that order. The first failure ends the parse through
 * a chain of false returns.
 */
#include "engine/storage/NrbfReader.h"

#include <algorithm>
#include <bit>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/storage/NrbfFormat.h"

namespace engine {
namespace {

using nrbf::BinaryType;
using nrbf::PrimitiveType;
using nrbf::RecordType;

// Names and texts are views of the input, which outlives the parse; only the root object's
// strings are copied out.
struct MemberLayout {
  std::string_view name;
  // The default matters: class records without type information leave it in place, so their
  // members are read as records that name their own type.
  BinaryType binary = BinaryType::Object;
  // Holds a real type only when binary is Primitive; otherwise ReadMemberTypeInfo leaves it alone.
  PrimitiveType primitive = PrimitiveType::Null;
};

// What a class record says about its objects; ClassWithId records share an earlier one.
struct ClassLayout {
  std::string_view name;
  // Stays empty for system classes, for which ReadClassObject reads no library id.
  std::string_view library;
  bool typed = false;  // members carry BinaryTypeEnum info; primitives are then written inline
  std::vector<MemberLayout> members;
};

// A MemberReference met during the pass. memberIndex is a position in the root's members, or
// kNotRoot for another object's member; offset is that of the record byte, kept for the error
// message.
struct PendingReference {
  std::size_t memberIndex;
  std::int32_t objectId;
  std::size_t offset;
};

// Strings reached through MemberReference are copied into each member that refers to them;
// this caps the copies so that many references to one long string cannot exhaust memory.
constexpr std::size_t kReferenceCopyFactor = 4;

// Where the header's RootId field sits: right after the header's record byte.
constexpr std::size_t kRootIdOffset = 1;

// The types ReadPrimitive has a case for. The two switches must change together, since a type let
// through here alone would fail there on its first value.
bool IsSupportedPrimitive(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
    case PrimitiveType::Int32:
    case PrimitiveType::Int64:
    case PrimitiveType::Single:
    case PrimitiveType::Double:
      return true;
    default:
      return false;
  }
}

std::string Quoted(std::string_view text) {
  std::string quoted(1, '\'');
  quoted.append(text).push_back('\'');
  return quoted;
}

// Names what is being read, for error messages; turned into text only when reading fails, so
// the hot path builds no strings.
struct Label {
  Label(std::string_view what, std::string_view member = {}) : what(what), member(member) {}
  Label(const char* what) : what(what) {}

  // Label("value", "hp") gives: value of member 'hp'. Without a member name only the first part is
  // used.
  std::string Text() const {
    return member.empty() ? std::string(what) : std::string(what) + " of member " + Quoted(member);
  }

  std::string_view what;
  std::string_view member;
};

std::string Described(RecordType type) {
  return std::string(nrbf::NameOf(type)) + " (" + std::to_string(static_cast<int>(type)) + ")";
}

// Holds the state of one parse. Methods that read return false once Fail has stored a message, and
// callers must then stop, because position_ and the output arguments may be half updated.
class StreamParser {
 public:
  explicit StreamParser(std::span<const std::uint8_t> bytes) : data_(bytes) {}

  // Can run only once per parser, since it moves the error or the root's members out. The || chain
  // stops at the first stage that fails, so error_ is set whenever that branch is taken.
  Result<NrbfObject> Parse() {
    if (!ReadHeader() || !ReadRecordsUntilEnd() || !ResolveReferences()) {
      return Failure{std::move(error_)};
    }
    // Tested last, because the root may be any class object in the stream. A RootId that names a
    // string also ends here, as only ReadClassObject sets root_.
    if (!root_) {
      Fail("no object has the root id " + std::to_string(rootId_) + " given", kRootIdOffset);
      return Failure{std::move(error_)};
    }
    return NrbfObject(std::string(rootLayout_->name), std::string(rootLayout_->library),
                      std::move(rootMembers_));
  }

 private:
  // --- Failures ---------------------------------------------------------------------------

  bool Fail(std::string message, std::size_t offset) {
    // Returns false so that a caller can report and leave in one statement.
    error_ = std::move(message) + " at byte offset " + std::to_string(offset);
    return false;
  }

  // Cannot wrap below zero, because position_ is advanced only after a check that the bytes are
  // there.
  std::size_t BytesLeft() const { return data_.size() - position_; }

  // Checks without consuming, so on failure position_ still marks the start of the item that was
  // cut short.
  bool Need(std::size_t count, const Label& what) {
    if (BytesLeft() >= count) return true;
    return Fail("unexpected end of data: " + what.Text() + " needs " + std::to_string(count) +
                    " bytes, " + std::to_string(BytesLeft()) + " left",
                position_);
  }

  // --- Building blocks --------------------------------------------------------------------

  bool ReadByte(std::uint8_t& value, const Label& what) {
    if (!Need(1, what)) return false;
    value = data_[position_++];
    return true;
  }

  // Assembles the value byte by byte, so the result does not depend on the host's byte order or on
  // alignment. The bytes 01 02 00 00 give 1 + (2 << 8) = 513. T must be 4 or 8 bytes wide.
  template <typename T>
  bool ReadLittleEndian(T& value, const Label& what) {
    if (!Need(sizeof(T), what)) return false;
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) {
      bits |= std::uint64_t{data_[position_ + i]} << (8 * i);
    }
    position_ += sizeof(T);
    // bit_cast needs source and target of equal size, so 4-byte types first narrow the 64-bit
    // accumulator.
    if constexpr (sizeof(T) == 4) {
      value = std::bit_cast<T>(static_cast<std::uint32_t>(bits));
    } else {
      value = std::bit_cast<T>(bits);
    }
    return true;
  }

  bool ReadInt32(std::int32_t& value, const Label& what) { return ReadLittleEndian(value, what); }

  // A count of items that each take at least one byte, so it cannot exceed the bytes left.
  bool ReadCount(std::int32_t& count, const Label& what) {
    // Taken before the read, so that errors point at the count itself and not at the byte after
    // it.
    const std::size_t offset = position_;
    if (!ReadInt32(count, what)) return false;
    // Must come before the cast below, which would turn -1 into a huge unsigned number and give a
    // misleading message.
    if (count < 0)
      return Fail(what.Text() + " is negative (" + std::to_string(count) + ")", offset);
    if (static_cast<std::size_t>(count) > BytesLeft()) {
      return Fail(what.Text() + " " + std::to_string(count) + " exceeds the " +
                      std::to_string(BytesLeft()) + " bytes left",
                  offset);
    }
    return true;
  }

  // LengthPrefixedString: 1 to 5 bytes of length, 7 bits each, lowest group first.
  bool ReadString(std::string_view& text, const Label& what) {
    const std::size_t offset = position_;
    std::uint32_t length = 0;
    // Each byte adds 7 bits, and its high bit says that another follows: AC 02 gives 0x2C + (2 <<
    // 7) = 44 + 256 = 300.
    for (int group = 0;; ++group) {
      std::uint8_t byte = 0;
      if (!ReadByte(byte, what)) return false;
      // Four groups fill bits 0 to 27, which leaves the fifth only bits 28 to 30, hence at most
      // 0x07. The test also refuses a set high bit there, so the loop ends by the fifth byte.
      if (group == 4 && byte > 0x07) {
        return Fail("length of " + what.Text() + " does not fit in 31 bits", offset);
      }
      length |= std::uint32_t{byte & 0x7Fu} << (7 * group);
      if ((byte & 0x80) == 0) break;
    }
    // Must precede the view below, which would otherwise reach past the input.
    if (length > BytesLeft()) {
      return Fail("length " + std::to_string(length) + " of " + what.Text() + " exceeds the " +
                      std::to_string(BytesLeft()) + " bytes left",
                  offset);
    }
    text = std::string_view(reinterpret_cast<const char*>(data_.data() + position_), length);
    position_ += length;
    return true;
  }

  // Any byte is accepted here, even one with no enumerator; the callers' comparisons and default
  // branches turn down what they do not handle.
  bool ReadRecordType(RecordType& type, const Label& what) {
    std::uint8_t code = 0;
    if (!ReadByte(code, what)) return false;
    type = static_cast<RecordType>(code);
    return true;
  }

  // context is appended directly after the record's description, so it must start with a space.
  bool Unexpected(RecordType type, std::size_t offset, std::string_view context) {
    if (nrbf::NameOf(type) == "unknown") {
      return Fail(
          "unknown record type " + std::to_string(static_cast<int>(type)) + std::string(context),
          offset);
    }
    return Fail("unexpected record " + Described(type) + std::string(context), offset);
  }

  // Strings and class objects share this one set of ids. Library ids are kept apart, so a library
  // and an object may carry the same number.
  bool ClaimObjectId(std::int32_t id, std::size_t offset) {
    if (objectIds_.insert(id).second) return true;
    return Fail("object id " + std::to_string(id) + " is defined twice", offset);
  }

  // --- Records ----------------------------------------------------------------------------

  bool ReadHeader() {
    RecordType type{};
    if (!ReadRecordType(type, "SerializationHeaderRecord")) return false;
    if (type != RecordType::SerializationHeader) {
      return Fail("expected SerializationHeaderRecord (0), found record type " +
                      std::to_string(static_cast<int>(type)),
                  0);
    }
    std::int32_t headerId = 0, major = 0, minor = 0;
    // RootId has to be read first, right after the record byte, which is where kRootIdOffset
    // points. HeaderId is read only to move past it.
    if (!ReadInt32(rootId_, "RootId") || !ReadInt32(headerId, "HeaderId")) return false;
    const std::size_t versionOffset = position_;
    if (!ReadInt32(major, "MajorVersion") || !ReadInt32(minor, "MinorVersion")) return false;
    if (major != nrbf::kMajorVersion || minor != nrbf::kMinorVersion) {
      return Fail(
          "unsupported format version " + std::to_string(major) + "." + std::to_string(minor),
          versionOffset);
    }
    return true;
  }

  // Handles the records that may stand between objects. Member values never show up here, because
  // ReadClassObject consumes all of them before it returns.
  bool ReadRecordsUntilEnd() {
    for (;;) {
      const std::size_t offset = position_;
      RecordType type{};
      if (!ReadRecordType(type, "next record (MessageEnd missing)")) return false;
      switch (type) {
        case RecordType::MessageEnd:
          // The stream ends here; whatever follows is not part of it and is not read, as a
          // .NET BinaryFormatter leaves it.
          return true;
        case RecordType::BinaryLibrary:
          if (!ReadLibrary()) return false;
          break;
        case RecordType::BinaryObjectString: {
          std::int32_t id = 0;
          // No member takes this string directly, hence nullptr; it is stored for references that
          // name its id.
          if (!ReadStringObject(id, nullptr)) return false;
          break;
        }
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
          if (!ReadClassObject(type, offset)) return false;
          break;
        default:
          return Unexpected(type, offset, " between objects");
      }
    }
  }

  bool ReadLibrary() {
    const std::size_t offset = position_;
    std::int32_t id = 0;
    std::string_view name;
    if (!ReadInt32(id, "LibraryId") || !ReadString(name, "LibraryName")) return false;
    // emplace leaves an existing entry alone and reports false, so a repeated id is an error and
    // cannot replace the first name.
    if (!libraries_.emplace(id, name).second) {
      return Fail("library id " + std::to_string(id) + " is defined twice", offset);
    }
    return true;
  }

  // BinaryObjectString after its record byte; the text is also kept for MemberReference.
  bool ReadStringObject(std::int32_t& id, NrbfString* value) {
    // Marks the id field, which is what a duplicate id error should point at.
    const std::size_t offset = position_;
    std::string_view text;
    if (!ReadInt32(id, "ObjectId of BinaryObjectString") || !ClaimObjectId(id, offset) ||
        !ReadString(text, "BinaryObjectString value")) {
      return false;
    }
    if (value != nullptr) *value = std::string(text);
    // Keeps a view, so a long string costs no second copy unless a root member refers to it.
    strings_.emplace(id, text);
    return true;
  }

  // Gets a layout, either new or shared, and then reads one value per member in layout order.
  // Values follow the metadata with no separator, so a layout that is wrong by one member would
  // misread the rest of the stream.
  bool ReadClassObject(RecordType type, std::size_t recordOffset) {
    std::int32_t objectId = 0;
    std::shared_ptr<const ClassLayout> layout;
    if (type == RecordType::ClassWithId) {
      if (!ReadClassWithId(objectId, layout)) return false;
    } else {
      auto fresh = std::make_shared<ClassLayout>();
      const bool system = type == RecordType::SystemClassWithMembers ||
                          type == RecordType::SystemClassWithMembersAndTypes;
      fresh->typed = type == RecordType::SystemClassWithMembersAndTypes ||
                     type == RecordType::ClassWithMembersAndTypes;
      // The order of these calls is the order of the fields in the stream: class info, member
      // types if typed, library id if not a system class. Reordering the conditions would read the
      // wrong bytes.
      if (!ReadClassInfo(objectId, *fresh) || (fresh->typed && !ReadMemberTypeInfo(*fresh)) ||
          (!system && !ReadLibraryReference(*fresh))) {
        return false;
      }
      layout = std::move(fresh);
      // Does nothing if the id already has a layout, but in that case ClaimObjectId below fails
      // the parse anyway.
      layouts_.emplace(objectId, layout);
    }
    // Both kinds of class record put the object id straight after the record byte, hence + 1.
    // Claiming it before the members are read means a string inside this object cannot take the
    // same id.
    if (!ClaimObjectId(objectId, recordOffset + 1)) return false;

    // Object ids are unique, so at most one object in the stream can match.
    const bool isRoot = objectId == rootId_;
    std::vector<NrbfMember> members;
    if (isRoot) members.reserve(layout->members.size());
    for (std::size_t index = 0; index < layout->members.size(); ++index) {
      NrbfValue value;
      // Values of other objects are read too, since their length is known only by parsing them.
      // The index passed along tells ReadMemberValue where a reference is to be filled in.
      if (!ReadMemberValue(layout->members[index], isRoot ? index : kNotRoot, value)) {
        return false;
      }
      if (isRoot) {
        members.push_back(NrbfMember{std::string(layout->members[index].name), std::move(value)});
      }
    }
    if (isRoot) {
      root_ = true;
      rootLayout_ = layout;
      rootMembers_ = std::move(members);
    }
    return true;
  }

  // Fills layout from an earlier record and leaves the stream at the first member value, as the
  // other class records do.
  bool ReadClassWithId(std::int32_t& objectId, std::shared_ptr<const ClassLayout>& layout) {
    std::int32_t metadataId = 0;
    if (!ReadInt32(objectId, "ObjectId of ClassWithId")) return false;
    const std::size_t offset = position_;
    if (!ReadInt32(metadataId, "MetadataId")) return false;
    const auto found = layouts_.find(metadataId);
    if (found == layouts_.end()) {
      return Fail("ClassWithId refers to metadata id " + std::to_string(metadataId) +
                      ", which no earlier class record defines",
                  offset);
    }
    layout = found->second;
    // Registers the layout under this object's id as well, so a later ClassWithId may name either
    // object as its metadata.
    layouts_.emplace(objectId, layout);
    return true;
  }

  bool ReadClassInfo(std::int32_t& objectId, ClassLayout& layout) {
    std::int32_t count = 0;
    if (!ReadInt32(objectId, "ObjectId of class record") ||
        !ReadString(layout.name, "class name") || !ReadCount(count, "member count")) {
      return false;
    }
    // ReadCount has bounded the count by the bytes left, as each name takes at least its length
    // byte; a forged count therefore cannot trigger a huge allocation.
    layout.members.resize(static_cast<std::size_t>(count));
    // Remembers where each name starts, so that a duplicate can be reported at its own position.
    std::vector<std::size_t> offsets(layout.members.size());
    for (std::size_t index = 0; index < layout.members.size(); ++index) {
      offsets[index] = position_;
      if (!ReadString(layout.members[index].name, "member name")) return false;
    }
    return CheckDistinctNames(layout, offsets);
  }

  // Sorts the names, by length first since member names often share long prefixes, and
  // compares neighbours; the later of two equal names is the one reported.
  bool CheckDistinctNames(const ClassLayout& layout, const std::vector<std::size_t>& offsets) {
    // Sorts indices and not the layout, whose order must stay that of the values in the stream.
    // For hp, name, hp the order becomes 0, 2, 1; the neighbours 0 and 2 are equal, and offsets[2]
    // is reported.
    std::vector<std::size_t> order(layout.members.size());
    for (std::size_t index = 0; index < order.size(); ++index) order[index] = index;
    const auto nameOf = [&layout](std::size_t index) { return layout.members[index].name; };
    std::sort(order.begin(), order.end(), [&nameOf](std::size_t a, std::size_t b) {
      const std::string_view left = nameOf(a), right = nameOf(b);
      if (left.size() != right.size()) return left.size() < right.size();
      const int order = left.compare(right);
      // Equal names fall back to their index, which puts the later one second and makes the
      // reported offset predictable.
      return order != 0 ? order < 0 : a < b;
    });
    for (std::size_t i = 1; i < order.size(); ++i) {
      if (nameOf(order[i]) == nameOf(order[i - 1])) {
        return Fail("member name " + Quoted(nameOf(order[i])) + " appears twice in class " +
                        Quoted(layout.name),
                    offsets[order[i]]);
      }
    }
    return true;
  }

  // The stream holds one type byte for every member first, and only then the extra byte of each
  // primitive member, hence two loops. Int32, String, Boolean take three type bytes followed by
  // two primitive codes.
  bool ReadMemberTypeInfo(ClassLayout& layout) {
    // Covers the whole first loop, which then indexes data_ without further checks.
    if (!Need(layout.members.size(), "member types")) return false;
    for (MemberLayout& member : layout.members) {
      const std::size_t offset = position_;
      member.binary = static_cast<BinaryType>(data_[position_++]);
      switch (member.binary) {
        case BinaryType::Primitive:
        case BinaryType::String:
        case BinaryType::Object:
          break;
        default:
          if (nrbf::NameOf(member.binary) == "unknown") {
            return Fail("member " + Quoted(member.name) + " has unknown type code " +
                            std::to_string(static_cast<int>(member.binary)),
                        offset);
          }
          return Fail("member " + Quoted(member.name) + " has unsupported type " +
                          std::string(nrbf::NameOf(member.binary)),
                      offset);
      }
    }
    for (MemberLayout& member : layout.members) {
      if (member.binary != BinaryType::Primitive) continue;
      if (!ReadPrimitiveType(member.primitive, member.name)) return false;
    }
    return true;
  }

  // Also serves MemberPrimitiveTyped, where the code stands in front of the value and not in the
  // class record.
  bool ReadPrimitiveType(PrimitiveType& type, std::string_view memberName) {
    const std::size_t offset = position_;
    std::uint8_t code = 0;
    if (!ReadByte(code, "primitive type")) return false;
    type = static_cast<PrimitiveType>(code);
    if (IsSupportedPrimitive(type)) return true;
    return Fail("member " + Quoted(memberName) + " has unsupported primitive type " +
                    std::string(nrbf::NameOf(type)) + " (" + std::to_string(code) + ")",
                offset);
  }

  bool ReadLibraryReference(ClassLayout& layout) {
    const std::size_t offset = position_;
    std::int32_t id = 0;
    if (!ReadInt32(id, "LibraryId")) return false;
    // Only libraries already read are found, so a BinaryLibrary must come before the class that
    // names it.
    const auto found = libraries_.find(id);
    if (found == libraries_.end()) {
      return Fail("class " + Quoted(layout.name) + " names library id " + std::to_string(id) +
                      ", which no earlier BinaryLibrary defines",
                  offset);
    }
    layout.library = found->second;
    return true;
  }

  // --- Member values ----------------------------------------------------------------------

  static constexpr std::size_t kNotRoot = static_cast<std::size_t>(-1);

  // Primitive members with a declared type have no record byte, so they are read directly. The
  // others start with a record that says what the value is; a nested class object is refused, so
  // parsing never recurses.
  bool ReadMemberValue(const MemberLayout& member, std::size_t rootIndex, NrbfValue& value) {
    if (member.binary == BinaryType::Primitive) {
      return ReadPrimitive(member.primitive, member.name, value);
    }
    for (;;) {
      const std::size_t offset = position_;
      RecordType type{};
      if (!ReadRecordType(type, Label("value", member.name))) return false;
      switch (type) {
        case RecordType::BinaryLibrary:
          if (!ReadLibrary()) return false;
          // A library record may stand in front of the value, so the loop goes on to the next
          // record. Each round consumes input, which bounds the loop.
          continue;
        case RecordType::BinaryObjectString: {
          std::int32_t id = 0;
          NrbfString text;
          if (!ReadStringObject(id, &text)) return false;
          value = std::move(text);
          return true;
        }
        case RecordType::MemberReference: {
          std::int32_t id = 0;
          if (!ReadInt32(id, "IdRef of MemberReference")) return false;
          // The target may not have been read yet, so the lookup waits for ResolveReferences.
          references_.push_back(PendingReference{rootIndex, id, offset});
          // Stands in until then, and is the same value that ObjectNull gives.
          value = NrbfString();
          return true;
        }
        case RecordType::ObjectNull:
          value = NrbfString();
          return true;
        case RecordType::MemberPrimitiveTyped:
          // Leaves the switch for the Unexpected call below: a member declared as a string may not
          // hold a number.
          if (member.binary == BinaryType::String) break;
          {
            PrimitiveType primitive{};
            return ReadPrimitiveType(primitive, member.name) &&
                   ReadPrimitive(primitive, member.name, value);
          }
        default:
          break;
      }
      return Unexpected(type, offset, " as the value of member " + Quoted(member.name));
    }
  }

  bool ReadPrimitive(PrimitiveType type, std::string_view memberName, NrbfValue& value) {
    const Label what("value", memberName);
    switch (type) {
      case PrimitiveType::Boolean: {
        const std::size_t offset = position_;
        std::uint8_t byte = 0;
        if (!ReadByte(byte, what)) return false;
        // Other byte values are refused, not taken as true, so a misaligned read is more likely to
        // be noticed.
        if (byte > 1) {
          return Fail("Boolean " + what.Text() + " is " + std::to_string(byte) + ", not 0 or 1",
                      offset);
        }
        value = byte == 1;
        return true;
      }
      case PrimitiveType::Byte:
        return ReadAs<std::uint8_t>(value, what);
      case PrimitiveType::Int32:
        return ReadAs<std::int32_t>(value, what);
      case PrimitiveType::Int64:
        return ReadAs<std::int64_t>(value, what);
      case PrimitiveType::Single:
        return ReadAs<float>(value, what);
      case PrimitiveType::Double:
        return ReadAs<double>(value, what);
      default:  // ReadPrimitiveType lets only the types above through
        return Fail("unsupported primitive type for " + what.Text(), position_);
    }
  }

  template <typename T>
  bool ReadAs(NrbfValue& value, const Label& what) {
    T number{};
    // ReadLittleEndian handles only 4 and 8 bytes; its bit_cast would not compile for a single
    // byte.
    if constexpr (sizeof(T) == 1) {
      if (!ReadByte(number, what)) return false;
    } else {
      if (!ReadLittleEndian(number, what)) return false;
    }
    value = number;
    return true;
  }

  // References may point forwards, so they are resolved once every record has been read.
  bool ResolveReferences() {
    std::size_t copiedBytes = 0;
    // An input of 1000 bytes allows 4000 bytes of copies in total; reaching exactly that number
    // still passes.
    const std::size_t copyBudget = kReferenceCopyFactor * data_.size();
    for (const PendingReference& reference : references_) {
      const auto found = strings_.find(reference.objectId);
      const std::string context =
          reference.memberIndex == kNotRoot
              ? std::string("a MemberReference")
              : "member " + Quoted(rootMembers_[reference.memberIndex].name);
      if (found == strings_.end()) {
        // Tells a reference to a class object apart from one to an id that was never defined.
        const bool exists = objectIds_.contains(reference.objectId);
        return Fail(context + " refers to object " + std::to_string(reference.objectId) +
                        (exists ? ", which is not a string" : ", which the stream does not hold"),
                    reference.offset);
      }
      // Comes after the lookup, so dangling references in other objects still fail the parse,
      // though nothing is copied for them and they use none of the budget.
      if (reference.memberIndex == kNotRoot) continue;
      copiedBytes += found->second.size();
      if (copiedBytes > copyBudget) {
        return Fail(
            "string references expand to more than " + std::to_string(copyBudget) + " bytes",
            reference.offset);
      }
      rootMembers_[reference.memberIndex].value = NrbfString(std::string(found->second));
    }
    return true;
  }

  std::span<const std::uint8_t> data_;
  // Index of the next unread byte; never larger than data_.size().
  std::size_t position_ = 0;
  std::int32_t rootId_ = 0;
  std::unordered_map<std::int32_t, std::string_view> libraries_;
  // Keyed by object id. Entries are shared because objects made by ClassWithId point at the layout
  // of an earlier one.
  std::unordered_map<std::int32_t, std::shared_ptr<const ClassLayout>> layouts_;
  // Ids of strings and class objects alike, used to spot duplicates and to word reference errors.
  std::unordered_set<std::int32_t> objectIds_;
  std::unordered_map<std::int32_t, std::string_view> strings_;
  std::vector<PendingReference> references_;
  // A separate flag, because a root without members leaves rootMembers_ empty and could not be
  // told from a missing one by that.
  bool root_ = false;
  std::shared_ptr<const ClassLayout> rootLayout_;
  std::vector<NrbfMember> rootMembers_;
  std::string error_;
};

}  // namespace

Result<NrbfObject> NrbfReader::Read(std::span<const std::uint8_t> bytes) {
  // The parser and its views end with this call, so bytes need not outlive it.
  return StreamParser(bytes).Parse();
}

}  // namespace engine
