/*
 * Moves the player's progress, the last visited level and one flag per main mission, between
 * GameManager's static state and the save file. Saving goes from GameManager through DatosAGuardar
 * to an NrbfObject, which RegistroGuardado writes; Cargar takes the reverse path.
 * GameManager::MisionesPrincipales drives the record layout and both conversions, so its names and
 * order tie array positions to file members. primeraVez limits the automatic load to the first
 * OnCreate, so later scenes do not overwrite progress held in memory.
 */
#include "Scripts/CargarYGuardar/CargarYGuardar.h"

#include <charconv>

#include "Scripts/CargarYGuardar/RegistroGuardado.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"

namespace {

constexpr int kUltimoNivel = 20;
constexpr std::string_view kNivelInicial = "Nivel1";

// Lists the record's members: the level text first, then one flag per main mission in table order.
// The mission names become member names in the file, so renaming a mission changes the save
// format.
std::vector<MiembroRegistro> MiembrosDelRegistro() {
  std::vector<MiembroRegistro> miembros{{"UltimoNivelVisitado", TipoMiembro::Texto}};
  for (const GameManager::MisionPrincipal& mision : GameManager::MisionesPrincipales())
    miembros.push_back({std::string(mision.nombre), TipoMiembro::Bandera});
  return miembros;
}

}  // namespace

bool CargarYGuardar::primeraVez = true;

// The parameter is unnamed because nothing is read from the instance: the level is a static, and
// each mission's flag is read through its bandera pointer.
CargarYGuardar::DatosAGuardar::DatosAGuardar(const GameManager&)
    : UltimoNivelVisitado(GameManager::UltimoNivelVisitado) {
  const auto& misiones = GameManager::MisionesPrincipales();
  for (size_t i = 0; i < misiones.size(); ++i) Misiones[i] = *misiones[i].bandera;
}

engine::NrbfObject CargarYGuardar::DatosAGuardar::ComoObjeto() const {
  engine::NrbfObject objeto = Registro().NuevoObjeto();
  objeto.Set("UltimoNivelVisitado", UltimoNivelVisitado);
  const auto& misiones = GameManager::MisionesPrincipales();
  for (size_t i = 0; i < misiones.size(); ++i) objeto.Set(misiones[i].nombre, Misiones[i]);
  return objeto;
}

CargarYGuardar::DatosAGuardar CargarYGuardar::DatosAGuardar::DesdeObjeto(
    const engine::NrbfObject& objeto) {
  DatosAGuardar datos;
  // An absent member leaves the level unset, and Cargar then replaces it with kNivelInicial.
  if (const engine::NrbfString* nivel = objeto.Find<engine::NrbfString>("UltimoNivelVisitado"))
    datos.UltimoNivelVisitado = *nivel;
  const auto& misiones = GameManager::MisionesPrincipales();
  for (size_t i = 0; i < misiones.size(); ++i)
    datos.Misiones[i] = RegistroGuardado::Bandera(objeto, misiones[i].nombre);
  return datos;
}

const RegistroGuardado& CargarYGuardar::Registro() {
  // Built on first use and shared by saving and loading, so both work with the same class name and
  // member list.
  static const RegistroGuardado registro("CargarYGuardar+DatosAGuardar", MiembrosDelRegistro());
  return registro;
}

// Accepts exactly Nivel1 to Nivel20. Nivel has no number, Nivel05 has a leading zero, Nivel7b
// leaves a character unparsed, and Nivel-3 and Nivel21 are out of range. A number too large for
// int is rejected through the error code.
bool CargarYGuardar::EsNivel(std::string_view nombre) {
  constexpr std::string_view prefijo = "Nivel";
  if (!nombre.starts_with(prefijo) || nombre.size() == prefijo.size()) return false;
  std::string_view numero = nombre.substr(prefijo.size());
  if (numero.front() == '0') return false;
  int valor = 0;
  auto [fin, error] = std::from_chars(numero.data(), numero.data() + numero.size(), valor);
  return error == std::errc() && fin == numero.data() + numero.size() && valor >= 1 &&
         valor <= kUltimoNivel;
}

void CargarYGuardar::OnCreate() {
  const engine::DataFolder* carpeta = FindService<engine::DataFolder>();
  // Set before Cargar runs, because its error message quotes this path.
  rutaArchivo =
      (carpeta != nullptr ? carpeta->Root().string() : std::string()) + std::string(kArchivo);
  if (primeraVez) {
    Cargar();
    primeraVez = false;
  }
}

void CargarYGuardar::Guardar(GameManager* gameManager) {
  if (gameManager == nullptr) return;
  RegistroGuardado::Escribir(FindService<engine::DataFolder>(), kArchivo,
                             DatosAGuardar(*gameManager).ComoObjeto());
}

void CargarYGuardar::Cargar() {
  std::optional<engine::NrbfObject> objeto =
      Registro().Leer(FindService<engine::DataFolder>(), kArchivo);
  DatosAGuardar datos;
  if (objeto) {
    datos = DatosAGuardar::DesdeObjeto(*objeto);
  } else {
    // Filling in the level here keeps a load that returned no record from being reported below as
    // a bad level name.
    datos.UltimoNivelVisitado = std::string(kNivelInicial);
  }
  if (!datos.UltimoNivelVisitado || !EsNivel(*datos.UltimoNivelVisitado)) {
    engine::log::Error(
        "save file '" + rutaArchivo + "': UltimoNivelVisitado is " +
        (datos.UltimoNivelVisitado ? "'" + *datos.UltimoNivelVisitado + "'" : std::string("null")) +
        ", not a level scene; continuing from " + std::string(kNivelInicial));
    // Only the level is replaced; the mission flags read from the file are kept.
    datos.UltimoNivelVisitado = std::string(kNivelInicial);
  }
  GameManager::UltimoNivelVisitado = *datos.UltimoNivelVisitado;
  const auto& misiones = GameManager::MisionesPrincipales();
  // Every flag is assigned, set or not, so loading replaces the progress in memory instead of
  // merging with it.
  for (size_t i = 0; i < misiones.size(); ++i) *misiones[i].bandera = datos.Misiones[i];
}

void CargarYGuardar::Describe(engine::ClassBuilder<CargarYGuardar>& c) {
  c.Method("Cargar", &CargarYGuardar::Cargar).Static("primeraVez", &CargarYGuardar::primeraVez);
}
REGISTER_CLASS(CargarYGuardar)
