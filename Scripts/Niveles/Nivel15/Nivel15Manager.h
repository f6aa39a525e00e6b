// Nivel15Manager runs the island base where the helicopter leaves the hero: the arrival
// cut-scene, the chain of favours (the welcoming worker, the worker who needs a ladder, the
// hammering woman whose game is "Nivel16", the photographer who wants the three bones, the
// captain who flies the hero on to "Nivel17"), the base's workers at their tasks, and the three
// side missions (the bin, the chair, the banana). Every reference is set in the scene; missing
// optional ones are skipped.
//
// Coming back from the hammer game (mission 19) there is no arrival: the hero stands by the
// hammering woman, who speaks at once and hands over the ladder.
//
// The dialogues and the photo camera finish their story steps through the operations of the
// last block, so that what each step changes in the scene is written here once.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameScript.h"
#include "engine/core/Ref.h"
#include "engine/core/TimedSequence.h"

namespace engine {
class AnimationController;
class Image;
class TextLabel;
template <class T>
class ClassBuilder;
}  // namespace engine

class Nivel15Manager : public engine::GameScript {
 public:
  static engine::Ref<Nivel15Manager> nivel15Manager;
  static bool CinematicaVista;

  engine::Ref<Nivel15Manager> _nivel15Manager;
  bool CinematicaVistaDebug = false;
  engine::Ref<engine::SceneNode> Mision1BuscaAlguien;
  engine::Ref<engine::SceneNode> Mision2BuscaAlguienQueNecesiteAyuda;
  engine::Ref<engine::SceneNode> Mision3BuscaEscalera;
  engine::Ref<engine::SceneNode> Mision4EntregaLaEscalera;
  engine::Ref<engine::SceneNode> Mision5BuscaOtroAyuda;
  engine::Ref<engine::SceneNode> Mision6FotografiaLosHuesos;
  engine::Ref<engine::SceneNode> Mision7EntregaLasFotos;
  engine::Ref<engine::SceneNode> Msion8HablaConElCapitan;
  engine::Ref<engine::SceneNode> Helicoptero;
  engine::Ref<engine::SceneNode> CameraHelicoptero;
  engine::Ref<engine::SceneNode> Player;
  engine::Ref<engine::SceneNode> CamaraPlayer;
  engine::Ref<engine::SceneNode> SoldadoPiloto;
  engine::Ref<engine::SceneNode> Capitan;
  engine::Ref<engine::SceneNode> PersonaBienvenida;
  engine::Ref<engine::SceneNode> SignoExclamacionPersonaBienvenida;
  engine::Ref<engine::SceneNode> ComoHablarConPersonaBienvenida;
  engine::Ref<engine::SceneNode> BurbujaPersonaBienvenida;
  engine::Ref<engine::SceneNode> ComoHablarPersonaEscalera;
  engine::Ref<engine::SceneNode> SignoExclamacionPersonaEscalera;
  engine::Ref<engine::SceneNode> PersonaEscalera;
  engine::Ref<engine::SceneNode> BurbujaPersonaEscalera;
  engine::Ref<engine::SceneNode> ComoHablarPersonaMartilladora;
  engine::Ref<engine::SceneNode> BurbujaPersonaMartilladora;
  engine::Ref<engine::SceneNode> SignoExclamacionPersonaMartilladora;
  engine::Ref<engine::SceneNode> PersonaMartilladora;
  engine::Ref<engine::SceneNode> EscaleraEnMundo;
  engine::Ref<engine::SceneNode> EscaleraEnPlayer;
  engine::Ref<engine::SceneNode> EscaleraEnPuesta;
  engine::Ref<engine::SceneNode> PersonaFotografo;
  engine::Ref<engine::SceneNode> SignoExclamacionPersonaFotografo;
  engine::Ref<engine::SceneNode> ComoHablarPersonaFotografo;
  engine::Ref<engine::SceneNode> BurbujaPersonaFotografo;
  engine::Ref<engine::SceneNode> FiltroCamara;
  engine::Ref<engine::SceneNode> EfectoSacoFoto;
  engine::Ref<engine::SceneNode> ComoTomarFoto;
  engine::Ref<engine::TextLabel> TextoSacaFotos;
  bool MisionFotosCompleta = false;
  engine::Ref<engine::SceneNode> SignoExclamacionCapitan;
  engine::Ref<engine::SceneNode> ComoHablarCapitan;
  engine::Ref<engine::SceneNode> BurbujaCapitan;
  std::vector<engine::Ref<engine::AnimationController>> Trabajadores;
  engine::Ref<engine::SceneNode> ComoUsarBasurero;
  engine::Ref<engine::SceneNode> ComoUsarSilla;
  engine::Ref<engine::SceneNode> ComoUsarBanana;
  engine::Ref<engine::SceneNode> Basurero;
  engine::Ref<engine::SceneNode> CameraSentarse;
  engine::Ref<engine::SceneNode> Banana;
  engine::Ref<engine::SceneNode> Silla;
  engine::Ref<engine::SceneNode> SignoExclamacionSilla;
  std::string CheckVerde;  // sprite of the green check
  engine::Ref<engine::Image> CheckBasurero;
  engine::Ref<engine::Image> CheckSilla;
  engine::Ref<engine::Image> CheckBanana;
  engine::Ref<engine::TextLabel> TextoBasurero;
  engine::Ref<engine::TextLabel> TextoSilla;
  engine::Ref<engine::TextLabel> TextoBanana;

  void OnCreate() override;
  void OnBegin() override;

  void AnimacionesNPCs();
  void TerminarPrimeraCinematica();
  engine::TimedSequence ActivarAnimacionTelefono();
  engine::TimedSequence CambiarAlNivel17();
  engine::TimedSequence TiempoCinematicaSilla();
  void CinematicaSilla();
  void DesactivarMisionesHUD();
  void CargarMisionesSecundarias();

  // --- story steps the level's dialogues and the photo camera finish with
  // The welcome read: the worker phones, the ladder worker is next.
  void BienvenidaTerminada();
  // First talk with the ladder worker: find a ladder, the hammering woman has one.
  void MandarPorLaEscalera();
  // The woman, after her game, hands over the ladder: the hero carries it.
  void EntregarEscalera();
  // The ladder worker gets his ladder, set up against the tower.
  void PonerEscalera();
  // The ladder worker thanks the hero and points to the photographer.
  void MandarConElFotografo();
  // The photographer lends his camera: the photo hunt begins.
  void EmpezarFotos();
  // The third bone photographed: objective "deliver the photos".
  void FotosTomadas();
  // A moment later the viewfinder goes and the photographer can be spoken to again.
  void FotosTerminadas();
  // The photos handed over: the captain is waiting.
  void MandarConElCapitan();
  // The captain's word: the helicopter takes off with the hero on board.
  void Despegar();

  static void Describe(engine::ClassBuilder<Nivel15Manager>& c);

 private:
  void MostrarSoloObjetivo(engine::SceneNode* siguiente);
  void PonerPlayer(engine::Vec3 posicion, float yaw);
  void Renombrar(const engine::Ref<engine::SceneNode>& nodo, std::string nombre);

  engine::Ref<engine::SceneNode> SonidoHelicoptero;
};
