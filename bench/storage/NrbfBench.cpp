// Writing and reading the main save record (a string and 20 flags) to and from memory.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/storage/NrbfReader.h"
#include "engine/storage/NrbfWriter.h"

namespace {

engine::NrbfObject MainSaveRecord() {
  const char* flags[] = {"Mision1BuscaDinero",
                         "Mision2AyudaEnLaTienda",
                         "Mision3GallinaEntregada",
                         "Mision4EntregaHuevosMama",
                         "Mision5EncontrarMochila",
                         "Mision6EncontrarTuSalon",
                         "Mision7IniciarAyudarAlumnos",
                         "Mision8IniciarBuscaAlAlumno",
                         "Mision9AyudarAlumnos",
                         "Mision10BuscaAlAlumno",
                         "Mision11LlaveObtenida",
                         "Mision12ExamenDeHistoria",
                         "Mision13EntregarExamenMama",
                         "Mision14MiniJuegoDeAutosPC",
                         "Mision15HablarConSoldados",
                         "Mision16EncuentraLasPizzas",
                         "Mision17EliminaLosZombiesDeLaBase",
                         "Mision18ProtegueAlSoldadoVivo",
                         "Mision19MiniJuegoClavarMartillo",
                         "JuegoCompletado"};
  engine::NrbfObject record("CargarYGuardar+DatosAGuardar",
                            "Game, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
  record.Set("UltimoNivelVisitado", engine::NrbfString("Nivel7"));
  for (int i = 0; i < 20; ++i) record.Set(flags[i], i < 11);
  return record;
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
