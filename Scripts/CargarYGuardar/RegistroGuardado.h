// RegistroGuardado: what one save record of the game looks like, and how it is read from and
// written to a file of the data folder in the .NET Remoting Binary Format ([MS-NRBF]). Shared by
// the two savers (main missions and side missions) and by the save-file report.
//
// Library name. Record 2 of every file the game writes names the library that defines the
// record class; the game writes kNombreBiblioteca. It is never checked on reading.
//
// Reading. A record is identified by its class name; the library name, the object ids, the
// member order and the number of members do not matter, so files of earlier versions of the
// game and files written by a .NET BinaryFormatter load. A member the file lacks reads as false
// (a flag) or null (the scene name); a member the game does not know is ignored. A file that
// exists but does not hold the record (truncated, foreign, another class, a known member of
// another type) is logged as an error naming the file and the fault, moved aside with
// DataFolder::MoveAside so nothing is lost, and the caller goes on with its defaults.
//
// Writing. The record goes through NrbfWriter and DataFolder::WriteAtomically, so a crash
// mid-write leaves the old file whole. A write that fails is logged as an error naming the file
// and the reason; the game goes on with its values in memory.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/DataFolder.h"
#include "engine/storage/NrbfObject.h"
#include "engine/storage/Result.h"

enum class TipoMiembro { Texto, Bandera };

struct MiembroRegistro {
  std::string nombre;
  TipoMiembro tipo;
};

class RegistroGuardado {
 public:
  static constexpr std::string_view kNombreBiblioteca =
      "JuegoScripts, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

  RegistroGuardado(std::string clase, std::vector<MiembroRegistro> miembros);

  const std::string& Clase() const { return clase_; }
  const std::vector<MiembroRegistro>& Miembros() const { return miembros_; }

  // An empty object of this record, to be filled with Set and written.
  engine::NrbfObject NuevoObjeto() const;

  // Checks that the object is this record: its class name, and the type of every known member
  // present.
  engine::Result<void> Comprobar(const engine::NrbfObject& objeto) const;

  // Parses the bytes and checks that they hold this record.
  engine::Result<engine::NrbfObject> Interpretar(std::span<const std::uint8_t> bytes) const;

  // The record held in `archivo` of the folder; nullopt when the file does not exist, or when
  // it is damaged or foreign (then logged and moved aside). A null folder is logged as an error.
  std::optional<engine::NrbfObject> Leer(engine::DataFolder* carpeta,
                                         std::string_view archivo) const;

  // Replaces `archivo` with the object, atomically; a failure is logged.
  static void Escribir(engine::DataFolder* carpeta, std::string_view archivo,
                       const engine::NrbfObject& objeto);

  // The flag with this name, false when the record lacks it.
  static bool Bandera(const engine::NrbfObject& objeto, std::string_view nombre);

 private:
  std::string clase_;
  std::vector<MiembroRegistro> miembros_;
};
