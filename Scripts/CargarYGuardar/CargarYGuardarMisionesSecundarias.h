// CargarYGuardarMisionesSecundarias is the saver of the side missions, on the
// MisionesSecundariasManager node. It reads "/datosMisionesSecundarias.dat" of the data folder
// once per run of the application (at its OnCreate, so it is attached before the manager on the
// node and a run that starts inside a level already sees the saved flags) and writes it whenever
// the manager asks.
//
// The file holds one DatosAGuardar in the .NET Remoting Binary Format: the 24 flags
// SecundariaTapasBano ... SecundariaExplota in order (see RegistroGuardado for the library name
// and for how damaged or foreign files are handled). A missing file leaves every side mission
// open.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "Scripts/MisionesSecundariasManager/MisionesSecundariasManager.h"
#include "engine/core/GameScript.h"
#include "engine/storage/NrbfObject.h"

namespace engine {
template <class T>
class ClassBuilder;
}

class RegistroGuardado;

class CargarYGuardarMisionesSecundarias : public engine::GameScript {
 public:
  static constexpr std::string_view kArchivo = "/datosMisionesSecundarias.dat";

  // The saved record: the 24 flags in order.
  struct DatosAGuardar {
    DatosAGuardar() = default;
    // Filled from the static flags of MisionesSecundariasManager.
    explicit DatosAGuardar(const MisionesSecundariasManager& manager);

    std::array<bool, MisionesSecundariasManager::kNumeroDeSecundarias> Secundarias{};

    engine::NrbfObject ComoObjeto() const;
    static DatosAGuardar DesdeObjeto(const engine::NrbfObject& objeto);
  };
  static const RegistroGuardado& Registro();

  std::string rutaArchivo;
  static bool primeraVez;

  void OnCreate() override;

  void Guardar(MisionesSecundariasManager* manager);
  void Cargar();

  static void Describe(engine::ClassBuilder<CargarYGuardarMisionesSecundarias>& c);
};
