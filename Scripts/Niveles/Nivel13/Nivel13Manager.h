// Nivel13Manager runs the landing zone ("Nivel13"): the soldiers' opening talk, the first-person
// fight against two groups of zombies (the second comes at the 10th kill) until 24 are dead, the
// walk to the boarding zone by the plane, the second talk and the plane's take-off to "Nivel14".
// The zombies hurt the player 5 points a blow; at 0 health the failure panel stops time.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameScript.h"
#include "engine/core/Ref.h"
#include "engine/core/TimedSequence.h"

namespace engine {
template <class T>
class ClassBuilder;
class TextLabel;
}  // namespace engine

class Nivel13Manager : public engine::GameScript {
 public:
  static constexpr int kZombiesParaSegundoGrupo = 10;
  static constexpr int kZombiesObjetivo = 24;
  static constexpr int kDanoPorGolpe = 5;

  static engine::Ref<Nivel13Manager> nivel13Manager;

  bool DebugEliminarZombies = false;
  engine::Ref<engine::SceneNode> Mision1EliminaLosZombies;
  engine::Ref<engine::SceneNode> Mision2SubeAlAvion;
  engine::Ref<engine::SceneNode> BurbujaTextoSoldados;
  std::vector<engine::Ref<engine::SceneNode>> Soldados;
  engine::Ref<engine::SceneNode> CapitanHelicoptero;
  engine::Ref<engine::SceneNode> PlayerFPS;
  engine::Ref<engine::SceneNode> Camara;
  engine::Ref<engine::SceneNode> ContadorBalas;
  engine::Ref<engine::SceneNode> SaludHUD;
  engine::Ref<engine::SceneNode> ZombiesCaminantes;
  engine::Ref<engine::SceneNode> ZombiesCaminantes1;
  int ZombiesTotales = 0;
  engine::Ref<engine::TextLabel> EliminaLosZombiesText;
  std::string TextoEliminaALosZombis;
  int Salud = 100;
  engine::Ref<engine::TextLabel> SaludPlayer;
  engine::Ref<engine::SceneNode> PanelObjetivoFallado;
  engine::Ref<engine::SceneNode> SignoExclamacion;
  engine::Ref<engine::SceneNode> TriggerSubeAvion;
  engine::Ref<engine::SceneNode> CameraFinal;
  engine::Ref<engine::SceneNode> CameraDentroAvion;
  bool ZombiesEliminados = false;
  engine::Ref<engine::SceneNode> Avion;
  engine::Ref<engine::SceneNode> ComoComoRecargar;

  void OnCreate() override;
  void OnBegin() override;

  // --- called by the zombies
  void RestarSaludPlayer();
  void ZombiesDeath();

  // --- called when the soldiers' bubble closes
  void TerminarPrimeraCinematica();
  void ActivarCinematicaFinal();

  // --- called by the boarding zone when the player enters it
  void SubirAlAvion();

  engine::TimedSequence TraducirTextos();
  engine::TimedSequence AbrirBurbuja();
  engine::TimedSequence TiempoIrse();

  // "<label> <count>/24".
  static std::string TextoContador(const std::string& etiqueta, int zombies);

  static void Describe(engine::ClassBuilder<Nivel13Manager>& c);

 private:
  void CompletarObjetivo();
  void MostrarContador();
  void MostrarSalud();
  engine::SceneNode* Soldado(size_t indice) const;
};
