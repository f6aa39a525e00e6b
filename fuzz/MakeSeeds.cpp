// Writes the fuzzer's seed corpus: save-like records produced by the NRBF writer.
// Usage: make_seeds FOLDER
#include <cstdio>
#include <fstream>
#include <string>

#include "engine/storage/NrbfWriter.h"

namespace {

// The stream is a temporary that closes at the end of the statement, so the file is complete when
// Save returns. Binary mode keeps newline bytes in the record from being translated. The folder
// must already exist, since opening a stream does not create one.
void Save(const std::string& folder, const std::string& name, const engine::NrbfObject& object) {
  const std::vector<std::uint8_t> bytes = engine::NrbfWriter::Write(object);
  std::ofstream(folder + "/" + name, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

// Members are numbered from 1 and the first `set` of them are true: with count 24 and set 3, Side1
// to Side3 are true and Side4 to Side24 false.
engine::NrbfObject Flags(const std::string& className, const std::string& prefix, int count,
                         int set) {
  engine::NrbfObject object(className,
                            "Game, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
  for (int i = 0; i < count; ++i) object.Set(prefix + std::to_string(i + 1), i < set);
  return object;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  const std::string folder = argv[1];

  engine::NrbfObject progress("Saver+Data",
                              "Game, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
  progress.Set("LastScene", engine::NrbfString("Level7"));
  for (int i = 0; i < 20; ++i) progress.Set("Flag" + std::to_string(i + 1), i < 11);
  Save(folder, "seed-progress", progress);

  // Starts from the filled record, already saved above, so this seed differs from it in the scene
  // name alone.
  engine::NrbfObject unnamed = progress;
  unnamed.Set("LastScene", engine::NrbfString());
  Save(folder, "seed-progress-null", unnamed);

  Save(folder, "seed-flags", Flags("SideSaver+Data", "Side", 24, 3));

  engine::NrbfObject everyType("Outer+Inner", "Lib");
  everyType.Set("b", true);
  everyType.Set("u8", std::uint8_t{7});
  everyType.Set("i32", std::int32_t{-1});
  // Needs more than 32 bits, so it cannot pass through a 32-bit field intact.
  everyType.Set("i64", std::int64_t{1} << 40);
  everyType.Set("f", 0.5f);
  everyType.Set("d", 2.25);
  everyType.Set("s1", engine::NrbfString("text"));
  everyType.Set("s2", engine::NrbfString("more"));
  Save(folder, "seed-every-type", everyType);
  return 0;
}
