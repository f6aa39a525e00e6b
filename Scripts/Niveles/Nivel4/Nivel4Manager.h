// Nivel4Manager runs the sorting game of the shop: objects ride a belt one after another and the
// player knocks off every one that is not a fruit. It runs the runs (the first with its
// instructions panel), the spawner whose interval shrinks and whose objects speed up, the 50 s
// play clock and the countdown shown, the errors (a mark each, the screen red for a while, the
// fourth loses the run), and the panels: the message between the first and the second run, the
// game-over panel with its retry, and the winner panel whose control completes the shop mission
// and returns to the shop. NumeroDeRonda and PartidasPerdidas outlive reloads of the scene; only
// leaving for the shop resets them.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameScript.h"
#include "engine/core/NodeTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/TimedSequence.h"

namespace engine {
class Material;
class TextLabel;
template <class T>
class ClassBuilder;
}  // namespace engine

class Nivel4Manager : public engine::GameScript {
 public:
  static engine::Ref<Nivel4Manager> nivel4Manager;

  bool IniciarUpdate = false;
  float TiempoSpawn = 0.0f;  // the scene's value is the wait before the first object
  float TiempoMinimoSpawn = 0.0f;
  float TiempoMinimoSpawnEnPrimeraRonda = 0.35f;
  float TiempoMinimoSpawnEnSegundaRonda = 0.41f;
  float VelocidadParaObjetos = 0.0f;  // the speed of the next object
  std::vector<engine::TemplateRef> Objetos;
  bool EstablecerTiempo = false;
  engine::Ref<engine::SceneNode> PantallaPC;
  std::shared_ptr<const engine::Material> MaterialPantallaPC;
  std::shared_ptr<const engine::Material> MaterialPantallaPCError;
  std::vector<engine::Ref<engine::SceneNode>> BurbujasError;
  engine::Ref<engine::SceneNode> PanelGameOver;
  engine::Ref<engine::SceneNode> PanelGanador;
  bool LimiteDeTiempo = false;
  float TiempoDeJuego = 0.0f;
  engine::Ref<engine::SceneNode> BurbujaTexto;
  static int NumeroDeRonda;
  engine::Ref<engine::TextLabel> TiempoText;
  engine::Ref<engine::SceneNode> Contenedor;
  engine::Ref<engine::SceneNode> PanelInstrucciones;
  static int PartidasPerdidas;
  bool Verificacion = false;
  int i = 0;  // errors in this run: the index of the next error mark
  engine::SequenceHandle CoroutineTiempoResetPantalla;
  int TiempoContador = 0;

  void OnCreate() override;
  void OnBegin() override;
  void OnTick() override;

  void Iniciar();
  void IniciarTiempoResetPantallaError();
  void JuegoCompletado();
  void ReiniciarNivel();
  void IrAlNivel3();

  engine::TimedSequence SpawnFruits();
  engine::TimedSequence RestarTiempo();
  engine::TimedSequence TiempoResetPantalla();

  static void Describe(engine::ClassBuilder<Nivel4Manager>& c);

 private:
  void AcortarIntervalo();
  void CrearObjeto();
  void MostrarTiempo(int segundos);
  void PonerMaterialPantalla(const std::shared_ptr<const engine::Material>& material);
  void PerderPartida();
};
