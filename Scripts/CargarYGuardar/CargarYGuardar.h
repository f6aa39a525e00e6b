// CargarYGuardar is the saver of the main missions, on the GameManager node. It reads
// "/datos.dat" of the data folder once per run of the application (at its OnCreate, so it is
// attached before GameManager on the node and a run that starts inside a level already sees the
// saved flags) and writes it whenever GameManager asks.
//
// The file holds one DatosAGuardar in the .NET Remoting Binary Format: the scene name
// UltimoNivelVisitado and the 20 flags Mision1BuscaDinero ... Mision19MiniJuegoClavarMartillo,
// JuegoCompletado, in that order (see RegistroGuardado for the library name and for how damaged
// or foreign files are handled). A missing file gives the defaults: "Nivel1", nothing done. A
// null scene name, or one that is not a level scene, is logged and read as "Nivel1".
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "Scripts/GameManager.h"
#include "engine/core/GameScript.h"
#include "engine/storage/NrbfMember.h"
#include "engine/storage/NrbfObject.h"

namespace engine {
template <class T>
class ClassBuilder;
}

class RegistroGuardado;

class CargarYGuardar : public engine::GameScript {
 public:
  static constexpr std::string_view kArchivo = "/datos.dat";

  // The saved record: the scene name, then the flags in mission order.
  struct DatosAGuardar {
    DatosAGuardar() = default;
    // Filled from the static fields of GameManager.
    explicit DatosAGuardar(const GameManager& gameManager);

    engine::NrbfString UltimoNivelVisitado;
    std::array<bool, GameManager::kNumeroDeMisiones> Misiones{};

    engine::NrbfObject ComoObjeto() const;
    static DatosAGuardar DesdeObjeto(const engine::NrbfObject& objeto);
  };
  static const RegistroGuardado& Registro();

  std::string rutaArchivo;
  static bool primeraVez;

  void OnCreate() override;

  void Guardar(GameManager* gameManager);
  void Cargar();

  // True for "Nivel1" ... "Nivel20", the scenes that "continue" may return to.
  static bool EsNivel(std::string_view nombre);

  static void Describe(engine::ClassBuilder<CargarYGuardar>& c);
};
