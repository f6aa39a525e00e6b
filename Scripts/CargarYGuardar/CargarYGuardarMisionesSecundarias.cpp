/*
 * Copies the static side-mission flags to and from their save file. Saving goes from the flags to
 * DatosAGuardar, then to an NrbfObject, then to RegistroGuardado::Escribir; loading goes the other
 * way and ends by overwriting the flags. Both directions walk the table from
 * MisionesSecundariasManager::Secundarias(), so index i of the record array, the member name in
 * the file and the live flag stay paired.
 */
#include "Scripts/CargarYGuardar/CargarYGuardarMisionesSecundarias.h"

#include "Scripts/CargarYGuardar/RegistroGuardado.h"
#include "engine/core/ClassBuilder.h"
#include "engine/storage/DataFolder.h"

namespace {

// Built from the same table that saving and loading walk, so a flag added there is also
// type-checked when a file is read.
std::vector<MiembroRegistro> MiembrosDelRegistro() {
  std::vector<MiembroRegistro> miembros;
  for (const auto& secundaria : MisionesSecundariasManager::Secundarias())
    miembros.push_back({std::string(secundaria.nombre), TipoMiembro::Bandera});
  return miembros;
}

}  // namespace

bool CargarYGuardarMisionesSecundarias::primeraVez = true;

CargarYGuardarMisionesSecundarias::DatosAGuardar::DatosAGuardar(const MisionesSecundariasManager&) {
  const auto& secundarias = MisionesSecundariasManager::Secundarias();
  for (size_t i = 0; i < secundarias.size(); ++i) Secundarias[i] = *secundarias[i].bandera;
}

engine::NrbfObject CargarYGuardarMisionesSecundarias::DatosAGuardar::ComoObjeto() const {
  engine::NrbfObject objeto = Registro().NuevoObjeto();
  const auto& secundarias = MisionesSecundariasManager::Secundarias();
  for (size_t i = 0; i < secundarias.size(); ++i) objeto.Set(secundarias[i].nombre, Secundarias[i]);
  return objeto;
}

CargarYGuardarMisionesSecundarias::DatosAGuardar
CargarYGuardarMisionesSecundarias::DatosAGuardar::DesdeObjeto(const engine::NrbfObject& objeto) {
  DatosAGuardar datos;
  const auto& secundarias = MisionesSecundariasManager::Secundarias();
  // Members are found by name, not position, so reordering the table keeps old files readable,
  // while renaming an entry makes its old value read as false.
  for (size_t i = 0; i < secundarias.size(); ++i)
    datos.Secundarias[i] = RegistroGuardado::Bandera(objeto, secundarias[i].nombre);
  return datos;
}

const RegistroGuardado& CargarYGuardarMisionesSecundarias::Registro() {
  static const RegistroGuardado registro("CargarYGuardarMisionesSecundarias+DatosAGuardar",
                                         MiembrosDelRegistro());
  return registro;
}

void CargarYGuardarMisionesSecundarias::OnCreate() {
  const engine::DataFolder* carpeta = FindService<engine::DataFolder>();
  rutaArchivo =
      (carpeta != nullptr ? carpeta->Root().string() : std::string()) + std::string(kArchivo);
  // The flags are static and outlive this node, so a second load would replace progress made since
  // the last save with the older file.
  if (primeraVez) {
    Cargar();
    primeraVez = false;
  }
}

void CargarYGuardarMisionesSecundarias::Guardar(MisionesSecundariasManager* manager) {
  if (manager == nullptr) return;
  RegistroGuardado::Escribir(FindService<engine::DataFolder>(), kArchivo,
                             DatosAGuardar(*manager).ComoObjeto());
}

void CargarYGuardarMisionesSecundarias::Cargar() {
  std::optional<engine::NrbfObject> objeto =
      Registro().Leer(FindService<engine::DataFolder>(), kArchivo);
  const DatosAGuardar datos = objeto ? DatosAGuardar::DesdeObjeto(*objeto) : DatosAGuardar();
  const auto& secundarias = MisionesSecundariasManager::Secundarias();
  // Runs even when nothing was read: the default record then sets each flag to false, so a later
  // call to Cargar drops unsaved progress.
  for (size_t i = 0; i < secundarias.size(); ++i) *secundarias[i].bandera = datos.Secundarias[i];
}

void CargarYGuardarMisionesSecundarias::Describe(
    engine::ClassBuilder<CargarYGuardarMisionesSecundarias>& c) {
  c.Method("Cargar", &CargarYGuardarMisionesSecundarias::Cargar)
      .Static("primeraVez", &CargarYGuardarMisionesSecundarias::primeraVez);
}
REGISTER_CLASS(CargarYGuardarMisionesSecundarias)
