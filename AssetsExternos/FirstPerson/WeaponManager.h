// WeaponManager sits on the first-person player beside FPSController. It holds the weapon model
// nodes in slot order (0 pistol, 1 automatic rifle, 2 sniper rifle; the slot is also the
// ammunition type of WeaponRanged::RecogerMunicion) and at OnBegin shows the one gun of the level,
// chosen by the scene's name; in any other scene the weapons keep the active flags the scene gave
// them. Every frame it copies the reload, trigger and aim flags of the active gun.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameScript.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class ClassBuilder;
class AnimationController;
}  // namespace engine

class WeaponManager : public engine::GameScript {
 public:
  std::vector<engine::Ref<engine::SceneNode>> weapons;
  // The fields from switchDelay to isSwitching belong to grenade and melee play, which the
  // levels never engage; they are kept so scenes can author them.
  float switchDelay = 1.0f;
  engine::Ref<engine::SceneNode> grenade;
  engine::Ref<engine::SceneNode> handsWithGrenade;
  engine::Ref<engine::SceneNode> handsWithMeleeWeapon;
  float timeToHideGrenade = 1.0f;
  float timeToShowWeapon = 0.2f;
  bool throwing = false;
  bool meleeAttack = false;
  int index = 0;
  bool isSwitching = false;
  engine::Ref<engine::AnimationController> anim;
  bool isReloading = false;
  bool isAiming = false;
  bool shootInput = false;
  std::string Nivel;

  void OnBegin() override;
  void OnTick() override;

  // An ammunition box: every gun slot is named in the log ("N Arma"), whichever gun the level
  // shows, and the guns shown take their refill.
  void RecargarArmasActivas();

  static void Describe(engine::ClassBuilder<WeaponManager>& c);

 private:
  void MostrarRanura(size_t ranura);
};
