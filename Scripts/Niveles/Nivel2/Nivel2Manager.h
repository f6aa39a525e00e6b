// Nivel2Manager arranges the farm and the town street for the part of the story the main
// missions have reached when the scene starts (the eggs errand and the hen for the farmer, the
// way to the school bus, the bus back from school, the soldiers' helicopter), and keeps the
// three side missions of the street: the shiny wheel, the coin for the tramp and the four
// rubbish bags. Every reference is set in the scene; missing optional ones are skipped.
//
// The chase music is a copy of the sound manager's template made at OnBegin and held inactive,
// so it stays silent until the hen is released.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameScript.h"
#include "engine/core/Ref.h"
#include "engine/core/TimedSequence.h"

namespace engine {
class Image;
class TextLabel;
template <class T>
class ClassBuilder;
}  // namespace engine

class Nivel2Manager : public engine::GameScript {
 public:
  static engine::Ref<Nivel2Manager> nivel2Manager;

  engine::Ref<engine::SceneNode> Player;
  engine::Ref<engine::SceneNode> CamaraPlayer;
  engine::Ref<engine::SceneNode> Mision1CompraHuevos;
  engine::Ref<engine::SceneNode> Mision2MasHuevos;
  engine::Ref<engine::SceneNode> Mision3AtrapaGallina;
  engine::Ref<engine::SceneNode> Mision4EntregaGallina;
  engine::Ref<engine::SceneNode> Mision5LlevaLosHuevos;
  engine::Ref<engine::SceneNode> Mision6BuscaTuMochila;
  engine::Ref<engine::SceneNode> Mision7SubeAlBus;
  engine::Ref<engine::SceneNode> Mision8MuestraleTuCalificacion;
  engine::Ref<engine::SceneNode> Mision9SubeAlHelicoptero;
  engine::Ref<engine::SceneNode> BurbujaGranjeroTexto;
  engine::Ref<engine::SceneNode> GallinaEnMano;
  engine::Ref<engine::SceneNode> ObjetosMisionBusEscolar;
  engine::Ref<engine::SceneNode> GallinaEnGranjero;
  engine::Ref<engine::SceneNode> SignoExclamacionGranjero;
  engine::Ref<engine::SceneNode> Granjero;
  engine::Ref<engine::SceneNode> FlechaEntrarNegocio;
  engine::Ref<engine::SceneNode> BusEscolarRegreso;
  engine::Ref<engine::SceneNode> ComoHablarGranjero;
  engine::Ref<engine::SceneNode> ComoAgarrarGallina;
  engine::Ref<engine::SceneNode> ComoSubirAlHelicoptero;
  engine::Ref<engine::SceneNode> PanelObtuvisteHuevos;
  engine::Ref<engine::SceneNode> ActivadorGallina;
  engine::Ref<engine::SceneNode> Gallina;
  engine::Ref<engine::SceneNode> CamaraGallina;
  bool MisionBuscaGallinaActiva = false;
  engine::Ref<engine::SceneNode> Helicoptero;
  engine::Ref<engine::SceneNode> HelicopteroBox;
  engine::Ref<engine::SceneNode> CamaraHelicoptero;
  engine::Ref<engine::SceneNode> Soldado;
  engine::Ref<engine::SceneNode> Soldado1;
  engine::Ref<engine::SceneNode> ComoTomarRueda;
  engine::Ref<engine::SceneNode> Rueda;
  std::string CheckVerde;  // sprite of the green check
  engine::Ref<engine::Image> CheckRueda;
  engine::Ref<engine::TextLabel> TextoRueda;
  engine::Ref<engine::Image> CheckMoneda;
  engine::Ref<engine::TextLabel> TextoMoneda;
  engine::Ref<engine::Image> CheckBasura;
  engine::Ref<engine::SceneNode> ComoAyudarVago;
  engine::Ref<engine::SceneNode> Vago;
  engine::Ref<engine::SceneNode> ComoTomarBasura;
  engine::Ref<engine::TextLabel> TextoBasura;
  std::string TextoBasuraTraducido;
  int BasuraRecogida = 0;
  std::vector<engine::Ref<engine::SceneNode>> BolsasBsaura;
  engine::Ref<engine::SceneNode> MusicaPersecucion;
  engine::Ref<engine::SceneNode> MusicaFondo;

  void OnCreate() override;
  void OnBegin() override;

  engine::TimedSequence TiempoMostrarTexto();

  void DesactivarHUDMisiones();
  void CargarMisionesSecundarias();
  void SumarBasura();

  // --- what the farmer's panel and the zone do to the scene
  // The farmer stops reacting (after the hen is delivered): objectives off, no mark, calm.
  void CalmarGranjero();
  // The hen waits by the farmer.
  void MostrarGallinaEnGranjero();
  // The view cuts to the hen while the farmer speaks; the hen and its trigger appear.
  void MostrarGallinaEscapando();
  // The chase begins: objective "catch the hen", the player's camera back.
  void IniciarPersecucion();
  // The eggs are obtained: their panel and objective "take the eggs home".
  void MostrarHuevosObtenidos();
  void RenombrarGranjero(const std::string& nombre);
  // Chase music on, background music off (the hen runs), or the reverse (the hen is caught).
  void MusicaDePersecucion(bool persecucion);

  static void Describe(engine::ClassBuilder<Nivel2Manager>& c);

 private:
  void AplicarHistoria();
  void CrearMusicaPersecucion();
  void MostrarSoloObjetivo(engine::SceneNode* siguiente);
  void ActualizarTextoBasura();
  void MarcarBasuraCompletada();
};
