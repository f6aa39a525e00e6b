// Writing and reading the main save record (a string and 20 flags) to and from memory.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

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

}  // namespace
