/*
 * Ties the objects of the crash site to what happens when the hero uses them. DeclararObjetos
 * gives a node name its flag, prompt and action, and the base zone calls the action on a press.
 * The actions show and hide nodes held by Nivel14Manager, reached through the pointer-to-member
 * helpers below. Progress is kept in two places: the radio and glasses flags here, the key and the
 * burgers in the manager. Steps that need a wait are sent to the manager as messages.
 */
#include "Scripts/Niveles/Nivel14/BoxInteractFPSNivel14.h"

#include "AssetsExternos/FirstPerson/FPSController.h"
#include "Scripts/Canvas/CanvasScript.h"
#include "Scripts/Niveles/Nivel14/Nivel14Manager.h"
#include "Scripts/Niveles/NivelComun/ConvencionesNivel.h"
#include "Scripts/Sonidos/SoundsManager.h"
#include "engine/anim/AnimationController.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/SceneNode.h"
#include "engine/input/InputAction.h"
#include "engine/physics/CapsuleMover.h"

engine::Ref<BoxInteractFPSNivel14> BoxInteractFPSNivel14::boxInteractFPSNivel14;

namespace {

using NodoDelManager = engine::Ref<engine::SceneNode> Nivel14Manager::*;

// Where the captain waits for the hero once the burgers are taken.
constexpr engine::Vec3 kCapitanEsperando{-37.463f, 6.793f, -20.238f};

// Gives null when there is no manager. The code below tests for that before using the result, and
// new actions must do the same.
Nivel14Manager* m() {
  return Nivel14Manager::nivel14Manager.Get();
}

// Takes a pointer to one of the manager's node fields, such as &Nivel14Manager::Cofre, and reads
// that field on the current manager.
engine::SceneNode* NodoDe(NodoDelManager nodo) {
  return m() ? (m()->*nodo).Get() : nullptr;
}

// Captures the field and not the node, so the prompt is looked up when it is asked for and the
// manager need not exist yet when DeclararObjetos runs.
std::function<engine::SceneNode*()> Aviso(NodoDelManager aviso) {
  return [aviso] { return NodoDe(aviso); };
}

void Mostrar(NodoDelManager nodo) {
  ConvencionesNivel::Mostrar(NodoDe(nodo));
}
void Ocultar(NodoDelManager nodo) {
  ConvencionesNivel::Ocultar(NodoDe(nodo));
}

void Renombrar(NodoDelManager nodo, std::string nombre) {
  if (engine::SceneNode* encontrado = NodoDe(nodo)) encontrado->SetName(std::move(nombre));
}

// The text must match a method name registered in Nivel14Manager::Describe. The two messages sent
// from here name timed sequences of the manager.
void EnviarAlManager(std::string_view mensaje) {
  if (m()) m()->Node().SendMessage(mensaje);
}

}  // namespace

void BoxInteractFPSNivel14::Describe(engine::ClassBuilder<BoxInteractFPSNivel14>& c) {
  using B = BoxInteractFPSNivel14;
  c.Static("boxInteractFPSNivel14", &B::boxInteractFPSNivel14)
      .Field("PlayerEnRadio", &B::PlayerEnRadio)
      .Field("PlayerEnMunicion", &B::PlayerEnMunicion)
      .Field("PlayerEnLlave", &B::PlayerEnLlave)
      .Field("PlayerEnCofre", &B::PlayerEnCofre)
      .Field("PlayerEnCofreHamburguesa", &B::PlayerEnCofreHamburguesa)
      .Field("PlayerEnCapitan", &B::PlayerEnCapitan)
      .Field("PlayerEnHelicoptero", &B::PlayerEnHelicoptero)
      .Field("PlayerEnLentes", &B::PlayerEnLentes)
      .Field("PlayerEnMoai", &B::PlayerEnMoai)
      .Field("LentesObtenidos", &B::LentesObtenidos)
      .Field("RadioObtenida", &B::RadioObtenida);
  DescribirPulsarAccion(c);
}
REGISTER_CLASS(BoxInteractFPSNivel14)

void BoxInteractFPSNivel14::OnCreate() {
  boxInteractFPSNivel14 = this;
}

// The order of declaration matters, since one press acts on the entries in reach from top to
// bottom. The names are those of the scene nodes, and the chest moves from one entry to the next
// by being renamed. MantenerBandera leaves the flag set after the action, which lets the hero
// reload or talk again without stepping out first.
void BoxInteractFPSNivel14::DeclararObjetos() {
  using M = Nivel14Manager;
  ReconocerNombre("Radio", PlayerEnRadio)
      .Cuando([this] { return !RadioObtenida; })
      .Aviso(Aviso(&M::TomarRadio))
      .Accion([this] { TomarRadio(); });
  ReconocerNombre("Municion", PlayerEnMunicion)
      .Aviso(Aviso(&M::TomarMunicion))
      .Accion([this] { TomarMunicion(); })
      .MantenerBandera();
  ReconocerNombre("Llave", PlayerEnLlave).Aviso(Aviso(&M::TomarLlave)).Accion([this] {
    TomarLlave();
  });
  // Without the key the chest stays in reach, so every press tells again that a key is needed.
  ReconocerNombre("Cofre", PlayerEnCofre)
      .Aviso(Aviso(&M::AbrirCofre))
      .Accion([this] { AbrirCofre(); })
      .MantenerBandera();
  ReconocerNombre("CofreHamburguesa", PlayerEnCofreHamburguesa)
      .Aviso(Aviso(&M::TomarHamburguesas))
      .Accion([this] { TomarHamburguesas(); });
  ReconocerNombre("Capitan", PlayerEnCapitan)
      .Cuando([this] { return RadioObtenida; })
      .Aviso(Aviso(&M::HablarCapitan))
      .Accion([this] { HablarConCapitan(); })
      .MantenerBandera();
  ReconocerNombre("Helicoptero", PlayerEnHelicoptero)
      .Aviso(Aviso(&M::SubirAlHelicoptero))
      .Accion([this] { SubirAlHelicoptero(); });
  ReconocerNombre("Desliz", enDesliz_).AlEntrar([this](engine::SceneNode&) { Deslizarse(); });
  ReconocerNombre("BoxLentes", PlayerEnLentes).Aviso(Aviso(&M::ComoTomarLentes)).Accion([this] {
    TomarLentes();
  });
  ReconocerNombre("Moai", PlayerEnMoai)
      .Cuando([this] { return LentesObtenidos; })
      .Aviso(Aviso(&M::ComoPonerLentes))
      .Accion([this] { PonerLentesAlMoai(); });
}

// Taking the radio opens the way to the captain: RadioObtenida meets the condition of the
// "Capitan" entry and ends that of "Radio", while BoxCinematicaRadio puts in place the volume that
// starts the first talk.
void BoxInteractFPSNivel14::TomarRadio() {
  using M = Nivel14Manager;
  Ocultar(&M::TomarRadio);
  Ocultar(&M::EsferaRadio);
  Ocultar(&M::Mision1BuscaComoComunicarte);
  Mostrar(&M::Mision2HablaConElCapitan);
  Mostrar(&M::SignoExclamacionParaCinematicaRadio);
  Mostrar(&M::BoxCinematicaRadio);
  ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoTakeItem);
  RadioObtenida = true;
}

void BoxInteractFPSNivel14::TomarMunicion() {
  Ocultar(&Nivel14Manager::TomarMunicion);
  if (m()) m()->RecargarBalas();
  ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoTakeItem);
}

void BoxInteractFPSNivel14::TomarLlave() {
  Ocultar(&Nivel14Manager::TomarLlave);
  if (m()) m()->PlayerTieneLlave = true;
  Ocultar(&Nivel14Manager::EsferaLlave);
  Mostrar(&Nivel14Manager::ObtuvisteLlave);
  ConvencionesNivel::DispararEnHijos(NodoDe(&Nivel14Manager::ObtuvisteLlave), "Activa");
  ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoTakeItem);
}

// Opening renames the chest; its shape goes off and on again a second later, so the volume
// enters it anew as the chest with burgers.
void BoxInteractFPSNivel14::AbrirCofre() {
  using M = Nivel14Manager;
  if (!m() || !m()->PlayerTieneLlave) {
    Ocultar(&M::AbrirCofre);
    Mostrar(&M::NecesitasUnaLlave);
    ConvencionesNivel::DispararEnHijos(NodoDe(&M::NecesitasUnaLlave), "Activa");
    ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoError);
    return;
  }
  Ocultar(&M::SignoExclamacionCofre);
  Ocultar(&M::AbrirCofre);
  Ocultar(&M::CandadoCofre);
  Ocultar(&M::SeguroCofre);
  if (auto* animador = ConvencionesNivel::AnimadorEnHijos(NodoDe(&M::RootNodeCofre)))
    animador->Play("AbrirCofre");
  // The new name has to be in place before the message goes out, because the zone recognises the
  // chest by name when its collider comes back.
  Renombrar(&M::Cofre, "CofreHamburguesa");
  EnviarAlManager("TiempoHabilitarCofreHamburguesas");
  ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoPalanca);
  // The "Cofre" entry keeps its flag after a press, so it is cleared by hand here; otherwise the
  // next press would open the chest a second time.
  PlayerEnCofre = false;
}

void BoxInteractFPSNivel14::TomarHamburguesas() {
  using M = Nivel14Manager;
  Ocultar(&M::TomarHamburguesas);
  Ocultar(&M::Hamburguesas);
  Ocultar(&M::Hamburguesas1);
  Ocultar(&M::Mision3BuscaComida);
  Mostrar(&M::Mision4EntregaLasBurgers);
  Mostrar(&M::PuenteTabla);
  if (engine::SceneNode* capitan = NodoDe(&M::Capitan)) capitan->SetPosition(kCapitanEsperando);
  // DeclararObjetos has no entry for this name, so the emptied chest offers neither prompt nor
  // action.
  Renombrar(&M::Cofre, "CofreVacio");
  // With this flag set, the next HablarConCapitan brings the helicopter.
  if (m()) m()->HamburguesaConseguida = true;
  Mostrar(&M::SignoDeExclamacionCapitan);
  ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoTakeItem);
}

// Serves both talks. Before the burgers it stops at the early return, with the hero held and the
// eating camera on; with HamburguesaConseguida set it goes on to show the helicopter. The hold
// made by RetenerPlayerParaCharla is released by the manager's TerminarCinematica1 or
// TerminarCinematica2 when the talk is over.
void BoxInteractFPSNivel14::HablarConCapitan() {
  using M = Nivel14Manager;
  Ocultar(&M::ContadorBalas);
  Ocultar(&M::HablarCapitan);
  Mostrar(&M::BurbujaTextoCapitan);
  if (m()) m()->RetenerPlayerParaCharla();
  Mostrar(&M::CamaraCinematicaCapitanComiendo);
  Ocultar(&M::SignoExclamacionParaCinematicaRadio);
  Ocultar(&M::SignoDeExclamacionCapitan);
  // The helicopter lands only for the talk that hands over the burgers; before that, boarding it
  // would skip the rest of the level.
  if (!m() || !m()->HamburguesaConseguida) return;
  Mostrar(&M::Helicoptero);
  ConvencionesNivel::DispararEnHijos(NodoDe(&M::SoldadoPiloto), "Sit");
}

void BoxInteractFPSNivel14::SubirAlHelicoptero() {
  using M = Nivel14Manager;
  Ocultar(&M::Mision5SubeAlHelicoptero);
  Ocultar(&M::SubirAlHelicoptero);
  Ocultar(&M::ContadorBalas);
  ConvencionesNivel::DispararEnHijos(NodoDe(&M::Helicoptero), "Enciende");
  Ocultar(&M::CapitanEnHelicoptero);
  Ocultar(&M::SoldadoPiloto);
  Ocultar(&M::PlayerFPS);
  Mostrar(&M::CamaraHelicoptero);
  // The manager counts the 7 seconds of the take-off, watched through CamaraHelicoptero, before it
  // moves on to "Nivel15".
  EnviarAlManager("CambiarAlNivel15");
  if (CanvasScript::canvasScript)
    ConvencionesNivel::Ocultar(CanvasScript::canvasScript->PanelMisionesSecundarias);
  ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoPalanca);
}

// The slide's own motion carries the hero down; his controller would fight it.
void BoxInteractFPSNivel14::Deslizarse() {
  engine::SceneNode* jugador = NodoDe(&Nivel14Manager::PlayerFPS);
  if (!jugador) return;
  if (auto* capsula = jugador->Get<engine::CapsuleMover>()) capsula->SetEnabled(false);
  if (auto* controlador = jugador->Get<FPSController>()) controlador->SetEnabled(false);
}

void BoxInteractFPSNivel14::TomarLentes() {
  Ocultar(&Nivel14Manager::ComoTomarLentes);
  Ocultar(&Nivel14Manager::BoxLentes);
  Ocultar(&Nivel14Manager::LentesAnim);
  ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoTakeItem);
  LentesObtenidos = true;
}

void BoxInteractFPSNivel14::PonerLentesAlMoai() {
  // Repeats the entry's condition; together with clearing LentesObtenidos at the end, it makes one
  // pair of glasses count once.
  if (!LentesObtenidos) return;
  if (m()) m()->CompletarLentesMoai();
  Ocultar(&Nivel14Manager::ComoPonerLentes);
  Mostrar(&Nivel14Manager::LentesEnMoai);
  // Played from here because CompletarLentesMoai announces the side mission with an empty sound.
  ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoWin);
  LentesObtenidos = false;
}
