/*
 * Shows one gun according to the scene's name and then mirrors that gun's state. OnBegin makes the
 * choice through MostrarRanura, and OnTick copies the flags from the WeaponRanged it finds below
 * the node. RecargarArmasActivas walks the same slots to hand out ammunition. The order of weapons
 * therefore matters to both the level table and the refill.
 */
#include "AssetsExternos/FirstPerson/WeaponManager.h"

#include <map>

#include "AssetsExternos/FirstPerson/WeaponRanged.h"
#include "engine/anim/AnimationController.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/SceneLoader.h"

namespace {
// The gun each first-person level is played with.
const std::map<std::string, size_t, std::less<>> kRanuraPorNivel = {
    {"Nivel11", 0}, {"Nivel14", 0}, {"Nivel12", 2}, {"Nivel13", 1}};
}  // namespace

void WeaponManager::OnBegin() {
  anim = Node().GetInChildren<engine::AnimationController>();
  if (handsWithGrenade) handsWithGrenade->SetActive(false);
  if (handsWithMeleeWeapon) handsWithMeleeWeapon->SetActive(false);
  Nivel = Scenes().ActiveName();
  // A scene missing from the table skips the call, so no weapon is switched on or off.
  if (auto ranura = kRanuraPorNivel.find(Nivel); ranura != kRanuraPorNivel.end())
    MostrarRanura(ranura->second);
}

void WeaponManager::MostrarRanura(size_t ranura) {
  // Everything is hidden before one gun is shown, so at most one slot stays active. A slot past
  // the end, or one with an empty reference, leaves them all hidden.
  for (const auto& arma : weapons)
    if (arma) arma->SetActive(false);
  if (ranura < weapons.size() && weapons[ranura]) weapons[ranura]->SetActive(true);
}

void WeaponManager::OnTick() {
  const WeaponRanged* arma = Node().GetInChildren<WeaponRanged>();
  // With no gun found, the three flags keep their last values instead of going back to false.
  if (!arma) return;
  isReloading = arma->isReloading;
  shootInput = arma->shootInput;
  isAiming = arma->isAiming;
}

void WeaponManager::Describe(engine::ClassBuilder<WeaponManager>& c) {
  c.Field("weapons", &WeaponManager::weapons)
      .Field("switchDelay", &WeaponManager::switchDelay)
      .Field("grenade", &WeaponManager::grenade)
      .Field("handsWithGrenade", &WeaponManager::handsWithGrenade)
      .Field("handsWithMeleeWeapon", &WeaponManager::handsWithMeleeWeapon)
      .Field("timeToHideGrenade", &WeaponManager::timeToHideGrenade)
      .Field("timeToShowWeapon", &WeaponManager::timeToShowWeapon)
      .Field("throwing", &WeaponManager::throwing)
      .Field("meleeAttack", &WeaponManager::meleeAttack)
      .Field("index", &WeaponManager::index)
      .Field("isSwitching", &WeaponManager::isSwitching)
      .Field("isReloading", &WeaponManager::isReloading)
      .Field("isAiming", &WeaponManager::isAiming)
      .Field("shootInput", &WeaponManager::shootInput)
      .Field("Nivel", &WeaponManager::Nivel);
}

REGISTER_CLASS(WeaponManager)

void WeaponManager::RecargarArmasActivas() {
  for (size_t ranura = 0; ranura < weapons.size(); ++ranura) {
    engine::SceneNode* arma = weapons[ranura].Get();
    // Checks the whole parent chain, so a gun under a hidden parent gets no refill even if its own
    // flag is on.
    if (arma && arma->ActiveInHierarchy())
      if (auto* pistola = arma->Get<WeaponRanged>())
        pistola->RecogerMunicion(static_cast<int>(ranura));
    // Outside the condition on purpose of the slot count: three slots log "0 Arma", "1 Arma" and
    // "2 Arma", even where a slot is empty or hidden.
    engine::log::Info(std::to_string(ranura) + " Arma");
  }
}
