// Nivel18Manager runs the bank robbery: the opening cut-scene (the spy's briefing, the camera
// moving in and the main door opening), the chain of the robbery (inspect the safe, the first
// accomplice, the lever, the second accomplice, the wooden boards hiding the drill, the bomb and
// its blast, drilling the safe, the loot, the rope through the roof to "Nivel19"), the police who
// run once the bomb goes off, the bank's customers and clerks at their tasks, and the three side
// missions (the rubbish, the water machine, being caught in the blast).
//
// Two checkpoints live in statics, so that a restart after being caught or blown up keeps them:
// the opening seen (CinematicaVista) and the bomb planted (PuntoControlExplosion). Every reference
// is set in the scene; missing optional ones are skipped.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameScript.h"
#include "engine/core/NodeTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/TimedSequence.h"

namespace engine {
class Image;
class Material;
class TextLabel;
template <class T>
class ClassBuilder;
}  // namespace engine

class Nivel18Manager : public engine::GameScript {
 public:
  static engine::Ref<Nivel18Manager> nivel18Manager;
  static bool CinematicaVista;
  static bool PuntoControlExplosion;

  engine::Ref<engine::SceneNode> Mision1EncuentraLaCajaFuerte;
  engine::Ref<engine::SceneNode> Mision2AveriguaComoAbrirLaCaja;
  engine::Ref<engine::SceneNode> Mision3ApagaElGenerador;
  engine::Ref<engine::SceneNode> Mision4BuscaElGenerador;
  engine::Ref<engine::SceneNode> Mision5BuscaComoAbrirCaja;
  engine::Ref<engine::SceneNode> Mision6BuscaElTaladro;
  engine::Ref<engine::SceneNode> Mision7VuelveConInfiltrado;
  engine::Ref<engine::SceneNode> Mision8ExplotaLosExplosivos;
  engine::Ref<engine::SceneNode> Mision9AbreLaCajaFuerte;
  engine::Ref<engine::SceneNode> Mision10TomaElBotin;
  engine::Ref<engine::SceneNode> Mision11EscapaDelBanco;
  engine::Ref<engine::SceneNode> BurbujaEspiaTexto;
  engine::Ref<engine::SceneNode> Player;
  engine::Ref<engine::SceneNode> CamaraCinematica;
  engine::Ref<engine::SceneNode> AnimacionPuertaPrincipal;
  bool DebugCinematicaVista = false;
  bool DebugPuntoControlExplosion = false;
  engine::Ref<engine::SceneNode> Espia;
  engine::Ref<engine::SceneNode> InspeccionarCajaFuerte;
  engine::Ref<engine::SceneNode> CajaFuerte;
  engine::Ref<engine::SceneNode> BurbujaInfiltrado;
  engine::Ref<engine::SceneNode> ComoHablarInfiltrado1;
  engine::Ref<engine::SceneNode> Infiltrado1;
  engine::Ref<engine::SceneNode> SignoExclamacionInfiltrado1;
  engine::Ref<engine::SceneNode> ComoUsarPalanca;
  engine::Ref<engine::SceneNode> Palaca;
  engine::Ref<engine::SceneNode> PalacaEspacioColor;
  std::shared_ptr<const engine::Material> ColorRojo;
  engine::Ref<engine::SceneNode> Infiltrado2;
  engine::Ref<engine::SceneNode> ComoHablarInfiltrado2;
  engine::Ref<engine::SceneNode> BurbujaInfiltrado2;
  engine::Ref<engine::SceneNode> SignoExclamacionInfiltrado2;
  engine::Ref<engine::SceneNode> ComoMoverPuerta;
  std::vector<engine::Ref<engine::SceneNode>> Maderas;
  engine::Ref<engine::SceneNode> Taladro;
  engine::Ref<engine::SceneNode> ComoTomarTaladro;
  bool TieneTaladro = false;
  engine::Ref<engine::SceneNode> ExplosivosEnPlayer;
  engine::Ref<engine::SceneNode> ComoPonerExplosivos;
  engine::Ref<engine::SceneNode> AreaPonerExplosivos;
  engine::TemplateRef BombaPrefab;
  engine::Ref<engine::SceneNode> ComoUsarTaladro;
  engine::Ref<engine::SceneNode> TaladroEnCajaFuerte;
  engine::Ref<engine::SceneNode> TaladroEnCajaFuerteSombra;
  engine::Ref<engine::SceneNode> CollidersCajaAbierta;
  engine::Ref<engine::SceneNode> ComoTomarBotin;
  engine::Ref<engine::SceneNode> Botin;
  engine::TemplateRef Explosion;
  engine::Ref<engine::SceneNode> PantallaMurioPorExplosion;
  engine::Ref<engine::SceneNode> PantallaTePillaron;
  std::vector<engine::Ref<engine::SceneNode>> NpcCamina;
  std::vector<engine::Ref<engine::SceneNode>> NpcCompu;
  std::vector<engine::Ref<engine::SceneNode>> NpcSentados;
  std::vector<engine::Ref<engine::SceneNode>> Polis;
  engine::Ref<engine::SceneNode> Techo;
  engine::Ref<engine::SceneNode> Cuerda;
  engine::Ref<engine::SceneNode> EspiaEnTecho;
  engine::Ref<engine::SceneNode> ComoTomarCuerda;
  engine::Ref<engine::SceneNode> CamaraCinematicaFinal;
  engine::Ref<engine::SceneNode> Reja;
  engine::Ref<engine::SceneNode> ComoRecogerBasura;
  engine::Ref<engine::SceneNode> Basura;
  engine::Ref<engine::SceneNode> ComoTomarAgua;
  engine::Ref<engine::SceneNode> AreaPolisTePillan;
  std::string CheckVerde;  // sprite of the green check
  engine::Ref<engine::Image> CheckBasura;
  engine::Ref<engine::TextLabel> TextoBasura;
  engine::Ref<engine::Image> CheckTomaAgua;
  engine::Ref<engine::TextLabel> TextoTomaAgua;
  engine::Ref<engine::Image> CheckExplosion;
  engine::Ref<engine::TextLabel> TextoExplosion;

  void OnCreate() override;
  void OnBegin() override;

  void CinematicaInicial();
  void FinalizarCinematicaInicial();
  void DesactivarHUDMisiones();
  void CargarMisionesSecundarias();
  void IniciarTiempoActivarExclamacionInformate1();
  void DetenerTiempoActivarExclamacionInformate1();
  void ActivarTagDeMaderas();
  void ExplotaBomba();
  void AbriendoCajaFuerte();
  void LimpiaBasura();

  engine::TimedSequence TiempoAbrePuerta();
  engine::TimedSequence TiempoActivarExclamacionInformate1();
  engine::TimedSequence TiempoCambiaPalancaRoja();
  engine::TimedSequence TiempoAtivarTaladro();
  engine::TimedSequence TiempoExplotaBomba();
  engine::TimedSequence TiempoAbriendoCajaFuerte();
  engine::TimedSequence CambiarAlNivel19();
  engine::TimedSequence TiempoLimpiaBasura();

  // The end screens: the game stops and the cursor is freed for their buttons.
  void TerminarIntento(engine::SceneNode* pantalla);

  static void Describe(engine::ClassBuilder<Nivel18Manager>& c);

 private:
  void RestaurarPuntoControlExplosion();
  void AnimacionesNPCs();
  void MostrarPanelMisionesSecundarias(bool visible);
  void PonerPlayer(engine::Vec3 posicion, engine::Vec3 angulos);
  void DesactivarPuerta();

  engine::SequenceHandle exclamacionInfiltrado1_;
};
