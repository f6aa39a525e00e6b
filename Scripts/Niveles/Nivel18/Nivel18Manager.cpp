/*
 * Drives the bank robbery: the opening cinematic, the changes behind its objectives, the blast,
 * the opening of the safe and the move to "Nivel19". OnBegin chooses the starting state from two
 * static flags, one for the seen cinematic and one for the planted bomb, which survive a reload of
 * the scene. Timed steps are sequences that wait, then show, hide, rename or enable scene nodes.
 * Progress is kept partly in those nodes: the safe goes from "CajaFuerteInspeccionada" to
 * "CajaFuertePreparada", and colliders are enabled when an object may be reached. The bomb comes
 * from BoxInteractNivel18, and the finished side missions from MisionesSecundariasManager.
 */
#include "Scripts/Niveles/Nivel18/Nivel18Manager.h"

#include "Scripts/Canvas/CanvasScript.h"
#include "Scripts/Canvas/FadeScript.h"
#include "Scripts/MisionesSecundariasManager/MisionesSecundariasManager.h"
#include "Scripts/Niveles/Nivel18/BoxInteractNivel18.h"
#include "Scripts/Niveles/Nivel18/PersonasWaypointsNivel18.h"
#include "Scripts/Niveles/NivelComun/ConvencionesNivel.h"
#include "Scripts/SceneTracker/SceneTracker.h"
#include "Scripts/Sonidos/SoundsManager.h"
#include "engine/anim/AnimationController.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneNode.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleMover.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

engine::Ref<Nivel18Manager> Nivel18Manager::nivel18Manager;
// Set when the opening cinematic has run to its end, so a restarted attempt skips it. Nothing in
// this class sets it back to false.
bool Nivel18Manager::CinematicaVista = false;
// Checkpoint of the planted bomb: raised as the countdown begins and cleared by CambiarAlNivel19,
// so that a later visit does not start in the middle of the robbery.
bool Nivel18Manager::PuntoControlExplosion = false;

namespace {

// Delays in seconds, each one waited from the step before it and not from the start of the scene.
constexpr double kInicioCinematica = 0.5;
constexpr double kAcercaCamara = 3.0;
constexpr double kAbrePuerta = 2.0;
constexpr double kPuertaAbierta = 0.5;
constexpr double kRecordatorioInfiltrado1 = 30.0;
constexpr double kPalancaRoja = 0.7;
constexpr double kTaladroAlcanzable = 0.5;
// Number of beeps, one second apart. With the second waited before the first beep, the blast comes
// 1 + 3 = 4 seconds after the sequence starts.
constexpr int kCuentaAtras = 3;
constexpr double kEsperaCaja = 2.3;
constexpr double kEsperaPuertaBoveda = 0.2;
constexpr double kEsperaNivel19 = 3.5;
// Seconds between the hero cleaning the rubbish and the rubbish being fixed in its cleaned pose;
// keep it no shorter than the cleaning clip, or the end of the clip is cut off.
constexpr double kRefrescoBasura = 2.9;

// Where the hero stands when the scene restarts after the bomb was planted.
constexpr engine::Vec3 kPuntoControlExplosion{1.575517f, 0.8799999f, 12.39428f};
constexpr engine::Vec3 kAngulosPuntoControlExplosion{0.0f, 1.0f, 0.0f};
// Added to the bomb's position so that the blast appears above it: a bomb at height 0.5 gives a
// blast at 1.6.
constexpr engine::Vec3 kAlturaExplosion{0.0f, 1.1f, 0.0f};

// Names serve as state in this level, so the strings passed here must match, letter for letter,
// those the other scripts compare with.
void Renombrar(const engine::Ref<engine::SceneNode>& nodo, std::string nombre) {
  if (nodo) nodo->SetName(std::move(nombre));
}

// Switches the box collider on the node itself, not those of its children. The node stays visible;
// what changes is whether it can be touched or detected through that box.
void ActivarCaja(const engine::Ref<engine::SceneNode>& nodo, bool activa) {
  if (!nodo) return;
  if (auto* caja = nodo->Get<engine::BoxCollider>()) caja->SetEnabled(activa);
}

}  // namespace

void Nivel18Manager::Describe(engine::ClassBuilder<Nivel18Manager>& c) {
  using M = Nivel18Manager;
  // The names are registered exactly as the members are spelled, "Palaca" and
  // "TiempoAtivarTaladro" included, so correcting a spelling means changing whatever refers to it
  // by that string. TiempoActivarExclamacionInformate1 is not registered: it is started directly
  // from its sequence object, through the pair of methods that keeps its handle.
  c.Static("nivel18Manager", &M::nivel18Manager)
      .Static("CinematicaVista", &M::CinematicaVista)
      .Static("PuntoControlExplosion", &M::PuntoControlExplosion)
      .Field("Mision1EncuentraLaCajaFuerte", &M::Mision1EncuentraLaCajaFuerte)
      .Field("Mision2AveriguaComoAbrirLaCaja", &M::Mision2AveriguaComoAbrirLaCaja)
      .Field("Mision3ApagaElGenerador", &M::Mision3ApagaElGenerador)
      .Field("Mision4BuscaElGenerador", &M::Mision4BuscaElGenerador)
      .Field("Mision5BuscaComoAbrirCaja", &M::Mision5BuscaComoAbrirCaja)
      .Field("Mision6BuscaElTaladro", &M::Mision6BuscaElTaladro)
      .Field("Mision7VuelveConInfiltrado", &M::Mision7VuelveConInfiltrado)
      .Field("Mision8ExplotaLosExplosivos", &M::Mision8ExplotaLosExplosivos)
      .Field("Mision9AbreLaCajaFuerte", &M::Mision9AbreLaCajaFuerte)
      .Field("Mision10TomaElBotin", &M::Mision10TomaElBotin)
      .Field("Mision11EscapaDelBanco", &M::Mision11EscapaDelBanco)
      .Field("BurbujaEspiaTexto", &M::BurbujaEspiaTexto)
      .Field("Player", &M::Player)
      .Field("CamaraCinematica", &M::CamaraCinematica)
      .Field("AnimacionPuertaPrincipal", &M::AnimacionPuertaPrincipal)
      .Field("DebugCinematicaVista", &M::DebugCinematicaVista)
      .Field("DebugPuntoControlExplosion", &M::DebugPuntoControlExplosion)
      .Field("Espia", &M::Espia)
      .Field("InspeccionarCajaFuerte", &M::InspeccionarCajaFuerte)
      .Field("CajaFuerte", &M::CajaFuerte)
      .Field("BurbujaInfiltrado", &M::BurbujaInfiltrado)
      .Field("ComoHablarInfiltrado1", &M::ComoHablarInfiltrado1)
      .Field("Infiltrado1", &M::Infiltrado1)
      .Field("SignoExclamacionInfiltrado1", &M::SignoExclamacionInfiltrado1)
      .Field("ComoUsarPalanca", &M::ComoUsarPalanca)
      .Field("Palaca", &M::Palaca)
      .Field("PalacaEspacioColor", &M::PalacaEspacioColor)
      .Field("ColorRojo", &M::ColorRojo)
      .Field("Infiltrado2", &M::Infiltrado2)
      .Field("ComoHablarInfiltrado2", &M::ComoHablarInfiltrado2)
      .Field("BurbujaInfiltrado2", &M::BurbujaInfiltrado2)
      .Field("SignoExclamacionInfiltrado2", &M::SignoExclamacionInfiltrado2)
      .Field("ComoMoverPuerta", &M::ComoMoverPuerta)
      .Field("Maderas", &M::Maderas)
      .Field("Taladro", &M::Taladro)
      .Field("ComoTomarTaladro", &M::ComoTomarTaladro)
      .Field("TieneTaladro", &M::TieneTaladro)
      .Field("ExplosivosEnPlayer", &M::ExplosivosEnPlayer)
      .Field("ComoPonerExplosivos", &M::ComoPonerExplosivos)
      .Field("AreaPonerExplosivos", &M::AreaPonerExplosivos)
      .Field("BombaPrefab", &M::BombaPrefab)
      .Field("ComoUsarTaladro", &M::ComoUsarTaladro)
      .Field("TaladroEnCajaFuerte", &M::TaladroEnCajaFuerte)
      .Field("TaladroEnCajaFuerteSombra", &M::TaladroEnCajaFuerteSombra)
      .Field("CollidersCajaAbierta", &M::CollidersCajaAbierta)
      .Field("ComoTomarBotin", &M::ComoTomarBotin)
      .Field("Botin", &M::Botin)
      .Field("Explosion", &M::Explosion)
      .Field("PantallaMurioPorExplosion", &M::PantallaMurioPorExplosion)
      .Field("PantallaTePillaron", &M::PantallaTePillaron)
      .Field("NpcCamina", &M::NpcCamina)
      .Field("NpcCompu", &M::NpcCompu)
      .Field("NpcSentados", &M::NpcSentados)
      .Field("Polis", &M::Polis)
      .Field("Techo", &M::Techo)
      .Field("Cuerda", &M::Cuerda)
      .Field("EspiaEnTecho", &M::EspiaEnTecho)
      .Field("ComoTomarCuerda", &M::ComoTomarCuerda)
      .Field("CamaraCinematicaFinal", &M::CamaraCinematicaFinal)
      .Field("Reja", &M::Reja)
      .Field("ComoRecogerBasura", &M::ComoRecogerBasura)
      .Field("Basura", &M::Basura)
      .Field("ComoTomarAgua", &M::ComoTomarAgua)
      .Field("AreaPolisTePillan", &M::AreaPolisTePillan)
      .Field("CheckVerde", &M::CheckVerde)
      .Field("CheckBasura", &M::CheckBasura)
      .Field("TextoBasura", &M::TextoBasura)
      .Field("CheckTomaAgua", &M::CheckTomaAgua)
      .Field("TextoTomaAgua", &M::TextoTomaAgua)
      .Field("CheckExplosion", &M::CheckExplosion)
      .Field("TextoExplosion", &M::TextoExplosion)
      .Method("CinematicaInicial", &M::CinematicaInicial)
      .Method("FinalizarCinematicaInicial", &M::FinalizarCinematicaInicial)
      .Method("DesactivarHUDMisiones", &M::DesactivarHUDMisiones)
      .Method("CargarMisionesSecundarias", &M::CargarMisionesSecundarias)
      .Method("IniciarTiempoActivarExclamacionInformate1",
              &M::IniciarTiempoActivarExclamacionInformate1)
      .Method("DetenerTiempoActivarExclamacionInformate1",
              &M::DetenerTiempoActivarExclamacionInformate1)
      .Method("ActivarTagDeMaderas", &M::ActivarTagDeMaderas)
      .Method("ExplotaBomba", &M::ExplotaBomba)
      .Method("AbriendoCajaFuerte", &M::AbriendoCajaFuerte)
      .Method("LimpiaBasura", &M::LimpiaBasura)
      .Method("TiempoAbrePuerta", &M::TiempoAbrePuerta)
      .Method("TiempoCambiaPalancaRoja", &M::TiempoCambiaPalancaRoja)
      .Method("TiempoAtivarTaladro", &M::TiempoAtivarTaladro)
      .Method("TiempoExplotaBomba", &M::TiempoExplotaBomba)
      .Method("TiempoAbriendoCajaFuerte", &M::TiempoAbriendoCajaFuerte)
      .Method("CambiarAlNivel19", &M::CambiarAlNivel19)
      .Method("TiempoLimpiaBasura", &M::TiempoLimpiaBasura);
}
REGISTER_CLASS(Nivel18Manager)

void Nivel18Manager::OnCreate() {
  nivel18Manager = this;
}

void Nivel18Manager::OnBegin() {
  // The scene's debug switch is copied into the static flag, so it acts beyond this load:
  // switching it off later in the same run does not clear the flag.
  if (DebugCinematicaVista) CinematicaVista = true;
  if (!CinematicaVista) {
    // The side-mission panel stays hidden during the cinematic; TiempoAbrePuerta brings it back.
    MostrarPanelMisionesSecundarias(false);
    CallLater("CinematicaInicial", kInicioCinematica);
  } else {
    // The same end state TiempoAbrePuerta reaches, set at once: hero in, cinematic camera and spy
    // out, first objective shown and the door's animator off. A change to one of the two places
    // usually belongs in the other as well.
    ConvencionesNivel::Mostrar(Player.Get());
    ConvencionesNivel::Ocultar(CamaraCinematica.Get());
    ConvencionesNivel::Ocultar(Espia.Get());
    ConvencionesNivel::Mostrar(Mision1EncuentraLaCajaFuerte.Get());
    DesactivarPuerta();
    MostrarPanelMisionesSecundarias(true);
  }

  if (DebugPuntoControlExplosion) PuntoControlExplosion = true;
  // Comes after the choice above because it overrides it: the first objective, shown a moment ago
  // on a restart, is replaced by the eighth.
  if (PuntoControlExplosion) RestaurarPuntoControlExplosion();

  // Runs on every path, so side missions completed in an earlier attempt are marked whether or not
  // the checkpoint was used.
  CargarMisionesSecundarias();
  AnimacionesNPCs();
}

// Rebuilds the scene as it stood when the bomb was about to be placed, for an attempt lost after
// that point. Each change made on the way there that matters afterwards has to be repeated here,
// because the reload has returned the nodes to their initial state.
void Nivel18Manager::RestaurarPuntoControlExplosion() {
  ConvencionesNivel::Mostrar(Player.Get());
  ConvencionesNivel::Ocultar(CamaraCinematica.Get());
  ConvencionesNivel::Ocultar(Espia.Get());
  // Clears the whole objective list first, so that the eighth is the one left whatever OnBegin
  // showed before.
  DesactivarHUDMisiones();
  ConvencionesNivel::Mostrar(Mision8ExplotaLosExplosivos.Get());
  ConvencionesNivel::Mostrar(AreaPonerExplosivos.Get());
  // Marks the safe as already inspected; TiempoExplotaBomba gives it its next name after the
  // blast.
  Renombrar(CajaFuerte, "CajaFuerteInspeccionada");
  DesactivarPuerta();
  // The drill was picked up before the checkpoint, so it must not lie in the bank again.
  ConvencionesNivel::Ocultar(Taladro.Get());
  MostrarPanelMisionesSecundarias(true);
  PonerPlayer(kPuntoControlExplosion, kAngulosPuntoControlExplosion);
}

// Starts the looping poses of the people in the bank. The policemen are not among them: they are
// set running after the blast. An empty list simply starts nothing.
void Nivel18Manager::AnimacionesNPCs() {
  ConvencionesNivel::ReproducirEnHijos(Infiltrado1.Get(), "SentadoBanca");
  ConvencionesNivel::ReproducirEnHijos(Infiltrado2.Get(), "SentadoBanca");
  for (const auto& npc : NpcCamina) ConvencionesNivel::ReproducirEnHijos(npc.Get(), "Walking");
  for (const auto& npc : NpcCompu) ConvencionesNivel::ReproducirEnHijos(npc.Get(), "Typing");
  for (const auto& npc : NpcSentados)
    ConvencionesNivel::ReproducirEnHijos(npc.Get(), "SentadoBanca");
}

void Nivel18Manager::CinematicaInicial() {
  ConvencionesNivel::Mostrar(BurbujaEspiaTexto.Get());
}

// The camera's approach and the door sequence start together, so the first wait of
// TiempoAbrePuerta is the time the approach is given.
void Nivel18Manager::FinalizarCinematicaInicial() {
  ConvencionesNivel::ReproducirEnHijos(CamaraCinematica.Get(), "Acerca");
  StartSequence(TiempoAbrePuerta());
}

// Counted from its start: the door opens at 3 s, control passes to the hero at 5 s, and at 5.5 s
// the door's animator is switched off and the cinematic is recorded as seen.
engine::TimedSequence Nivel18Manager::TiempoAbrePuerta() {
  co_await engine::WaitSeconds(kAcercaCamara);
  ConvencionesNivel::ReproducirEnHijos(AnimacionPuertaPrincipal.Get(), "Abre");
  if (SoundsManager* sonidos = SoundsManager::soundsManager.Get())
    sonidos->InstanciarSonidoAbrirPuerta();
  co_await engine::WaitSeconds(kAbrePuerta);
  ConvencionesNivel::ReproducirEnHijos(AnimacionPuertaPrincipal.Get(), "Idle");
  ConvencionesNivel::Mostrar(Player.Get());
  ConvencionesNivel::Ocultar(CamaraCinematica.Get());
  ConvencionesNivel::Ocultar(Espia.Get());
  ConvencionesNivel::Mostrar(Mision1EncuentraLaCajaFuerte.Get());
  ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoNuevaMision);
  MostrarPanelMisionesSecundarias(true);
  if (CanvasScript::canvasScript)
    ConvencionesNivel::Mostrar(CanvasScript::canvasScript->PuntoCentral);
  co_await engine::WaitSeconds(kPuertaAbierta);
  // The half second before this lets the door's "Idle" clip take hold before the animator stops
  // driving it.
  DesactivarPuerta();
  // Set last, so a scene reloaded before this moment plays the cinematic again.
  CinematicaVista = true;
}

// Hides all eleven objectives without needing to know which one is showing. A new objective has to
// be added to this list, or it would stay on screen beside the next one.
void Nivel18Manager::DesactivarHUDMisiones() {
  ConvencionesNivel::OcultarObjetivos(
      {Mision1EncuentraLaCajaFuerte.Get(), Mision2AveriguaComoAbrirLaCaja.Get(),
       Mision3ApagaElGenerador.Get(), Mision4BuscaElGenerador.Get(),
       Mision5BuscaComoAbrirCaja.Get(), Mision6BuscaElTaladro.Get(),
       Mision7VuelveConInfiltrado.Get(), Mision8ExplotaLosExplosivos.Get(),
       Mision9AbreLaCajaFuerte.Get(), Mision10TomaElBotin.Get(), Mision11EscapaDelBanco.Get()});
}

// Called at the start of the level and again after the rubbish is cleaned, so each step here must
// give the same result when repeated.
void Nivel18Manager::CargarMisionesSecundarias() {
  if (ConvencionesNivel::SecundariaVisible(&MisionesSecundariasManager::SecundariaBasuraVisible)) {
    ConvencionesNivel::MarcarEntradaSecundaria(CheckBasura.Get(), CheckVerde, TextoBasura.Get());
    if (auto* animador = ConvencionesNivel::AnimadorEnHijos(Basura.Get())) {
      // The rubbish is shown already cleaned: the end of its clip, posed now, then frozen.
      animador->Play("Limpia", -1, 1.0f);
      animador->Update(0.0f);
      animador->SetEnabled(false);
    }
    // The new name sets cleaned rubbish apart from rubbish that can still be collected.
    Renombrar(Basura, "BasuraRecogida");
  }
  // The water machine and the explosion change nothing in the scene: their completed missions only
  // get a check on the list.
  if (ConvencionesNivel::SecundariaVisible(
          &MisionesSecundariasManager::SecundariaTomaAguaMaquinaVisible))
    ConvencionesNivel::MarcarEntradaSecundaria(CheckTomaAgua.Get(), CheckVerde,
                                               TextoTomaAgua.Get());
  if (ConvencionesNivel::SecundariaVisible(&MisionesSecundariasManager::SecundariaExplotaVisible))
    ConvencionesNivel::MarcarEntradaSecundaria(CheckExplosion.Get(), CheckVerde,
                                               TextoExplosion.Get());
}

void Nivel18Manager::IniciarTiempoActivarExclamacionInformate1() {
  // Any reminder still waiting is dropped first, so that just the latest one counts. Started at 0
  // s and again at 20 s, the mark shows at 50 s and not at 30 s.
  StopSequence(exclamacionInfiltrado1_);
  exclamacionInfiltrado1_ = StartSequence(TiempoActivarExclamacionInformate1());
}

// Cancels a reminder that is still waiting; a mark that is already showing stays, as nothing here
// hides it.
void Nivel18Manager::DetenerTiempoActivarExclamacionInformate1() {
  StopSequence(exclamacionInfiltrado1_);
}

engine::TimedSequence Nivel18Manager::TiempoActivarExclamacionInformate1() {
  co_await engine::WaitSeconds(kRecordatorioInfiltrado1);
  ConvencionesNivel::Mostrar(SignoExclamacionInfiltrado1.Get());
}

engine::TimedSequence Nivel18Manager::TiempoCambiaPalancaRoja() {
  co_await engine::WaitSeconds(kPalancaRoja);
  // Checked after the wait, when the references are about to be used. The whole material list of
  // the lever's part is then replaced by the single red one.
  if (!PalacaEspacioColor || !ColorRojo) co_return;
  if (auto* malla = PalacaEspacioColor->Get<engine::MeshRenderer>())
    malla->SetMaterials({ColorRojo});
}

// From this call on, a search for the tag "Puerta" finds the boards. Empty entries of the list are
// skipped.
void Nivel18Manager::ActivarTagDeMaderas() {
  for (const auto& madera : Maderas)
    if (madera) madera->SetTag("Puerta");
}

// The drill's collider comes on half a second late, which keeps it from being reached at the very
// moment this step begins.
engine::TimedSequence Nivel18Manager::TiempoAtivarTaladro() {
  co_await engine::WaitSeconds(kTaladroAlcanzable);
  ActivarCaja(Taladro, true);
}

// Gives other scripts a plain call; the sequence runs on this manager, so it does not depend on
// the object that asked for it.
void Nivel18Manager::ExplotaBomba() {
  StartSequence(TiempoExplotaBomba());
}

engine::TimedSequence Nivel18Manager::TiempoExplotaBomba() {
  // Raised before the first wait, so an attempt lost during the countdown or in the blast itself
  // also restarts from the checkpoint.
  PuntoControlExplosion = true;
  ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoTakeItem2);
  co_await engine::WaitSeconds(1.0);
  for (int i = 0; i < kCuentaAtras; ++i) {
    ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoContador);
    co_await engine::WaitSeconds(1.0);
  }
  // The bomb is looked up after the countdown, not before it, so what counts is the node that
  // exists now. If there is none the blast is skipped, but the objective, the safe and the police
  // still move on and the level can continue.
  BoxInteractNivel18* zona = BoxInteractNivel18::boxInteractNivel18.Get();
  engine::SceneNode* bomba = zona ? zona->BombaInstanciada.Get() : nullptr;
  if (bomba) {
    // The blast is created first because it takes its place from the bomb, which is destroyed
    // right after.
    Instantiate(Explosion, bomba->Position() + kAlturaExplosion, engine::Quat{});
    Destroy(bomba);
  }
  ConvencionesNivel::Mostrar(Mision9AbreLaCajaFuerte.Get());
  // The new name tells that the safe is ready for the drill, and the drill's outline shown below
  // marks the place.
  Renombrar(CajaFuerte, "CajaFuertePreparada");
  ConvencionesNivel::Mostrar(TaladroEnCajaFuerteSombra.Get());
  // The alarm sets the police off: each one's route script is enabled and he starts to run. A
  // policeman without that script still plays the clip but is not sent along a route.
  for (const auto& poli : Polis) {
    if (!poli) continue;
    if (auto* ruta = poli->Get<PersonasWaypointsNivel18>()) ruta->SetEnabled(true);
    ConvencionesNivel::ReproducirEnHijos(poli.Get(), "Running");
  }
}

void Nivel18Manager::AbriendoCajaFuerte() {
  StartSequence(TiempoAbriendoCajaFuerte());
}

// The vault sound comes 2.3 s after the start, and the door, the objectives and the colliders
// change at 2.5 s, so the sound leads the movement slightly.
engine::TimedSequence Nivel18Manager::TiempoAbriendoCajaFuerte() {
  co_await engine::WaitSeconds(kEsperaCaja);
  ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoPuertaBoveda);
  co_await engine::WaitSeconds(kEsperaPuertaBoveda);
  ConvencionesNivel::Ocultar(Mision9AbreLaCajaFuerte.Get());
  ConvencionesNivel::Mostrar(Mision10TomaElBotin.Get());
  if (CajaFuerte)
    if (auto* animador = CajaFuerte->Get<engine::AnimationController>()) animador->SetEnabled(true);
  // The single box of the closed safe would also cover its opening. It goes off as the separate
  // colliders of the open safe come on; the two sets belong to different states and should not be
  // active together.
  ActivarCaja(CajaFuerte, false);
  ConvencionesNivel::Mostrar(CollidersCajaAbierta.Get());
  // The loot lies inside the safe, within reach of a hero standing at its door: it answers the
  // interaction zone only from now on, so it cannot be taken through the closed door.
  ActivarCaja(Botin, true);
}

engine::TimedSequence Nivel18Manager::CambiarAlNivel19() {
  // The robbery is over, so the checkpoint is dropped at once, before the wait. CinematicaVista is
  // kept, which means a later visit in the same run begins without the cinematic.
  PuntoControlExplosion = false;
  // Recorded while this level is still the active scene; after the change the active name would be
  // another.
  if (SceneTracker::sceneTracker)
    SceneTracker::sceneTracker->ActualizarNivel(GetEngine().Scenes().ActiveName());
  co_await engine::WaitSeconds(kEsperaNivel19);
  if (FadeScript::fadeScript) FadeScript::fadeScript->TeleportCambiaNivel("Nivel19");
}

void Nivel18Manager::LimpiaBasura() {
  StartSequence(TiempoLimpiaBasura());
}

// The check appears and the mission is completed straight away. The scene object follows 2.9 s
// later through CargarMisionesSecundarias, which poses the rubbish as cleaned and renames it.
engine::TimedSequence Nivel18Manager::TiempoLimpiaBasura() {
  ConvencionesNivel::MarcarEntradaSecundaria(CheckBasura.Get(), CheckVerde, TextoBasura.Get());
  ConvencionesNivel::CompletarSecundaria(&MisionesSecundariasManager::CompletarSecundariaBasura);
  co_await engine::WaitSeconds(kRefrescoBasura);
  CargarMisionesSecundarias();
}

// Shared end of a lost attempt: the caller chooses the screen, such as the one for the explosion
// or the one for being caught, and the game is stopped behind it.
void Nivel18Manager::TerminarIntento(engine::SceneNode* pantalla) {
  ConvencionesNivel::DetenerJuegoConPantalla(GetEngine(), pantalla);
}

void Nivel18Manager::MostrarPanelMisionesSecundarias(bool visible) {
  // The panel belongs to the HUD canvas, not to this level, so without a canvas there is nothing
  // to show or hide.
  if (!CanvasScript::canvasScript) return;
  engine::SceneNode* panel = CanvasScript::canvasScript->PanelMisionesSecundarias;
  if (visible)
    ConvencionesNivel::Mostrar(panel);
  else
    ConvencionesNivel::Ocultar(panel);
}

// The capsule is off while the hero is put down, so the mover does not undo the move.
void Nivel18Manager::PonerPlayer(engine::Vec3 posicion, engine::Vec3 angulos) {
  if (!Player) return;
  // The capsule is optional: without it the hero is simply placed. With it, the capsule is left
  // enabled at the end, even if it was off before the call.
  auto* capsula = Player->Get<engine::CapsuleMover>();
  if (capsula) capsula->SetEnabled(false);
  Player->SetPosition(posicion);
  Player->SetEulerAngles(angulos);
  if (capsula) capsula->SetEnabled(true);
}

// Stops the animator on the door's own node from driving it. The cinematic, a restart and the
// checkpoint all end with this step.
void Nivel18Manager::DesactivarPuerta() {
  if (!AnimacionPuertaPrincipal) return;
  if (auto* animador = AnimacionPuertaPrincipal->Get<engine::AnimationController>())
    animador->SetEnabled(false);
}
