// PressBancaScript: the bench press of the base. When the hero sits down the bar comes out, then
// each lift plays the up-and-down animation; the first complete lift of a visit completes the side
// mission, later ones only clank.
#pragma once

#include "engine/core/GameScript.h"
#include "engine/core/Ref.h"
#include "engine/core/TimedSequence.h"

namespace engine {
class AnimationController;
template <class T>
class ClassBuilder;
}  // namespace engine

class PressBancaScript : public engine::GameScript {
 public:
  static constexpr double kEsperaSentarse = 2.6;
  static constexpr double kEsperaSacarBarra = 0.4;
  static constexpr double kDuracionLevantamiento = 2.1;

  static engine::Ref<PressBancaScript> pressBancaScript;

  engine::Ref<engine::AnimationController> _animator;
  bool PuedeUsarse = false;
  bool MisionCompletada = false;

  void OnCreate() override;

  void UsarElPressBanca();
  // Getting up: no lift may start, the pending steps stop and the bench rests.
  void Levantarse();
  engine::TimedSequence TiempoActivarBanca();
  engine::TimedSequence TiempoSubebaja();

  static void Describe(engine::ClassBuilder<PressBancaScript>& c);
};
