/*
 * Runs a one-time blast from OnBegin: effect, sound, a push on the node's own pieces and, for
 * barrels, a shake, breakage and a push on nearby props. Empujar is the shared push for both the
 * pieces and the props. Breaking and throwing each collect the colliders in range for themselves.
 * FractureObject can spawn further exploding nodes, which is how blasts chain.
 */
#include "AssetsExternos/FirstPerson/Explosion.h"

#include "AssetsExternos/FirstPerson/CameraShake.h"
#include "AssetsExternos/FirstPerson/DestructibleObject.h"
#include "AssetsExternos/FirstPerson/SonidosFPS.h"
#include "engine/audio/AudioEmitter.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/RandomSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleEffect.h"

namespace {
// Every live collision shape, of any layer, whose nearest point lies within radius of the node.
// Measured here shape by shape because PhysicsWorld::OverlapSphere does not report the shapes
// of rigid bodies, and barrels and crates are bodies.
std::vector<engine::Collider*> CollidersEnRadio(engine::GameScript& script, float radius) {
  // Distance is taken to the closest point of each shape, so a long wall counts as soon as its
  // near edge is in range. A node with several colliders appears once for each.
  const engine::Vec3 centro = script.Node().Position();
  std::vector<engine::Collider*> alcanzados;
  for (engine::Collider* collider : script.GetEngine().FindAllComponents<engine::Collider>())
    if (collider->Enabled() && glm::length(collider->ClosestPoint(centro) - centro) <= radius)
      alcanzados.push_back(collider);
  return alcanzados;
}
}  // namespace

void Explosion::OnBegin() {
  audioSource = Node().Get<engine::AudioEmitter>();
  // The emitter must be looked up before this call, because Explode plays its sound there.
  Explode();
}

void Explosion::Explode() {
  if (explosion) explosion->Play();
  SonidosFPS::ReproducirUnaVez(*this, GetRandomClip(explosionSounds), audioSource);
  // Direct children only; a body nested deeper gets no push from this loop.
  for (size_t i = 0; i < Node().ChildCount(); ++i)
    if (engine::RigidBody* cuerpo = Node().Child(i)->Get<engine::RigidBody>()) Empujar(*cuerpo);
  if (objectType == objType::barrel) {
    SacudirCamara();
    // Breaking precedes throwing, and the throw gathers its own list, so it works on what the
    // scene holds after the breaks.
    RomperAlrededor();
    LanzarAlrededor();
  }
  if (destroyAfterTime) Destroy(&Node(), timeToDestroy);
}

engine::TemplateRef Explosion::GetRandomClip(const std::vector<engine::TemplateRef>& clips) {
  return SonidosFPS::Aleatorio(Random(), clips);
}

void Explosion::Empujar(engine::RigidBody& cuerpo) {
  // Strength is drawn anew for each call, so the pieces of one blast fly apart unevenly. The same
  // radius bounds the force and the search for props.
  cuerpo.AddExplosionForce(Random().Range(minForce, maxForce), Node().Position(), radius);
}

void Explosion::SacudirCamara() {
  engine::SceneNode* camara = FindWithTag("MainCamera");
  if (!camara) return;
  // The camera's script supplies the sequence, but this script runs it. A camera without a
  // CameraShake is left still.
  if (CameraShake* temblor = camara->Get<CameraShake>())
    StartSequence(temblor->Shake(cameraShakeDuration, cameraShakeMagnitude));
}

void Explosion::RomperAlrededor() {
  // Repeated colliders of one prop do no harm here, since FractureObject ignores calls after the
  // first.
  for (engine::Collider* collider : CollidersEnRadio(*this, radius))
    if (auto* rompible = collider->Node().Get<DestructibleObject>()) rompible->FractureObject();
}

void Explosion::LanzarAlrededor() {
  for (engine::Collider* collider : CollidersEnRadio(*this, radius)) {
    engine::SceneNode& nodo = collider->Node();
    if (!nodo.CompareTag("Destructible") && !nodo.CompareTag("Barrel")) continue;
    engine::RigidBody* cuerpo = nodo.Get<engine::RigidBody>();
    if (!cuerpo) continue;
    // A kinematic body does not respond to forces, so this has to come before the push. The body
    // stays dynamic afterwards.
    cuerpo->SetKinematic(false);
    Empujar(*cuerpo);
  }
}

void Explosion::Describe(engine::ClassBuilder<Explosion>& c) {
  c.Field("explosion", &Explosion::explosion)
      .Field("minForce", &Explosion::minForce)
      .Field("maxForce", &Explosion::maxForce)
      .Field("radius", &Explosion::radius)
      .Field("cameraShakeDuration", &Explosion::cameraShakeDuration)
      .Field("cameraShakeMagnitude", &Explosion::cameraShakeMagnitude)
      .Field("destroyAfterTime", &Explosion::destroyAfterTime)
      .Field("timeToDestroy", &Explosion::timeToDestroy)
      .Field("objectType", &Explosion::objectType)
      .Field("explosionSounds", &Explosion::explosionSounds)
      .Method("Explode", &Explosion::Explode);
}

REGISTER_CLASS(Explosion)
