/*
 * Drives the base level as a chain of steps. Landing, skipped landing and return from the hammer
 * game all pass through TerminarPrimeraCinematica, which puts the scene in its playable state.
 * After that, step methods move the story on by swapping the objective line, showing signs or
 * props and renaming people's nodes, so progress lives in node names and visibility. Flags held by
 * GameManager and MisionesSecundariasManager are what rebuild that state when the scene starts
 * again. Despegar ends the chain and hands over to a timed change of level.
 */
#include "Scripts/Niveles/Nivel15/Nivel15Manager.h"

#include <array>

#include "Scripts/Canvas/CanvasScript.h"
#include "Scripts/Canvas/FadeScript.h"
#include "Scripts/GameManager.h"
#include "Scripts/MisionesSecundariasManager/MisionesSecundariasManager.h"
#include "Scripts/Niveles/Nivel15/ClicVerificarHuesosNivel15.h"
#include "Scripts/Niveles/NivelComun/ConvencionesNivel.h"
#include "Scripts/SceneTracker/SceneTracker.h"
#include "Scripts/Sonidos/SoundsManager.h"
#include "engine/anim/AnimationController.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneNode.h"
#include "engine/physics/CapsuleMover.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

engine::Ref<Nivel15Manager> Nivel15Manager::nivel15Manager;
// Being static, it outlives any one manager: once true, later visits in the same run skip the
// landing too.
bool Nivel15Manager::CinematicaVista = false;

namespace {

// Delay before TerminarPrimeraCinematica on a shown arrival. That method stops the animator and
// sets the final position at once, so a value shorter than the landing animation would make the
// helicopter jump to its resting place.
constexpr double kDuracionLlegada = 6.0;
constexpr double kEsperaTelefono = 2.0;
// Time the take-off stays in view before the fade to the next level is requested.
constexpr double kEsperaDespegue = 5.0;
constexpr double kDuracionSentado = 4.5;

// Where the helicopter rests once it has landed, and where the hero stands, next to the
// hammering woman, when he comes back from her game.
constexpr engine::Vec3 kHelicopteroAterrizado{-21.09f, 0.18f, 49.682f};
// Yaws are in degrees and go into the middle Euler component, with the other two left at zero.
constexpr float kYawHelicopteroAterrizado = 180.0f;
constexpr engine::Vec3 kPlayerJuntoALaMartilladora{-35.90399f, 1.063546f, 56.19922f};
constexpr float kYawPlayerJuntoALaMartilladora = 272.8f;

// What each of the fifteen workers of the base is doing, in the order of Trabajadores.
constexpr std::array<const char*, 15> kTareasDeTrabajadores{
    "Talking",         "TalkingDos", "TalkingMujer", "Working", "ShakeFist",
    "PointingForward", "Idle",       "Working",      "Working", "SleepingIdle",
    "SleepingIdle",    "Sitting",    "Sitting",      "Sitting", "Sitting"};

// Does nothing when there is no canvas script, so callers need no check of their own.
void MostrarPanelMisionesSecundarias(bool visible) {
  if (!CanvasScript::canvasScript) return;
  engine::SceneNode* panel = CanvasScript::canvasScript->PanelMisionesSecundarias;
  if (visible)
    ConvencionesNivel::Mostrar(panel);
  else
    ConvencionesNivel::Ocultar(panel);
}

}  // namespace

// The strings are the names other code asks for: CallLater in OnBegin requests
// "TerminarPrimeraCinematica" by its text, so renaming a method means changing its string and
// those requests together.
void Nivel15Manager::Describe(engine::ClassBuilder<Nivel15Manager>& c) {
  using M = Nivel15Manager;
  c.Static("nivel15Manager", &M::nivel15Manager)
      .Static("CinematicaVista", &M::CinematicaVista)
      .Field("_nivel15Manager", &M::_nivel15Manager)
      .Field("CinematicaVistaDebug", &M::CinematicaVistaDebug)
      .Field("Mision1BuscaAlguien", &M::Mision1BuscaAlguien)
      .Field("Mision2BuscaAlguienQueNecesiteAyuda", &M::Mision2BuscaAlguienQueNecesiteAyuda)
      .Field("Mision3BuscaEscalera", &M::Mision3BuscaEscalera)
      .Field("Mision4EntregaLaEscalera", &M::Mision4EntregaLaEscalera)
      .Field("Mision5BuscaOtroAyuda", &M::Mision5BuscaOtroAyuda)
      .Field("Mision6FotografiaLosHuesos", &M::Mision6FotografiaLosHuesos)
      .Field("Mision7EntregaLasFotos", &M::Mision7EntregaLasFotos)
      .Field("Msion8HablaConElCapitan", &M::Msion8HablaConElCapitan)
      .Field("Helicoptero", &M::Helicoptero)
      .Field("CameraHelicoptero", &M::CameraHelicoptero)
      .Field("Player", &M::Player)
      .Field("CamaraPlayer", &M::CamaraPlayer)
      .Field("SoldadoPiloto", &M::SoldadoPiloto)
      .Field("Capitan", &M::Capitan)
      .Field("PersonaBienvenida", &M::PersonaBienvenida)
      .Field("SignoExclamacionPersonaBienvenida", &M::SignoExclamacionPersonaBienvenida)
      .Field("ComoHablarConPersonaBienvenida", &M::ComoHablarConPersonaBienvenida)
      .Field("BurbujaPersonaBienvenida", &M::BurbujaPersonaBienvenida)
      .Field("ComoHablarPersonaEscalera", &M::ComoHablarPersonaEscalera)
      .Field("SignoExclamacionPersonaEscalera", &M::SignoExclamacionPersonaEscalera)
      .Field("PersonaEscalera", &M::PersonaEscalera)
      .Field("BurbujaPersonaEscalera", &M::BurbujaPersonaEscalera)
      .Field("ComoHablarPersonaMartilladora", &M::ComoHablarPersonaMartilladora)
      .Field("BurbujaPersonaMartilladora", &M::BurbujaPersonaMartilladora)
      .Field("SignoExclamacionPersonaMartilladora", &M::SignoExclamacionPersonaMartilladora)
      .Field("PersonaMartilladora", &M::PersonaMartilladora)
      .Field("EscaleraEnMundo", &M::EscaleraEnMundo)
      .Field("EscaleraEnPlayer", &M::EscaleraEnPlayer)
      .Field("EscaleraEnPuesta", &M::EscaleraEnPuesta)
      .Field("PersonaFotografo", &M::PersonaFotografo)
      .Field("SignoExclamacionPersonaFotografo", &M::SignoExclamacionPersonaFotografo)
      .Field("ComoHablarPersonaFotografo", &M::ComoHablarPersonaFotografo)
      .Field("BurbujaPersonaFotografo", &M::BurbujaPersonaFotografo)
      .Field("FiltroCamara", &M::FiltroCamara)
      .Field("EfectoSacoFoto", &M::EfectoSacoFoto)
      .Field("ComoTomarFoto", &M::ComoTomarFoto)
      .Field("TextoSacaFotos", &M::TextoSacaFotos)
      .Field("MisionFotosCompleta", &M::MisionFotosCompleta)
      .Field("SignoExclamacionCapitan", &M::SignoExclamacionCapitan)
      .Field("ComoHablarCapitan", &M::ComoHablarCapitan)
      .Field("BurbujaCapitan", &M::BurbujaCapitan)
      .Field("Trabajadores", &M::Trabajadores)
      .Field("ComoUsarBasurero", &M::ComoUsarBasurero)
      .Field("ComoUsarSilla", &M::ComoUsarSilla)
      .Field("ComoUsarBanana", &M::ComoUsarBanana)
      .Field("Basurero", &M::Basurero)
      .Field("CameraSentarse", &M::CameraSentarse)
      .Field("Banana", &M::Banana)
      .Field("Silla", &M::Silla)
      .Field("SignoExclamacionSilla", &M::SignoExclamacionSilla)
      .Field("CheckVerde", &M::CheckVerde)
      .Field("CheckBasurero", &M::CheckBasurero)
      .Field("CheckSilla", &M::CheckSilla)
      .Field("CheckBanana", &M::CheckBanana)
      .Field("TextoBasurero", &M::TextoBasurero)
      .Field("TextoSilla", &M::TextoSilla)
      .Field("TextoBanana", &M::TextoBanana)
      .Method("AnimacionesNPCs", &M::AnimacionesNPCs)
      .Method("TerminarPrimeraCinematica", &M::TerminarPrimeraCinematica)
      .Method("ActivarAnimacionTelefono", &M::ActivarAnimacionTelefono)
      .Method("CambiarAlNivel17", &M::CambiarAlNivel17)
      .Method("TiempoCinematicaSilla", &M::TiempoCinematicaSilla)
      .Method("CinematicaSilla", &M::CinematicaSilla)
      .Method("DesactivarMisionesHUD", &M::DesactivarMisionesHUD)
      .Method("CargarMisionesSecundarias", &M::CargarMisionesSecundarias)
      .Method("BienvenidaTerminada", &M::BienvenidaTerminada)
      .Method("MandarPorLaEscalera", &M::MandarPorLaEscalera)
      .Method("EntregarEscalera", &M::EntregarEscalera)
      .Method("PonerEscalera", &M::PonerEscalera)
      .Method("MandarConElFotografo", &M::MandarConElFotografo)
      .Method("EmpezarFotos", &M::EmpezarFotos)
      .Method("FotosTomadas", &M::FotosTomadas)
      .Method("FotosTerminadas", &M::FotosTerminadas)
      .Method("MandarConElCapitan", &M::MandarConElCapitan)
      .Method("Despegar", &M::Despegar);
}
REGISTER_CLASS(Nivel15Manager)

void Nivel15Manager::OnCreate() {
  nivel15Manager = this;
}

// Back from the hammer game the scene starts at the woman; otherwise the helicopter lands (on
// every visit: only the debugging switch counts the arrival as seen).
void Nivel15Manager::OnBegin() {
  // The same flag is tested again in TerminarPrimeraCinematica, and it is there that the hero is
  // moved beside the woman; this branch only gets there without the landing.
  if (ConvencionesNivel::MisionVisible(&GameManager::Mision19MiniJuegoClavarMartilloVisible)) {
    CallLater("TerminarPrimeraCinematica", 0);
    return;
  }
  // Set before the test below, so the debugging switch already skips the landing on this visit.
  if (CinematicaVistaDebug) CinematicaVista = true;
  if (!CinematicaVista) {
    // The hero, the dialogue HUD and the side-mission panel are all hidden here and all shown
    // again by TerminarPrimeraCinematica; anything added to this list needs its counterpart there.
    ConvencionesNivel::Ocultar(Player.Get());
    ConvencionesNivel::OcultarHUDDialogo();  // no hero to steer until the landing ends
    MostrarPanelMisionesSecundarias(false);
    // The playing sound is kept so that the end of the landing can destroy it. With no
    // SoundsManager the reference stays empty and that step is skipped.
    if (SoundsManager* sonidos = SoundsManager::soundsManager.Get())
      SonidoHelicoptero = ConvencionesNivel::ReproducirSonido(sonidos->SonidoHelicoptero);
    CallLater("TerminarPrimeraCinematica", kDuracionLlegada);
    AnimacionesNPCs();
    CargarMisionesSecundarias();
    return;
  }
  CallLater("TerminarPrimeraCinematica", 0);
  AnimacionesNPCs();
  CargarMisionesSecundarias();
}

// Pairs workers and tasks by index and stops at the shorter list: with 17 workers, indices 15 and
// 16 are given no animation. An empty slot is skipped but keeps its index, so the workers after it
// still get their own tasks. Reordering Trabajadores in the scene therefore changes who does what.
void Nivel15Manager::AnimacionesNPCs() {
  for (size_t i = 0; i < Trabajadores.size() && i < kTareasDeTrabajadores.size(); ++i)
    if (Trabajadores[i]) Trabajadores[i]->Play(kTareasDeTrabajadores[i]);
}

// Sets the landed state outright instead of relying on the animation having played, which is why
// it also serves the routes that call it with a delay of 0.
void Nivel15Manager::TerminarPrimeraCinematica() {
  if (Helicoptero) {
    // The animator goes off before the transform is set, since a running one could write its own
    // pose over the resting place. Despegar turns it on again.
    if (auto* animador = Helicoptero->Get<engine::AnimationController>())
      animador->SetEnabled(false);
    Helicoptero->SetPosition(kHelicopteroAterrizado);
    Helicoptero->SetEulerAngles(engine::Vec3{0.0f, kYawHelicopteroAterrizado, 0.0f});
  }

  ConvencionesNivel::Mostrar(Player.Get());
  ConvencionesNivel::MostrarHUDDialogo();
  // On an arrival that is shown, CargarMisionesSecundarias has run seconds before this and has
  // already hidden the sign of a finished chair mission. Without this test the sign would come
  // back.
  if (!ConvencionesNivel::SecundariaVisible(&MisionesSecundariasManager::SecundariaSillaVisible))
    ConvencionesNivel::Mostrar(SignoExclamacionSilla.Get());
  ConvencionesNivel::Ocultar(CameraHelicoptero.Get());
  ConvencionesNivel::Mostrar(Mision1BuscaAlguien.Get());
  ConvencionesNivel::DispararEnHijos(SoldadoPiloto.Get(), "Sit");
  ConvencionesNivel::Mostrar(Capitan.Get());
  ConvencionesNivel::DispararEnHijos(Capitan.Get(), "Sitting Suelo");
  MostrarPanelMisionesSecundarias(true);

  if (!ConvencionesNivel::MisionVisible(&GameManager::Mision19MiniJuegoClavarMartilloVisible))
    ConvencionesNivel::Mostrar(SignoExclamacionPersonaBienvenida.Get());

  // Rebuilds by hand what the earlier steps had set before the hero left for the hammer game: the
  // welcoming worker is done and the ladder worker active, under the same names
  // BienvenidaTerminada gives them. The first objective, shown above for every route, is hidden
  // again, and the woman's bubble opens at once. A change to those names must be made in both
  // places.
  if (ConvencionesNivel::MisionVisible(&GameManager::Mision19MiniJuegoClavarMartilloVisible)) {
    ConvencionesNivel::Ocultar(Mision1BuscaAlguien.Get());
    Renombrar(PersonaBienvenida, "PersonaBienvenidaLista");
    Renombrar(PersonaEscalera, "PersonaEscalera");
    ConvencionesNivel::Mostrar(SignoExclamacionPersonaEscalera.Get());
    ConvencionesNivel::Mostrar(BurbujaPersonaMartilladora.Get());
    PonerPlayer(kPlayerJuntoALaMartilladora, kYawPlayerJuntoALaMartilladora);
    ConvencionesNivel::ReproducirEnHijos(PersonaBienvenida.Get(), "TalkingPhone");
  }

  // Empty on the routes without a landing. Clearing it after the destroy keeps a second call from
  // destroying the same node again.
  if (SonidoHelicoptero) GetEngine().Destroy(*SonidoHelicoptero);
  SonidoHelicoptero.Reset();
}

// Started by BienvenidaTerminada; the wait leaves a short pause between the end of the talk and
// the phone animation.
engine::TimedSequence Nivel15Manager::ActivarAnimacionTelefono() {
  co_await engine::WaitSeconds(kEsperaTelefono);
  ConvencionesNivel::ReproducirEnHijos(PersonaBienvenida.Get(), "TalkingPhone");
}

engine::TimedSequence Nivel15Manager::CambiarAlNivel17() {
  // The level being left is recorded before the wait, while this scene is still the active one;
  // after the change ActiveName would give another name.
  if (SceneTracker::sceneTracker)
    SceneTracker::sceneTracker->ActualizarNivel(GetEngine().Scenes().ActiveName());
  co_await engine::WaitSeconds(kEsperaDespegue);
  if (FadeScript::fadeScript) FadeScript::fadeScript->TeleportCambiaNivel("Nivel17");
}

// Covers only the end of the sitting scene: 4.5 s after the start the view goes back from
// CameraSentarse to the hero. The switch to that camera is not made here, so the caller has to see
// to it.
engine::TimedSequence Nivel15Manager::TiempoCinematicaSilla() {
  co_await engine::WaitSeconds(kDuracionSentado);
  ConvencionesNivel::Ocultar(CameraSentarse.Get());
  ConvencionesNivel::Mostrar(Player.Get());
}

void Nivel15Manager::CinematicaSilla() {
  StartSequence(TiempoCinematicaSilla());
}

// The talk-to-the-captain line is the last one and stays until the helicopter leaves.
void Nivel15Manager::DesactivarMisionesHUD() {
  ConvencionesNivel::OcultarObjetivos(
      {Mision1BuscaAlguien.Get(), Mision2BuscaAlguienQueNecesiteAyuda.Get(),
       Mision3BuscaEscalera.Get(), Mision4EntregaLaEscalera.Get(), Mision5BuscaOtroAyuda.Get(),
       Mision6FotografiaLosHuesos.Get(), Mision7EntregaLasFotos.Get()});
}

// Hiding comes first because the next line is itself in the hidden list; in the other order it
// would vanish at once. Clearing the whole list also means a step need not know which objective
// was on.
void Nivel15Manager::MostrarSoloObjetivo(engine::SceneNode* siguiente) {
  DesactivarMisionesHUD();
  ConvencionesNivel::Mostrar(siguiente);
}

// Brings the scene into line with side missions already completed. Each flag is handled on its
// own: the list entry is marked and the object is renamed, hidden or put in its final pose. A
// mission whose flag is not set leaves its object as it was.
void Nivel15Manager::CargarMisionesSecundarias() {
  if (ConvencionesNivel::SecundariaVisible(
          &MisionesSecundariasManager::SecundariaBasureroVisible)) {
    ConvencionesNivel::MarcarEntradaSecundaria(CheckBasurero.Get(), CheckVerde,
                                               TextoBasurero.Get());
    Renombrar(Basurero, "BasureroCerrado");
    ConvencionesNivel::ReproducirEnHijos(Basurero.Get(), "CerrarTapa");
  }
  if (ConvencionesNivel::SecundariaVisible(&MisionesSecundariasManager::SecundariaSillaVisible)) {
    ConvencionesNivel::MarcarEntradaSecundaria(CheckSilla.Get(), CheckVerde, TextoSilla.Get());
    Renombrar(Silla, "SillaLista");
    ConvencionesNivel::Ocultar(SignoExclamacionSilla.Get());
  }
  if (ConvencionesNivel::SecundariaVisible(&MisionesSecundariasManager::SecundariaBananaVisible)) {
    ConvencionesNivel::MarcarEntradaSecundaria(CheckBanana.Get(), CheckVerde, TextoBanana.Get());
    ConvencionesNivel::Ocultar(Banana.Get());
  }
}

// Closes the welcoming worker's part and opens the ladder worker's. The phone animation runs as
// its own sequence, so the new objective and sign appear without waiting for it.
void Nivel15Manager::BienvenidaTerminada() {
  StartSequence(ActivarAnimacionTelefono());
  MostrarSoloObjetivo(Mision2BuscaAlguienQueNecesiteAyuda.Get());
  ConvencionesNivel::Mostrar(SignoExclamacionPersonaEscalera.Get());
  Renombrar(PersonaBienvenida, "PersonaBienvenidaLista");
  Renombrar(PersonaEscalera, "PersonaEscalera");
}

// The ladder worker keeps both name and sign here, because the hero has to come back with the
// ladder; MandarConElFotografo retires them.
void Nivel15Manager::MandarPorLaEscalera() {
  MostrarSoloObjetivo(Mision3BuscaEscalera.Get());
  ConvencionesNivel::Mostrar(SignoExclamacionPersonaMartilladora.Get());
  Renombrar(PersonaMartilladora, "PersonaMartilladora");
}

// This is the moment the hero receives the ladder: the one in the world is swapped for the one he
// carries, and the objective becomes handing it over.
void Nivel15Manager::EntregarEscalera() {
  MostrarSoloObjetivo(Mision4EntregaLaEscalera.Get());
  ConvencionesNivel::Mostrar(EscaleraEnPlayer.Get());
  ConvencionesNivel::Ocultar(EscaleraEnMundo.Get());
}

// Last of the ladder's three places: world, hero, set up. One copy shows at a time only if
// EntregarEscalera has run before this. The objective does not change here; MandarConElFotografo
// does that.
void Nivel15Manager::PonerEscalera() {
  ConvencionesNivel::Ocultar(EscaleraEnPlayer.Get());
  ConvencionesNivel::Mostrar(EscaleraEnPuesta.Get());
}

void Nivel15Manager::MandarConElFotografo() {
  MostrarSoloObjetivo(Mision5BuscaOtroAyuda.Get());
  ConvencionesNivel::Ocultar(SignoExclamacionPersonaEscalera.Get());
  Renombrar(PersonaEscalera, "PersonaEscaleraLista");
  Renombrar(PersonaFotografo, "PersonaFotografo");
  ConvencionesNivel::Mostrar(SignoExclamacionPersonaFotografo.Get());
}

// The photographer's name changes for as long as the pictures are being taken, and FotosTerminadas
// gives the old one back.
void Nivel15Manager::EmpezarFotos() {
  MostrarSoloObjetivo(Mision6FotografiaLosHuesos.Get());
  ConvencionesNivel::Mostrar(FiltroCamara.Get());
  Renombrar(PersonaFotografo, "PersonaFotografoEnMision");
  ConvencionesNivel::Mostrar(ComoTomarFoto.Get());
  // The picture-taking script waits on the hero's camera node switched off, so enabling it is what
  // lends the camera. It switches itself off after the third bone, which is why no later step here
  // does so.
  if (CamaraPlayer)
    if (auto* camara = CamaraPlayer->Get<ClicVerificarHuesosNivel15>()) camara->SetEnabled(true);
}

// Changes the objective only. The viewfinder filter and the photographer's in-mission name stay
// until FotosTerminadas.
void Nivel15Manager::FotosTomadas() {
  MostrarSoloObjetivo(Mision7EntregaLasFotos.Get());
}

// The photographer returns to the name he had before the pictures, so the name alone cannot tell
// the two talks apart; MisionFotosCompleta is what marks the second.
void Nivel15Manager::FotosTerminadas() {
  ConvencionesNivel::Ocultar(FiltroCamara.Get());
  Renombrar(PersonaFotografo, "PersonaFotografo");
  MisionFotosCompleta = true;
  if (CanvasScript::canvasScript)
    ConvencionesNivel::Mostrar(CanvasScript::canvasScript->PuntoCentral);
}

// The captain's line is outside the list that DesactivarMisionesHUD clears, so later calls to it
// leave this objective showing. The photographer gets a third name here, different from both his
// waiting and his in-mission ones.
void Nivel15Manager::MandarConElCapitan() {
  DesactivarMisionesHUD();
  ConvencionesNivel::Mostrar(Msion8HablaConElCapitan.Get());
  Renombrar(Capitan, "Capitan");
  ConvencionesNivel::Mostrar(SignoExclamacionCapitan.Get());
  Renombrar(PersonaFotografo, "PersonaFotograMisionCompleta");
}

void Nivel15Manager::Despegar() {
  if (Helicoptero) {
    if (auto* animador = Helicoptero->Get<engine::AnimationController>()) {
      // TerminarPrimeraCinematica left this animator disabled to hold the helicopter in place, so
      // it has to be enabled before "Despegue" can play.
      animador->SetEnabled(true);
      animador->Play("Despegue");
    }
  }
  // The reverse of the end of the landing: the hero goes and the helicopter's camera takes the
  // view, while the level change counts down in its own sequence.
  ConvencionesNivel::Ocultar(Player.Get());
  ConvencionesNivel::Mostrar(CameraHelicoptero.Get());
  StartSequence(CambiarAlNivel17());
}

// The capsule is off while the hero is put down, so the mover does not undo the move.
void Nivel15Manager::PonerPlayer(engine::Vec3 posicion, float yaw) {
  if (!Player) return;
  auto* capsula = Player->Get<engine::CapsuleMover>();
  if (capsula) capsula->SetEnabled(false);
  Player->SetPosition(posicion);
  Player->SetEulerAngles(engine::Vec3{0.0f, yaw, 0.0f});
  if (capsula) capsula->SetEnabled(true);
}

// An unassigned node is skipped, so the steps above can rename optional people and objects without
// checking them first.
void Nivel15Manager::Renombrar(const engine::Ref<engine::SceneNode>& nodo, std::string nombre) {
  if (nodo) nodo->SetName(std::move(nombre));
}
