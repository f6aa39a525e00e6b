/*
 * Runs the defence of a soldier against three waves of zombies, with a cut-scene before and after.
 * The captain's bubble opens first, and CinematicaIncioVuelve then hands the view to the player
 * and releases the first wave. During the fight ZombiesDeath and RestarSaludSoldado move the two
 * counters, and whichever reaches its limit first sets intentoTerminado_, which makes both ignore
 * later calls. A win leads through TiempoRescateSoldado and the soldier's bubble to
 * CinematicaFinal and the next scene. A loss stops the game until ReiniciarPuntoDeControl reloads
 * the scene, where the static Reinicios raises the starting health.
 */
#include "Scripts/Niveles/Nivel12/Nivel12Manager.h"

#include "Scripts/Canvas/CanvasScript.h"
#include "Scripts/GameManager.h"
#include "Scripts/Niveles/NivelComun/ConvencionesNivel.h"
#include "Scripts/Sonidos/SoundsManager.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneNode.h"
#include "engine/locale/LocalizedStrings.h"
#include "engine/math/Rotation.h"
#include "engine/ui/TextLabel.h"

engine::Ref<Nivel12Manager> Nivel12Manager::nivel12Manager;
// Static so that it outlives the manager: a reload creates a new instance, but the count of
// attempts remains until CinematicaFinal clears it.
int Nivel12Manager::Reinicios = 0;

namespace {

constexpr const char* kTabla = "TablaNivel12";
constexpr const char* kClaveContador = "N001";
constexpr const char* kClaveSalud = "N002";
constexpr const char* kEscenaSiguiente = "Nivel13";
constexpr double kEsperaBurbujaCapitan = 1.0;
constexpr double kEsperaTextos = 0.2;
constexpr double kEsperaCamaraVuelve = 2.0;
constexpr double kEsperaRescate = 2.0;
constexpr double kEsperaHelicopteroBaja = 3.5;
// As long as kDuracionGiroSoldado, so the soldier's bubble opens about when his turn ends; change
// the two together.
constexpr double kEsperaBurbujaSoldado = 1.0;
constexpr double kEsperaDespegue = 1.0;
constexpr double kEsperaVuelo = 6.0;
constexpr float kGiroSoldadoY = -90.0f;
constexpr float kDuracionGiroSoldado = 1.0f;

}  // namespace

// The bubbles hand over to this class by node message, so the method strings must keep their exact
// spelling, "Incio" included; a mismatch would not show up when compiling.
void Nivel12Manager::Describe(engine::ClassBuilder<Nivel12Manager>& c) {
  c.Static("nivel12Manager", &Nivel12Manager::nivel12Manager)
      .Field("Salud", &Nivel12Manager::Salud)
      .Static("Reinicios", &Nivel12Manager::Reinicios)
      .Field("Capitan", &Nivel12Manager::Capitan)
      .Field("Helicoptero", &Nivel12Manager::Helicoptero)
      .Field("ScopeOverlay", &Nivel12Manager::ScopeOverlay)
      .Field("BurbujaTextoJefeMilitar", &Nivel12Manager::BurbujaTextoJefeMilitar)
      .Field("SoldadoPidiendoAyuda", &Nivel12Manager::SoldadoPidiendoAyuda)
      .Field("SignoExclamacionSoldadoPidiendoAyuda",
             &Nivel12Manager::SignoExclamacionSoldadoPidiendoAyuda)
      .Field("CamaraCinematica1", &Nivel12Manager::CamaraCinematica1)
      .Field("CameraRescate", &Nivel12Manager::CameraRescate)
      .Field("CameraFinal", &Nivel12Manager::CameraFinal)
      .Field("PlayerFPS", &Nivel12Manager::PlayerFPS)
      .Field("ContadorBalas", &Nivel12Manager::ContadorBalas)
      .Field("Mision1EliminaLosZombies", &Nivel12Manager::Mision1EliminaLosZombies)
      .Field("EliminaLosZombiesText", &Nivel12Manager::EliminaLosZombiesText)
      .Field("ZombiesTotales", &Nivel12Manager::ZombiesTotales)
      .Field("ZombiesHorda0", &Nivel12Manager::ZombiesHorda0)
      .Field("ZombiesHorda1", &Nivel12Manager::ZombiesHorda1)
      .Field("ZombiesHorda2", &Nivel12Manager::ZombiesHorda2)
      .Field("SaludSoldado", &Nivel12Manager::SaludSoldado)
      .Field("SaludSoldadoText", &Nivel12Manager::SaludSoldadoText)
      .Field("PanelObjetivoFallado", &Nivel12Manager::PanelObjetivoFallado)
      .Field("BurbujaTextoSoldado", &Nivel12Manager::BurbujaTextoSoldado)
      .Field("ComoComoRecargar", &Nivel12Manager::ComoComoRecargar)
      .Method("RestarSaludSoldado", &Nivel12Manager::RestarSaludSoldado)
      .Method("ZombiesDeath", &Nivel12Manager::ZombiesDeath)
      .Method("CinematicaIncioVuelve", &Nivel12Manager::CinematicaIncioVuelve)
      .Method("CinematicaFinal", &Nivel12Manager::CinematicaFinal)
      .Method("ReiniciarPuntoDeControl", &Nivel12Manager::ReiniciarPuntoDeControl)
      .Method("CinematicaIncio", &Nivel12Manager::CinematicaIncio)
      .Method("TiempoTraducirtexto", &Nivel12Manager::TiempoTraducirtexto)
      .Method("TiempoRescateSoldado", &Nivel12Manager::TiempoRescateSoldado);
}
REGISTER_CLASS(Nivel12Manager)

int Nivel12Manager::SaludInicial(int saludEscena, int reinicios) {
  // The first attempt keeps the health set in the scene. Later ones replace it with a fixed value
  // instead of adding to it: with 100 in the scene, successive attempts start at 100, 125, 150,
  // 200 and then stay at 200.
  if (reinicios <= 0) return saludEscena;
  if (reinicios == 1) return 125;
  if (reinicios == 2) return 150;
  return 200;
}

std::string Nivel12Manager::TextoContador(const std::string& etiqueta, int zombies) {
  return etiqueta + " " + std::to_string(zombies) + "/" + std::to_string(kZombiesObjetivo);
}

void Nivel12Manager::OnCreate() {
  nivel12Manager = this;
}

void Nivel12Manager::OnBegin() {
  // The post-increment hands over the old value: the first start reads 0 and leaves 1, so the
  // reload after a failure reads 1 and starts with 125.
  const int intentosPrevios = Reinicios++;
  Salud = SaludInicial(Salud, intentosPrevios);
  // Both sequences run side by side: the labels are written after 0.2 seconds and the bubble opens
  // after 1. Salud is already final here, so the label shows the adjusted health.
  StartSequence(CinematicaIncio());
  StartSequence(TiempoTraducirtexto());
  ConvencionesNivel::Disparar(SoldadoPidiendoAyuda.Get(), "Waving");
  if (CanvasScript::canvasScript)
    ConvencionesNivel::Ocultar(CanvasScript::canvasScript->PuntoCentral);
}

engine::TimedSequence Nivel12Manager::CinematicaIncio() {
  co_await engine::WaitSeconds(kEsperaBurbujaCapitan);
  ConvencionesNivel::Mostrar(BurbujaTextoJefeMilitar.Get());
}

engine::TimedSequence Nivel12Manager::TiempoTraducirtexto() {
  co_await engine::WaitSeconds(kEsperaTextos);
  MostrarContador();
  MostrarSalud();
}

std::string Nivel12Manager::Texto(const char* clave) {
  auto* textos = FindService<engine::LocalizedStrings>();
  // Without the string service the key stands in for the label, so the counters still show their
  // numbers.
  return textos ? textos->Get(kTabla, clave) : std::string(clave);
}

void Nivel12Manager::MostrarContador() {
  if (EliminaLosZombiesText)
    EliminaLosZombiesText->SetText(TextoContador(Texto(kClaveContador), ZombiesTotales));
}

void Nivel12Manager::MostrarSalud() {
  if (SaludSoldadoText) SaludSoldadoText->SetText(Texto(kClaveSalud) + " " + std::to_string(Salud));
}

engine::TimedSequence Nivel12Manager::CinematicaIncioVuelve() {
  co_await engine::WaitFrame();
  ConvencionesNivel::Disparar(CamaraCinematica1.Get(), "Vuelve");
  // The camera gets two seconds for its way back before it is hidden and PlayerFPS takes over the
  // view.
  co_await engine::WaitSeconds(kEsperaCamaraVuelve);
  ConvencionesNivel::Ocultar(CamaraCinematica1.Get());
  ConvencionesNivel::Mostrar(PlayerFPS.Get());
  ConvencionesNivel::Disparar(SoldadoPidiendoAyuda.Get(), "Crouching");
  // ZombiesHorda0 is in this list, so the first wave appears only once the player has the view and
  // the counters are on screen.
  for (engine::SceneNode* nodo :
       {Mision1EliminaLosZombies.Get(), ContadorBalas.Get(), ZombiesHorda0.Get(),
        SignoExclamacionSoldadoPidiendoAyuda.Get(), SaludSoldado.Get()})
    ConvencionesNivel::Mostrar(nodo);
}

void Nivel12Manager::ZombiesDeath() {
  // Kills that arrive after a win or a loss no longer count.
  if (intentoTerminado_) return;
  ++ZombiesTotales;
  MostrarContador();
  // Waves add up: an earlier one is not hidden when the next appears. With >= the call repeats on
  // later kills, which leaves a wave that is already shown as it is.
  if (ZombiesTotales >= kZombiesSegundaHorda) ConvencionesNivel::Mostrar(ZombiesHorda1.Get());
  if (ZombiesTotales >= kZombiesTerceraHorda) ConvencionesNivel::Mostrar(ZombiesHorda2.Get());
  if (ZombiesTotales < kZombiesObjetivo) return;
  // Set before the rescue sequence begins, because zombies still standing can hit the soldier
  // during its first wait, and those hits must not turn the win into a loss.
  intentoTerminado_ = true;
  ZombiesTotales = kZombiesObjetivo;
  MostrarContador();
  if (SignoExclamacionSoldadoPidiendoAyuda) Destroy(SignoExclamacionSoldadoPidiendoAyuda.Get());
  ConvencionesNivel::Ocultar(ScopeOverlay.Get());
  ConvencionesNivel::Ocultar(Capitan.Get());
  ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoWin);
  StartSequence(TiempoRescateSoldado());
}

engine::TimedSequence Nivel12Manager::TiempoRescateSoldado() {
  co_await engine::WaitSeconds(kEsperaRescate);
  for (engine::SceneNode* nodo :
       {Mision1EliminaLosZombies.Get(), SaludSoldado.Get(), ContadorBalas.Get()})
    ConvencionesNivel::Ocultar(nodo);
  // The player stays for the first two seconds of the rescue and is removed only now, before the
  // rescue camera is shown.
  if (PlayerFPS) Destroy(PlayerFPS.Get());
  // Hidden a second time because PlayerFPS was still there for two seconds after ZombiesDeath hid
  // it, so the overlay may have come back.
  ConvencionesNivel::Ocultar(ScopeOverlay.Get());
  ConvencionesNivel::Disparar(Helicoptero.Get(), "Baja");
  ConvencionesNivel::Ocultar(CamaraCinematica1.Get());
  ConvencionesNivel::Mostrar(CameraRescate.Get());
  // Takes away the zombies that are left, whichever waves had been released.
  for (engine::SceneNode* horda : {ZombiesHorda0.Get(), ZombiesHorda1.Get(), ZombiesHorda2.Get()})
    ConvencionesNivel::Ocultar(horda);
  ConvencionesNivel::Disparar(SoldadoPidiendoAyuda.Get(), "Waving");
  co_await engine::WaitSeconds(kEsperaHelicopteroBaja);
  ConvencionesNivel::Disparar(SoldadoPidiendoAyuda.Get(), "Idle");
  // Started as its own sequence, so the turn runs during the next wait instead of delaying it.
  StartSequence(RotarSuavementeHacia(kGiroSoldadoY, kDuracionGiroSoldado));
  co_await engine::WaitSeconds(kEsperaBurbujaSoldado);
  ConvencionesNivel::Mostrar(BurbujaTextoSoldado.Get());
}

engine::TimedSequence Nivel12Manager::RotarSuavementeHacia(float objetivoY, float duracion) {
  engine::SceneNode* soldado = SoldadoPidiendoAyuda.Get();
  if (!soldado) co_return;
  const engine::Quat inicio = soldado->Rotation();
  // X and Z are zero in the target, so any tilt the soldier had is also levelled out by the end of
  // the turn.
  const engine::Quat objetivo = engine::FromEuler({0.0f, objetivoY, 0.0f});
  float transcurrido = 0.0f;
  // The fraction grows with real frame time: at 0.25 seconds a frame and a duration of 1 it is
  // 0.25, 0.5, 0.75 and 1. A duration of zero skips the loop, so nothing is divided by it and the
  // soldier turns at once.
  while (transcurrido < duracion) {
    transcurrido += Time().DeltaTime();
    // The raw pointer is kept across frames, so the reference is tested in each round before the
    // pointer is used; if the soldier is gone, the turn ends.
    if (!SoldadoPidiendoAyuda) co_return;
    soldado->SetRotation(engine::Slerp(inicio, objetivo, transcurrido / duracion));
    co_await engine::WaitFrame();
  }
  // The last step can pass the end, for example 0.99 + 0.02 = 1.01, so the exact target is set
  // once the loop is over.
  if (SoldadoPidiendoAyuda) soldado->SetRotation(objetivo);
}

engine::TimedSequence Nivel12Manager::CinematicaFinal() {
  // The count is cleared and the mission completed before the first wait, so neither depends on
  // the flight being watched to its end.
  Reinicios = 0;
  if (GameManager::gameManager) GameManager::gameManager->CompletarMision18ProtegueAlSoldadoVivo();
  ConvencionesNivel::Ocultar(CameraRescate.Get());
  ConvencionesNivel::Mostrar(CameraFinal.Get());
  ConvencionesNivel::Ocultar(SoldadoPidiendoAyuda.Get());
  co_await engine::WaitSeconds(kEsperaDespegue);
  ConvencionesNivel::Disparar(Helicoptero.Get(), "Final");
  co_await engine::WaitSeconds(kEsperaVuelo);
  // Reached seven seconds after the start: one before the take-off trigger and six of flight.
  ConvencionesNivel::CambiarDeEscena(kEscenaSiguiente);
}

void Nivel12Manager::RestarSaludSoldado() {
  // Hits after the end are ignored, so the failure panel and its sound come only once per attempt.
  if (intentoTerminado_) return;
  Salud -= kDanoPorGolpe;
  MostrarSalud();
  if (Salud > 0) return;
  intentoTerminado_ = true;
  Salud = 0;
  MostrarSalud();
  ConvencionesNivel::DetenerJuegoConPantalla(GetEngine(), PanelObjetivoFallado.Get());
  ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoError);
}

void Nivel12Manager::ReiniciarPuntoDeControl() {
  // The game is resumed before the load so that the stop does not carry over. Reinicios needs no
  // change here, since OnBegin already raised it for the attempt that failed.
  ConvencionesNivel::ReanudarJuegoTrasPantalla(GetEngine());
  Scenes().Load(Scenes().ActiveIndex());
}
