/*
 * Runs one timed round of the sorting game and decides how it ends. Iniciar starts two sequences,
 * one bringing objects onto the belt and one counting down the displayed clock, and lets OnTick
 * measure the round itself. The round ends either in JuegoCompletado, once the time is up, or in
 * PerderPartida, after too many errors reported through IniciarTiempoResetPantallaError. The
 * static round and loss counts outlive a reload of the scene, so they choose between the
 * instructions and an immediate start and decide when the winner panel appears. IrAlNivel3 clears
 * both on the way out.
 */
#include "Scripts/Niveles/Nivel4/Nivel4Manager.h"

#include <cmath>
#include <string>

#include "Scripts/Canvas/CanvasScript.h"
#include "Scripts/GameManager.h"
#include "Scripts/Niveles/Nivel4/ObjetoMovedizoNivel4Script.h"
#include "Scripts/Niveles/NivelComun/ConvencionesNivel.h"
#include "Scripts/SceneTracker/SceneTracker.h"
#include "Scripts/Sonidos/SoundsManager.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneNode.h"
#include "engine/math/Rotation.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/TextLabel.h"

engine::Ref<Nivel4Manager> Nivel4Manager::nivel4Manager;
// Static because ReiniciarNivel reloads the scene: the other counters start afresh with the new
// manager, while these two carry on until IrAlNivel3 sets them to zero.
int Nivel4Manager::NumeroDeRonda = 0;
int Nivel4Manager::PartidasPerdidas = 0;

namespace {

constexpr float kDuracionDeRonda = 50.0f;
constexpr double kEsperaFinDeRonda = 3.0;
constexpr double kPantallaEnRojo = 1.5;
constexpr float kReduccionIntervalo = 0.25f;
constexpr float kIntervaloTrasElPrimero = 3.0f;
constexpr float kAumentoVelocidad = 0.06f;
constexpr float kVelocidadMaxima = 0.93f;
constexpr int kErroresQuePierden = 4;
constexpr int kPartidasPerdidasQueGanan = 4;
// Where the objects come onto the belt, and the turn that points them down it (world −X).
constexpr float kSalidaX = 2.0f;
constexpr float kSalidaY = 0.3351171f;
constexpr float kSalidaZMin = -1.4117f;
constexpr float kSalidaZMax = -0.7911f;
constexpr engine::Vec3 kGiroHaciaLaCinta{0.0f, -90.0f, 0.0f};

}  // namespace

void Nivel4Manager::Describe(engine::ClassBuilder<Nivel4Manager>& c) {
  c.Static("nivel4Manager", &Nivel4Manager::nivel4Manager)
      .Field("IniciarUpdate", &Nivel4Manager::IniciarUpdate)
      .Field("TiempoSpawn", &Nivel4Manager::TiempoSpawn)
      .Field("TiempoMinimoSpawn", &Nivel4Manager::TiempoMinimoSpawn)
      .Field("TiempoMinimoSpawnEnPrimeraRonda", &Nivel4Manager::TiempoMinimoSpawnEnPrimeraRonda)
      .Field("TiempoMinimoSpawnEnSegundaRonda", &Nivel4Manager::TiempoMinimoSpawnEnSegundaRonda)
      .Field("VelocidadParaObjetos", &Nivel4Manager::VelocidadParaObjetos)
      .Field("Objetos", &Nivel4Manager::Objetos)
      .Field("EstablecerTiempo", &Nivel4Manager::EstablecerTiempo)
      .Field("PantallaPC", &Nivel4Manager::PantallaPC)
      .Field("MaterialPantallaPC", &Nivel4Manager::MaterialPantallaPC)
      .Field("MaterialPantallaPCError", &Nivel4Manager::MaterialPantallaPCError)
      .Field("BurbujasError", &Nivel4Manager::BurbujasError)
      .Field("PanelGameOver", &Nivel4Manager::PanelGameOver)
      .Field("PanelGanador", &Nivel4Manager::PanelGanador)
      .Field("LimiteDeTiempo", &Nivel4Manager::LimiteDeTiempo)
      .Field("TiempoDeJuego", &Nivel4Manager::TiempoDeJuego)
      .Field("BurbujaTexto", &Nivel4Manager::BurbujaTexto)
      .Static("NumeroDeRonda", &Nivel4Manager::NumeroDeRonda)
      .Field("TiempoText", &Nivel4Manager::TiempoText)
      .Field("Contenedor", &Nivel4Manager::Contenedor)
      .Field("PanelInstrucciones", &Nivel4Manager::PanelInstrucciones)
      .Static("PartidasPerdidas", &Nivel4Manager::PartidasPerdidas)
      .Field("Verificacion", &Nivel4Manager::Verificacion)
      .Field("i", &Nivel4Manager::i)
      .Field("TiempoContador", &Nivel4Manager::TiempoContador)
      .Method("Iniciar", &Nivel4Manager::Iniciar)
      .Method("IniciarTiempoResetPantallaError", &Nivel4Manager::IniciarTiempoResetPantallaError)
      .Method("JuegoCompletado", &Nivel4Manager::JuegoCompletado)
      .Method("ReiniciarNivel", &Nivel4Manager::ReiniciarNivel)
      .Method("IrAlNivel3", &Nivel4Manager::IrAlNivel3)
      .Method("SpawnFruits", &Nivel4Manager::SpawnFruits)
      .Method("RestarTiempo", &Nivel4Manager::RestarTiempo)
      .Method("TiempoResetPantalla", &Nivel4Manager::TiempoResetPantalla);
}
REGISTER_CLASS(Nivel4Manager)

void Nivel4Manager::OnCreate() {
  nivel4Manager = this;
}

void Nivel4Manager::OnBegin() {
  ConvencionesNivel::LiberarCursor(GetEngine());
  if (CanvasScript* canvas = CanvasScript::canvasScript.Get()) {
    ConvencionesNivel::Ocultar(canvas->PuntoCentral.Get());
    canvas->DesactivarControles();
  }
  MostrarTiempo(TiempoContador);
  // In round 0 only the instructions appear, and OnTick stays idle until Iniciar is called and
  // sets IniciarUpdate. Later rounds start at once with their own minimum interval.
  if (NumeroDeRonda <= 0) {
    TiempoMinimoSpawn = TiempoMinimoSpawnEnPrimeraRonda;
    ConvencionesNivel::Ocultar(Contenedor.Get());
    ConvencionesNivel::Mostrar(PanelInstrucciones.Get());
  } else {
    Iniciar();
    // Still in time after Iniciar, because SpawnFruits reads the minimum only once its first wait
    // is over.
    TiempoMinimoSpawn = TiempoMinimoSpawnEnSegundaRonda;
  }
}

void Nivel4Manager::Iniciar() {
  ConvencionesNivel::Mostrar(Contenedor.Get());
  IniciarUpdate = true;
  StartSequence(SpawnFruits());
  StartSequence(RestarTiempo());
}

// The limit is tested only before each wait, so an interval already running when time runs out
// still brings one last object. The first wait uses the scene's TiempoSpawn, as AcortarIntervalo
// runs after it.
engine::TimedSequence Nivel4Manager::SpawnFruits() {
  while (!LimiteDeTiempo) {
    co_await engine::WaitSeconds(TiempoSpawn);
    AcortarIntervalo();
    CrearObjeto();
  }
}

// Each interval is a quarter of a second shorter, down to the run's minimum; the first object
// only sets the pace: the second comes 3 s after it.
void Nivel4Manager::AcortarIntervalo() {
  TiempoSpawn -= kReduccionIntervalo;
  if (TiempoMinimoSpawn >= TiempoSpawn) TiempoSpawn = TiempoMinimoSpawn;
  // On the first call this overrides the subtraction above. With a minimum of 2.6 the waits after
  // the first object are 3.0, 2.75 and then 2.6 s, where they stay.
  if (!EstablecerTiempo) {
    TiempoSpawn = kIntervaloTrasElPrimero;
    EstablecerTiempo = true;
  }
}

void Nivel4Manager::CrearObjeto() {
  if (Objetos.empty()) return;
  const engine::TemplateRef& plantilla =
      Objetos[Random().Range(0, static_cast<int>(Objetos.size()))];
  const float z = Random().Range(kSalidaZMin, kSalidaZMax);
  engine::SceneNode* objeto = Instantiate(plantilla, engine::Vec3{kSalidaX, kSalidaY, z},
                                          engine::FromEuler(engine::Vec3{0.0f}));
  if (!objeto) return;
  objeto->SetLocalEulerAngles(kGiroHaciaLaCinta);
  if (auto* movedizo = objeto->Get<ObjetoMovedizoNivel4Script>())
    movedizo->Speed = VelocidadParaObjetos;
  // Raised after the object has taken its speed, so the first one moves at the starting value.
  // From 0.90 the next step gives 0.96, which is held at 0.93.
  VelocidadParaObjetos += kAumentoVelocidad;
  if (VelocidadParaObjetos >= kVelocidadMaxima) VelocidadParaObjetos = kVelocidadMaxima;
}

void Nivel4Manager::OnTick() {
  if (!IniciarUpdate) return;
  if (!LimiteDeTiempo) {
    TiempoDeJuego += Time().DeltaTime();
    engine::log::Diagnostic(std::to_string(std::lround(TiempoDeJuego)));
  }
  // Play time, not the displayed clock, ends the round. From 50 s on, LimiteDeTiempo stops both
  // the sum above and the loop in SpawnFruits, and JuegoCompletado follows 3 s later.
  if (TiempoDeJuego < kDuracionDeRonda) return;
  LimiteDeTiempo = true;
  // The end is asked for on every frame past the limit and acts once; one pending request at a
  // time gives the same end without piling up calls while the game stands frozen.
  if (!IsCallLaterPending("JuegoCompletado")) CallLater("JuegoCompletado", kEsperaFinDeRonda);
}

// Drives the display only. The counter finishes at -1, but negative values are not shown: from 2
// the label reads 1, then 0, and stays at 0 after one further second.
engine::TimedSequence Nivel4Manager::RestarTiempo() {
  while (TiempoContador >= 0) {
    co_await engine::WaitSeconds(1.0);
    --TiempoContador;
    if (TiempoContador >= 0) MostrarTiempo(TiempoContador);
  }
  MostrarTiempo(0);
}

void Nivel4Manager::MostrarTiempo(int segundos) {
  if (TiempoText) TiempoText->SetText(std::to_string(segundos));
}

void Nivel4Manager::IniciarTiempoResetPantallaError() {
  // Once the run is lost the game stands frozen under the game-over panel; a click that still
  // reaches a fruit there neither marks nor loses the run again.
  if (i >= kErroresQuePierden) return;
  PonerMaterialPantalla(MaterialPantallaPCError);
  // A reset still waiting from an earlier error would clear the error screen too soon. With errors
  // at 0 s and 1 s the normal material returns at 2.5 s, not at 1.5 s.
  if (CoroutineTiempoResetPantalla) StopSequence(CoroutineTiempoResetPantalla);
  CoroutineTiempoResetPantalla.Reset();
  // The count is used as the index before it is raised, so the first error shows bubble 0. The
  // fourth shows bubble 3, if there is one, then brings the count to 4 and loses the run.
  if (i < static_cast<int>(BurbujasError.size()))
    ConvencionesNivel::Mostrar(BurbujasError[i].Get());
  ++i;
  if (i >= kErroresQuePierden) PerderPartida();
  CoroutineTiempoResetPantalla = StartSequence(TiempoResetPantalla());
}

// Losses add up across restarts. The fourth one also shows the winner panel and plays the win
// sound, so a player who keeps failing can still move on.
void Nivel4Manager::PerderPartida() {
  ++PartidasPerdidas;
  ConvencionesNivel::DetenerJuegoConPantalla(GetEngine(), PanelGameOver.Get());
  if (PartidasPerdidas >= kPartidasPerdidasQueGanan) {
    ConvencionesNivel::Mostrar(PanelGanador.Get());
    ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoWin);
  }
}

engine::TimedSequence Nivel4Manager::TiempoResetPantalla() {
  co_await engine::WaitSeconds(kPantallaEnRojo);
  PonerMaterialPantalla(MaterialPantallaPC);
}

// Without a screen, a material or a renderer the screen simply keeps its present look.
void Nivel4Manager::PonerMaterialPantalla(const std::shared_ptr<const engine::Material>& material) {
  if (!PantallaPC || !material) return;
  if (auto* renderer = PantallaPC->Get<engine::MeshRenderer>())
    renderer->SetSharedMaterial(material);
}

void Nivel4Manager::JuegoCompletado() {
  // OnTick asks again once a request has run, so this flag is what keeps NumeroDeRonda from rising
  // more than once per scene load.
  if (Verificacion) return;
  Verificacion = true;
  // Taken before the increment. Finishing round 0 makes the count 1 and shows BurbujaTexto;
  // finishing round 1 makes it 2 and shows the winner panel instead.
  const bool eraLaPrimera = NumeroDeRonda == 0;
  ++NumeroDeRonda;
  if (eraLaPrimera) ConvencionesNivel::Mostrar(BurbujaTexto.Get());
  if (NumeroDeRonda > 1) {
    ConvencionesNivel::Mostrar(PanelGanador.Get());
    ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoWin);
  }
}

// A restart also raises the round count. After a loss in round 0 the scene comes back with the
// count at 1, so it skips the instructions, uses the second round's minimum interval and shows the
// winner panel if that round is completed.
void Nivel4Manager::ReiniciarNivel() {
  ConvencionesNivel::ReanudarJuegoTrasPantalla(GetEngine());
  ++NumeroDeRonda;
  Scenes().Load(Scenes().ActiveIndex());
}

void Nivel4Manager::IrAlNivel3() {
  // The winner panel can be showing over a frozen game, after the fourth loss, so the game is
  // resumed before leaving.
  ConvencionesNivel::ReanudarJuegoTrasPantalla(GetEngine());
  NumeroDeRonda = 0;
  PartidasPerdidas = 0;
  // The mission is marked complete and the level recorded before Load, while the active scene's
  // name is still this level's.
  if (GameManager* juego = GameManager::gameManager.Get()) juego->CompletarMision2AyudaEnLaTienda();
  if (SceneTracker* tracker = SceneTracker::sceneTracker.Get())
    tracker->ActualizarNivel(Scenes().ActiveName());
  Scenes().Load("Nivel3");
}
