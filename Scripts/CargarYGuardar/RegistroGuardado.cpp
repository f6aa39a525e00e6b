/*
 * Turns save-file bytes into a checked NrbfObject and writes such objects back. Leer fetches the
 * bytes, Interpretar parses them and Comprobar checks the result; each stage hands its failure up
 * as a message, and Leer folds it into a single log entry. The caller sees just an object or
 * nullopt, so it cannot tell a missing file from a damaged one.
 */
#include "Scripts/CargarYGuardar/RegistroGuardado.h"

#include <utility>
#include <variant>

#include "engine/core/Log.h"
#include "engine/storage/NrbfReader.h"
#include "engine/storage/NrbfWriter.h"

namespace {

// Looks at which alternative the variant holds, not at its content, so a null NrbfString still
// passes as Texto.
bool TieneTipo(const engine::NrbfValue& valor, TipoMiembro tipo) {
  return tipo == TipoMiembro::Texto ? std::holds_alternative<engine::NrbfString>(valor)
                                    : std::holds_alternative<bool>(valor);
}

std::string_view NombreDeTipo(TipoMiembro tipo) {
  return tipo == TipoMiembro::Texto ? "String" : "Boolean";
}

}  // namespace

RegistroGuardado::RegistroGuardado(std::string clase, std::vector<MiembroRegistro> miembros)
    : clase_(std::move(clase)), miembros_(std::move(miembros)) {}

engine::NrbfObject RegistroGuardado::NuevoObjeto() const {
  return engine::NrbfObject(clase_, std::string(kNombreBiblioteca));
}

engine::Result<void> RegistroGuardado::Comprobar(const engine::NrbfObject& objeto) const {
  if (objeto.ClassName() != clase_)
    return engine::Failure{"it holds an object of class '" + objeto.ClassName() +
                           "', not the save record '" + clase_ + "'"};
  // Walks the known members, not those of the file, so unknown ones are never looked at. A flag
  // stored as a string fails here, while an absent flag passes and is read as false by Bandera.
  for (const MiembroRegistro& miembro : miembros_) {
    const engine::NrbfMember* encontrado = objeto.FindMember(miembro.nombre);
    if (encontrado != nullptr && !TieneTipo(encontrado->value, miembro.tipo))
      return engine::Failure{"member '" + miembro.nombre + "' of '" + clase_ + "' is not a " +
                             std::string(NombreDeTipo(miembro.tipo))};
  }
  return {};
}

engine::Result<engine::NrbfObject> RegistroGuardado::Interpretar(
    std::span<const std::uint8_t> bytes) const {
  engine::Result<engine::NrbfObject> leido = engine::NrbfReader::Read(bytes);
  if (!leido) return leido;
  engine::Result<void> comprobado = Comprobar(leido.Value());
  // The failure is wrapped again because Comprobar returns Result<void>, a different type from the
  // one returned here.
  if (!comprobado) return engine::Failure{comprobado.ErrorMessage()};
  return leido;
}

std::optional<engine::NrbfObject> RegistroGuardado::Leer(engine::DataFolder* carpeta,
                                                         std::string_view archivo) const {
  if (carpeta == nullptr) {
    engine::log::Error("cannot read save file '" + std::string(archivo) +
                       "': no data folder is provided; starting from defaults");
    return std::nullopt;
  }
  // A missing file is the normal first run, so it leaves before the read below, whose failure
  // would be logged as damage.
  if (!carpeta->Exists(archivo)) return std::nullopt;
  const std::string ruta = carpeta->PathOf(archivo).string();
  engine::Result<std::vector<std::uint8_t>> bytes = carpeta->ReadAll(archivo);
  std::string falla;
  if (!bytes) {
    falla = bytes.ErrorMessage();
  } else {
    engine::Result<engine::NrbfObject> objeto = Interpretar(bytes.Value());
    if (objeto) return std::move(objeto).Value();
    falla = objeto.ErrorMessage();
  }
  // Moved before logging so that the message can say where the file went. If the move fails the
  // file stays in place, and the next Escribir to this name replaces it.
  engine::Result<std::filesystem::path> apartado = carpeta->MoveAside(archivo);
  const std::string destino = apartado
                                  ? "moved aside to '" + apartado.Value().string() + "'"
                                  : "could not be moved aside (" + apartado.ErrorMessage() + ")";
  engine::log::Error("save file '" + ruta + "' is damaged: " + falla + "; it " + destino +
                     "; starting from defaults");
  return std::nullopt;
}

void RegistroGuardado::Escribir(engine::DataFolder* carpeta, std::string_view archivo,
                                const engine::NrbfObject& objeto) {
  if (carpeta == nullptr) {
    engine::log::Error("cannot write save file '" + std::string(archivo) +
                       "': no data folder is provided");
    return;
  }
  engine::Result<void> escrito =
      carpeta->WriteAtomically(archivo, engine::NrbfWriter::Write(objeto));
  if (!escrito) engine::log::Error("save not written: " + escrito.ErrorMessage());
}

bool RegistroGuardado::Bandera(const engine::NrbfObject& objeto, std::string_view nombre) {
  const bool* valor = objeto.Find<bool>(nombre);
  // True needs both a stored member and a true value; a null pointer from Find reads as false.
  return valor != nullptr && *valor;
}
