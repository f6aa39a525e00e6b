/*
 * Checks NrbfReader::Read from both sides: streams it must accept are compared as whole objects,
 * and streams it must refuse are compared by the full error text with its byte offset. The input
 * is mostly built by hand with NrbfBytes, often starting from ClassK, which writes everything up
 * to the member values; ObjectK builds the object expected back. AcceptedVariants and
 * RejectedStreams return tables, each run by one loop. The last two tests cut a good record short
 * at each length and feed in random or damaged bytes, where an error has to name a byte offset.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/storage/NrbfReader.h"
#include "engine/storage/NrbfWriter.h"
#include "tests/storage/NrbfBytes.h"
#include "tests/storage/SaveRecordFixtures.h"

namespace engine {
namespace {

using testing::NrbfBytes;

// These codes and the ones below belong to two separate tables: kString and kBoolean are both 1,
// and only the place in the record tells which is meant.
constexpr std::uint8_t kPrimitive = 0, kString = 1, kObject = 2;
constexpr std::uint8_t kBoolean = 1, kInt32 = 8;

struct Field {
  std::string name;
  std::uint8_t binaryType;
  std::uint8_t primitiveType = 0;  // for kPrimitive members
};

// Header, library 2 "L" and a ClassWithMembersAndTypes record for class "K" (object 1) with
// these members; the member values are up to the caller.
NrbfBytes ClassK(const std::vector<Field>& fields, std::int32_t rootId = 1) {
  NrbfBytes bytes;
  // The class is object 1 whatever rootId says, so another rootId gives a stream whose root is
  // missing.
  bytes.Header(rootId).Library(2, "L").Byte(5).Int32(1).String("K").Int32(fields.size());
  // The record is stored by column, not by member. For a Boolean "b" and an Int32 "count" it holds
  // both names, then the binary types 0 0, then the primitive types 1 8. A String or Object member
  // adds nothing to the last group.
  for (const Field& field : fields) bytes.String(field.name);
  for (const Field& field : fields) bytes.Byte(field.binaryType);
  for (const Field& field : fields) {
    if (field.binaryType == kPrimitive) bytes.Byte(field.primitiveType);
  }
  // 2 is the id of library "L" from above and closes the record. Int32 returns a reference to the
  // local, so without the move the whole buffer would be copied.
  return std::move(bytes.Int32(2));
}

// An empty library is what the reader gives for a system class, whose record names none.
NrbfObject ObjectK(std::vector<NrbfMember> members, std::string library = "L") {
  return NrbfObject("K", std::move(library), std::move(members));
}

const Field kBoolB{"b", kPrimitive, kBoolean};
const Field kStringS{"s", kString};

TEST(NrbfReaderTest, ReadsSaveRecordsBack) {
  using namespace testing;
  // The expected bytes come from the fixtures and not from NrbfWriter, so a mistake shared by
  // reader and writer would still show here.
  const std::vector<std::pair<NrbfObject, std::vector<std::uint8_t>>> cases = {
      {MainRecord(NrbfString("Nivel7"), 11), MainRecordBytes(NrbfString("Nivel7"), 11)},
      {MainRecord(NrbfString(), 3), MainRecordBytes(NrbfString(), 3)},
      {SideRecord(3), SideRecordBytes(3)},
  };
  for (const auto& [object, bytes] : cases) {
    SCOPED_TRACE(object.ClassName());
    const Result<NrbfObject> read = NrbfReader::Read(bytes);
    ASSERT_TRUE(read) << read.ErrorMessage();
    EXPECT_EQ(read.Value(), object);
  }
}

TEST(NrbfReaderTest, ReadsBackEveryTypeTheWriterWrites) {
  NrbfObject object("Outer+Inner", "Lib, Version=1.0.0.0");
  object.Set("flag", false);
  // 200 is above 127, so reading the byte as signed would change it.
  object.Set("byte", std::uint8_t{200});
  object.Set("int", std::int32_t{-123456});
  // This is below the 32-bit minimum of -2147483648, so a value cut to four bytes would not
  // compare equal.
  object.Set("long", std::int64_t{-9000000000});
  object.Set("single", 0.7f);
  object.Set("double", 1e300);
  // The accented and Cyrillic letters take two bytes each in UTF-8, while the length prefix counts
  // bytes, so counting characters would cut the text short.
  object.Set("text", NrbfString("ñandú ДЖ ğ"));
  object.Set("empty", NrbfString(""));
  // A null string is a value of its own and must not come back as the empty string set above.
  object.Set("none", NrbfString());
  const Result<NrbfObject> read = NrbfReader::Read(NrbfWriter::Write(object));
  ASSERT_TRUE(read) << read.ErrorMessage();
  EXPECT_EQ(read.Value(), object);
}

struct ReadCase {
  std::string name;
  std::vector<std::uint8_t> bytes;
  NrbfObject expected;
};

std::vector<ReadCase> AcceptedVariants() {
  using namespace testing;
  std::vector<ReadCase> cases;

  {  // An older main record: fewer members, the flags before the scene name.
    NrbfBytes bytes;
    bytes.Header().Library(2, kLibraryName).Byte(5).Int32(1).String(kMainClass).Int32(3);
    bytes.String("Mision2AyudaEnLaTienda")
        .String("Mision1BuscaDinero")
        .String("UltimoNivelVisitado");
    // Three binary types come first, then primitive types for the two flags only, then the library
    // id.
    bytes.Bytes({kPrimitive, kPrimitive, kString, kBoolean, kBoolean}).Int32(2);
    // Values follow the order of the names in this record, so 0 belongs to Mision2AyudaEnLaTienda
    // and 1 to Mision1BuscaDinero.
    bytes.Bytes({0, 1}).StringObject(3, "Nivel7").End();
    cases.push_back({"older record, other order and fewer members", bytes.Get(),
                     NrbfObject(kMainClass, kLibraryName,
                                {{"Mision2AyudaEnLaTienda", false},
                                 {"Mision1BuscaDinero", true},
                                 {"UltimoNivelVisitado", NrbfString("Nivel7")}})});
  }
  cases.push_back({"newer record with an extra Int32 member",
                   ClassK({kBoolB, {"count", kPrimitive, kInt32}}).Bytes({1}).Int32(-5).End().Get(),
                   ObjectK({{"b", true}, {"count", std::int32_t{-5}}})});
  // Record 9 is a reference to object 7, which appears only after the class is complete, so
  // references can be resolved only once the later records have been read.
  cases.push_back({"string defined after the reference to it",
                   ClassK({kStringS}).Byte(9).Int32(7).StringObject(7, "later").End().Get(),
                   ObjectK({{"s", NrbfString("later")}})});
  cases.push_back(
      {"second member refers to the first one's string",
       ClassK({{"a", kString}, kStringS}).StringObject(3, "same").Byte(9).Int32(3).End().Get(),
       ObjectK({{"a", NrbfString("same")}, {"s", NrbfString("same")}})});
  cases.push_back({"null string", ClassK({kStringS, kBoolB}).Byte(10).Byte(1).End().Get(),
                   ObjectK({{"s", NrbfString()}, {"b", true}})});
  {
    NrbfBytes bytes;
    bytes.Header().Library(9, "Other, Version=1.2.3.4").Byte(5).Int32(1).String("K").Int32(1);
    bytes.String("b").Bytes({kPrimitive, kBoolean}).Int32(9).Byte(0).End();
    cases.push_back({"another library name and id", bytes.Get(),
                     ObjectK({{"b", false}}, "Other, Version=1.2.3.4")});
  }
  {
    NrbfBytes bytes;
    bytes.Header().Byte(4).Int32(1).String("K").Int32(2).String("b").String("s");
    // The single primitive type belongs to "b". A system class has no library id, so the value of
    // "b" follows at once.
    bytes.Bytes({kPrimitive, kString, kBoolean}).Byte(1).StringObject(2, "x").End();
    cases.push_back({"system class (no library)", bytes.Get(),
                     ObjectK({{"b", true}, {"s", NrbfString("x")}}, "")});
  }
  {
    // Without member types every value is a record, primitives as MemberPrimitiveTyped.
    NrbfBytes bytes;
    bytes.Header().Library(2, "L").Byte(3).Int32(1).String("K").Int32(3);
    bytes.String("b").String("i").String("s").Int32(2);
    // Record 8 carries a type code before its value, so "b" takes three bytes here instead of the
    // single byte it takes when the class lists its types.
    bytes.Bytes({8, kBoolean, 1}).Bytes({8, kInt32}).Int32(42).StringObject(3, "t").End();
    cases.push_back({"class without member types", bytes.Get(),
                     ObjectK({{"b", true}, {"i", std::int32_t{42}}, {"s", NrbfString("t")}})});
  }
  {
    NrbfBytes bytes;
    bytes.Header().Byte(2).Int32(1).String("K").Int32(1).String("s").Byte(10).End();
    cases.push_back(
        {"system class without member types", bytes.Get(), ObjectK({{"s", NrbfString()}}, "")});
  }
  {
    // Object 5 carries the layout; the root, object 1, reuses it through ClassWithId.
    NrbfBytes bytes;
    bytes.Header().Library(2, "L").Byte(5).Int32(5).String("K").Int32(1).String("b");
    bytes.Bytes({kPrimitive, kBoolean}).Int32(2).Byte(0);
    // Record 1 gives its own object id, 1, and then the id of the object whose layout it borrows,
    // 5. The expected value is true, so returning object 5, whose "b" is false, would fail.
    bytes.Byte(1).Int32(1).Int32(5).Byte(1).End();
    cases.push_back({"root object reusing an earlier layout", bytes.Get(), ObjectK({{"b", true}})});
  }
  // An Object member does not fix the type of its value; the record that follows decides it.
  cases.push_back({"Object member holding a string and a boxed Int32",
                   ClassK({{"o", kObject}, {"p", kObject}})
                       .StringObject(3, "v")
                       .Bytes({8, kInt32})
                       .Int32(7)
                       .End()
                       .Get(),
                   ObjectK({{"o", NrbfString("v")}, {"p", std::int32_t{7}}})});
  // A stream ends at its MessageEnd, whatever follows it in the file.
  cases.push_back({"bytes after MessageEnd",
                   ClassK({kBoolB}).Byte(1).End().Bytes({0, 0x0b, 0xff}).Get(),
                   ObjectK({{"b", true}})});
  // The library record stands where the value of "s" is due; it must be taken in without counting
  // as that value.
  cases.push_back({"library record before a member value",
                   ClassK({kStringS}).Library(4, "Extra").StringObject(3, "x").End().Get(),
                   ObjectK({{"s", NrbfString("x")}})});
  return cases;
}

TEST(NrbfReaderTest, AcceptsWhatDotNetWritersProduce) {
  for (const ReadCase& c : AcceptedVariants()) {
    SCOPED_TRACE(c.name);
    const Result<NrbfObject> read = NrbfReader::Read(c.bytes);
    ASSERT_TRUE(read) << read.ErrorMessage();
    EXPECT_EQ(read.Value(), c.expected);
  }
}

struct RejectCase {
  std::string name;
  std::vector<std::uint8_t> bytes;
  std::string message;
};

std::vector<RejectCase> RejectedStreams() {
  std::vector<RejectCase> cases;
  std::size_t at = 0;
  // The lambda holds a reference to at and reads it in its body, after the arguments have been
  // evaluated, so a Mark(at) inside the bytes argument already counts. The first two cases have no
  // Mark and rely on the initial 0.
  auto add = [&cases, &at](std::string name, const NrbfBytes& bytes, std::string message) {
    cases.push_back(
        {std::move(name), bytes.Get(), message + " at byte offset " + std::to_string(at)});
  };

  add("empty", NrbfBytes(),
      "unexpected end of data: SerializationHeaderRecord needs 1 bytes, 0 left");
  add("not a header", NrbfBytes().Bytes({5, 0, 0}),
      "expected SerializationHeaderRecord (0), found record type 5");
  // The offset is 9, the start of the major version: one byte of record type, then four each for
  // the root id and header id.
  add("other version", NrbfBytes().Byte(0).Int32(1).Int32(-1).Mark(at).Int32(2).Int32(0).End(),
      "unsupported format version 2.0");
  // A header takes 17 bytes, one for the type and four Int32 fields, so the offset is 17 here and
  // in the next two cases.
  add("unknown record", NrbfBytes().Header().Mark(at).Byte(99),
      "unknown record type 99 between objects");
  add("array record", NrbfBytes().Header().Mark(at).Byte(7).Repeat(0, 20),
      "unexpected record BinaryArray (7) between objects");
  add("second header", NrbfBytes().Header().Mark(at).Header(),
      "unexpected record SerializationHeaderRecord (0) between objects");
  add("no MessageEnd", ClassK({kBoolB}).Byte(1).Mark(at),
      "unexpected end of data: next record (MessageEnd missing) needs 1 bytes, 0 left");
  // Added without the lambda, because the offset is fixed: the missing root shows only at the end
  // of the stream, but the message points back to the root id, right after the first byte.
  cases.push_back({"no root object", ClassK({kBoolB}, 9).Byte(1).End().Get(),
                   "no object has the root id 9 given at byte offset 1"});
  // A name takes at least its one length byte, so 1000 members cannot fit in 10 bytes and the
  // count can be refused before any name is read. The offset is that of the count, while the 10
  // bytes are those after it.
  add("member count beyond the data",
      NrbfBytes().Header().Library(2, "L").Byte(5).Int32(1).String("K").Mark(at).Int32(1000).Repeat(
          1, 10),
      "member count 1000 exceeds the 10 bytes left");
  add("negative member count",
      NrbfBytes().Header().Library(2, "L").Byte(5).Int32(1).String("K").Mark(at).Int32(-1).Repeat(
          0, 10),
      "member count is negative (-1)");
  // The prefix 0x90 0x4e holds 16 + 78 * 128 = 10000, low seven bits first.
  add("string longer than the data",
      NrbfBytes()
          .Header()
          .Library(2, "L")
          .Byte(5)
          .Int32(1)
          .Mark(at)
          .Bytes({0x90, 0x4e})
          .Repeat(0x41, 50),
      "length 10000 of class name exceeds the 50 bytes left");
  // Four bytes supply 28 bits, which leaves room for three more, but the fifth byte has seven bits
  // set.
  add("string length beyond 31 bits",
      NrbfBytes().Header().Byte(12).Int32(2).Mark(at).Bytes({0xff, 0xff, 0xff, 0xff, 0x7f}),
      "length of LibraryName does not fit in 31 bits");
  // The string takes the id of the class itself, object 1. Mark comes after the type byte, so the
  // offset is that of the repeated id.
  add("duplicate object id", ClassK({kStringS}).Byte(6).Mark(at).Int32(1).String("x").End(),
      "object id 1 is defined twice");
  add("duplicate member name",
      NrbfBytes()
          .Header()
          .Library(2, "L")
          .Byte(5)
          .Int32(1)
          .String("K")
          .Int32(2)
          .String("b")
          .Mark(at)
          .String("b"),
      "member name 'b' appears twice in class 'K'");
  // The record type is written by hand instead of through Library, so that Mark can sit between it
  // and the id.
  add("duplicate library id",
      NrbfBytes().Header().Library(2, "L").Byte(12).Mark(at).Int32(2).String("M"),
      "library id 2 is defined twice");
  add("unknown library id",
      NrbfBytes()
          .Header()
          .Byte(5)
          .Int32(1)
          .String("K")
          .Int32(1)
          .String("b")
          .Bytes({kPrimitive, kBoolean})
          .Mark(at)
          .Int32(3),
      "class 'K' names library id 3, which no earlier BinaryLibrary defines");
  // The offset is that of the second id, the borrowed layout, and not of the object's own id.
  add("ClassWithId without an earlier layout",
      NrbfBytes().Header().Byte(1).Int32(1).Mark(at).Int32(4).End(),
      "ClassWithId refers to metadata id 4, which no earlier class record defines");
  add("Boolean other than 0 or 1", ClassK({kBoolB}).Mark(at).Byte(2).End(),
      "Boolean value of member 'b' is 2, not 0 or 1");
  {
    NrbfBytes bytes;
    bytes.Header().Library(2, "L").Byte(5).Int32(1).String("K").Int32(1).String("h").Byte(
        kPrimitive);
    // The type list was left open above so that Mark lands on the primitive type code, the byte
    // the message refers to.
    add("unsupported primitive type", bytes.Mark(at).Byte(7).Int32(2).Bytes({0, 0}).End(),
        "member 'h' has unsupported primitive type Int16 (7)");
  }
  {
    NrbfBytes bytes;
    bytes.Header().Library(2, "L").Byte(5).Int32(1).String("K").Int32(1).String("c");
    add("nested class member", bytes.Mark(at).Byte(4).String("Other").Int32(2).Int32(2),
        "member 'c' has unsupported type Class");
  }
  {
    NrbfBytes bytes;
    bytes.Header().Library(2, "L").Byte(5).Int32(1).String("K").Int32(1).String("c");
    add("unknown member type", bytes.Mark(at).Byte(9).Int32(2),
        "member 'c' has unknown type code 9");
  }
  // The offset is that of the reference, although only the end of the stream shows that object 8
  // never comes.
  add("dangling reference", ClassK({kStringS}).Mark(at).Byte(9).Int32(8).End(),
      "member 's' refers to object 8, which the stream does not hold");
  add("reference to a class object", ClassK({kStringS}).Mark(at).Byte(9).Int32(1).End(),
      "member 's' refers to object 1, which is not a string");
  // The same record is accepted for an Object member; here the class has declared "s" as a String.
  add("boxed primitive for a String member",
      ClassK({kStringS}).Mark(at).Bytes({8, kInt32}).Int32(1).End(),
      "unexpected record MemberPrimitiveTyped (8) as the value of member 's'");
  // Record 13 stands for a run of nulls. It is refused even for a run of one, whereas the single
  // null, record 10, is accepted.
  add("null run as a member value", ClassK({kStringS}).Mark(at).Bytes({13, 1}).End(),
      "unexpected record ObjectNullMultiple256 (13) as the value of member 's'");
  {
    // 300 references to one 1000-byte string would expand far beyond the input.
    std::vector<Field> fields;
    for (int i = 0; i < 300; ++i) fields.push_back({"m" + std::to_string(i), kString});
    NrbfBytes bytes = ClassK(fields);
    // Sized up front, so that Mark below can store the position of each reference in its own
    // element.
    std::vector<std::size_t> referenceOffsets(300);
    for (std::size_t& offset : referenceOffsets) bytes.Mark(offset).Byte(9).Int32(3);
    // This line also completes the stream: the string and the end record are added before the size
    // is taken, so it has to run before add. The budget is four times the finished stream.
    const std::size_t budget = 4 * bytes.StringObject(3, std::string(1000, 'x')).End().Get().size();
    // The stream is 4237 bytes long, so the budget is 16948. Sixteen copies make 16000 bytes and
    // the seventeenth would make 17000, so the refused reference has index 16948 / 1000 = 16.
    at = referenceOffsets[budget / 1000];  // the first copy past the budget
    add("references expanding a long string", bytes,
        "string references expand to more than " + std::to_string(budget) + " bytes");
  }
  return cases;
}

TEST(NrbfReaderTest, RejectsMalformedStreamsSayingWhatAndWhere) {
  for (const RejectCase& c : RejectedStreams()) {
    SCOPED_TRACE(c.name);
    const Result<NrbfObject> read = NrbfReader::Read(c.bytes);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.ErrorMessage(), c.message);
  }
}

TEST(NrbfReaderTest, RejectsEveryTruncationOfASaveRecord) {
  const std::vector<std::uint8_t> whole = testing::MainRecordBytes(NrbfString("Nivel7"), 11);
  // Stops one byte short of the full length, since the complete record must be accepted.
  for (std::size_t length = 0; length < whole.size(); ++length) {
    SCOPED_TRACE(length);
    const Result<NrbfObject> read =
        NrbfReader::Read(std::span<const std::uint8_t>(whole.data(), length));
    ASSERT_FALSE(read);
    // Both "needs 1 bytes, 0 left" and "exceeds the 10 bytes left" end this way, so a cut record
    // must be reported as running out of data and not as some other error.
    EXPECT_NE(read.ErrorMessage().find(" left at byte offset "), std::string::npos)
        << read.ErrorMessage();
  }
}

// Random bytes and randomly damaged records must give a result or an error, nothing worse
// (the sanitizer build turns any overrun into a failure).
TEST(NrbfReaderTest, SurvivesGarbageAndDamagedRecords) {
  // The fixed seed gives the same sequence on each run, so a failing round can be repeated.
  std::mt19937 random(1234);
  const std::vector<std::uint8_t> record = testing::MainRecordBytes(NrbfString("Nivel7"), 11);
  std::size_t accepted = 0;
  for (int round = 0; round < 3000; ++round) {
    std::vector<std::uint8_t> bytes;
    if (round % 2 == 0) {
      // Lengths run from 0 to 199, so empty input can occur.
      bytes.resize(random() % 200);
      for (auto& byte : bytes) byte = static_cast<std::uint8_t>(random());
    } else {
      bytes = record;
      // One to three bytes are overwritten. Two may hit the same place or write the value already
      // there, so some records can come through unchanged.
      for (int flips = 1 + random() % 3; flips > 0; --flips) {
        bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
      }
    }
    const Result<NrbfObject> read = NrbfReader::Read(bytes);
    if (read) {
      // Accepting a damaged record is no failure: a changed letter inside a string, for one, still
      // leaves a well-formed stream.
      ++accepted;
    } else {
      EXPECT_NE(read.ErrorMessage().find("byte offset"), std::string::npos) << read.ErrorMessage();
    }
  }
  // At least one round must be refused, which catches a reader that accepts whatever it is given.
  EXPECT_LT(accepted, 3000u);
}

}  // namespace
}  // namespace engine
