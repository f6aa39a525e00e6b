// SaveRecordFixtures: the game's two save records, as objects and as the exact bytes a .NET
// writer produces for them, written out field by field.
#pragma once

#include <string>
#include <vector>

#include "engine/storage/NrbfObject.h"
#include "tests/storage/NrbfBytes.h"

namespace engine::testing {

// Shared by the objects and the byte streams, so both sides of a comparison carry the same text.
inline const std::string kLibraryName =
    "Game, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
// The plus sign is how .NET writes a nested class name: outer class, then inner class.
inline const std::string kMainClass = "CargarYGuardar+DatosAGuardar";
inline const std::string kSideClass = "CargarYGuardarMisionesSecundarias+DatosAGuardar";

// The 20 flags of the main record, after its string member "UltimoNivelVisitado".
inline const std::vector<std::string> kMainFlags = {"Mision1BuscaDinero",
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

// The 24 flags of the side record, which has no string member. Their order is the member order in
// the stream, and SideRecordBytes repeats the count as a literal.
inline const std::vector<std::string> kSideFlags = {
    "SecundariaTapasBano",      "SecundariaApagaChimenea",   "SecundariaPrendeTelevisor",
    "SecundariaRuedaBrillante", "SecundariaMonedaVago",      "SecundariaSacaBasuraCalle",
    "SecundariaNinoFurro",      "SecundariaMaquinaPremio",   "SecundariaTomarAgua",
    "SecundariaAbrirCasillero", "SecundariaDispararMisiles", "SecundariaPressBanca",
    "SecundariaBlancosTiro",    "SecundariaLanzateDelTecho", "SecundariaZombiesAbatidos",
    "SecundariaLentesMoai",     "SecundariaBasurero",        "SecundariaSilla",
    "SecundariaBanana",         "SecundariaPastel",          "SecundariaHotDog",
    "SecundariaBasura",         "SecundariaTomaAguaMaquina", "SecundariaExplota"};

// Main record with the first `completed` flags set (in order).
inline NrbfObject MainRecord(NrbfString lastScene, std::size_t completed) {
  NrbfObject record(kMainClass, kLibraryName);
  // Set first because the byte stream lists the string member ahead of the flags.
  record.Set("UltimoNivelVisitado", std::move(lastScene));
  // With completed = 11, indexes 0 to 10 are true, the last being "Mision11LlaveObtenida". A count
  // above 20 sets them all.
  for (std::size_t i = 0; i < kMainFlags.size(); ++i) record.Set(kMainFlags[i], i < completed);
  return record;
}

// The stream expected for MainRecord with the same arguments. It is put together without
// NrbfWriter, so it can serve as the reference for both the writer and the reader.
inline std::vector<std::uint8_t> MainRecordBytes(const NrbfString& lastScene,
                                                 std::size_t completed) {
  NrbfBytes bytes;
  bytes.Header().Library(2, kLibraryName);
  // 21 is the string member plus the 20 flags. A change to kMainFlags needs this count and both
  // Repeat counts below changed with it, or the record contradicts itself.
  bytes.Byte(5).Int32(1).String(kMainClass).Int32(21).String("UltimoNivelVisitado");
  bytes.Strings(kMainFlags);
  bytes.Byte(1).Repeat(0, 20);  // member types: String, then 20 Primitive
  bytes.Repeat(1, 20);          // each primitive is a Boolean
  // Closes the class record with the id given to the library above; the member values start after
  // it.
  bytes.Int32(2);
  // "Nivel7" takes 1 + 4 + 1 + 6 = 12 bytes as string object 3, the first id after the class and
  // the library. A null takes one byte and no id.
  if (lastScene) {
    bytes.StringObject(3, *lastScene);
  } else {
    bytes.Byte(10);
  }
  // Must use the same comparison as MainRecord, or the object and its bytes describe different
  // progress.
  for (std::size_t i = 0; i < kMainFlags.size(); ++i) bytes.Byte(i < completed ? 1 : 0);
  bytes.End();
  return bytes.Get();
}

// Sets the first completed flags in list order, as MainRecord does, but without a scene name.
inline NrbfObject SideRecord(std::size_t completed) {
  NrbfObject record(kSideClass, kLibraryName);
  for (std::size_t i = 0; i < kSideFlags.size(); ++i) record.Set(kSideFlags[i], i < completed);
  return record;
}

inline std::vector<std::uint8_t> SideRecordBytes(std::size_t completed) {
  NrbfBytes bytes;
  bytes.Header().Library(2, kLibraryName);
  // 24 has to match the size of kSideFlags, here and in the two runs below.
  bytes.Byte(5).Int32(1).String(kSideClass).Int32(24).Strings(kSideFlags);
  // 24 Primitive member types, then a Boolean code for each, then the library id.
  bytes.Repeat(0, 24).Repeat(1, 24).Int32(2);
  for (std::size_t i = 0; i < kSideFlags.size(); ++i) bytes.Byte(i < completed ? 1 : 0);
  bytes.End();
  return bytes.Get();
}

}  // namespace engine::testing
