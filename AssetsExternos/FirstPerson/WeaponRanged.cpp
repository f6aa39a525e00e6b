/*
 * Runs one gun from the player's input: OnTick reads the trigger, reload, jump and aim controls,
 * and OnPhysicsTick passes the resulting state to the animator. A shot goes from Fire through a
 * raycast to Impacto, which places effects and notifies the node that was hit. Delays such as the
 * reload, the casing and the scope are timed sequences that run beside the tick and meet it
 * through isReloading, isJumping and the node references. OnBegin must run before the first tick,
 * because it stores the speeds and fields of view that aiming overwrites and later restores.
 */
#include "AssetsExternos/FirstPerson/WeaponRanged.h"

#include <algorithm>
#include <map>
#include <string>

#include "AssetsExternos/FirstPerson/CameraShake.h"
#include "AssetsExternos/FirstPerson/DestructibleObject.h"
#include "AssetsExternos/FirstPerson/FPSController.h"
#include "AssetsExternos/FirstPerson/SonidosFPS.h"
#include "engine/anim/AnimationController.h"
#include "engine/audio/AudioEmitter.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/RandomSource.h"
#include "engine/core/SceneLoader.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Rotation.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"

namespace {
// Fixed time of the cross-fade into a fire state, seconds.
constexpr float kFundidoDisparo = 0.01f;
// Delays that Impacto hands to Destroy, so the hit particles go first and the mark stays on the
// surface longer.
constexpr double kVidaParticulasImpacto = 1.0;
constexpr double kVidaMarcaImpacto = 5.0;

// One row of the pick-up table. The two numbers replace the gun's own values in RecogerMunicion,
// and aviso is the text written to the log.
struct Municion {
  int bulletsPerMag;
  int maxAmmo;
  const char* aviso;
};
// What an ammunition pick-up gives each weapon slot.
const std::map<int, Municion> kMunicionPorTipo = {{0, {10, 90, "Recarga pistola"}},
                                                  {1, {30, 400, "Recarga metra"}},
                                                  {2, {10, 200, "Recarga rifle"}}};

// Gives null when the engine has no input system; OnTick then skips the whole tick, so fireTimer
// does not advance either.
const engine::InputState* Entrada(const engine::Engine& engine) {
  const auto* input = engine.FindSystem<engine::InputSystem>();
  return input ? &input->State() : nullptr;
}
}  // namespace

void WeaponRanged::OnCreate() {
  anim = Node().Get<engine::AnimationController>();
  audioSource = Node().GetInParent<engine::AudioEmitter>();
}

// Switches the label on and rewrites it with this gun's counts, so it does not keep showing text
// set earlier.
void WeaponRanged::OnActivated() {
  if (ammoText) ammoText->SetEnabled(true);
  UpdateAmmoText();
}

void WeaponRanged::OnBegin() {
  // Both speeds are copied here because aiming writes walkSpeed into the player's RunSpeed;
  // runSpeed is the value put back when aiming ends.
  if (const FPSController* jugador = Node().GetInParent<FPSController>()) {
    walkSpeed = jugador->WalkSpeed;
    runSpeed = jugador->RunSpeed;
  }
  // The cameras' starting fields of view are the targets for zooming out, since
  // AcercarCampoDeVision changes the live values.
  if (mainCamera) mainCameraFOV = mainCamera->fieldOfView;
  if (weaponCamera) weaponCameraFOV = weaponCamera->fieldOfView;
  // The gun starts with a full magazine whatever currentBullets held before, and the reserve is
  // not charged for it: 30 per magazine and 200 in reserve show as "30 / 200".
  currentBullets = bulletsPerMag;
  UpdateAmmoText();
  if (magazineBullets) magazineBullets->SetActive(false);
  const std::string& escena = Scenes().ActiveName();
  // The scene name is compared once; these flags later decide whether the reload hint and the
  // scope view may appear.
  EsNivel11 = escena == "Nivel11";
  EsNivel12 = escena == "Nivel12";
  EsNivel13 = escena == "Nivel13";
  if (FPSController::fPSController && FPSController::fPSController->mainCamera)
    cameraShake = FPSController::fPSController->mainCamera->Get<CameraShake>();
  avisoRecarga = GetEngine().FindNode("ComoComoRecargar", true);
  vistaMirilla = GetEngine().FindNode("ScopeOverlay", true);
  botones.disparar = BotonDelHud("BotonDisparar");
  botones.apuntar = BotonDelHud("BotonApuntar");
}

// Returns null both when the HUD has no node of that name and when the node carries no Button.
const engine::Button* WeaponRanged::BotonDelHud(const char* nombre) const {
  engine::SceneNode* nodo = GetEngine().FindNode(nombre, true);
  return nodo ? nodo->Get<engine::Button>() : nullptr;
}

void WeaponRanged::OnTick() {
  const engine::InputState* entrada = Entrada(GetEngine());
  if (!entrada) return;

  // The last argument tells Disparo whether the gun is automatic, so the firing mode is settled
  // there and not in Fire.
  shootInput = EntradaFPS::Disparo(GetEngine(), botones, weaponType == WeaponType::Auto);
  if (shootInput) {
    // Fire does its own timing check, so it can be called on each tick with the trigger down. With
    // an empty magazine, a reload or the empty click needs bullets in reserve and a gun that is
    // neither aiming nor reloading.
    if (currentBullets > 0) {
      Fire();
    } else if (maxAmmo > 0 && !isAiming && !isReloading) {
      if (autoReload)
        StartSequence(Recargar());
      else
        Sonar(emptyShotSound);
    }
    // This must follow Fire: a hit hides the hint in Impacto, and the shot that used the last
    // bullet has to show it again.
    if (currentBullets <= 0) AvisoRecarga(true);
  }

  // A full magazine or an empty reserve makes R do nothing, so the reload animation is not played
  // without bullets to move.
  if (entrada->GetKeyDown(engine::Key::R) && currentBullets < bulletsPerMag && maxAmmo > 0 &&
      !isReloading && !isAiming) {
    AvisoRecarga(false);
    StartSequence(Recargar());
  }

  // This handles only the weapon's jump animation; isJumping keeps it from being triggered again
  // for a second.
  if (entrada->GetButtonDown("Jump") && !isAiming && !isJumping && !isReloading)
    StartSequence(Saltar());

  // The time is added after the shot check, so it counts from the next tick on. With fireRate 0.1
  // and ticks of 0.03 s the timer reads 0.03, 0.06, 0.09 and 0.12 after a shot, and the fourth
  // tick after it can fire again.
  if (fireTimer < fireRate) fireTimer += Time().DeltaTime();

  // During a reload isAiming, the zoom and the run speed stay as they were, because nothing else
  // updates them.
  if (!isReloading) AimDownSights();
}

// Spends one bullet and restarts the fire timer whether or not the ray hits anything. The guard
// repeats the checks on bullets and reloading because the method is public and can be called from
// outside OnTick.
void WeaponRanged::Fire() {
  if (fireTimer < fireRate || currentBullets <= 0 || isReloading) return;

  // A shake that is still running is left to finish, so rapid shots do not stack several shakes on
  // the camera.
  if (cameraShakeWhenShoot && cameraShake && !cameraShake->isShaking)
    StartSequence(cameraShake->Shake(cameraShakeDuration, cameraShakeMagnitude));
  if (anim) anim->CrossFade(isAiming ? "ADS Fire" : "Fire", kFundidoDisparo);
  if (muzzleFlash) StartSequence(FogonazoDeBoca());

  if (shootPoint) {
    // The offsets lie in the shoot point's own sideways and upward axes and are rotated into the
    // world before being added to its forward. With spreadFactor 0.1 a shot strays by up to about
    // 1 unit on each axis at a distance of 10.
    const float a = Random().Range(-spreadFactor, spreadFactor);
    const float b = Random().Range(-spreadFactor, spreadFactor);
    const engine::Vec3 direccion =
        shootPoint->Forward() + shootPoint->Rotation() * engine::Vec3{a, b, 0.0f};
    engine::QueryOptions opciones;
    opciones.layers = Layer;
    if (auto* fisica = GetEngine().FindSystem<engine::PhysicsWorld>())
      if (auto golpe = fisica->Raycast(shootPoint->Position(), direccion, range, opciones))
        Impacto(*golpe);
  }

  Sonar(shootSound);
  if (spitShells) StartSequence(Casquillo());
  --currentBullets;
  UpdateAmmoText();
  fireTimer = 0.0f;
}

// Works with two nodes: forma is the one whose shape was struck and carries the tag, while
// golpeado is the body's node, which gets the effects, the message and the fracture. Without a
// body both are the same node.
void WeaponRanged::Impacto(const engine::RaycastHit& golpe) {
  engine::SceneNode* forma = golpe.node.Get();
  engine::SceneNode* golpeado = golpe.bodyNode ? golpe.bodyNode.Get() : forma;
  if (!golpeado) return;
  // Both effects become children of the struck node, so they move with it. The particles turn
  // their up axis to the surface normal, the mark its forward axis.
  engine::SceneNode* particulas =
      hitParticles ? Instantiate(hitParticles, golpe.point,
                                 engine::FromToRotation(engine::kUp, golpe.normal), golpeado)
                   : nullptr;
  engine::SceneNode* marca =
      bulletImpact
          ? Instantiate(bulletImpact, golpe.point, engine::LookRotation(golpe.normal), golpeado)
          : nullptr;
  Destroy(particulas, kVidaParticulasImpacto);
  Destroy(marca, kVidaMarcaImpacto);

  // The tag alone is not enough: a barrel whose body node has no DestructibleObject only gets the
  // ordinary effects.
  if (forma && forma->CompareTag("Barrel"))
    if (auto* rompible = golpeado->Get<DestructibleObject>()) rompible->FractureObject();
  if (forma && forma->CompareTag("Enemy")) {
    // The message is sent by name and carries no amount, so the receiver decides how much health
    // is lost. The effects just created are then removed at once instead of after their delays.
    golpeado->SendMessage("QuitaSalud");
    Destroy(particulas);
    Destroy(marca);
  }
  // Any hit hides the hint, while a shot into empty space leaves it as it was.
  AvisoRecarga(false);
}

// Applies the complete aiming or resting state on each call rather than only on a change, so the
// gradual zoom keeps moving toward its target. While aiming, the player's run speed is held at
// walking speed.
void WeaponRanged::AimDownSights() {
  isAiming = EntradaFPS::Apuntando(GetEngine(), botones);
  if (crossHair) crossHair->SetActive(!isAiming);
  if (isAiming) {
    AcercarCampoDeVision(ADSZoomMainCamera, ADSZoomWeaponCamera);
    FijarVelocidadCarrera(walkSpeed);
    if (hasScope) StartSequence(MirillaDentro());
  } else {
    AcercarCampoDeVision(mainCameraFOV, weaponCameraFOV);
    FijarVelocidadCarrera(runSpeed);
    if (hasScope) StartSequence(MirillaFuera());
  }
}

// Each call covers the fraction t of the remaining distance, so the zoom is quick at first and
// then eases in. From 60 toward 50 with zoomSpeed 5 and a tick of 0.02 s, t is 0.1 and the field
// goes to 59, then 58.1.
void WeaponRanged::AcercarCampoDeVision(float principal, float arma) {
  const float t = Time().DeltaTime() * zoomSpeed;
  if (mainCamera)
    mainCamera->fieldOfView = engine::LerpFloat(mainCamera->fieldOfView, principal, t);
  if (weaponCamera)
    weaponCamera->fieldOfView = engine::LerpFloat(weaponCamera->fieldOfView, arma, t);
}

void WeaponRanged::FijarVelocidadCarrera(float velocidad) {
  if (FPSController* jugador = Node().GetInParent<FPSController>()) jugador->RunSpeed = velocidad;
}

void WeaponRanged::OnPhysicsTick() {
  if (!anim) return;
  anim->SetBool("ads", isAiming);
  anim->SetInteger("bullets", currentBullets);
  // Layer 1 has full weight only while the magazine is empty, and drops to zero during a reload so
  // that it does not cover the reload animation.
  anim->SetLayerWeight(1, currentBullets <= 0 && !isReloading ? 1.0f : 0.0f);
}

// The table values replace the magazine size and the reserve instead of adding to them, and Reload
// then fills the magazine from the new reserve. Slot 0 with 3 bullets loaded ends at 10 / 83.
void WeaponRanged::RecogerMunicion(int Tipo) {
  const auto municion = kMunicionPorTipo.find(Tipo);
  if (municion == kMunicionPorTipo.end()) return;
  bulletsPerMag = municion->second.bulletsPerMag;
  maxAmmo = municion->second.maxAmmo;
  Reload();
  engine::log::Info(municion->second.aviso);
}

// Moves bullets without changing their total, limited by the free space and by the reserve. With
// 12 of 30 loaded, a reserve of 200 gives 30 / 182, while a reserve of 5 gives 17 / 0. It neither
// reads nor clears isReloading.
void WeaponRanged::Reload() {
  if (maxAmmo <= 0) return;
  const int n = std::min(maxAmmo, bulletsPerMag - currentBullets);
  maxAmmo -= n;
  currentBullets += n;
  UpdateAmmoText();
}

void WeaponRanged::UpdateAmmoText() {
  if (ammoText) ammoText->SetText(std::to_string(currentBullets) + " / " + std::to_string(maxAmmo));
}

void WeaponRanged::AvisoRecarga(bool visible) {
  if (avisoRecarga && EsNivelConAviso()) avisoRecarga->SetActive(visible);
}

// Covers only the blocked period and the animation; the counts change in Reload. Nothing here
// waits for that call, so reloadTime has to be long enough for the animation to reach it.
engine::TimedSequence WeaponRanged::Recargar() {
  isReloading = true;
  if (anim) anim->SetTrigger("reload");
  StartSequence(BalasSueltas());
  co_await engine::WaitSeconds(reloadTime);
  isReloading = false;
}

// Shows the loose bullets for two seconds within the reload. The reference is tested again after
// each wait because the node may be gone by then.
engine::TimedSequence WeaponRanged::BalasSueltas() {
  if (!magazineBullets) co_return;
  co_await engine::WaitSeconds(timeToShowBullets);
  if (magazineBullets) magazineBullets->SetActive(true);
  co_await engine::WaitSeconds(2.0);
  if (magazineBullets) magazineBullets->SetActive(false);
}

// The flag clears after a fixed second, not when the player lands.
engine::TimedSequence WeaponRanged::Saltar() {
  isJumping = true;
  if (anim) anim->SetTrigger("jump");
  co_await engine::WaitSeconds(1.0);
  isJumping = false;
}

engine::TimedSequence WeaponRanged::FogonazoDeBoca() {
  if (muzzleFlash) muzzleFlash->Play();
  co_await engine::WaitSeconds(1.0);
  if (muzzleFlash) muzzleFlash->Stop();
}

// For a gun with a scope the weapon camera goes off in whichever level it is used, but the overlay
// appears only in Nivel12. MirillaFuera reverses both after the same delay.
engine::TimedSequence WeaponRanged::MirillaDentro() {
  co_await engine::WaitSeconds(showScopeDelay);
  if (EsNivel12 && vistaMirilla) vistaMirilla->SetActive(true);
  if (weaponCamera) weaponCamera->SetEnabled(false);
}

engine::TimedSequence WeaponRanged::MirillaFuera() {
  co_await engine::WaitSeconds(showScopeDelay);
  if (EsNivel12 && vistaMirilla) vistaMirilla->SetActive(false);
  if (weaponCamera) weaponCamera->SetEnabled(true);
}

// Ejects one casing as a child of the gun, so it follows the gun for its first second and is then
// detached. If the template or the ejection point is missing, neither a casing nor its sound is
// produced.
engine::TimedSequence WeaponRanged::Casquillo() {
  co_await engine::WaitSeconds(timeToSpitBulletShells);
  if (!shell || !shellSpitPosition) co_return;
  engine::Ref<engine::SceneNode> casquillo =
      Instantiate(shell, shellSpitPosition->Position(), shellSpitPosition->Rotation(), &Node());
  if (!casquillo) co_return;
  if (auto* cuerpo = casquillo->Get<engine::RigidBody>()) {
    // The random part only adds to the push: 1.0 with a spread of 0.5 gives 1.0 to 1.5 along the
    // casing's own x axis. The spin varies in both directions around its base values.
    const float empuje = shellSpitForce + Random().Range(0.0f, shellForceRandom);
    cuerpo->AddForce({empuje, 0.0f, 0.0f}, engine::ForceMode::Impulse, engine::Space::Self);
    const float giroX = shellSpitTorqueX + Random().Range(-shellTorqueRandom, shellTorqueRandom);
    const float giroY = shellSpitTorqueY + Random().Range(-shellTorqueRandom, shellTorqueRandom);
    cuerpo->AddTorque({giroX, giroY, 0.0f}, engine::ForceMode::Impulse, engine::Space::Self);
  }
  StartSequence(SonidoCasquillo());
  co_await engine::WaitSeconds(1.0);
  if (casquillo) casquillo->SetParent(nullptr, true);
}

// The clip is picked before the wait and played 0.8 s after the ejection, shortly before the
// casing is detached.
engine::TimedSequence WeaponRanged::SonidoCasquillo() {
  const engine::TemplateRef sonido = GetRandomClip(shellSounds);
  co_await engine::WaitSeconds(0.8);
  Sonar(sonido);
}

// All of the gun's sounds pass through here and share the emitter that OnCreate looks up in the
// parents.
void WeaponRanged::Sonar(const engine::TemplateRef& sonido) {
  SonidosFPS::ReproducirUnaVez(*this, sonido, audioSource);
}

engine::TemplateRef WeaponRanged::GetRandomClip(const std::vector<engine::TemplateRef>& clips) {
  return SonidosFPS::Aleatorio(Random(), clips);
}

void WeaponRanged::Footstep() {
  Sonar(GetRandomClip(footstepSounds));
}
void WeaponRanged::DrawWeapon() {
  Sonar(drawGunSound);
}
void WeaponRanged::HolsterWeapon() {
  Sonar(holsterGunSound);
}
void WeaponRanged::DropMag() {
  Sonar(dropMagazine);
}
void WeaponRanged::InputMag() {
  Sonar(inputMagazine);
}
void WeaponRanged::LockMag() {
  Sonar(lockMagazine);
}
void WeaponRanged::ADS() {
  Sonar(aiming);
}

// Animation events reach methods by these names, so a renamed method must keep its string or the
// event no longer finds it. References and values filled in by OnCreate and OnBegin, such as anim,
// walkSpeed and mainCameraFOV, are not listed.
void WeaponRanged::Describe(engine::ClassBuilder<WeaponRanged>& c) {
  c.Field("fireRate", &WeaponRanged::fireRate)
      .Field("damage", &WeaponRanged::damage)
      .Field("range", &WeaponRanged::range)
      .Field("bulletForce", &WeaponRanged::bulletForce)
      .Field("ADSZoomMainCamera", &WeaponRanged::ADSZoomMainCamera)
      .Field("ADSZoomWeaponCamera", &WeaponRanged::ADSZoomWeaponCamera)
      .Field("zoomSpeed", &WeaponRanged::zoomSpeed)
      .Field("hasScope", &WeaponRanged::hasScope)
      .Field("showScopeDelay", &WeaponRanged::showScopeDelay)
      .Field("spreadFactor", &WeaponRanged::spreadFactor)
      .Field("reloadTime", &WeaponRanged::reloadTime)
      .Field("autoReload", &WeaponRanged::autoReload)
      .Field("bulletsPerMag", &WeaponRanged::bulletsPerMag)
      .Field("maxAmmo", &WeaponRanged::maxAmmo)
      .Field("currentBullets", &WeaponRanged::currentBullets)
      .Field("timeToSpitBulletShells", &WeaponRanged::timeToSpitBulletShells)
      .Field("timeToShowBullets", &WeaponRanged::timeToShowBullets)
      .Field("cameraShakeWhenShoot", &WeaponRanged::cameraShakeWhenShoot)
      .Field("cameraShakeDuration", &WeaponRanged::cameraShakeDuration)
      .Field("cameraShakeMagnitude", &WeaponRanged::cameraShakeMagnitude)
      .Field("weaponType", &WeaponRanged::weaponType)
      .Field("shootPoint", &WeaponRanged::shootPoint)
      .Field("Layer", &WeaponRanged::Layer)
      .Field("hitParticles", &WeaponRanged::hitParticles)
      .Field("bulletImpact", &WeaponRanged::bulletImpact)
      .Field("magazineBullets", &WeaponRanged::magazineBullets)
      .Field("muzzleFlash", &WeaponRanged::muzzleFlash)
      .Field("mainCamera", &WeaponRanged::mainCamera)
      .Field("weaponCamera", &WeaponRanged::weaponCamera)
      .Field("spitShells", &WeaponRanged::spitShells)
      .Field("shell", &WeaponRanged::shell)
      .Field("shellSpitPosition", &WeaponRanged::shellSpitPosition)
      .Field("shellSounds", &WeaponRanged::shellSounds)
      .Field("shellSpitForce", &WeaponRanged::shellSpitForce)
      .Field("shellForceRandom", &WeaponRanged::shellForceRandom)
      .Field("shellSpitTorqueX", &WeaponRanged::shellSpitTorqueX)
      .Field("shellSpitTorqueY", &WeaponRanged::shellSpitTorqueY)
      .Field("shellTorqueRandom", &WeaponRanged::shellTorqueRandom)
      .Field("shootSound", &WeaponRanged::shootSound)
      .Field("emptyShotSound", &WeaponRanged::emptyShotSound)
      .Field("drawGunSound", &WeaponRanged::drawGunSound)
      .Field("holsterGunSound", &WeaponRanged::holsterGunSound)
      .Field("dropMagazine", &WeaponRanged::dropMagazine)
      .Field("inputMagazine", &WeaponRanged::inputMagazine)
      .Field("lockMagazine", &WeaponRanged::lockMagazine)
      .Field("aiming", &WeaponRanged::aiming)
      .Field("footstepSounds", &WeaponRanged::footstepSounds)
      .Field("ammoText", &WeaponRanged::ammoText)
      .Field("crossHair", &WeaponRanged::crossHair)
      .Field("fireTimer", &WeaponRanged::fireTimer)
      .Field("isReloading", &WeaponRanged::isReloading)
      .Field("isAiming", &WeaponRanged::isAiming)
      .Field("shootInput", &WeaponRanged::shootInput)
      .Field("isJumping", &WeaponRanged::isJumping)
      .Field("isMeleeAttack", &WeaponRanged::isMeleeAttack)
      .Field("EsNivel11", &WeaponRanged::EsNivel11)
      .Field("EsNivel12", &WeaponRanged::EsNivel12)
      .Field("EsNivel13", &WeaponRanged::EsNivel13)
      .Method("RecogerMunicion", &WeaponRanged::RecogerMunicion)
      .Method("Reload", &WeaponRanged::Reload)
      .Method("UpdateAmmoText", &WeaponRanged::UpdateAmmoText)
      .Method("Footstep", &WeaponRanged::Footstep)
      .Method("DrawWeapon", &WeaponRanged::DrawWeapon)
      .Method("HolsterWeapon", &WeaponRanged::HolsterWeapon)
      .Method("DropMag", &WeaponRanged::DropMag)
      .Method("InputMag", &WeaponRanged::InputMag)
      .Method("LockMag", &WeaponRanged::LockMag)
      .Method("ADS", &WeaponRanged::ADS);
}

REGISTER_CLASS(WeaponRanged)
