// ZombiePerseguidor is the behaviour every zombie of the military-base levels shares: it walks
// after Player over the navigation mesh (when ZombieCamina), attacks while its ray from PuntoRayo
// meets a "Player"-tagged shape, hurts its target once per damage period while the attack lasts,
// flashes MaterialColor for 0.1 s when shot and dies when its health runs out. Guns reach it with
// the node message "QuitaSalud" (the node is tagged "Enemy").
//
// Each level's zombie class derives from it, gives its numbers as a ValoresZombie and answers the
// two calls into its level manager (DanarObjetivo, AvisarMuerte). A level class's Describe calls
// DescribeZombiePerseguidor (ZombiePerseguidorDescribe.h) for the shared fields.
//
// Walk variants: 0 (speed 1.5, trigger Walk0), 1 (3.25, Walk1), 2 (1, Walk2). Attacking sets the
// trigger "Atacar" and stops the agent; death sets Death1 or Death2, puts back the body's
// materials, untags the node, switches its box off and the script off. The body stays in the scene.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/GameScript.h"
#include "engine/core/LayerTable.h"
#include "engine/core/Ref.h"
#include "engine/core/TimedSequence.h"

namespace engine {
class AnimationController;
class BoxCollider;
class Material;
class MeshRenderer;
class NavAgent;
}  // namespace engine

// The numbers in which the levels' zombies differ.
struct ValoresZombie {
  int saludMinima = 1;  // health is drawn uniformly from [saludMinima, saludMaxima]
  int saludMaxima = 1;
  std::vector<int> variantesIniciales{0, 1, 2};  // walk variants drawn from at the start
  double periodoDano = 1.0;                      // seconds between two blows while attacking
  bool apagarAgenteAlMorir = false;              // a dead zombie's agent is switched off
  bool avisarDejaDeAtacar =
      false;  // every DejarDeAtacar call writes the diagnostic "Deja de Atacar"
};

class ZombiePerseguidor : public engine::GameScript {
 public:
  static constexpr double kTiempoDestello = 0.1;
  static constexpr int kVariantesCaminar = 3;

  engine::Ref<engine::AnimationController> _animator;
  engine::Ref<engine::NavAgent> _navMeshAgent;
  engine::Ref<engine::BoxCollider> _boxCollider;
  bool ZombieCamina = false;
  bool ZombieDeath = false;
  engine::Ref<engine::SceneNode> Player;
  int Salud = 0;
  engine::Ref<engine::MeshRenderer> skinnedMeshRenderer;
  std::shared_ptr<const engine::Material> MaterialColor;
  std::vector<std::shared_ptr<const engine::Material>> materialesOriginales;
  engine::LayerMask LayerRayo = engine::LayerMask::Everything();
  engine::Ref<engine::SceneNode> PuntoRayo;
  float distanciaRayo = 10.0f;
  bool tocandoPlayer = false;
  bool Atacando = false;
  engine::SequenceHandle CoroutineTiempoRestaurarMateriales;
  engine::SequenceHandle CoroutineTiempoDanoPlayer;

  void OnCreate() override;
  void OnBegin() override;
  void OnTick() override;

  void QuitaSalud();
  void ZombieAtaca();
  void DejarDeAtacar();
  void DanoPlayer();
  void DetenerDanoPlayer();
  void RestaurarMaterialOriginal();
  engine::TimedSequence TiempoDanoPlayer();
  engine::TimedSequence TiempoRestaurarMateriales();

 protected:
  explicit ZombiePerseguidor(ValoresZombie valores) : valores_(std::move(valores)) {}

  // The level manager's damage operation, once per damage period while attacking.
  virtual void DanarObjetivo() = 0;
  // The level manager's ZombiesDeath, once at death.
  virtual void AvisarMuerte() = 0;

 private:
  enum class Rayo { Nada, Jugador, OtraCosa };
  Rayo LanzarRayo() const;
  void Caminar(int variante);
  void ReiniciarTriggers();
  void Morir();
  void PonerMateriales(std::vector<std::shared_ptr<const engine::Material>> materiales);

  ValoresZombie valores_;
};
