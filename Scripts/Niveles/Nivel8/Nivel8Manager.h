// Nivel8Manager arranges the trader's room of the school for the part of the story the main
// missions have reached: which objective line shows, and whether the trader still has the key
// to give (his exclamation sign and his identity node "Trader"). It also greens the school's four
// side-mission entries that are already done.
//
// The trader's bubble finishes its story steps through the operations of the last block.
#pragma once

#include <string>

#include "engine/core/GameScript.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class Image;
class TextLabel;
template <class T>
class ClassBuilder;
}  // namespace engine

class Nivel8Manager : public engine::GameScript {
 public:
  static constexpr float kDistanciaDeVision = 8.0f;

  static engine::Ref<Nivel8Manager> nivel8Manager;

  engine::Ref<engine::SceneNode> Player;
  engine::Ref<engine::Camera> mainCamera;
  engine::Ref<engine::SceneNode> Mision1EsperaLasClases;
  engine::Ref<engine::SceneNode> Mision2VaATuSalon;
  engine::Ref<engine::SceneNode> Mision3BuscaTuSalon;
  engine::Ref<engine::SceneNode> Mision4BuscaLlave;
  engine::Ref<engine::SceneNode> Mision5BuscaAlAlumno;
  engine::Ref<engine::SceneNode> Mision6EntregaLaLlave;
  engine::Ref<engine::SceneNode> ComoHablarConTrader;
  engine::Ref<engine::SceneNode> BurbujaTextoTrader;
  engine::Ref<engine::SceneNode> BoxTrader;  // "Trader" while he can be addressed
  engine::Ref<engine::SceneNode> SignoExclamacionTrader;
  std::string CheckVerde;  // sprite of the green check
  engine::Ref<engine::Image> CheckFurro;
  engine::Ref<engine::Image> CheckMquina;
  engine::Ref<engine::Image> CheckAgua;
  engine::Ref<engine::Image> CheckCasillero;
  engine::Ref<engine::TextLabel> TextoMisionNinoFurro;
  engine::Ref<engine::TextLabel> TextoJugarMaquina;
  engine::Ref<engine::TextLabel> TextoTomarAgua;
  engine::Ref<engine::TextLabel> TextoCasillero;

  void OnCreate() override;
  void OnBegin() override;

  void DesactivarMisionesHUD();
  void CargarMisionesSecundarias();

  // --- story steps the trader's bubble finishes with
  // The talk starts: his exclamation sign goes.
  void OcultarSignoTrader();
  // The key has been handed over: the trader is retired and the objective is to deliver it.
  void LlaveEntregada();

  static void Describe(engine::ClassBuilder<Nivel8Manager>& c);

 private:
  void RetirarTrader();
};
