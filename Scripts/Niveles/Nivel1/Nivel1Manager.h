// Nivel1Manager arranges the hero's home for the part of the story the main missions have
// reached when the scene starts (the opening with mum's greeting, the money, the eggs, the
// backpack, the exam, the computer, the soldiers at the door, the night and bed time), keeps
// the three side missions of the flat (toilet lids, fireplace, television) and runs the opening
// and closing cut-scenes. Every reference is set in the scene; missing optional ones are skipped.
//
// The dialogues of the level finish their story steps through the operations in the last block
// (the mother's panel and the soldiers' bubble call them on nivel1Manager).
//
// Night gives the outside plane its dark material, the sky the colours of NocheSkyBox (its
// colour at the top, its emission at the horizon) and the sun a deep blue.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameScript.h"
#include "engine/core/Ref.h"
#include "engine/core/TimedSequence.h"

namespace engine {
class AnimationController;
class Image;
class Light;
class Material;
class ParticleEffect;
class TextLabel;
template <class T>
class ClassBuilder;
}  // namespace engine

class Nivel1Manager : public engine::GameScript {
 public:
  static engine::Ref<Nivel1Manager> nivel1Manager;

  engine::Ref<engine::SceneNode> Player;
  engine::Ref<engine::SceneNode> PlayerCamara;
  engine::Ref<engine::SceneNode> CameraCinamticaInicial;
  engine::Ref<engine::SceneNode> Mision1HablaMama;
  engine::Ref<engine::SceneNode> Mision2BuscaDinero;
  engine::Ref<engine::SceneNode> Mision3CompraHuevos;
  engine::Ref<engine::SceneNode> Mision4EntregaHuevos;
  engine::Ref<engine::SceneNode> Mision5BuscaTuMochila;
  engine::Ref<engine::SceneNode> Mision6SubeAlBus;
  engine::Ref<engine::SceneNode> Mision7MuestraleTuCalificacion;
  engine::Ref<engine::SceneNode> Mision8VeAJuegarPC;
  engine::Ref<engine::SceneNode> Mision9BajaAverMilitares;
  engine::Ref<engine::SceneNode> Mision10HablaConTuMami;
  engine::Ref<engine::SceneNode> Mision11VeDormir;
  engine::Ref<engine::SceneNode> ComoUsarPuerta;
  engine::Ref<engine::SceneNode> ComoHablarMama;
  engine::Ref<engine::SceneNode> BurbujaTexto;
  engine::Ref<engine::SceneNode> BurbujaTextoSoldados;
  engine::Ref<engine::SceneNode> ComoAgarrarBilletes;
  engine::Ref<engine::SceneNode> ComoAgarrarMochila;
  engine::Ref<engine::SceneNode> ComoUsarPC;
  engine::Ref<engine::SceneNode> ComoHablarConSoldados;
  engine::Ref<engine::AnimationController> ObtuvisteDinero;
  engine::Ref<engine::AnimationController> ObtuvisteMochila;
  engine::Ref<engine::SceneNode> Dineros;
  engine::Ref<engine::SceneNode> DinerosSinColision;
  engine::Ref<engine::SceneNode> FlechaEntrarSalir;
  engine::Ref<engine::SceneNode> PuertaEntrada;  // the flat's front door (tagged "Puerta" to use)
  engine::Ref<engine::SceneNode> Mochila;
  engine::Ref<engine::SceneNode> MochilaAnim;
  engine::Ref<engine::SceneNode> Compu;
  engine::Ref<engine::SceneNode> CameraCompu;
  engine::Ref<engine::SceneNode> Mama;
  engine::Ref<engine::SceneNode> Soldado;
  engine::Ref<engine::SceneNode> Soldado1;
  bool ActivarNoche = false;
  engine::Ref<engine::SceneNode> PlanoAfuera;
  std::shared_ptr<const engine::Material> MateriaOscuroPlanoAfuera;
  std::shared_ptr<const engine::Material> NocheSkyBox;
  engine::Ref<engine::Light> directionalLight;
  engine::Ref<engine::SceneNode> ComoAcostarse;
  engine::Ref<engine::SceneNode> CamaraCineamticaAcostarse;
  std::string TextoBanoTraducido;
  engine::Ref<engine::SceneNode> ComoUsarBano;
  std::vector<engine::Ref<engine::SceneNode>> Banos;
  int TapasBanoLevantadas = 0;
  engine::Ref<engine::TextLabel> TextoTapasLevantadas;
  engine::Ref<engine::Image> CheckMisionBano;
  engine::Ref<engine::Image> CheckMisionChimenea;
  engine::Ref<engine::Image> CheckMisionTele;
  engine::Ref<engine::TextLabel> TextoMisionChimenea;
  engine::Ref<engine::TextLabel> TextoMisionTele;
  std::string CheckVerde;  // sprite of the green check
  engine::Ref<engine::SceneNode> FuegoBox;
  std::vector<engine::Ref<engine::ParticleEffect>> Fuego;
  engine::Ref<engine::SceneNode> ComoApagarFuego;
  engine::Ref<engine::SceneNode> TeleBox;
  engine::Ref<engine::SceneNode> TeleAnimacion;
  engine::Ref<engine::SceneNode> ComoPrenderTele;
  engine::Ref<engine::SceneNode> PanelCinematica;
  engine::Ref<engine::SceneNode> MusicaFondo;
  engine::Ref<engine::SceneNode> Cama;
  engine::Ref<engine::SceneNode> PanelCinematicaFinal;
  bool CinematicaInicialVista = false;

  void OnCreate() override;
  void OnBegin() override;

  engine::TimedSequence TraducirTextoBano();
  engine::TimedSequence CinematicaInicial();
  engine::TimedSequence AbrirBurbujaMamaEnPuerta();
  engine::TimedSequence CinematicaFinal();

  void DesactivarHUDMisiones();
  void CargarMisionesSecundarias();
  void LevantarTapaBano();
  void IniciarCinematicaFinal();
  // The front door is offered by the zone (and so opens) only once the hero has an errand out:
  // before the money is found it stays shut, and with it the way to the street.
  void PermitirSalir(bool permitido);

  // --- story steps the level's dialogues finish with
  // The greeting that ends the opening: objective "talk to mum", the player and controls back.
  void TerminarCinematicaInicial();
  // The second talk: the banknotes can be picked up, objective "find the money".
  void HacerDinerosAgarrables();
  // Mum at the door: objective "go down to the soldiers".
  void MostrarObjetivoMilitares();
  // Eggs delivered: the backpack can be picked up.
  void DejarMochilaParaAgarrar();
  // The soldiers stand at the door (mum's panel then only gives the player back).
  bool SoldadosEnPuerta() const;
  // Exam shown: objective "go and play on the computer", the computer usable.
  void MostrarObjetivoComputadora();
  // Mum's good night: objective "go to sleep", the bed usable.
  void PrepararCamaParaAcostarse();
  // The soldiers start talking: their prompt and the objectives go.
  void PrepararCharlaConSoldados();

  static void Describe(engine::ClassBuilder<Nivel1Manager>& c);

 private:
  std::vector<engine::SceneNode*> Objetivos() const;
  void MostrarSoloObjetivo(engine::SceneNode* siguiente);
  void IniciarCinematicaInicial();
  void PonerMama(float x, float y, float z, float yaw);
  void Noche();
  void ActualizarTextoTapas();
  void MarcarTapasBanoCompletadas();
};
