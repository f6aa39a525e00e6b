/*
 * Runs a timed hammering game: for each nail the player must press the force that
 * InstruccionesDeFuerza asks for, before the clock runs out and without a second wrong press.
 * IniciarJuego starts the countdown, and Martillar judges each press and hands the follow-up to a
 * sequence that either moves camera and hammer on or asks for the same nail again. Martilladas
 * ties the steps together, being both the index of the current nail and the number already driven.
 * The attempt ends in CompletarMision's return to Nivel15 or in a failure panel, and the static
 * counters then decide how much time a later start gets.
 */
#include "Scripts/Niveles/Nivel16/Nivel16Manager.h"

#include <algorithm>
#include <cmath>

#include "Scripts/Canvas/CanvasScript.h"
#include "Scripts/Canvas/FadeScript.h"
#include "Scripts/GameManager.h"
#include "Scripts/Niveles/Nivel16/CamaraManagerNivel16.h"
#include "Scripts/Niveles/NivelComun/ConvencionesNivel.h"
#include "Scripts/SceneTracker/SceneTracker.h"
#include "Scripts/Sonidos/SoundsManager.h"
#include "engine/anim/AnimationController.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/SceneNode.h"
#include "engine/locale/LocalizedStrings.h"
#include "engine/ui/TextLabel.h"

// Tiempo is both the allowance for an attempt and the running clock, since ContadorDeTiempo counts
// it down in place. Being static, the three values outlive the scene's instance, so OnBegin has to
// set Tiempo again from the second start on; the first start uses the 60 given here.
float Nivel16Manager::Tiempo = 60.0f;
int Nivel16Manager::Reinicios = 0;
int Nivel16Manager::VecesQuePerdio = 0;

namespace {

constexpr const char* kTabla = "TablaNivel16";
// The wall sections go up once this many nails are driven.
constexpr int kClavosDeCadaPared[] = {3, 7, 11, 15, 19, 23};

// Does nothing when the node is unset or has no animator below it, so optional scene pieces need
// no checks at the call.
void Reproducir(const engine::Ref<engine::SceneNode>& nodo, const char* estado) {
  if (!nodo) return;
  if (auto* animador = nodo->GetInChildren<engine::AnimationController>()) animador->Play(estado);
}

// Rounds up, so a clock with a fraction left never reads 0 early: 0.4 gives "1" and 59.2 gives
// "60".
std::string Entero(float segundos) {
  return std::to_string(static_cast<long>(std::ceil(segundos)));
}

}  // namespace

void Nivel16Manager::Describe(engine::ClassBuilder<Nivel16Manager>& c) {
  c.Field("InstruccionesGenerales", &Nivel16Manager::InstruccionesGenerales)
      .Field("Instrucciones", &Nivel16Manager::Instrucciones)
      .Field("NivelesFuerza", &Nivel16Manager::NivelesFuerza)
      .Field("PanelObjetivoCompleto", &Nivel16Manager::PanelObjetivoCompleto)
      .Field("PanelObjetivoFallido", &Nivel16Manager::PanelObjetivoFallido)
      .Field("TiempoRestante", &Nivel16Manager::TiempoRestante)
      .Field("TiempoRestanteTraducido", &Nivel16Manager::TiempoRestanteTraducido)
      .Field("InstruccionesDeFuerza", &Nivel16Manager::InstruccionesDeFuerza)
      .Field("Martilladas", &Nivel16Manager::Martilladas)
      .Field("Martillo", &Nivel16Manager::Martillo)
      .Field("MartilloPoints", &Nivel16Manager::MartilloPoints)
      .Field("TiposDeFuerza", &Nivel16Manager::TiposDeFuerza)
      .Field("TextoNivelesFuerza", &Nivel16Manager::TextoNivelesFuerza)
      .Field("NivelesFuerzaTraducido", &Nivel16Manager::NivelesFuerzaTraducido)
      .Field("BordeBloqueoControles", &Nivel16Manager::BordeBloqueoControles)
      .Field("duracionMovimiento", &Nivel16Manager::duracionMovimiento)
      .Field("Paredes", &Nivel16Manager::Paredes)
      .Field("ContadorText", &Nivel16Manager::ContadorText)
      .Static("Tiempo", &Nivel16Manager::Tiempo)
      .Static("Reinicios", &Nivel16Manager::Reinicios)
      .Field("VecesFallado", &Nivel16Manager::VecesFallado)
      .Field("Clavos", &Nivel16Manager::Clavos)
      .Static("VecesQuePerdio", &Nivel16Manager::VecesQuePerdio)
      .Field("PersonaMartilladora", &Nivel16Manager::PersonaMartilladora)
      .Field("Incorrecto0", &Nivel16Manager::Incorrecto0)
      .Field("Incorrecto1", &Nivel16Manager::Incorrecto1)
      .Field("Correcto", &Nivel16Manager::Correcto)
      .Method("TiempoTraduccion", &Nivel16Manager::TiempoTraduccion)
      .Method("IniciarJuego", &Nivel16Manager::IniciarJuego)
      .Method("ContadorDeTiempo", &Nivel16Manager::ContadorDeTiempo)
      .Method("Martillar", &Nivel16Manager::Martillar)
      .Method("FalloReintentar", &Nivel16Manager::FalloReintentar)
      .Method("TiempoSiguienteMartillazo", &Nivel16Manager::TiempoSiguienteMartillazo)
      .Method("PonerSiguientePared", &Nivel16Manager::PonerSiguientePared)
      .Method("CompletarMision", &Nivel16Manager::CompletarMision)
      .Method("CambiarAlNivel15", &Nivel16Manager::CambiarAlNivel15);
}
REGISTER_CLASS(Nivel16Manager)

void Nivel16Manager::OnBegin() {
  ComprobarContenido();
  cambioDeIdioma_.Escuchar(FindService<engine::LocalizedStrings>(), [this] { TraducirTextos(); });
  // Started before Tiempo is chosen below, but its 0.1 second wait means the counter is first
  // drawn with this attempt's final value.
  StartSequence(TiempoTraduccion());
  ++Reinicios;
  if (Reinicios == 2)
    Tiempo = 65.0f;
  else if (Reinicios == 3)
    Tiempo = 75.0f;
  else if (Reinicios >= 4)
    Tiempo = 90.0f;
  ConvencionesNivel::LiberarCursor(GetEngine());
  if (CanvasScript::canvasScript)
    ConvencionesNivel::Ocultar(CanvasScript::canvasScript->PuntoCentral.Get());
  Reproducir(PersonaMartilladora, "Sit Mujer");
}

// A scene with too few nails, hammer points or forces would leave the game unwinnable; say so.
void Nivel16Manager::ComprobarContenido() const {
  // Only logs; the game still starts with a short list, which is why the later code checks its
  // indices before using these vectors.
  const auto faltan = [](const char* campo, size_t hay, size_t hacen) {
    if (hay < hacen)
      engine::log::Error("Nivel16Manager: " + std::string(campo) + " has " + std::to_string(hay) +
                         " entries, the game needs " + std::to_string(hacen));
  };
  faltan("InstruccionesDeFuerza", InstruccionesDeFuerza.size(), kClavos);
  faltan("Clavos", Clavos.size(), kClavos);
  // One fewer than the nails, because the hammer travels only between nails: entry 0 is where it
  // goes for the second nail.
  faltan("MartilloPoints", MartilloPoints.size(), kClavos - 1);
  faltan("Paredes", Paredes.size(), std::size(kClavosDeCadaPared));
  for (size_t i = 0; i < InstruccionesDeFuerza.size(); ++i)
    if (InstruccionesDeFuerza[i] < 0 || InstruccionesDeFuerza[i] > 2)
      engine::log::Error("Nivel16Manager: InstruccionesDeFuerza[" + std::to_string(i) + "] is " +
                         std::to_string(InstruccionesDeFuerza[i]) + ", not a force 0, 1 or 2");
}

std::string Nivel16Manager::TextoDeTabla(const char* clave) const {
  // Without the text service the key itself is returned, so the screen shows for example "R012"
  // rather than an empty label.
  if (auto* textos = FindService<engine::LocalizedStrings>()) return textos->Get(kTabla, clave);
  return clave;
}

engine::TimedSequence Nivel16Manager::TiempoTraduccion() {
  co_await engine::WaitSeconds(0.1);
  TraducirTextos();
}

// Runs once after the start and again on each language change. It redraws the line remembered in
// linea_, so a change of language while "correct" or "wrong" is showing keeps that message instead
// of jumping back to the requested force.
void Nivel16Manager::TraducirTextos() {
  // The order is the meaning: position 0, 1 or 2 must match the force numbers in
  // InstruccionesDeFuerza, as MostrarLinea indexes this list with them.
  TiposDeFuerza = {TextoDeTabla("R012"), TextoDeTabla("R013"), TextoDeTabla("R014")};
  TiempoRestanteTraducido = TextoDeTabla("R001");
  NivelesFuerzaTraducido = TextoDeTabla("R011");
  Incorrecto0 = TextoDeTabla("R015");
  Incorrecto1 = TextoDeTabla("R016");
  Correcto = TextoDeTabla("R017");
  MostrarContador(Tiempo);
  MostrarLinea(linea_);
}

void Nivel16Manager::IniciarJuego() {
  Ocultar(InstruccionesGenerales);
  Mostrar(Instrucciones);
  Mostrar(NivelesFuerza);
  Mostrar(TiempoRestante);
  // The handle is kept so that Martillar can stop the clock alone when the last nail is hit,
  // leaving the closing sequence running.
  contador_ = StartSequence(ContadorDeTiempo());
}

engine::TimedSequence Nivel16Manager::ContadorDeTiempo() {
  // Starting from 60 this shows 60 down to 1, one second each. The loop ends before drawing zero,
  // so the 0 is written separately below.
  while (Tiempo > 0.0f) {
    MostrarContador(Tiempo);
    co_await engine::WaitSeconds(1.0);
    Tiempo -= 1.0f;
  }
  OcultarPanelesDeJuego();
  Mostrar(PanelObjetivoFallido);
  Ocultar(BordeBloqueoControles);
  if (ContadorText) ContadorText->SetText(TiempoRestanteTraducido + " 0");
  // Must come after the loop, since it may refill Tiempo for a later attempt; the text above uses
  // a literal 0 for the same reason.
  ReglaDePerdida();
  engine::log::Info("El tiempo se ha agotado");
}

void Nivel16Manager::Martillar(int TipoDeFuerza) {
  // Past the end of the list no force can match, so such a press counts as wrong instead of
  // reading out of range.
  const bool hayClavo =
      Martilladas >= 0 && Martilladas < static_cast<int>(InstruccionesDeFuerza.size());
  if (hayClavo && TipoDeFuerza == InstruccionesDeFuerza[Martilladas]) {
    engine::log::Info("Bien");
    ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoMartillar);
    MostrarLinea(Linea::Correcto);
    Mostrar(BordeBloqueoControles);
    // The last nail is driven: the game is won, whatever the clock does before the panel shows.
    if (Martilladas == kClavos - 1) StopSequence(contador_);
    Reproducir(Martillo, "Martilla");
    if (Martilladas < static_cast<int>(Clavos.size())) Mostrar(Clavos[Martilladas]);
    // Martilladas rises only near the end of this sequence. Until then a press would be judged
    // against the same nail, so the border shown above stays up for that whole stretch.
    StartSequence(TiempoSiguienteMartillazo());
    return;
  }
  Mostrar(BordeBloqueoControles);
  if (VecesFallado == 0) {
    ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoError);
    MostrarLinea(Linea::Incorrecto0);
  } else if (VecesFallado == 1) {
    MostrarLinea(Linea::Incorrecto1);
    ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoError);
  }
  // A correct hit does not reset this count, so the misses add up over the whole attempt: one on
  // the third nail and another on the tenth lose the game.
  ++VecesFallado;
  StartSequence(FalloReintentar());
  if (VecesFallado >= 2) PerderIntento();
}

// The second wrong press: the failure panel, and the game stands still behind it.
void Nivel16Manager::PerderIntento() {
  ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoError);
  OcultarPanelesDeJuego();
  Ocultar(BordeBloqueoControles);
  ReglaDePerdida();
  ConvencionesNivel::DetenerJuegoConPantalla(GetEngine(), PanelObjetivoFallido.Get());
}

// Each lost attempt gives the next one more time (until the start count takes over).
void Nivel16Manager::ReglaDePerdida() {
  // The first loss leaves Tiempo as it stands. The second sets 70, but if the next OnBegin is the
  // third start, it replaces that with 75.
  ++VecesQuePerdio;
  if (VecesQuePerdio == 2)
    Tiempo = 70.0f;
  else if (VecesQuePerdio == 3)
    Tiempo = 80.0f;
  else if (VecesQuePerdio == 4)
    Tiempo = 85.0f;
}

engine::TimedSequence Nivel16Manager::FalloReintentar() {
  co_await engine::WaitSeconds(1.0);
  Ocultar(BordeBloqueoControles);
  // Martilladas has not moved, so the same force is asked for again.
  MostrarLinea(Linea::FuerzaPedida);
}

engine::TimedSequence Nivel16Manager::TiempoSiguienteMartillazo() {
  co_await engine::WaitSeconds(1.0);
  if (Martilladas < kClavos - 1) {
    // Camera and hammer set off together, but only the hammer is awaited. The camera refuses a
    // request while moving, so its move must take less than the hammer's plus the next one-second
    // wait, or it would fall a stop behind.
    if (CamaraManagerNivel16::camaraManagerNivel16)
      CamaraManagerNivel16::camaraManagerNivel16->SiguientePunto();
    if (Martilladas < static_cast<int>(MartilloPoints.size()) && MartilloPoints[Martilladas])
      co_await MoverMartilloSuavemente(MartilloPoints[Martilladas]->Position());
    Ocultar(BordeBloqueoControles);
    ++Martilladas;
    // Needs the count after the increment: the third nail takes Martilladas from 2 to 3, which is
    // the first wall's threshold.
    PonerSiguientePared();
    MostrarLinea(Linea::FuerzaPedida);
  } else {
    ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoWin);
    Mostrar(PanelObjetivoCompleto);
    Ocultar(BordeBloqueoControles);
    Ocultar(Instrucciones);
    Ocultar(NivelesFuerza);
    // Comes last because this sequence is itself one of those being stopped.
    StopAllSequences();
  }
}

engine::TimedSequence Nivel16Manager::MoverMartilloSuavemente(engine::Vec3 destino) {
  if (!Martillo) co_return;
  const engine::Vec3 inicio = Martillo->Position();
  float transcurrido = 0.0f;
  // With a duration of zero the loop is skipped, which also avoids the division, and the hammer is
  // placed straight at destino after it.
  while (transcurrido < duracionMovimiento) {
    transcurrido += Time().DeltaTime();
    const float t = std::clamp(transcurrido / duracionMovimiento, 0.0f, 1.0f);
    // Smoothstep, slow at both ends: a quarter of the time covers about 0.16 of the way, half the
    // time exactly half.
    const float suavizado = 3.0f * t * t - 2.0f * t * t * t;
    // Checked again on each pass because the node may go away while the sequence waits for a
    // frame.
    if (Martillo) Martillo->SetPosition(inicio + (destino - inicio) * suavizado);
    co_await engine::WaitFrame();
  }
  if (Martillo) Martillo->SetPosition(destino);
}

void Nivel16Manager::PonerSiguientePared() {
  // Martilladas grows by one per call, so each threshold is met once: 3 raises wall 0, 7 raises
  // wall 1. The last nail does not come through here, so a threshold must not exceed kClavos - 1.
  if (std::find(std::begin(kClavosDeCadaPared), std::end(kClavosDeCadaPared), Martilladas) ==
      std::end(kClavosDeCadaPared))
    return;
  if (NumeroDePuerta < static_cast<int>(Paredes.size()))
    Reproducir(Paredes[NumeroDePuerta], "Poner");
  // Advances even when Paredes is too short, keeping the wall index in step with the thresholds.
  ++NumeroDePuerta;
}

void Nivel16Manager::CompletarMision() {
  // Recorded before the level change, because Nivel15 opens differently when the hero returns from
  // this mission.
  if (GameManager::gameManager)
    GameManager::gameManager->CompletarMision19MiniJuegoClavarMartillo();
  StartSequence(CambiarAlNivel15());
}

engine::TimedSequence Nivel16Manager::CambiarAlNivel15() {
  // The name is read while this level is still the active scene, so the tracker receives the level
  // being left.
  if (SceneTracker* tracker = SceneTracker::sceneTracker.Get())
    tracker->ActualizarNivel(Scenes().ActiveName());
  co_await engine::WaitSeconds(0.0);
  if (FadeScript::fadeScript) FadeScript::fadeScript->TeleportCambiaNivel("Nivel15");
}

void Nivel16Manager::MostrarLinea(Linea linea) {
  // Stored even when there is no label.
  linea_ = linea;
  if (!TextoNivelesFuerza) return;
  switch (linea) {
    case Linea::Correcto:
      TextoNivelesFuerza->SetText(Correcto);
      return;
    case Linea::Incorrecto0:
      TextoNivelesFuerza->SetText(Incorrecto0);
      return;
    case Linea::Incorrecto1:
      TextoNivelesFuerza->SetText(Incorrecto1);
      return;
    case Linea::FuerzaPedida:
      break;
  }
  const bool hayClavo =
      Martilladas >= 0 && Martilladas < static_cast<int>(InstruccionesDeFuerza.size());
  // With no nail left, or a force without a name, the label ends after the colon.
  const int fuerza = hayClavo ? InstruccionesDeFuerza[Martilladas] : -1;
  const bool conNombre = fuerza >= 0 && fuerza < static_cast<int>(TiposDeFuerza.size());
  TextoNivelesFuerza->SetText(NivelesFuerzaTraducido + ": " +
                              (conNombre ? TiposDeFuerza[fuerza] : ""));
}

void Nivel16Manager::MostrarContador(float segundos) {
  if (ContadorText) ContadorText->SetText(TiempoRestanteTraducido + " " + Entero(segundos));
}

void Nivel16Manager::Mostrar(const engine::Ref<engine::SceneNode>& nodo) {
  ConvencionesNivel::Mostrar(nodo.Get());
}

void Nivel16Manager::Ocultar(const engine::Ref<engine::SceneNode>& nodo) {
  ConvencionesNivel::Ocultar(nodo.Get());
}

void Nivel16Manager::OcultarPanelesDeJuego() {
  Ocultar(Instrucciones);
  Ocultar(NivelesFuerza);
  Ocultar(TiempoRestante);
}
