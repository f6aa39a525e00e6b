/*
 * Connects the hero's interaction zone to the people and objects of the level. DeclararObjetos
 * ties each node name to a presence flag, a prompt and an action. A talk opens the person's
 * bubble, hides the prompt and renames the node, while the bubble classes carry the story on when
 * they close. The bin, the chair and the banana go through CompletarSecundaria, which is handed
 * the mission to complete, a sound and a callback that reloads the manager's side missions.
 * Manager nodes are named by member pointers and resolved at the moment of use.
 */
#include "Scripts/Niveles/Nivel15/BoxInteractNivel15.h"

#include "Scripts/MisionesSecundariasManager/MisionesSecundariasManager.h"
#include "Scripts/Niveles/Nivel15/Nivel15Manager.h"
#include "Scripts/Niveles/NivelComun/ConvencionesNivel.h"
#include "Scripts/Sonidos/SoundsManager.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/SceneNode.h"
#include "engine/input/InputAction.h"

engine::Ref<BoxInteractNivel15> BoxInteractNivel15::boxInteractNivel15;

namespace {

Nivel15Manager* m() {
  return Nivel15Manager::nivel15Manager.Get();
}

// A node of the level manager, looked up when it is needed.
std::function<engine::SceneNode*()> Aviso(engine::Ref<engine::SceneNode> Nivel15Manager::*aviso) {
  // The lambda keeps the member pointer, not the node, so a prompt can be declared before the
  // manager exists and follows later changes to its field. With no manager it yields null.
  return [aviso]() -> engine::SceneNode* { return m() ? (m()->*aviso).Get() : nullptr; };
}

void Mostrar(engine::Ref<engine::SceneNode> Nivel15Manager::*nodo) {
  ConvencionesNivel::Mostrar(Aviso(nodo)());
}

void Ocultar(engine::Ref<engine::SceneNode> Nivel15Manager::*nodo) {
  ConvencionesNivel::Ocultar(Aviso(nodo)());
}

// The name is changed only when both the manager and the node are found.
void Renombrar(engine::Ref<engine::SceneNode> Nivel15Manager::*nodo, std::string nombre) {
  if (engine::SceneNode* encontrado = Aviso(nodo)()) encontrado->SetName(std::move(nombre));
}

// The announcement of a side mission done greens the entry and puts the object in its finished
// state.
void CargarMisionesSecundarias() {
  if (m()) m()->CargarMisionesSecundarias();
}

}  // namespace

void BoxInteractNivel15::Describe(engine::ClassBuilder<BoxInteractNivel15>& c) {
  using B = BoxInteractNivel15;
  c.Static("boxInteractNivel15", &B::boxInteractNivel15)
      .Field("PlayerEnPersonaBienvenida", &B::PlayerEnPersonaBienvenida)
      .Field("PlayerEnPersonaEscalera", &B::PlayerEnPersonaEscalera)
      .Field("PlayerEnPersonaMartilladora", &B::PlayerEnPersonaMartilladora)
      .Field("PlayerEnPersonaFotografo", &B::PlayerEnPersonaFotografo)
      .Field("PlayerEnCapitan", &B::PlayerEnCapitan)
      .Field("PlayerEnBasurero", &B::PlayerEnBasurero)
      .Field("PlayerEnSilla", &B::PlayerEnSilla)
      .Field("PlayerEnBanana", &B::PlayerEnBanana);
  DescribirPulsarAccion(c);
}
REGISTER_CLASS(BoxInteractNivel15)

void BoxInteractNivel15::OnCreate() {
  // The static holds a single zone, so the one created last is the one reached through it.
  boxInteractNivel15 = this;
}

// The names must match the scene's node names exactly as written here. The talk methods below
// rename those nodes, so a change to either side has to be checked against the other.
void BoxInteractNivel15::DeclararObjetos() {
  using M = Nivel15Manager;
  ReconocerNombre("PersonaBienvenida", PlayerEnPersonaBienvenida)
      .Aviso(Aviso(&M::ComoHablarConPersonaBienvenida))
      .Accion([this] { HablarConPersonaBienvenida(); });
  ReconocerNombre("PersonaEscalera", PlayerEnPersonaEscalera)
      .Aviso(Aviso(&M::ComoHablarPersonaEscalera))
      .Accion([this] { HablarConPersonaEscalera(); });
  ReconocerNombre("PersonaMartilladora", PlayerEnPersonaMartilladora)
      .Aviso(Aviso(&M::ComoHablarPersonaMartilladora))
      .Accion([this] { HablarConPersonaMartilladora(); });
  ReconocerNombre("PersonaFotografo", PlayerEnPersonaFotografo)
      .Aviso(Aviso(&M::ComoHablarPersonaFotografo))
      .Accion([this] { HablarConPersonaFotografo(); });
  ReconocerNombre("Capitan", PlayerEnCapitan).Aviso(Aviso(&M::ComoHablarCapitan)).Accion([this] {
    HablarConCapitan();
  });
  ReconocerNombre("Basurero", PlayerEnBasurero).Aviso(Aviso(&M::ComoUsarBasurero)).Accion([this] {
    UsarBasurero();
  });
  ReconocerNombre("Silla", PlayerEnSilla).Aviso(Aviso(&M::ComoUsarSilla)).Accion([this] {
    UsarSilla();
  });
  ReconocerNombre("Banana", PlayerEnBanana).Aviso(Aviso(&M::ComoUsarBanana)).Accion([this] {
    AgarrarBanana();
  });
}

void BoxInteractNivel15::HablarConPersonaBienvenida() {
  Mostrar(&Nivel15Manager::BurbujaPersonaBienvenida);
  Ocultar(&Nivel15Manager::SignoExclamacionPersonaBienvenida);
  Ocultar(&Nivel15Manager::ComoHablarConPersonaBienvenida);
  // Zone objects are declared by node name, and this new name is not among them, so the finished
  // talk is no longer the declared "PersonaBienvenida".
  Renombrar(&Nivel15Manager::PersonaBienvenida, "PersonaBienvenidaListo");
}

void BoxInteractNivel15::HablarConPersonaEscalera() {
  Mostrar(&Nivel15Manager::BurbujaPersonaEscalera);
  Ocultar(&Nivel15Manager::SignoExclamacionPersonaEscalera);
  Ocultar(&Nivel15Manager::ComoHablarPersonaEscalera);
  // The new name marks the favour as under way. What he says next depends on the mission flag his
  // bubble reads, not on this name.
  Renombrar(&Nivel15Manager::PersonaEscalera, "PersonaEscaleraMisionEnCurso");
}

// The ladder worker's marker goes too: he is the one waiting for what she lends.
void BoxInteractNivel15::HablarConPersonaMartilladora() {
  // Her own exclamation mark is not hidden here; BurbujaTextoPersonaMartilladoraNivel15 does that
  // in PasosAlAbrir.
  Mostrar(&Nivel15Manager::BurbujaPersonaMartilladora);
  Ocultar(&Nivel15Manager::SignoExclamacionPersonaEscalera);
  Ocultar(&Nivel15Manager::ComoHablarPersonaMartilladora);
  Renombrar(&Nivel15Manager::PersonaMartilladora, "PersonaMartilladoraMisionEnCurso");
}

void BoxInteractNivel15::HablarConPersonaFotografo() {
  // The same bubble serves both of his talks and picks its pages from the manager's
  // MisionFotosCompleta.
  Mostrar(&Nivel15Manager::BurbujaPersonaFotografo);
  Ocultar(&Nivel15Manager::SignoExclamacionPersonaFotografo);
  Ocultar(&Nivel15Manager::ComoHablarPersonaFotografo);
  Renombrar(&Nivel15Manager::PersonaFotografo, "PersonaFotografoMisionEnCurso");
}

// The farewell: no objective line stays while the captain speaks and the helicopter leaves.
void BoxInteractNivel15::HablarConCapitan() {
  if (m()) m()->DesactivarMisionesHUD();
  Ocultar(&Nivel15Manager::Msion8HablaConElCapitan);
  // Take-off is not started here: BurbujaTextoCapitanNivel15 calls Despegar in its closing step,
  // after the farewell has been read.
  Mostrar(&Nivel15Manager::BurbujaCapitan);
  Ocultar(&Nivel15Manager::SignoExclamacionCapitan);
  Ocultar(&Nivel15Manager::ComoHablarCapitan);
  Renombrar(&Nivel15Manager::Capitan, "CapitanDespedida");
}

void BoxInteractNivel15::UsarBasurero() {
  // The callback is this file's free function, which checks for the manager itself, so it can be
  // passed on without a test here.
  ConvencionesNivel::CompletarSecundaria(&MisionesSecundariasManager::CompletarSecundariaBasurero,
                                         &SoundsManager::SonidoGolpeMetal,
                                         CargarMisionesSecundarias);
  Ocultar(&Nivel15Manager::ComoUsarBasurero);
}

// The hero sits down: the chair's camera shows him seated until the manager's sequence ends.
void BoxInteractNivel15::UsarSilla() {
  ConvencionesNivel::CompletarSecundaria(&MisionesSecundariasManager::CompletarSecundariaSilla,
                                         &SoundsManager::SonidoTakeItem, CargarMisionesSecundarias);
  Ocultar(&Nivel15Manager::Player);
  Mostrar(&Nivel15Manager::CameraSentarse);
  Ocultar(&Nivel15Manager::ComoUsarSilla);
  // The timed part is left to the manager; this zone sits under the hero, who has been hidden by
  // now.
  if (m()) m()->CinematicaSilla();
}

void BoxInteractNivel15::AgarrarBanana() {
  ConvencionesNivel::CompletarSecundaria(&MisionesSecundariasManager::CompletarSecundariaBanana,
                                         &SoundsManager::SonidoComer, CargarMisionesSecundarias);
  // Only the prompt is hidden here; the banana's finished state comes from the side-mission reload
  // passed above.
  Ocultar(&Nivel15Manager::ComoUsarBanana);
}
