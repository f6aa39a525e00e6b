// WeaponRanged is a gun on a weapon model node below the first-person player; only the gun of
// the level is active. It reads "Fire1" (shoot), "Fire2" (aim, held), R (reload) and "Jump",
// fires hit-scan shots with random spread, keeps the magazine and reserve counts and shows them
// ("30 / 200") on the HUD, drives the weapon's animations, zooms both cameras while aiming (with
// a scope view for the sniper rifle), ejects casings and plays the weapon's sounds.
//
// A shot that hits a node tagged "Enemy" sends its body's node the message "QuitaSalud" and
// leaves no effects; one that hits a node tagged "Barrel" shatters its DestructibleObject.
// Shots are at most one per fireRate seconds, and none in the gun's first fireRate seconds.
//
// Reloading (R, or an empty trigger pull with autoReload) is a state of reloadTime seconds that
// blocks shots, aiming changes, new reloads and jumps; the bullets move when the reload
// animation calls Reload() by name at the moment the new magazine is in.
//
// Level HUD nodes found by name at OnBegin: the reload hint "ComoComoRecargar" (shown in
// Nivel11, Nivel12 and Nivel13 when a shot empties the magazine, hidden at the next hit or R
// press) and the sniper view "ScopeOverlay" (Nivel12 only); the touch controls "BotonDisparar"
// (held: fire) and "BotonApuntar" (a tap aims, the next stops) of the player's HUD.
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "AssetsExternos/FirstPerson/EntradaFPS.h"
#include "engine/core/GameScript.h"
#include "engine/core/LayerTable.h"
#include "engine/core/NodeTemplate.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class ClassBuilder;
class AnimationController;
class AudioEmitter;
class Camera;
class ParticleEffect;
class TextLabel;
struct RaycastHit;
}  // namespace engine

class CameraShake;

enum class WeaponType { Auto = 0, Semi = 1 };
constexpr auto EnumMembers(WeaponType) {
  return std::array{std::pair{"Auto", WeaponType::Auto}, std::pair{"Semi", WeaponType::Semi}};
}

class WeaponRanged : public engine::GameScript {
 public:
  float fireRate = 0.1f;
  float damage = 20.0f;  // not used: an enemy loses one point per "QuitaSalud"
  float range = 100.0f;
  float bulletForce = 10.0f;  // not used: shots push nothing
  float ADSZoomMainCamera = 50.0f;
  float ADSZoomWeaponCamera = 25.0f;
  float zoomSpeed = 5.0f;
  bool hasScope = false;
  float showScopeDelay = 0.2f;
  float spreadFactor = 0.1f;
  float reloadTime = 1.0f;
  bool autoReload = false;
  int bulletsPerMag = 30;
  int maxAmmo = 200;
  int currentBullets = 0;
  float timeToSpitBulletShells = 0.0f;
  float timeToShowBullets = 0.0f;
  bool cameraShakeWhenShoot = false;
  float cameraShakeDuration = 0.03f;
  float cameraShakeMagnitude = 0.05f;
  WeaponType weaponType = WeaponType::Auto;
  engine::Ref<engine::SceneNode> shootPoint;
  engine::LayerMask Layer = engine::LayerTable::DefaultQueryMask();
  engine::TemplateRef hitParticles;
  engine::TemplateRef bulletImpact;
  engine::Ref<engine::SceneNode> magazineBullets;
  engine::Ref<engine::ParticleEffect> muzzleFlash;
  engine::Ref<engine::Camera> mainCamera;
  engine::Ref<engine::Camera> weaponCamera;
  bool spitShells = false;
  engine::TemplateRef shell;
  engine::Ref<engine::SceneNode> shellSpitPosition;
  std::vector<engine::TemplateRef> shellSounds;
  float shellSpitForce = 1.0f;
  float shellForceRandom = 0.5f;
  float shellSpitTorqueX = 0.0f;
  float shellSpitTorqueY = 0.0f;
  float shellTorqueRandom = 1.0f;
  engine::Ref<engine::AudioEmitter> audioSource;
  engine::TemplateRef shootSound;
  engine::TemplateRef emptyShotSound;
  engine::TemplateRef drawGunSound;
  engine::TemplateRef holsterGunSound;
  engine::TemplateRef dropMagazine;
  engine::TemplateRef inputMagazine;
  engine::TemplateRef lockMagazine;
  engine::TemplateRef aiming;
  std::vector<engine::TemplateRef> footstepSounds;
  engine::Ref<engine::TextLabel> ammoText;
  engine::Ref<engine::SceneNode> crossHair;
  engine::Ref<engine::AnimationController> anim;
  float fireTimer = 0.0f;
  bool isReloading = false;
  bool isAiming = false;
  bool shootInput = false;
  bool isJumping = false;
  bool isMeleeAttack = false;  // not used: there is no melee play
  float walkSpeed = 0.0f;
  float runSpeed = 0.0f;
  float mainCameraFOV = 0.0f;
  float weaponCameraFOV = 0.0f;
  bool EsNivel11 = false;
  bool EsNivel12 = false;
  bool EsNivel13 = false;
  engine::Ref<CameraShake> cameraShake;

  void OnCreate() override;
  void OnActivated() override;
  void OnBegin() override;
  void OnTick() override;
  void OnPhysicsTick() override;

  // Tipo is the weapon slot: 0 pistol, 1 automatic rifle, 2 sniper rifle; others do nothing.
  void RecogerMunicion(int Tipo);
  void Reload();
  void UpdateAmmoText();
  void Fire();
  void AimDownSights();
  // Called by events of the weapon's animations.
  void Footstep();
  void DrawWeapon();
  void HolsterWeapon();
  void DropMag();
  void InputMag();
  void LockMag();
  void ADS();
  engine::TemplateRef GetRandomClip(const std::vector<engine::TemplateRef>& clips);

  static void Describe(engine::ClassBuilder<WeaponRanged>& c);

 private:
  engine::TimedSequence Recargar();
  engine::TimedSequence BalasSueltas();
  engine::TimedSequence Saltar();
  engine::TimedSequence FogonazoDeBoca();
  engine::TimedSequence MirillaDentro();
  engine::TimedSequence MirillaFuera();
  engine::TimedSequence Casquillo();
  engine::TimedSequence SonidoCasquillo();

  void Sonar(const engine::TemplateRef& sonido);
  void Impacto(const engine::RaycastHit& golpe);
  void AvisoRecarga(bool visible);
  const engine::Button* BotonDelHud(const char* nombre) const;
  bool EsNivelConAviso() const { return EsNivel11 || EsNivel12 || EsNivel13; }
  void FijarVelocidadCarrera(float velocidad);
  void AcercarCampoDeVision(float principal, float arma);

  engine::Ref<engine::SceneNode> avisoRecarga;  // the level's "ComoComoRecargar"
  engine::Ref<engine::SceneNode> vistaMirilla;  // the level's "ScopeOverlay"
  EntradaFPS::BotonesArma botones;              // the HUD's "BotonDisparar" and "BotonApuntar"
};
