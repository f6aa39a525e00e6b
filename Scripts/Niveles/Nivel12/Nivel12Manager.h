// Nivel12Manager runs the sniper rescue ("Nivel12"): the captain's talk in the helicopter, the
// first-person defence of a soldier on the ground against three waves of zombies (the second at
// the 4th kill, the third at the 10th) until 18 are dead, the helicopter coming down for him, his
// thanks and the flight to "Nivel13". Every zombie blow costs the soldier 5 health; at 0 the
// failure panel stops time. Each retry since the game started gives the soldier more health.
// The first outcome ends the attempt: once the 18th zombie is down, later blows and kills count
// for nothing, and once the soldier has fallen no kill wins.
#pragma once

#include <string>

#include "engine/core/GameScript.h"
#include "engine/core/Ref.h"
#include "engine/core/TimedSequence.h"

namespace engine {
template <class T>
class ClassBuilder;
class TextLabel;
}  // namespace engine

class Nivel12Manager : public engine::GameScript {
 public:
  static constexpr int kZombiesSegundaHorda = 4;
  static constexpr int kZombiesTerceraHorda = 10;
  static constexpr int kZombiesObjetivo = 18;
  static constexpr int kDanoPorGolpe = 5;

  static engine::Ref<Nivel12Manager> nivel12Manager;

  int Salud = 100;
  static int Reinicios;
  engine::Ref<engine::SceneNode> Capitan;
  engine::Ref<engine::SceneNode> Helicoptero;
  engine::Ref<engine::SceneNode> ScopeOverlay;
  engine::Ref<engine::SceneNode> BurbujaTextoJefeMilitar;
  engine::Ref<engine::SceneNode> SoldadoPidiendoAyuda;
  engine::Ref<engine::SceneNode> SignoExclamacionSoldadoPidiendoAyuda;
  engine::Ref<engine::SceneNode> CamaraCinematica1;
  engine::Ref<engine::SceneNode> CameraRescate;
  engine::Ref<engine::SceneNode> CameraFinal;
  engine::Ref<engine::SceneNode> PlayerFPS;
  engine::Ref<engine::SceneNode> ContadorBalas;
  engine::Ref<engine::SceneNode> Mision1EliminaLosZombies;
  engine::Ref<engine::TextLabel> EliminaLosZombiesText;
  int ZombiesTotales = 0;
  engine::Ref<engine::SceneNode> ZombiesHorda0;
  engine::Ref<engine::SceneNode> ZombiesHorda1;
  engine::Ref<engine::SceneNode> ZombiesHorda2;
  engine::Ref<engine::SceneNode> SaludSoldado;
  engine::Ref<engine::TextLabel> SaludSoldadoText;
  engine::Ref<engine::SceneNode> PanelObjetivoFallado;
  engine::Ref<engine::SceneNode> BurbujaTextoSoldado;
  engine::Ref<engine::SceneNode> ComoComoRecargar;

  void OnCreate() override;
  void OnBegin() override;

  // --- called by the zombies
  void RestarSaludSoldado();
  void ZombiesDeath();

  // --- started by the bubbles' node messages
  engine::TimedSequence CinematicaIncioVuelve();
  engine::TimedSequence CinematicaFinal();

  // --- bound to the failure panel's button
  void ReiniciarPuntoDeControl();

  engine::TimedSequence CinematicaIncio();
  engine::TimedSequence TiempoTraducirtexto();
  engine::TimedSequence TiempoRescateSoldado();
  engine::TimedSequence RotarSuavementeHacia(float objetivoY, float duracion);

  // The soldier's health at the start of an attempt, after `reinicios` earlier attempts.
  static int SaludInicial(int saludEscena, int reinicios);
  // "<label> <count>/18".
  static std::string TextoContador(const std::string& etiqueta, int zombies);

  static void Describe(engine::ClassBuilder<Nivel12Manager>& c);

 private:
  // The attempt is decided: the rescue is on its way or the soldier has fallen.
  bool intentoTerminado_ = false;

  void MostrarContador();
  void MostrarSalud();
  std::string Texto(const char* clave);
};
