/*
 * Flips a door between open and shut on each accepted use, with a delayed call that makes it solid
 * and usable again.
 */
#include "Scripts/Niveles/Nivel1/PuertaNivel1Script.h"

#include "engine/anim/AnimationController.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/SceneNode.h"
#include "engine/physics/BoxCollider.h"

void PuertaNivel1Script::Describe(engine::ClassBuilder<PuertaNivel1Script>& c) {
  c.Field("_animator", &PuertaNivel1Script::_animator)
      .Field("_boxCollider", &PuertaNivel1Script::_boxCollider)
      .Field("AbirCerrarPuerta", &PuertaNivel1Script::AbirCerrarPuerta)
      .Field("UsandoPuerta", &PuertaNivel1Script::UsandoPuerta)
      .Method("UsarPuerta", &PuertaNivel1Script::UsarPuerta)
      .Method("TiempoVolverUsarPuerta", &PuertaNivel1Script::TiempoVolverUsarPuerta);
}
REGISTER_CLASS(PuertaNivel1Script)

void PuertaNivel1Script::OnCreate() {
  engine::SceneNode* padre = Node().Parent();
  // The search starts at the parent, so a controller on this node is not considered. A door
  // without a parent gets none and changes only its flags and collider.
  _animator = padre ? padre->GetInParent<engine::AnimationController>() : nullptr;
  _boxCollider = Node().Get<engine::BoxCollider>();
}

void PuertaNivel1Script::UsarPuerta() {
  // A use during the swing is dropped, not queued.
  if (UsandoPuerta) return;
  UsandoPuerta = true;
  AbirCerrarPuerta = !AbirCerrarPuerta;
  if (_animator) _animator->SetBool("AbrirPuerta", AbirCerrarPuerta);
  // While it swings the door lets the player through.
  if (_boxCollider) _boxCollider->SetTrigger(true);
  // The string must match the method name registered in Describe; without this call the door would
  // stay passable and locked in use.
  CallLater("TiempoVolverUsarPuerta", kTiempoEntreUsos);
}

void PuertaNivel1Script::TiempoVolverUsarPuerta() {
  if (_boxCollider) _boxCollider->SetTrigger(false);
  UsandoPuerta = false;
}
