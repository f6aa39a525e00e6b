// MaquinaPremiosNivel6Script runs the claw machine while the player stands at it (the script is
// switched on for that): the HUD joystick, the W A S D keys or the arrows steer the claw's
// carriage inside the cabinet, the drop control lowers the open claw, closes it, lifts it, carries
// it over the chute and opens it there.
// Only GarraColliderNivel6 decides whether the claw took a prize on the way down.
#pragma once

#include "engine/core/GameScript.h"
#include "engine/core/Ref.h"
#include "engine/core/TimedSequence.h"
#include "engine/math/Types.h"

namespace engine {
class AnimationController;
class OnScreenJoystick;
template <class T>
class ClassBuilder;
}  // namespace engine

class MaquinaPremiosNivel6Script : public engine::GameScript {
 public:
  static engine::Ref<MaquinaPremiosNivel6Script> maquinaPremiosNivel6Script;

  engine::Ref<engine::OnScreenJoystick> JoystickPlayer;
  engine::Ref<engine::SceneNode> PaloGarra;
  engine::Ref<engine::AnimationController> Garra;
  float velocidadMovimiento = 5.0f;
  float velocidadBajada = 1.0f;
  float tiempoBajada = 0.5f;
  float tiempoArriba = 1.0f;
  float tiempoEsperaFinal = 0.5f;
  bool puedeMoverse = true;
  bool puedePresionarEspacio = true;
  bool PlayerEnMaquina = false;

  void OnCreate() override;
  void OnBegin() override;
  void OnActivated() override;
  void OnTick() override;

  // The drop control of the machine's panel.
  void BajarGarra();
  void SalirMaquinaPremio();
  engine::TimedSequence BajarYSubirPaloGarra();

  static void Describe(engine::ClassBuilder<MaquinaPremiosNivel6Script>& c);

 private:
  engine::Vec2 Palanca() const;
  // Moves the carriage straight toward a point of its parent's space, one frame at a time, until
  // it is there.
  engine::TimedSequence LlevarPaloGarra(engine::Vec3 destino, float velocidad);
};
