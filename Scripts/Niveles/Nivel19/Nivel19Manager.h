// Nivel19Manager runs the town square: the opening cut-scene of the spy's car (skipped when
// CinematicaInicialVista is set), the children who lend the hero their drone, the hunt for the
// five rats flown with it, and the way home afterwards: the arrow to the house, whose door leads
// home, and the gate at the end of the street to the park, a detour that also ends at home. The
// bubbles and the drone finish their story steps through the operations below, so that what each
// step changes in the scene is written here once. Every reference is set in the scene; missing
// optional ones are skipped.
#pragma once

#include <vector>

#include "engine/core/GameScript.h"
#include "engine/core/Ref.h"
#include "engine/core/TimedSequence.h"

namespace engine {
class TextLabel;
template <class T>
class ClassBuilder;
}  // namespace engine

class Nivel19Manager : public engine::GameScript {
 public:
  static engine::Ref<Nivel19Manager> nivel19Manager;

  engine::Ref<engine::SceneNode> Mision1VePlaza;
  engine::Ref<engine::SceneNode> Mision2BuscaRatas;
  engine::Ref<engine::SceneNode> Mision3EntregaRata;
  engine::Ref<engine::SceneNode> Mision4VeATuCasa;
  engine::Ref<engine::SceneNode> Player;
  engine::Ref<engine::SceneNode> AutoEspia;
  bool CinematicaInicialVista = false;
  engine::Ref<engine::SceneNode> BurbujaEspiaTexto;
  engine::Ref<engine::SceneNode> SignoDeInterrogacionMisionDron;
  engine::Ref<engine::SceneNode> ComoHablarNinos;
  engine::Ref<engine::SceneNode> BurbujaNinosTexto;
  engine::Ref<engine::SceneNode> BoxNinosDron;
  engine::Ref<engine::SceneNode> DronEnSuelo;
  engine::Ref<engine::SceneNode> Dron;
  engine::Ref<engine::SceneNode> ComoTomarRata;
  engine::Ref<engine::SceneNode> SignoExclamacionDejarRata;
  engine::Ref<engine::SceneNode> ComoDejarRataCaja;
  engine::Ref<engine::SceneNode> Caja;
  engine::Ref<engine::TextLabel> TextoBuscaRatas;
  engine::Ref<engine::SceneNode> ControleDronRaton;
  engine::Ref<engine::SceneNode> ControleDronTeclas;
  std::vector<engine::Ref<engine::SceneNode>> SignoExclamacionRatas;
  bool MisionRatasCompletada = false;
  engine::Ref<engine::SceneNode> FlechaEntrarCasa;
  engine::Ref<engine::SceneNode> CaminoAlParque;
  engine::Ref<engine::SceneNode> SonidoMotorAndandoEspia;

  void OnCreate() override;
  void OnBegin() override;

  // The spy has spoken: the car drives off and the hero may walk.
  void TerminarCinematica();
  void ActivarSonidoDron();
  void DesactivarSonidoDron();
  void TerminaMisionRatas();
  engine::TimedSequence TiempoTerminaMisionRatas();

  // --- what the children's bubble does on closing
  // The drone handed over: the hero stands aside and the rats are marked.
  void EntregarDron();
  // The rats all caught: the hero is sent home, and the park's gate opens on the way.
  void MandarACasa();

  static void Describe(engine::ClassBuilder<Nivel19Manager>& c);

 private:
  void OcultarCamaraDelAuto();

  engine::Ref<engine::SceneNode> SonidoDron;
};
