// Writing and reading the main save record (a string and 20 flags) to and from memory, and the
// time the main thread spends saving it into a data folder: with the flush to the device and the
// rename done in the call, and with them handed to a background writer.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/storage/BackgroundWriter.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/NrbfReader.h"
#include "engine/storage/NrbfWriter.h"
#include "tests/storage/SaveRecordFixtures.h"

namespace {

// The record of a game saved in "Nivel7" with its first eleven missions done.
engine::NrbfObject MainSaveRecord() {
  return engine::testing::MainRecord(engine::NrbfString("Nivel7"), 11);
}

void WriteMainSaveRecord(benchmark::State& state) {
  const engine::NrbfObject record = MainSaveRecord();
  for (auto _ : state) {
    std::vector<std::uint8_t> bytes = engine::NrbfWriter::Write(record);
    benchmark::DoNotOptimize(bytes.data());
  }
}
BENCHMARK(WriteMainSaveRecord);

void WriteMainSaveRecordIntoReusedBuffer(benchmark::State& state) {
  const engine::NrbfObject record = MainSaveRecord();
  std::vector<std::uint8_t> bytes;
  for (auto _ : state) {
    engine::NrbfWriter::WriteTo(record, bytes);
    benchmark::DoNotOptimize(bytes.data());
  }
}
BENCHMARK(WriteMainSaveRecordIntoReusedBuffer);

void ReadMainSaveRecord(benchmark::State& state) {
  const std::vector<std::uint8_t> bytes = engine::NrbfWriter::Write(MainSaveRecord());
  for (auto _ : state) {
    engine::Result<engine::NrbfObject> record = engine::NrbfReader::Read(bytes);
    if (!record) state.SkipWithError(record.ErrorMessage().c_str());
    benchmark::DoNotOptimize(record);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(ReadMainSaveRecord);

void SaveIntoDataFolder(benchmark::State& state) {
  const bool background = state.range(0) != 0;
  const std::filesystem::path root = std::filesystem::temp_directory_path() / "storage-bench";
  std::filesystem::remove_all(root);
  engine::DataFolder folder(root);
  if (background) folder.FinishWritesOn(std::make_shared<engine::BackgroundWriter>(nullptr));
  const std::vector<std::uint8_t> bytes = engine::NrbfWriter::Write(MainSaveRecord());
  for (auto _ : state) {
    if (!folder.WriteAtomically("datos.dat", bytes)) state.SkipWithError("write failed");
    state.PauseTiming();
    folder.Flush();  // each save starts with nothing queued, as in the game
    state.ResumeTiming();
  }
  folder.FinishWritesOn(nullptr);
  std::filesystem::remove_all(root);
}
BENCHMARK(SaveIntoDataFolder)->ArgName("background")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
