/*
 * Builds a JSON report of one save file and prints it. ComoJson reads and parses the bytes, picks
 * the record by the class name found in them, checks the object against it and passes both to
 * Informe. It calls NrbfReader and Comprobar directly because RegistroGuardado::Leer would move a
 * bad file aside, and a report must leave it where it is.
 */
#include "Scripts/CargarYGuardar/SaveFileReport.h"

#include <array>
#include <nlohmann/json.hpp>
#include <ostream>
#include <variant>

#include "Scripts/CargarYGuardar/CargarYGuardar.h"
#include "Scripts/CargarYGuardar/CargarYGuardarMisionesSecundarias.h"
#include "Scripts/CargarYGuardar/RegistroGuardado.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/NrbfReader.h"

namespace {

using Json = nlohmann::ordered_json;

// The class name stored in the file decides, not the file name, so a renamed save is still
// recognised. The caller does not own the returned record.
const RegistroGuardado* RegistroDeClase(const std::string& clase) {
  for (const RegistroGuardado* registro :
       {&CargarYGuardar::Registro(), &CargarYGuardarMisionesSecundarias::Registro()})
    if (registro->Clase() == clase) return registro;
  return nullptr;
}

// ComoJson has already run Comprobar, so the known members that arrive here are strings or
// booleans; the remaining branches exist because std::visit must compile for each alternative of
// the variant.
Json ValorComoJson(const engine::NrbfValue& valor) {
  return std::visit(
      [](const auto& v) -> Json {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, engine::NrbfString>) {
          return v ? Json(*v) : Json(nullptr);
        } else if constexpr (std::is_same_v<V, std::uint8_t>) {
          return Json(static_cast<int>(v));
        } else {
          return Json(v);
        }
      },
      valor);
}

Json Informe(const std::filesystem::path& archivo, const RegistroGuardado& registro,
             const engine::NrbfObject& objeto) {
  // ordered_json keeps insertion order, so the members come out in record order instead of sorted
  // by key.
  Json miembros = Json::object();
  Json faltantes = Json::array();
  for (const MiembroRegistro& miembro : registro.Miembros()) {
    if (const engine::NrbfMember* encontrado = objeto.FindMember(miembro.nombre)) {
      miembros[miembro.nombre] = ValorComoJson(encontrado->value);
    } else {
      // Shows the value the game would load. Listing the name in faltantes as well lets a reader
      // tell this default from a false stored in the file.
      miembros[miembro.nombre] = miembro.tipo == TipoMiembro::Bandera ? Json(false) : Json(nullptr);
      faltantes.push_back(miembro.nombre);
    }
  }
  Json ignorados = Json::array();
  // Second pass in the other direction: names present in the file but absent from the record.
  for (const engine::NrbfMember& miembro : objeto.Members()) {
    bool conocido = false;
    for (const MiembroRegistro& propio : registro.Miembros())
      conocido = conocido || propio.nombre == miembro.name;
    if (!conocido) ignorados.push_back(miembro.name);
  }
  Json informe;
  informe["file"] = archivo.string();
  informe["record"] = objeto.ClassName();
  informe["library"] = objeto.LibraryName();
  informe["members"] = std::move(miembros);
  informe["missingMembers"] = std::move(faltantes);
  informe["ignoredMembers"] = std::move(ignorados);
  return informe;
}

}  // namespace

engine::Result<std::string> SaveFileReport::ComoJson(const std::filesystem::path& file) {
  // A bare "datos.dat" has no parent path, so the current directory is used; "/saves/datos.dat"
  // splits into folder "/saves" and name "datos.dat".
  const std::filesystem::path carpeta = file.has_parent_path() ? file.parent_path() : ".";
  engine::Result<std::vector<std::uint8_t>> bytes =
      engine::DataFolder(carpeta).ReadAll(file.filename().string());
  if (!bytes) return engine::Failure{bytes.ErrorMessage()};
  const std::string nombre = "'" + file.string() + "'";
  engine::Result<engine::NrbfObject> objeto = engine::NrbfReader::Read(bytes.Value());
  if (!objeto)
    return engine::Failure{nombre + " is not a readable save file: " + objeto.ErrorMessage()};
  const RegistroGuardado* registro = RegistroDeClase(objeto.Value().ClassName());
  if (registro == nullptr)
    return engine::Failure{nombre +
                           " is not a save file of this game: it holds an object of class '" +
                           objeto.Value().ClassName() + "'"};
  engine::Result<void> comprobado = registro->Comprobar(objeto.Value());
  if (!comprobado) return engine::Failure{nombre + " is damaged: " + comprobado.ErrorMessage()};
  return Informe(file, *registro, objeto.Value()).dump(2);
}

// The return value works as a process exit status, and nothing is written to `out` on failure.
int SaveFileReport::Mostrar(const std::filesystem::path& file, std::ostream& out,
                            std::ostream& err) {
  engine::Result<std::string> informe = ComoJson(file);
  if (!informe) {
    err << "save show: " << informe.ErrorMessage() << '\n';
    return 1;
  }
  out << informe.Value() << '\n';
  return 0;
}
