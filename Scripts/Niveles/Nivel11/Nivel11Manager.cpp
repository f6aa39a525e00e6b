/*
 * Steers the military base level by switching scene nodes on and off to match the saved mission
 * progress. OnBegin reads two mission flags and enters one of three states: the introduction, the
 * captain's talk, or the helicopter cut-scene. After that, control returns through public methods
 * that answer bubble closings, zombie hits and kills, and buttons, while delayed steps run as
 * timed sequences. Zombies and Salud hold the fight's counts, and the methods here that change
 * them also redraw their labels. Node references are tested or passed to helpers, and singletons
 * are tested before use.
 */
#include "Scripts/Niveles/Nivel11/Nivel11Manager.h"

#include "AssetsExternos/FirstPerson/FPSController.h"
#include "AssetsExternos/FirstPerson/WeaponManager.h"
#include "Scripts/Canvas/CanvasScript.h"
#include "Scripts/GameManager.h"
#include "Scripts/MisionesSecundariasManager/MisionesSecundariasManager.h"
#include "Scripts/Niveles/Nivel11/AnimManagerNivel11.h"
#include "Scripts/Niveles/Nivel11/BoxInteractNivel11.h"
#include "Scripts/Niveles/Nivel11/BurbujaTextoJefeMilitarNivel11.h"
#include "Scripts/Niveles/Nivel11/PressBancaScript.h"
#include "Scripts/Niveles/NivelComun/ConvencionesNivel.h"
#include "Scripts/Sonidos/SoundsManager.h"
#include "engine/anim/AnimationController.h"
#include "engine/audio/AudioEmitter.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneNode.h"
#include "engine/locale/LocalizedStrings.h"
#include "engine/render/Camera.h"
#include "engine/ui/TextLabel.h"

engine::Ref<Nivel11Manager> Nivel11Manager::nivel11Manager;

namespace {

constexpr const char* kTabla = "TablaNivel11";
// These keys are looked up in kTabla by Texto, which returns the key itself when there is no
// string service.
constexpr const char* kClavePizzas = "L001";
constexpr const char* kClaveZombies = "L030";
constexpr double kEsperaIntroduccion = 3.8;
constexpr double kEsperaAntesDeVolar = 4.0;

using C = ConvencionesNivel;

// An unset node gives null, so callers test the result before touching the bubble's fields.
BurbujaTextoJefeMilitarNivel11* Burbuja(const engine::Ref<engine::SceneNode>& nodo) {
  return nodo ? nodo->Get<BurbujaTextoJefeMilitarNivel11>() : nullptr;
}

// Without a canvas this does nothing, so callers need no test of their own.
void Controles(bool activos) {
  CanvasScript* canvas = CanvasScript::canvasScript.Get();
  if (!canvas) return;
  if (activos)
    canvas->ActivarControles();
  else
    canvas->DesactivarControles();
}

// Takes a pointer to member so that one helper can reach any node field of the canvas, for example
// &CanvasScript::PuntoCentral. The result is null when the canvas is absent.
engine::SceneNode* DelCanvas(engine::Ref<engine::SceneNode> CanvasScript::*nodo) {
  CanvasScript* canvas = CanvasScript::canvasScript.Get();
  return canvas ? (canvas->*nodo).Get() : nullptr;
}

void MostrarEnCanvas(engine::Ref<engine::SceneNode> CanvasScript::*nodo, bool visible) {
  if (engine::SceneNode* n = DelCanvas(nodo)) n->SetActive(visible);
}

// Looks for the listener on the first child of PlayerFPS only, so that child must stay first in
// the scene. The child count is tested before Child(0) is asked for.
void OidoDelPlayerFPS(engine::SceneNode* playerFPS, bool encendido) {
  if (!playerFPS || playerFPS->ChildCount() == 0) return;
  if (auto* oido = playerFPS->Child(0)->Get<engine::AudioListener>()) oido->SetEnabled(encendido);
}

}  // namespace

void Nivel11Manager::Describe(engine::ClassBuilder<Nivel11Manager>& c) {
  using M = Nivel11Manager;
  // These strings are the names under which members are reachable from outside C++, so changing
  // one breaks any lookup by the old name without a compile error. mainCamera is left out because
  // OnCreate fills it from code.
  c.Static("nivel11Manager", &M::nivel11Manager)
      .Field("Player", &M::Player)
      .Field("PlayerFPS", &M::PlayerFPS)
      .Field("BurbujaTextoJefeMilitar", &M::BurbujaTextoJefeMilitar)
      .Field("Mision1BuscaPizzas", &M::Mision1BuscaPizzas)
      .Field("Mision2EntregaLasPizzas", &M::Mision2EntregaLasPizzas)
      .Field("Mision3MimirZombies", &M::Mision3MimirZombies)
      .Field("Mision4SubeAlHelicoptero", &M::Mision4SubeAlHelicoptero)
      .Field("EstadoSalud", &M::EstadoSalud)
      .Field("EliminaZombiesText", &M::EliminaZombiesText)
      .Field("Zombies", &M::Zombies)
      .Field("MisionPizzas", &M::MisionPizzas)
      .Field("ComoTomarPizza", &M::ComoTomarPizza)
      .Field("ComoHablarCapitan", &M::ComoHablarCapitan)
      .Field("ComoSubirHelicoptero", &M::ComoSubirHelicoptero)
      .Field("Mision1BuscaPizzasText", &M::Mision1BuscaPizzasText)
      .Field("Soldados", &M::Soldados)
      .Field("SoldadosMuertos", &M::SoldadosMuertos)
      .Field("ZombiesCinematica", &M::ZombiesCinematica)
      .Field("ZombiesCaminantes", &M::ZombiesCaminantes)
      .Field("CameraZombies", &M::CameraZombies)
      .Field("CameraPlayer", &M::CameraPlayer)
      .Field("ZombiesCorriendoCinematicaOcultar", &M::ZombiesCorriendoCinematicaOcultar)
      .Field("ContadorBalas", &M::ContadorBalas)
      .Field("SaludPlayer", &M::SaludPlayer)
      .Field("Salud", &M::Salud)
      .Field("Helicoptero", &M::Helicoptero)
      .Field("CapitanHelicoptero", &M::CapitanHelicoptero)
      .Field("CameraHelicoptero", &M::CameraHelicoptero)
      .Field("CameraDentroHelicoptero", &M::CameraDentroHelicoptero)
      .Field("Capitan", &M::Capitan)
      .Field("PartesArmaEquipada", &M::PartesArmaEquipada)
      .Field("PanelObjetivoFallado", &M::PanelObjetivoFallado)
      .Field("ComoDispararMisiles", &M::ComoDispararMisiles)
      .Field("Misiles", &M::Misiles)
      .Field("ComoUsarPressBanca", &M::ComoUsarPressBanca)
      .Field("CamaraPressBanca", &M::CamaraPressBanca)
      .Field("PressBanca", &M::PressBanca)
      .Field("SignoExclamacionBanca", &M::SignoExclamacionBanca)
      .Field("ControlesPressBanca", &M::ControlesPressBanca)
      .Field("PanelIntroduccionMilitar", &M::PanelIntroduccionMilitar)
      .Field("ComoTomarMunicion", &M::ComoTomarMunicion)
      .Field("ObtuvisteObjeto", &M::ObtuvisteObjeto)
      .Field("EsferaMunicion", &M::EsferaMunicion)
      .Field("ComoComoRecargar", &M::ComoComoRecargar)
      .Field("MusicaFondo", &M::MusicaFondo)
      .Field("MusicaFondo2", &M::MusicaFondo2)
      .Field("DemoCompletada", &M::DemoCompletada)
      .Field("TiempoParaCinematicaHelicoptero", &M::TiempoParaCinematicaHelicoptero)
      .Field("CheckVerde", &M::CheckVerde)
      .Field("CheckMisiles", &M::CheckMisiles)
      .Field("TextoMisiles", &M::TextoMisiles)
      .Field("CheckPressBanca", &M::CheckPressBanca)
      .Field("TextoPressBanca", &M::TextoPressBanca)
      .Method("DesactivarHUDMisiones", &M::DesactivarHUDMisiones)
      .Method("RecargarBalas", &M::RecargarBalas)
      .Method("CargarMisionesSecundarias", &M::CargarMisionesSecundarias)
      .Method("RestarSaludPlayer", &M::RestarSaludPlayer)
      .Method("ZombiesDeath", &M::ZombiesDeath)
      .Method("ReactivarPartesArma", &M::ReactivarPartesArma)
      .Method("CambiarAlNivel12", &M::CambiarAlNivel12)
      .Method("ReiniciarPuntoDeControl", &M::ReiniciarPuntoDeControl)
      .Method("UsarPressBanca", &M::UsarPressBanca)
      .Method("LevantarsePressBanca", &M::LevantarsePressBanca)
      .Method("DestruirZombiesCorriendoCinematica", &M::DestruirZombiesCorriendoCinematica)
      .Method("TerminarCinematicaZombies", &M::TerminarCinematicaZombies)
      .Method("TiempoIntroduccionMilitar", &M::TiempoIntroduccionMilitar)
      .Method("TiempoCinematicaHelicoptero", &M::TiempoCinematicaHelicoptero);
}
REGISTER_CLASS(Nivel11Manager)

std::string Nivel11Manager::TextoContador(const std::string& etiqueta, int cuenta, int total) {
  // With the label "Pizzas", 2 and 6 this gives "Pizzas 2/6".
  return etiqueta + " " + std::to_string(cuenta) + "/" + std::to_string(total);
}

void Nivel11Manager::OnCreate() {
  nivel11Manager = this;
  mainCamera = engine::Camera::Main(GetEngine());
}

// Audio clips are decoded with the scene, so the alarm music needs no early load here.
void Nivel11Manager::OnBegin() {
  // The first flag is tested first and wins: without it the introduction plays, whatever the
  // second one says. With only the first set, the captain's talk opens. With both set, the fight
  // is skipped and the helicopter cut-scene starts.
  const bool pizzasEntregadas = C::MisionVisible(&GameManager::Mision16EncuentraLasPizzasVisible);
  const bool baseLimpia = C::MisionVisible(&GameManager::Mision17EliminaLosZombiesDeLaBaseVisible);
  // Fills the labels before any branch runs. With the default field values they read 0/6, 0/14 and
  // ":100".
  MostrarPizzas(0);
  MostrarZombies();
  MostrarSalud();
  if (!pizzasEntregadas) {
    C::CongelarPlayer(Player.Get());
    C::Mostrar(PanelIntroduccionMilitar.Get());
    Controles(false);
    MostrarEnCanvas(&CanvasScript::PanelMisionesSecundarias, false);
    StartSequence(TiempoIntroduccionMilitar());
  } else if (!baseLimpia) {
    // The search is not repeated on this path, so the zone is given the full count directly, the
    // same six as kPizzasTotales.
    if (auto* zona = BoxInteractNivel11::boxInteractNivel11.Get()) zona->PizzasObtenidas = 6;
    // The flag is set before the bubble is shown, so it is already in place when the bubble opens.
    if (auto* burbuja = Burbuja(BurbujaTextoJefeMilitar)) burbuja->CinematicaZombies = false;
    C::Mostrar(BurbujaTextoJefeMilitar.Get());
    C::Ocultar(MisionPizzas.Get());
    C::CongelarPlayer(Player.Get());
  } else {
    C::Ocultar(MisionPizzas.Get());
    C::Mostrar(Player.Get());
    // The base has already been cleared, so the living soldiers give way to the fallen ones, as
    // IniciarCinematicaZombies does on the normal path.
    for (auto& soldado : Soldados) C::Ocultar(soldado.Get());
    C::Mostrar(SoldadosMuertos.Get());
    if (auto* animaciones = AnimManagerNivel11::animManagerNivel11.Get())
      animaciones->ActivarAnimacionDeathSoldados();
    // ZombiesDeath has not run on this path, so the wait is whatever the scene gave
    // TiempoParaCinematicaHelicoptero, or 0 by default.
    StartSequence(TiempoCinematicaHelicoptero());
  }
  // Runs after all three branches, so side missions finished earlier are marked whichever way the
  // level was entered.
  CargarMisionesSecundarias();
}

// OnBegin goes on while this waits. The panel is tested after the wait, since it may be gone by
// then, and it is destroyed because it serves only once per load.
engine::TimedSequence Nivel11Manager::TiempoIntroduccionMilitar() {
  co_await engine::WaitSeconds(kEsperaIntroduccion);
  C::Mostrar(BurbujaTextoJefeMilitar.Get());
  if (PanelIntroduccionMilitar) Destroy(PanelIntroduccionMilitar.Get());
}

std::string Nivel11Manager::Texto(const char* clave) const {
  // Falling back to the key keeps the counters readable without the string service: the pizza
  // label would read "L001 0/6".
  if (auto* textos = FindService<engine::LocalizedStrings>()) return textos->Get(kTabla, clave);
  return clave;
}

// The manager keeps no pizza count of its own; the caller passes the current number, unlike
// MostrarZombies, which reads the Zombies field.
void Nivel11Manager::MostrarPizzas(int pizzas) {
  if (Mision1BuscaPizzasText)
    Mision1BuscaPizzasText->SetText(TextoContador(Texto(kClavePizzas), pizzas, kPizzasTotales));
}

void Nivel11Manager::MostrarZombies() {
  if (EliminaZombiesText)
    EliminaZombiesText->SetText(TextoContador(Texto(kClaveZombies), Zombies, kZombiesTotales));
}

void Nivel11Manager::MostrarSalud() {
  // This label has no translated part, only a colon and the number, for example ":95" after one
  // hit from 100.
  if (SaludPlayer) SaludPlayer->SetText(":" + std::to_string(Salud));
}

void Nivel11Manager::DesactivarHUDMisiones() {
  // Hides all four objectives at once, so the caller need not know which one is showing.
  C::OcultarObjetivos({Mision1BuscaPizzas.Get(), Mision2EntregaLasPizzas.Get(),
                       Mision3MimirZombies.Get(), Mision4SubeAlHelicoptero.Get()});
}

// --- the captain's bubble closings

void Nivel11Manager::EmpezarBusquedaDePizzas() {
  C::Mostrar(Mision1BuscaPizzas.Get());
}

void Nivel11Manager::CambiarAMusicaDeAlarma() {
  // The music changes by swapping which of two nodes is shown; the first goes before the second
  // comes, so the tracks do not overlap.
  C::Ocultar(MusicaFondo.Get());
  C::Mostrar(MusicaFondo2.Get());
}

void Nivel11Manager::IniciarCinematicaZombies() {
  // The player's nodes and camera leave before the cut-scene camera is shown, so the two views are
  // not active together.
  for (engine::SceneNode* nodo : {Mision2EntregaLasPizzas.Get(), Player.Get(), CameraPlayer.Get()})
    C::Ocultar(nodo);
  C::Mostrar(CameraZombies.Get());
  for (auto& soldado : Soldados) C::Ocultar(soldado.Get());
  C::Mostrar(SoldadosMuertos.Get());
  C::Mostrar(ZombiesCinematica.Get());
  CambiarAMusicaDeAlarma();
  if (auto* animaciones = AnimManagerNivel11::animManagerNivel11.Get())
    animaciones->ActivarAnimZombies();
  // The pizzas have been handed over, so the zone's count returns to zero.
  if (auto* zona = BoxInteractNivel11::boxInteractNivel11.Get()) zona->PizzasObtenidas = 0;
  MostrarEnCanvas(&CanvasScript::PanelMisionesSecundarias, false);
  // The controls and the side mission panel stay off when this method returns; no step here turns
  // them back on.
  Controles(false);
  ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoZombie);
}

void Nivel11Manager::MostrarDemoCompletada() {
  C::Mostrar(DemoCompletada.Get());
  // The cursor is freed so that the player can use the panel with the mouse.
  C::LiberarCursor(GetEngine());
}

// Brings back what TiempoCinematicaHelicoptero hid, namely the health, the ammunition counter and
// the weapon parts, and adds the fourth objective and PlayerFPS. The helicopter camera is hidden
// first, so the view can pass to the player.
void Nivel11Manager::SubirAlHelicopteroFPS() {
  C::Mostrar(Helicoptero.Get());
  C::Ocultar(CameraHelicoptero.Get());
  C::Disparar(CapitanHelicoptero.Get(), "Sit");
  for (engine::SceneNode* nodo :
       {EstadoSalud.Get(), ContadorBalas.Get(), Mision4SubeAlHelicoptero.Get(), PlayerFPS.Get()})
    C::Mostrar(nodo);
  ReactivarPartesArma();
}

void Nivel11Manager::ReactivarPartesArma() {
  // Counterpart of the loop in TiempoCinematicaHelicoptero that hides the same parts.
  for (auto& parte : PartesArmaEquipada) C::Mostrar(parte.Get());
}

// --- side missions

void Nivel11Manager::CargarMisionesSecundarias() {
  using S = MisionesSecundariasManager;
  if (C::SecundariaVisible(&S::SecundariaDispararMisilesVisible)) {
    C::MarcarEntradaSecundaria(CheckMisiles.Get(), CheckVerde, TextoMisiles.Get());
    // The new name carries the finished state, so anything that looks for this node by its former
    // name no longer matches it. PressBanca is treated the same way below.
    if (Misiles) Misiles->SetName("MisilesListos");
  }
  if (C::SecundariaVisible(&S::SecundariaPressBancaVisible)) {
    C::MarcarEntradaSecundaria(CheckPressBanca.Get(), CheckVerde, TextoPressBanca.Get());
    C::Ocultar(SignoExclamacionBanca.Get());
    if (PressBanca) PressBanca->SetName("PressBancaListo");
  }
}

void Nivel11Manager::UsarPressBanca() {
  // Only forwards the button to the bench, and does nothing if no bench is registered.
  if (auto* banca = PressBancaScript::pressBancaScript.Get()) banca->UsarElPressBanca();
}

// Gives back what a visit to the bench takes over: the hero, the controls, the central point, the
// side mission panel and the captured cursor. Without a bench script only the Levantarse step is
// skipped, so the player still regains control.
void Nivel11Manager::LevantarsePressBanca() {
  C::Mostrar(Player.Get());
  C::Ocultar(CamaraPressBanca.Get());
  C::Ocultar(ControlesPressBanca.Get());
  if (auto* banca = PressBancaScript::pressBancaScript.Get()) banca->Levantarse();
  ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoPalanca);
  MostrarEnCanvas(&CanvasScript::PuntoCentral, true);
  MostrarEnCanvas(&CanvasScript::PanelMisionesSecundarias, true);
  Controles(true);
  C::CapturarCursor(GetEngine());
}

// --- the first-person phase

void Nivel11Manager::RestarSaludPlayer() {
  // Each hit takes 5, so from 100 the twentieth hit brings health to 0 and fails the objective.
  Salud -= kDanoPorGolpe;
  MostrarSalud();
  if (Salud > 0) return;
  // Health that is not a multiple of 5 would end below zero, for example 3 - 5 = -2, so it is set
  // to 0 and drawn again before the failure panel appears.
  Salud = 0;
  MostrarSalud();
  C::DetenerJuegoConPantalla(GetEngine(), PanelObjetivoFallado.Get());
}

void Nivel11Manager::ReiniciarPuntoDeControl() {
  // RestarSaludPlayer stopped the game through the engine, so it is resumed before the load;
  // otherwise the stop could carry over into the reloaded scene.
  C::ReanudarJuegoTrasPantalla(GetEngine());
  // Reloading the active scene builds a new manager with fresh counters, and its OnBegin chooses
  // the entry state again from the mission flags.
  Scenes().Load(Scenes().ActiveIndex());
}

void Nivel11Manager::ZombiesDeath() {
  ++Zombies;
  MostrarZombies();
  // Written at each kill, but it matters only at the last one, when the sequence started below
  // reads it as its wait in seconds.
  TiempoParaCinematicaHelicoptero = 2;
  // Kills 1 to 13 stop here; the fourteenth goes on to complete the mission.
  if (Zombies < kZombiesTotales) return;
  // The mission is completed before the cut-scene starts, so the progress does not depend on the
  // sequence reaching its end.
  if (GameManager* juego = GameManager::gameManager.Get())
    juego->CompletarMision17EliminaLosZombiesDeLaBase();
  StartSequence(TiempoCinematicaHelicoptero());
}

// Shared by two callers: ZombiesDeath after the last kill, and OnBegin when the base was already
// cleared. The nodes of the fight may therefore be hidden already.
engine::TimedSequence Nivel11Manager::TiempoCinematicaHelicoptero() {
  co_await engine::WaitSeconds(TiempoParaCinematicaHelicoptero);
  for (auto& parte : PartesArmaEquipada) C::Ocultar(parte.Get());
  C::Ocultar(Player.Get());
  // PlayerFPS itself is not hidden in this sequence, so its listener has to be switched off
  // separately or it would go on hearing during the cut-scene.
  OidoDelPlayerFPS(PlayerFPS.Get(), false);
  // The captain on the ground goes away because CapitanHelicoptero, seated below, takes his place.
  C::Ocultar(Capitan.Get());
  C::Mostrar(Helicoptero.Get());
  C::Mostrar(CameraHelicoptero.Get());
  C::Disparar(CapitanHelicoptero.Get(), "Sit");
  C::Mostrar(BurbujaTextoJefeMilitar.Get());
  // The fight's display is cleared for the talk; SubirAlHelicopteroFPS later shows the health and
  // the ammunition again, but not the third objective.
  for (engine::SceneNode* nodo :
       {EstadoSalud.Get(), ContadorBalas.Get(), Mision3MimirZombies.Get()})
    C::Ocultar(nodo);
}

void Nivel11Manager::RecargarBalas() {
  // PlayerFPS is tested before the search, so an unset player gives null instead of a call on
  // nothing.
  if (auto* armas = PlayerFPS ? PlayerFPS->GetInChildren<WeaponManager>(true) : nullptr)
    armas->RecargarArmasActivas();
  // The notice is triggered whether or not a weapon manager was found.
  C::Disparar(ObtuvisteObjeto.Get(), "Activa");
}

void Nivel11Manager::DestruirZombiesCorriendoCinematica() {
  // The vector keeps its entries after the nodes are destroyed; the test skips empty references.
  for (auto& zombie : ZombiesCorriendoCinematicaOcultar)
    if (zombie) Destroy(zombie.Get());
}

// The cut-scene's zombies are props without shapes or scripts: left in the base they would soak
// up the fight's shots. With the cut-scene over, the captain's next talk is the helicopter's, so
// its closing must not offer the fight again.
void Nivel11Manager::TerminarCinematicaZombies() {
  C::Ocultar(ZombiesCinematica.Get());
  if (auto* burbuja = Burbuja(BurbujaTextoJefeMilitar)) burbuja->CinematicaZombies = false;
}

engine::TimedSequence Nivel11Manager::CambiarAlNivel12() {
  // The caller is not held up: the scene changes four seconds after the sequence starts.
  co_await engine::WaitSeconds(kEsperaAntesDeVolar);
  C::CambiarDeEscena("Nivel12");
}
