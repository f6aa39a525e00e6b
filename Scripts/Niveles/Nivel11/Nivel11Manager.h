// Nivel11Manager runs the military base ("Nivel11"): the introduction panel and the captain's first
// talk, the search for six pizzas, the delivery talk that sets off the zombie cut-scene, the two
// side missions of the base (the missile battery, the bench press), and, once the base's zombies
// are dead, the first-person phase: health and kill counters, ammunition pick-ups, the failure
// panel, the helicopter cut-scene and the flight to "Nivel12". Every reference is set in the
// scene; missing optional ones are skipped.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameScript.h"
#include "engine/core/Ref.h"
#include "engine/core/TimedSequence.h"

namespace engine {
class AnimationController;
class Camera;
class Image;
class TextLabel;
template <class T>
class ClassBuilder;
}  // namespace engine

class Nivel11Manager : public engine::GameScript {
 public:
  static constexpr int kPizzasTotales = 6;
  static constexpr int kZombiesTotales = 14;
  static constexpr int kDanoPorGolpe = 5;

  static engine::Ref<Nivel11Manager> nivel11Manager;

  engine::Ref<engine::SceneNode> Player;
  engine::Ref<engine::SceneNode> PlayerFPS;
  engine::Ref<engine::SceneNode> BurbujaTextoJefeMilitar;
  engine::Ref<engine::Camera> mainCamera;
  engine::Ref<engine::SceneNode> Mision1BuscaPizzas;
  engine::Ref<engine::SceneNode> Mision2EntregaLasPizzas;
  engine::Ref<engine::SceneNode> Mision3MimirZombies;
  engine::Ref<engine::SceneNode> Mision4SubeAlHelicoptero;
  engine::Ref<engine::SceneNode> EstadoSalud;
  engine::Ref<engine::TextLabel> EliminaZombiesText;
  int Zombies = 0;
  engine::Ref<engine::SceneNode> MisionPizzas;
  engine::Ref<engine::SceneNode> ComoTomarPizza;
  engine::Ref<engine::SceneNode> ComoHablarCapitan;
  engine::Ref<engine::SceneNode> ComoSubirHelicoptero;
  engine::Ref<engine::TextLabel> Mision1BuscaPizzasText;
  std::vector<engine::Ref<engine::SceneNode>> Soldados;
  engine::Ref<engine::SceneNode> SoldadosMuertos;
  engine::Ref<engine::SceneNode> ZombiesCinematica;
  engine::Ref<engine::SceneNode> ZombiesCaminantes;
  engine::Ref<engine::SceneNode> CameraZombies;
  engine::Ref<engine::SceneNode> CameraPlayer;
  std::vector<engine::Ref<engine::SceneNode>> ZombiesCorriendoCinematicaOcultar;
  engine::Ref<engine::SceneNode> ContadorBalas;
  engine::Ref<engine::TextLabel> SaludPlayer;
  int Salud = 100;
  engine::Ref<engine::SceneNode> Helicoptero;
  engine::Ref<engine::AnimationController> CapitanHelicoptero;
  engine::Ref<engine::SceneNode> CameraHelicoptero;
  engine::Ref<engine::SceneNode> CameraDentroHelicoptero;
  engine::Ref<engine::SceneNode> Capitan;
  std::vector<engine::Ref<engine::SceneNode>> PartesArmaEquipada;
  engine::Ref<engine::SceneNode> PanelObjetivoFallado;
  engine::Ref<engine::SceneNode> ComoDispararMisiles;
  engine::Ref<engine::SceneNode> Misiles;
  engine::Ref<engine::SceneNode> ComoUsarPressBanca;
  engine::Ref<engine::SceneNode> CamaraPressBanca;
  engine::Ref<engine::SceneNode> PressBanca;
  engine::Ref<engine::SceneNode> SignoExclamacionBanca;
  engine::Ref<engine::SceneNode> ControlesPressBanca;
  engine::Ref<engine::SceneNode> PanelIntroduccionMilitar;
  engine::Ref<engine::SceneNode> ComoTomarMunicion;
  engine::Ref<engine::AnimationController> ObtuvisteObjeto;
  engine::Ref<engine::SceneNode> EsferaMunicion;
  engine::Ref<engine::SceneNode> ComoComoRecargar;
  engine::Ref<engine::SceneNode> MusicaFondo;
  engine::Ref<engine::SceneNode> MusicaFondo2;
  engine::Ref<engine::SceneNode> DemoCompletada;
  int TiempoParaCinematicaHelicoptero = 0;
  std::string CheckVerde;  // sprite of the green check
  engine::Ref<engine::Image> CheckMisiles;
  engine::Ref<engine::TextLabel> TextoMisiles;
  engine::Ref<engine::Image> CheckPressBanca;
  engine::Ref<engine::TextLabel> TextoPressBanca;

  void OnCreate() override;
  void OnBegin() override;

  void DesactivarHUDMisiones();
  void RecargarBalas();
  void CargarMisionesSecundarias();
  // --- called by the zombies
  void RestarSaludPlayer();
  void ZombiesDeath();
  // --- the closings of the captain's bubble
  void EmpezarBusquedaDePizzas();
  void IniciarCinematicaZombies();
  void MostrarDemoCompletada();
  void SubirAlHelicopteroFPS();
  void CambiarAMusicaDeAlarma();
  void ReactivarPartesArma();
  // --- buttons
  void ReiniciarPuntoDeControl();
  void UsarPressBanca();
  void LevantarsePressBanca();
  // --- called by the zombie cut-scene
  void DestruirZombiesCorriendoCinematica();
  // --- the fight's start button: the cut-scene's zombies leave, and its talk is over
  void TerminarCinematicaZombies();
  // The pizza counter after taking one.
  void MostrarPizzas(int pizzas);

  engine::TimedSequence CambiarAlNivel12();
  engine::TimedSequence TiempoIntroduccionMilitar();
  engine::TimedSequence TiempoCinematicaHelicoptero();

  // "<label> <count>/<total>".
  static std::string TextoContador(const std::string& etiqueta, int cuenta, int total);

  static void Describe(engine::ClassBuilder<Nivel11Manager>& c);

 private:
  std::string Texto(const char* clave) const;
  void MostrarSalud();
  void MostrarZombies();
};
