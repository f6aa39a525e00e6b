// MisionesSecundariasManager owns the 24 side-mission flags. Each is a static (the truth, saved
// to "/datosMisionesSecundarias.dat" by CargarYGuardarMisionesSecundarias on the same node)
// followed by its per-scene copy with the suffix "Visible", which the level scripts read. Every
// scene has one such node; the completion operations set both and save, and the caller announces
// the completion itself.
#pragma once

#include <array>
#include <string_view>

#include "engine/core/GameScript.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class ClassBuilder;
}

class CargarYGuardarMisionesSecundarias;

class MisionesSecundariasManager : public engine::GameScript {
 public:
  // One side mission: its name, its static flag and its per-scene copy.
  struct MisionSecundaria {
    std::string_view nombre;
    bool* bandera;
    bool MisionesSecundariasManager::*visible;
  };
  static constexpr size_t kNumeroDeSecundarias = 24;
  static const std::array<MisionSecundaria, kNumeroDeSecundarias>& Secundarias();

  static engine::Ref<MisionesSecundariasManager> misionesSecundariasManager;
  engine::Ref<CargarYGuardarMisionesSecundarias> cargarYGuardarMisionesSecundarias;

  static bool SecundariaTapasBano;
  bool SecundariaTapasBanoVisible = false;
  static bool SecundariaApagaChimenea;
  bool SecundariaApagaChimeneaVisible = false;
  static bool SecundariaPrendeTelevisor;
  bool SecundariaPrendeTelevisorVisible = false;
  static bool SecundariaRuedaBrillante;
  bool SecundariaRuedaBrillanteVisible = false;
  static bool SecundariaMonedaVago;
  bool SecundariaMonedaVagoVisible = false;
  static bool SecundariaSacaBasuraCalle;
  bool SecundariaSacaBasuraCalleVisible = false;
  static bool SecundariaNinoFurro;
  bool SecundariaNinoFurroVisible = false;
  static bool SecundariaMaquinaPremio;
  bool SecundariaMaquinaPremioVisible = false;
  static bool SecundariaTomarAgua;
  bool SecundariaTomarAguaVisible = false;
  static bool SecundariaAbrirCasillero;
  bool SecundariaAbrirCasilleroVisible = false;
  static bool SecundariaDispararMisiles;
  bool SecundariaDispararMisilesVisible = false;
  static bool SecundariaPressBanca;
  bool SecundariaPressBancaVisible = false;
  static bool SecundariaBlancosTiro;
  bool SecundariaBlancosTiroVisible = false;
  static bool SecundariaLanzateDelTecho;
  bool SecundariaLanzateDelTechoVisible = false;
  static bool SecundariaZombiesAbatidos;
  bool SecundariaZombiesAbatidosVisible = false;
  static bool SecundariaLentesMoai;
  bool SecundariaLentesMoaiVisible = false;
  static bool SecundariaBasurero;
  bool SecundariaBasureroVisible = false;
  static bool SecundariaSilla;
  bool SecundariaSillaVisible = false;
  static bool SecundariaBanana;
  bool SecundariaBananaVisible = false;
  static bool SecundariaPastel;
  bool SecundariaPastelVisible = false;
  static bool SecundariaHotDog;
  bool SecundariaHotDogVisible = false;
  static bool SecundariaBasura;
  bool SecundariaBasuraVisible = false;
  static bool SecundariaTomaAguaMaquina;
  bool SecundariaTomaAguaMaquinaVisible = false;
  static bool SecundariaExplota;
  bool SecundariaExplotaVisible = false;

  void OnCreate() override;

  void CompletarMisionSecundariaTapasBano();
  void CompletarMisionSecundariaApagaChimenea();
  void CompletarMisionSecundariaPrendeTelevisor();
  void CompletarSecundariaRuedaBrillante();
  void CompletarSecundariaMonedaVago();
  void CompletarSecundariaSacaBasuraCalle();
  void CompletarSecundariaNinoFurro();
  void CompletarSecundariaMaquinaPremio();
  void CompletarSecundariaTomarAgua();
  void CompletarSecundariaAbrirCasillero();
  void CompletarSecundariaDispararMisiles();
  void CompletarSecundariaPressBanca();
  void CompletarSecundariaBlancosTiro();
  void CompletarSecundariaLanzateDelTecho();
  void CompletarSecundariaZombiesAbatidos();
  void CompletarSecundariaLentesMoai();
  void CompletarSecundariaBasurero();
  void CompletarSecundariaSilla();
  void CompletarSecundariaBanana();
  void CompletarSecundariaPastel();
  void CompletarSecundariaHotDog();
  void CompletarSecundariaBasura();
  void CompletarSecundariaTomaAguaMaquina();
  void CompletarSecundariaExplota();
  // All 24 static flags false (the scene's copies stay as they are), then save.
  void BorrarPartidaSecundarias();

  static void Describe(engine::ClassBuilder<MisionesSecundariasManager>& c);

 private:
  void Completar(bool& bandera, bool& visible);
  void Guardar();
};
