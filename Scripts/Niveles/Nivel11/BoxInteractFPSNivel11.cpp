/*
 * Ties two things the first-person player can do, boarding the helicopter and taking ammunition,
 * to ZonaInteraccion by giving it a node name, a flag, a prompt and an action for each. The
 * prompts and the other nodes belong to Nivel11Manager and are looked up through it when needed.
 * Boarding is a one-way step: it ends by destroying the first-person player.
 */
#include "Scripts/Niveles/Nivel11/BoxInteractFPSNivel11.h"

#include "Scripts/Canvas/CanvasScript.h"
#include "Scripts/Niveles/Nivel11/Nivel11Manager.h"
#include "Scripts/Niveles/NivelComun/ConvencionesNivel.h"
#include "Scripts/Sonidos/SoundsManager.h"
#include "engine/anim/AnimationController.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/SceneNode.h"
#include "engine/input/InputAction.h"

engine::Ref<BoxInteractFPSNivel11> BoxInteractFPSNivel11::boxInteractFPSNivel11;

namespace {

using C = ConvencionesNivel;

Nivel11Manager* m() {
  return Nivel11Manager::nivel11Manager.Get();
}

// Keeps the member pointer rather than the node, so the manager is looked up each time the prompt
// is asked for. The declaration can therefore be made before the manager exists; until then the
// result is null.
std::function<engine::SceneNode*()> Aviso(engine::Ref<engine::SceneNode> Nivel11Manager::*aviso) {
  return [aviso]() -> engine::SceneNode* { return m() ? (m()->*aviso).Get() : nullptr; };
}

engine::SceneNode* DelManager(engine::Ref<engine::SceneNode> Nivel11Manager::*nodo) {
  return m() ? (m()->*nodo).Get() : nullptr;
}

}  // namespace

void BoxInteractFPSNivel11::Describe(engine::ClassBuilder<BoxInteractFPSNivel11>& c) {
  using B = BoxInteractFPSNivel11;
  c.Static("boxInteractFPSNivel11", &B::boxInteractFPSNivel11)
      .Field("PlayerHelicoptero", &B::PlayerHelicoptero)
      .Field("PlayerEnMunicion", &B::PlayerEnMunicion);
  DescribirPulsarAccion(c);
}
REGISTER_CLASS(BoxInteractFPSNivel11)

void BoxInteractFPSNivel11::OnCreate() {
  boxInteractFPSNivel11 = this;
}

void BoxInteractFPSNivel11::DeclararObjetos() {
  ReconocerNombre("Helicoptero", PlayerHelicoptero)
      .Aviso(Aviso(&Nivel11Manager::ComoSubirHelicoptero))
      .Accion([this] { SubirAlHelicoptero(); });
  ReconocerNombre("Municion", PlayerEnMunicion)
      .Aviso(Aviso(&Nivel11Manager::ComoTomarMunicion))
      .Accion([this] { TomarMunicion(); })
      .MantenerBandera();
}

void BoxInteractFPSNivel11::SubirAlHelicoptero() {
  Nivel11Manager* manager = m();
  if (!manager) return;
  if (manager->Helicoptero)
    if (auto* animador = manager->Helicoptero->Get<engine::AnimationController>())
      animador->SetEnabled(true);
  // Shown before the player is destroyed below, so the helicopter's view is already on when the
  // player goes.
  C::Mostrar(manager->CameraDentroHelicoptero.Get());
  C::Ocultar(manager->ComoSubirHelicoptero.Get());
  // Sent as text to the manager's node, so renaming the method there would not fail to compile
  // here.
  manager->Node().SendMessage("CambiarAlNivel12");
  manager->DesactivarHUDMisiones();
  C::Ocultar(manager->EstadoSalud.Get());
  C::Ocultar(manager->ContadorBalas.Get());
  if (CanvasScript* canvas = CanvasScript::canvasScript.Get()) {
    C::Ocultar(canvas->PuntoCentral.Get());
    C::Ocultar(canvas->PanelMisionesSecundarias.Get());
    // The hero is gone at the end of this frame, before the HUD would notice by itself.
    canvas->DesactivarControles();
  }
  ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoHelicoptero);
  ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoPalanca);
  if (manager->PlayerFPS) Destroy(manager->PlayerFPS.Get());
}

// Gives the sound and removes the prompt; the refill itself is the manager's and is skipped when
// there is none.
void BoxInteractFPSNivel11::TomarMunicion() {
  ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoTakeItem);
  C::Ocultar(DelManager(&Nivel11Manager::ComoTomarMunicion));
  if (m()) m()->RecargarBalas();
}
