/*
 * Turns presses on the bank's objects into story steps, with node names and tags serving as the
 * state of the robbery. DeclararObjetos ties each name or tag to a flag, a prompt and an action;
 * an action can rename its own node so it stops matching, and rename the next one so it starts to.
 * The nodes themselves belong to Nivel18Manager and are looked up at each use, and the timed steps
 * run as the manager's sequences. The manager in turn reads BombaInstanciada from here when its
 * countdown ends.
 */
#include "Scripts/Niveles/Nivel18/BoxInteractNivel18.h"

#include "Scripts/MisionesSecundariasManager/MisionesSecundariasManager.h"
#include "Scripts/Niveles/Nivel18/Nivel18Manager.h"
#include "Scripts/Niveles/NivelComun/ConvencionesNivel.h"
#include "Scripts/Sonidos/SoundsManager.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/SceneNode.h"
#include "engine/physics/BoxCollider.h"

engine::Ref<BoxInteractNivel18> BoxInteractNivel18::boxInteractNivel18;

namespace {

using M = Nivel18Manager;
using Campo = engine::Ref<engine::SceneNode> Nivel18Manager::*;

// Added to the player's position when the bomb is created: with the player at y = 0.88 it appears
// at y = 1.38 and falls from there.
constexpr engine::Vec3 kAlturaBomba{0.0f, 0.5f, 0.0f};
constexpr const char* kMaderaDelTaladro = "Madera3";

M* m() {
  return M::nivel18Manager.Get();
}

// Takes a pointer to a manager field, so one helper serves all the objects and prompts. The result
// is null when there is no manager or the field is unset; Renombrar tests for that, while Mostrar
// and Ocultar pass it on.
engine::SceneNode* Nodo(Campo campo) {
  return m() ? (m()->*campo).Get() : nullptr;
}

// The lambda captures which field to read, not the node, so the manager is looked up when the
// prompt is wanted and need not exist when the objects are declared.
std::function<engine::SceneNode*()> Aviso(Campo aviso) {
  return [aviso] { return Nodo(aviso); };
}

void Mostrar(Campo campo) {
  ConvencionesNivel::Mostrar(Nodo(campo));
}

void Ocultar(Campo campo) {
  ConvencionesNivel::Ocultar(Nodo(campo));
}

void Renombrar(Campo campo, std::string nombre) {
  if (engine::SceneNode* nodo = Nodo(campo)) nodo->SetName(std::move(nombre));
}

// The hide-all step of the objectives, then the line that follows.
void SiguienteObjetivo(Campo siguiente) {
  // Hiding comes first because the hidden list includes the line about to be shown.
  if (m()) m()->DesactivarHUDMisiones();
  Mostrar(siguiente);
}

void AnunciarSecundaria() {
  ConvencionesNivel::AnunciarSecundariaCompletada({}, nullptr);
}

}  // namespace

void BoxInteractNivel18::Describe(engine::ClassBuilder<BoxInteractNivel18>& c) {
  using B = BoxInteractNivel18;
  c.Static("boxInteractNivel18", &B::boxInteractNivel18)
      .Field("PlayerEnCajaFuerte", &B::PlayerEnCajaFuerte)
      .Field("PlayerEnInfiltrado1", &B::PlayerEnInfiltrado1)
      .Field("PlayerEnPalanca", &B::PlayerEnPalanca)
      .Field("PlayerEnInfiltrado2", &B::PlayerEnInfiltrado2)
      .Field("PlayerEnPuerta", &B::PlayerEnPuerta)
      .Field("PlayerEnTaladro", &B::PlayerEnTaladro)
      .Field("PlayerEnAreaPonerExplosivos", &B::PlayerEnAreaPonerExplosivos)
      .Field("PlayerEnCajaFuertePreparada", &B::PlayerEnCajaFuertePreparada)
      .Field("PlayerEnBotin", &B::PlayerEnBotin)
      .Field("PlayerEnCuerda", &B::PlayerEnCuerda)
      .Field("PlayerEnBasura", &B::PlayerEnBasura)
      .Field("PlayerEnMaquinaAgua", &B::PlayerEnMaquinaAgua)
      .Field("PuertaActual", &B::PuertaActual)
      .Field("BombaInstanciada", &B::BombaInstanciada);
  DescribirPulsar(c);
}
REGISTER_CLASS(BoxInteractNivel18)

void BoxInteractNivel18::OnCreate() {
  boxInteractNivel18 = this;
}

// The names here must match those the actions assign with Renombrar. The scheme needs whole-name
// matching: "CajaFuerteInspeccionada" must no longer count as "CajaFuerte".
void BoxInteractNivel18::DeclararObjetos() {
  ReconocerNombre("CajaFuerte", PlayerEnCajaFuerte)
      .Aviso(Aviso(&M::InspeccionarCajaFuerte))
      .Accion([this] { InspeccionarCajaFuerte(); });
  ReconocerNombre("Infiltrado1", PlayerEnInfiltrado1)
      .Aviso(Aviso(&M::ComoHablarInfiltrado1))
      .Accion([this] { HablarConInfiltrado1(); });
  ReconocerNombre("Palanca", PlayerEnPalanca).Aviso(Aviso(&M::ComoUsarPalanca)).Accion([this] {
    UsarPalanca();
  });
  ReconocerNombre("Infiltrado2", PlayerEnInfiltrado2)
      .Aviso(Aviso(&M::ComoHablarInfiltrado2))
      .Accion([this] { HablarConInfiltrado2(); });
  // Boards are matched by tag because several nodes share this action; PuertaActual keeps the one
  // in reach for MoverMadera to work on.
  ReconocerEtiqueta("Puerta", PlayerEnPuerta)
      .Nodo(PuertaActual)
      .Aviso(Aviso(&M::ComoMoverPuerta))
      .Accion([this] { MoverMadera(); });
  ReconocerNombre("Taladro", PlayerEnTaladro).Aviso(Aviso(&M::ComoTomarTaladro)).Accion([this] {
    TomarTaladro();
  });
  ReconocerNombre("AreaPonerExplosivos", PlayerEnAreaPonerExplosivos)
      .Aviso(Aviso(&M::ComoPonerExplosivos))
      .AlEntrar([](engine::SceneNode&) {
        // The node has to be shown before its children can play the clip. Leaving only plays
        // "Desaparece"; the node itself is hidden in PonerExplosivos.
        Mostrar(&M::ExplosivosEnPlayer);
        ConvencionesNivel::ReproducirEnHijos(Nodo(&M::ExplosivosEnPlayer), "Aparece");
      })
      .AlSalir([](engine::SceneNode&) {
        ConvencionesNivel::ReproducirEnHijos(Nodo(&M::ExplosivosEnPlayer), "Desaparece");
      })
      .Accion([this] { PonerExplosivos(); });
  ReconocerNombre("CajaFuertePreparada", PlayerEnCajaFuertePreparada)
      .Aviso(Aviso(&M::ComoUsarTaladro))
      .Accion([this] { TaladrarCajaFuerte(); });
  ReconocerNombre("Botin", PlayerEnBotin).Aviso(Aviso(&M::ComoTomarBotin)).Accion([this] {
    TomarBotin();
  });
  ReconocerNombre("Cuerda", PlayerEnCuerda).Aviso(Aviso(&M::ComoTomarCuerda)).Accion([this] {
    TomarCuerda();
  });
  ReconocerNombre("Basura", PlayerEnBasura).Aviso(Aviso(&M::ComoRecogerBasura)).Accion([this] {
    RecogerBasura();
  });
  ReconocerNombre("Agua", PlayerEnMaquinaAgua).Aviso(Aviso(&M::ComoTomarAgua)).Accion([this] {
    TomarAgua();
  });
}

// The safe's name runs through "CajaFuerte", "CajaFuerteInspeccionada", "CajaFuertePreparada" and
// "CajaFuerteTaladrada". Only the first and third are declared above, so the safe answers once to
// inspection and once to the drill.
void BoxInteractNivel18::InspeccionarCajaFuerte() {
  SiguienteObjetivo(&M::Mision2AveriguaComoAbrirLaCaja);
  Renombrar(&M::CajaFuerte, "CajaFuerteInspeccionada");
  Renombrar(&M::Infiltrado1, "Infiltrado1");
  if (m()) m()->IniciarTiempoActivarExclamacionInformate1();
  ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoNuevaMision);
}

void BoxInteractNivel18::HablarConInfiltrado1() {
  // Cancelled before the sign is hidden below, otherwise a reminder still pending would bring the
  // sign back after the talk.
  if (m()) m()->DetenerTiempoActivarExclamacionInformate1();
  Mostrar(&M::BurbujaInfiltrado);
  Ocultar(&M::SignoExclamacionInfiltrado1);
  Renombrar(&M::Infiltrado1, "Infiltrado1Listo");
  // The lever starts to answer only from here, because DeclararObjetos looks for "Palanca".
  Renombrar(&M::Palaca, "Palanca");
}

void BoxInteractNivel18::UsarPalanca() {
  // The new name matches no declared object, so the lever cannot be pulled twice.
  Renombrar(&M::Palaca, "PalancaActivada");
  ConvencionesNivel::ReproducirEnHijos(Nodo(&M::Palaca), "Baja");
  Renombrar(&M::Infiltrado2, "Infiltrado2");
  Mostrar(&M::SignoExclamacionInfiltrado2);
  Ocultar(&M::Mision3ApagaElGenerador);
  Ocultar(&M::Mision4BuscaElGenerador);
  Mostrar(&M::Mision5BuscaComoAbrirCaja);
  ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoPalanca);
  if (m()) m()->StartSequence(m()->TiempoCambiaPalancaRoja());
}

void BoxInteractNivel18::HablarConInfiltrado2() {
  Mostrar(&M::BurbujaInfiltrado2);
  // Stops the talk from being repeated until TomarTaladro gives him back the name "Infiltrado2".
  Renombrar(&M::Infiltrado2, "Infiltrado2Listo");
}

// Only the board hiding the drill makes it reachable once moved aside.
void BoxInteractNivel18::MoverMadera() {
  engine::SceneNode* madera = PuertaActual.Get();
  if (!madera) return;
  // The drill's own box is enabled half a second later by the manager. The sequence is started by
  // name, so this spelling must equal the one in the manager's Describe.
  if (madera->Name() == kMaderaDelTaladro && m()) m()->StartSequence("TiempoAtivarTaladro");
  if (auto* caja = madera->Get<engine::BoxCollider>()) caja->SetEnabled(false);
  ConvencionesNivel::ReproducirEnHijos(madera, "Mover");
  // Without its "Puerta" tag the board is no longer recognised, and clearing PuertaActual keeps a
  // further press from moving it again.
  madera->SetTag("Untagged");
  PuertaActual.Reset();
  ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoTakeItem2);
}

void BoxInteractNivel18::TomarTaladro() {
  Ocultar(&M::Taladro);
  Ocultar(&M::Mision6BuscaElTaladro);
  Mostrar(&M::Mision7VuelveConInfiltrado);
  Mostrar(&M::SignoExclamacionInfiltrado2);
  // Makes the second accomplice answer again; with TieneTaladro set, his bubble now picks the
  // other pages and leads to the explosives.
  Renombrar(&M::Infiltrado2, "Infiltrado2");
  if (m()) m()->TieneTaladro = true;
  ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoNuevaMision);
}

void BoxInteractNivel18::PonerExplosivos() {
  if (m()) m()->DesactivarHUDMisiones();
  Ocultar(&M::Mision8ExplotaLosExplosivos);
  Ocultar(&M::AreaPonerExplosivos);
  Ocultar(&M::ExplosivosEnPlayer);
  if (!m()) return;
  // The countdown starts before the bomb exists, which works because the sequence reads
  // BombaInstanciada only after its waits, about 4 s later.
  m()->ExplotaBomba();
  if (engine::SceneNode* jugador = m()->Player.Get())
    BombaInstanciada =
        Instantiate(m()->BombaPrefab, jugador->Position() + kAlturaBomba, engine::Quat{});
}

void BoxInteractNivel18::TaladrarCajaFuerte() {
  Mostrar(&M::TaladroEnCajaFuerte);
  Ocultar(&M::TaladroEnCajaFuerteSombra);
  if (m()) m()->AbriendoCajaFuerte();
  // Renaming at once keeps a second press from starting another opening sequence while the first
  // is still waiting.
  Renombrar(&M::CajaFuerte, "CajaFuerteTaladrada");
  ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoTaladro);
}

void BoxInteractNivel18::TomarBotin() {
  SiguienteObjetivo(&M::Mision11EscapaDelBanco);
  Ocultar(&M::Botin);
  Mostrar(&M::EspiaEnTecho);
  // Showing the rope opens the last interaction, "Cuerda", which ends the level.
  Mostrar(&M::Cuerda);
  Ocultar(&M::Techo);
  Mostrar(&M::Reja);
  ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoWin);
}

void BoxInteractNivel18::TomarCuerda() {
  Ocultar(&M::Player);
  Mostrar(&M::CamaraCinematicaFinal);
  // Runs on the manager rather than on this zone, so the change of level does not depend on
  // anything that goes away with the hidden player.
  if (m()) m()->StartSequence("CambiarAlNivel19");
  ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoWin);
}

void BoxInteractNivel18::RecogerBasura() {
  // Records the completion and schedules the refresh that freezes the rubbish; the clip started
  // below has that delay to play in.
  if (m()) m()->LimpiaBasura();
  ConvencionesNivel::ReproducirEnHijos(Nodo(&M::Basura), "Limpia");
  Renombrar(&M::Basura, "BasuraRecogida");
  AnunciarSecundaria();
  ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoTakeItem);
}

void BoxInteractNivel18::TomarAgua() {
  // The callback refreshes the panel so that the tick for the water appears without reloading the
  // scene.
  ConvencionesNivel::CompletarSecundaria(
      &MisionesSecundariasManager::CompletarSecundariaTomaAguaMaquina, &SoundsManager::SonidoBeber,
      [] {
        if (m()) m()->CargarMisionesSecundarias();
      });
}
