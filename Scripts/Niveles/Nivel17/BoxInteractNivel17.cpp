/*
 * Ties four named objects of the level to a reach flag, a prompt and an action, and carries out
 * those actions. DeclararObjetos makes the ties; the prompts, panels and bubbles are members of
 * Nivel17Manager, reached through member pointers. Reading the note and talking only open
 * something: the rest of the work is done when the panel or bubble closes. The cake is the
 * exception, as its side mission is completed on the spot.
 */
#include "Scripts/Niveles/Nivel17/BoxInteractNivel17.h"

#include "Scripts/Canvas/CanvasScript.h"
#include "Scripts/MisionesSecundariasManager/MisionesSecundariasManager.h"
#include "Scripts/Niveles/Nivel17/Nivel17Manager.h"
#include "Scripts/Niveles/NivelComun/ConvencionesNivel.h"
#include "Scripts/Player/PlayerBasicoScript.h"
#include "Scripts/Sonidos/SoundsManager.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/SceneNode.h"

engine::Ref<BoxInteractNivel17> BoxInteractNivel17::boxInteractNivel17;

namespace {

// Null until a Nivel17Manager has run OnCreate, so callers check it before use.
Nivel17Manager* m() {
  return Nivel17Manager::nivel17Manager.Get();
}

// A node of the level manager, looked up when it is needed.
std::function<engine::SceneNode*()> Aviso(engine::Ref<engine::SceneNode> Nivel17Manager::*aviso) {
  return [aviso]() -> engine::SceneNode* { return m() ? (m()->*aviso).Get() : nullptr; };
}

void Mostrar(engine::Ref<engine::SceneNode> Nivel17Manager::*nodo) {
  ConvencionesNivel::Mostrar(Aviso(nodo)());
}

void Ocultar(engine::Ref<engine::SceneNode> Nivel17Manager::*nodo) {
  ConvencionesNivel::Ocultar(Aviso(nodo)());
}

void CongelarPlayer() {
  if (PlayerBasicoScript::playerBasicoScript)
    PlayerBasicoScript::playerBasicoScript->CongelarPlayer();
}

}  // namespace

void BoxInteractNivel17::Describe(engine::ClassBuilder<BoxInteractNivel17>& c) {
  using B = BoxInteractNivel17;
  c.Static("boxInteractNivel17", &B::boxInteractNivel17)
      .Field("PlayerEnNota", &B::PlayerEnNota)
      .Field("PlayerEnEspia", &B::PlayerEnEspia)
      .Field("PlayerEnPastel", &B::PlayerEnPastel)
      .Field("PlayerEnCarrito", &B::PlayerEnCarrito);
  DescribirPulsar(c);
}
REGISTER_CLASS(BoxInteractNivel17)

void BoxInteractNivel17::OnCreate() {
  boxInteractNivel17 = this;
}

void BoxInteractNivel17::DeclararObjetos() {
  using M = Nivel17Manager;
  ReconocerNombre("Nota", PlayerEnNota).Aviso(Aviso(&M::ComoLeerNota)).Accion([this] {
    LeerNota();
  });
  ReconocerNombre("Espia", PlayerEnEspia).Aviso(Aviso(&M::ComoHablarEspia)).Accion([this] {
    HablarConEspia();
  });
  ReconocerNombre("Pastel", PlayerEnPastel).Aviso(Aviso(&M::ComoComerPastel)).Accion([this] {
    ComerPastel();
  });
  ReconocerNombre("Carrito", PlayerEnCarrito)
      .Aviso(Aviso(&M::ComoHablarConVendedor))
      .Accion([this] { HablarConVendedor(); });
}

// The panel stays until its close control is used; the cursor is free to reach it, and the
// on-screen controls step aside while it covers the screen.
void BoxInteractNivel17::LeerNota() {
  // Nivel17Manager::DesactivarCursor is the counterpart: it captures the cursor, turns the
  // controls back on and shows the note and its prompt again. A step added here that must be
  // undone belongs there too.
  ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoPalanca);
  Mostrar(&Nivel17Manager::PanelMisionSecreta);
  if (CanvasScript* canvas = CanvasScript::canvasScript.Get()) canvas->DesactivarControles();
  Ocultar(&Nivel17Manager::ComoLeerNota);
  Ocultar(&Nivel17Manager::Nota);
  CongelarPlayer();
  ConvencionesNivel::LiberarCursor(GetEngine());
}

void BoxInteractNivel17::HablarConEspia() {
  // The hero is not frozen here; BurbujaTextoEspiaNivel17 does that in its opening steps.
  Mostrar(&Nivel17Manager::BurbujaEspiaTexto);
  Ocultar(&Nivel17Manager::Mision2InvestigaPlaza);
  Ocultar(&Nivel17Manager::ComoHablarEspia);
  Ocultar(&Nivel17Manager::SignoExclamacionEspia);
  // DeclararObjetos recognises objects by name, so the names given here and there have to be
  // changed with each other in mind.
  if (engine::SceneNode* espia = Aviso(&Nivel17Manager::HombreEspia)())
    espia->SetName("HombreEspiaListo");
}

void BoxInteractNivel17::ComerPastel() {
  // The callback makes the manager reread the side missions, which ticks the cake's entry and
  // hides the cake. It looks the manager up when it runs and does nothing if there is none.
  ConvencionesNivel::CompletarSecundaria(&MisionesSecundariasManager::CompletarSecundariaPastel,
                                         &SoundsManager::SonidoComer, [] {
                                           if (m()) m()->CargarMisionesSecundarias();
                                         });
  Ocultar(&Nivel17Manager::ComoComerPastel);
}

void BoxInteractNivel17::HablarConVendedor() {
  // The side mission is not completed yet: that happens in
  // BurbujaTextoCarritoNivel17::AntesDelReset, when the bubble closes.
  Mostrar(&Nivel17Manager::BurbujaTextoCarrito);
  CongelarPlayer();
  Ocultar(&Nivel17Manager::ComoHablarConVendedor);
}
