/*
 * Checks NrbfWriter against streams written out independently of it, so a fault in the writer
 * cannot hide in the expected value. Small objects are compared with hex text that FromHex
 * decodes, and the save records with the fixture bytes. Most tests go through Write; the last one
 * covers WriteTo and its reuse of a buffer.
 */
#include <gtest/gtest.h>

#include "engine/storage/NrbfWriter.h"
#include "tests/storage/NrbfBytes.h"
#include "tests/storage/SaveRecordFixtures.h"

namespace engine {
namespace {

using testing::FromHex;

TEST(NrbfWriterTest, WritesSmallObjectByteForByte) {
  NrbfObject object("C+D", "L");
  object.Set("A", NrbfString("Nivel1"));
  object.Set("B", true);
  // The adjacent literals join into one string and FromHex skips spaces, so the grouping is free
  // as long as each byte keeps both digits.
  const auto expected = FromHex(
      "00 01000000 ffffffff 01000000 00000000"      // header: root 1, header -1, version 1.0
      "0c 02000000 01 4c"                           // library 2 "L"
      "05 01000000 03 432b44 02000000 01 41 01 42"  // class 1 "C+D", members "A" "B"
      "01 00 01 02000000"                           // String, Primitive; Boolean; library 2
      "06 03000000 06 4e6976656c31"                 // string object 3 "Nivel1"
      "01"                                          // B = true
      "0b");                                        // MessageEnd
  EXPECT_EQ(NrbfWriter::Write(object), expected);
}

TEST(NrbfWriterTest, WritesEveryPrimitiveTypeAndNumbersStringsInOrder) {
  NrbfObject object("K", "L");
  object.Set("by", std::uint8_t{0x7f});
  object.Set("i", std::int32_t{-2});
  // Eight different bytes expose the byte order: 08 must come first and 01 last.
  object.Set("l", std::int64_t{0x0102030405060708});
  object.Set("f", 1.5f);
  object.Set("d", -0.25);
  object.Set("s1", NrbfString("a"));
  // A null is written without an object id, so "s2" gets id 4 and not 5.
  object.Set("n", NrbfString());
  object.Set("s2", NrbfString("b"));
  const auto expected = FromHex(
      "00 01000000 ffffffff 01000000 00000000 0c 02000000 01 4c"
      "05 01000000 01 4b 08000000 0262 79 0169 016c 0166 0164 027331 016e 027332"
      "00 00 00 00 00 01 01 01"  // five primitives, three strings
      "02 08 09 0b 06"           // Byte Int32 Int64 Single Double
      "02000000"
      "7f feffffff 0807060504030201 0000c03f 000000000000d0bf"
      "06 03000000 01 61"  // s1: id 3
      "0a"                 // n: null
      "06 04000000 01 62"  // s2: id 4
      "0b");
  EXPECT_EQ(NrbfWriter::Write(object), expected);
}

TEST(NrbfWriterTest, LongStringLengthTakesTwoBytes) {
  NrbfObject object("K", "L");
  // 127 is the longest length that fits in one prefix byte.
  object.Set("s", NrbfString(std::string(200, 'x')));
  const auto bytes = NrbfWriter::Write(object);
  // The string object starts after header (17), library (7) and class record (18) bytes.
  ASSERT_EQ(bytes.size(), 42u + 5u + 2u + 200u + 1u);
  // The size assertion above ends the test on a mismatch, so these indexes are in range. The type
  // byte and the four id bytes put the length at 42 + 5 = 47.
  EXPECT_EQ(bytes[42], 0x06);
  EXPECT_EQ(bytes[47], 0xc8);  // 200 = 0x48 | 0x80, then 1 << 7
  EXPECT_EQ(bytes[48], 0x01);
}

// An object to write and the stream it must produce.
struct SaveRecordCase {
  const char* name;
  NrbfObject object;
  std::vector<std::uint8_t> expected;
};

std::vector<SaveRecordCase> SaveRecordCases() {
  using namespace testing;
  // The counts include none and all of the flags, 20 in the main record and 24 in the side record,
  // and the null scene.
  return {
      {"main, Nivel7, flags 1-11", MainRecord(NrbfString("Nivel7"), 11),
       MainRecordBytes(NrbfString("Nivel7"), 11)},
      {"main, null scene, nothing done", MainRecord(NrbfString(), 0),
       MainRecordBytes(NrbfString(), 0)},
      {"main, Nivel1, everything done", MainRecord(NrbfString("Nivel1"), 20),
       MainRecordBytes(NrbfString("Nivel1"), 20)},
      {"side, flags 1-3", SideRecord(3), SideRecordBytes(3)},
      {"side, nothing done", SideRecord(0), SideRecordBytes(0)},
      {"side, everything done", SideRecord(24), SideRecordBytes(24)},
  };
}

TEST(NrbfWriterTest, WritesSaveRecordsAsDotNetDoes) {
  for (const SaveRecordCase& c : SaveRecordCases()) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(NrbfWriter::Write(c.object), c.expected);
  }
}

TEST(NrbfWriterTest, WriteToReplacesBufferContent) {
  // Filled beforehand so that old content kept before or after the record makes the comparison
  // fail.
  std::vector<std::uint8_t> buffer(500, 0xee);
  const NrbfObject record = testing::SideRecord(1);
  NrbfWriter::WriteTo(record, buffer);
  EXPECT_EQ(buffer, testing::SideRecordBytes(1));
}

}  // namespace
}  // namespace engine
