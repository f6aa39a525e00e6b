// SaveFileReport shows what a save file holds, for the game binary's `save show FILE`: either
// save record (main missions or side missions) as JSON, or a clear error for anything else.
//
//   {
//     "file": "/home/u/.local/share/.../datos.dat",
//     "record": "CargarYGuardar+DatosAGuardar",
//     "library": "<library name written in the file>",
//     "members": { "UltimoNivelVisitado": "Nivel7", "Mision1BuscaDinero": true, ... },
//     "missingMembers": [ ... ],   // members the file lacks; the game reads them as false / null
//     "ignoredMembers": [ ... ]    // members of the file the game does not know
//   }
//
// "members" lists every member of the record in the order the game writes them, with the value
// the game loads. The file is only read, never moved or changed.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

#include "engine/storage/Result.h"

class SaveFileReport {
 public:
  // The record in `file` as JSON text, or a failure naming the file and what is wrong with it.
  static engine::Result<std::string> ComoJson(const std::filesystem::path& file);

  // Prints the JSON to `out` and returns 0, or the error to `err` and returns 1.
  static int Mostrar(const std::filesystem::path& file, std::ostream& out, std::ostream& err);
};
