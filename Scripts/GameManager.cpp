/*
 * Keeps the game's progress, pause state, settings, language and advert schedule, through a scene
 * object working over static data that survives scene loads. OnCreate publishes the instance,
 * restarts time and copies the static mission flags into the instance's own fields; OnBegin then
 * applies language, sliders and the side-mission rule, and saves the level reached. Mission
 * completions go through Completar, which sets flag and copy and writes the save through
 * CargarYGuardar. OnTick feeds the play clock, which MostrarAnuncio compares with its thresholds
 * when a scene begins.
 */
#include "Scripts/GameManager.h"

#include <algorithm>
#include <cmath>

#include "Scripts/Ads/InterstitialAdMob.h"
#include "Scripts/Canvas/CanvasScript.h"
#include "Scripts/Canvas/FadeScript.h"
#include "Scripts/CargarYGuardar/CargarYGuardar.h"
#include "Scripts/MisionesSecundariasManager/MisionesSecundariasManager.h"
#include "Scripts/Niveles/NivelComun/ConvencionesNivel.h"
#include "Scripts/Player/PlayerBasicoScript.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/locale/DeviceCulture.h"
#include "engine/locale/Locale.h"
#include "engine/locale/LocalizedStrings.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Camera.h"

namespace {

constexpr std::string_view kMenu = "Menu";
constexpr float kVolumenPorDefecto = 0.7f;
constexpr float kBrilloPorDefecto = 0.0f;
constexpr float kSensibilidadPorDefecto = 0.5f;
// Scales the slider to the player's look speed: the default 0.5 becomes 0.5 x 0.16 = 0.08.
constexpr float kFactorSensibilidad = 0.16f;
constexpr double kSegundosMostrarMisionesSecundarias = 3.0;
constexpr double kRetrasoIdiomaDropdown = 0.1;
constexpr size_t kMisionesBorrables = 19;  // every flag but JuegoCompletado
// Ticks of the play clock per second: a frame at the usual rates (24, 25, 30, 48, 50, 60, 72, 90,
// 100, 120, 144 or 240 per second) and a whole millisecond are whole numbers of them, so frames
// add up exactly where a sum of seconds drifts (3,600 frames of 1/60 s would read a hair under
// 60 s and miss an advert).
constexpr double kTicksPorSegundo = 3'600'000.0;

// Scenes whose HUD never shows the side-mission lists.
constexpr std::array<std::string_view, 8> kEscenasSinMisionesSecundarias = {
    "Menu", "Nivel3", "Nivel4", "Nivel5", "Nivel9", "Nivel10", "Nivel12", "Nivel13"};

// Accepts an unassigned node, so callers only have to check for the canvas itself.
void Activar(const engine::Ref<engine::SceneNode>& nodo, bool activo) {
  if (nodo) nodo->SetActive(activo);
}

CanvasScript* Canvas() {
  return CanvasScript::canvasScript.Get();
}

// Sets the slider, when the HUD has one, and gives back the value it then holds (its range may
// clamp it).
float PonerSlider(const engine::Ref<engine::Slider>& slider, float valor) {
  // Without a slider the requested value passes through, so a stored setting still applies in a
  // scene whose HUD lacks the control. With a slider limited to 0..1, a stored 1.4 would come back
  // as 1 and that is what gets applied.
  if (!slider) return valor;
  slider->SetValue(valor);
  return slider->Value();
}

// Reads the slider without moving it, for handlers that already receive the new value.
float ValorDeSlider(const engine::Ref<engine::Slider>& slider, float siNoHay) {
  return slider ? slider->Value() : siNoHay;
}

// The clock plus a frame's time, both on the tick grid (a frame's time in single precision is off
// by far less than half a tick).
double SumarAlReloj(double reloj, float segundos) {
  // Each term is rounded to whole ticks before the sum, so errors can't build up. A frame of 1/60
  // s in single precision gives about 60000.003 ticks and rounds to 60000; 3,600 of them make
  // 216,000,000 ticks, exactly 60 s.
  const long long ticks = std::llround(reloj * kTicksPorSegundo) +
                          std::llround(static_cast<double>(segundos) * kTicksPorSegundo);
  return static_cast<double>(ticks) / kTicksPorSegundo;
}

}  // namespace

// The current scene's manager, set in OnCreate; scripts of the scene reach the mission operations
// through it.
engine::Ref<GameManager> GameManager::gameManager;
// Static, so play time adds up across levels; only an advert step sets it back to zero here.
double GameManager::TiempoDeJuego = 0.0;
// The scene IniciarJuego loads. OnBegin sets it in every scene but the menu, and BorrarPartida
// sets it back to the first level.
std::string GameManager::UltimoNivelVisitado;
// The mission flags are the lasting progress, shared by all scenes. Each has a per-instance copy,
// the field ending in Visible, which is filled in OnCreate and updated by Completar; writing a
// flag alone leaves the current scene's copy behind.
bool GameManager::Mision1BuscaDinero = false;
bool GameManager::Mision2AyudaEnLaTienda = false;
bool GameManager::Mision3GallinaEntregada = false;
bool GameManager::Mision4EntregaHuevosMama = false;
bool GameManager::Mision5EncontrarMochila = false;
bool GameManager::Mision6EncontrarTuSalon = false;
bool GameManager::Mision7IniciarAyudarAlumnos = false;
bool GameManager::Mision8IniciarBuscaAlAlumno = false;
bool GameManager::Mision9AyudarAlumnos = false;
bool GameManager::Mision10BuscaAlAlumno = false;
bool GameManager::Mision11LlaveObtenida = false;
bool GameManager::Mision12ExamenDeHistoria = false;
bool GameManager::Mision13EntregarExamenMama = false;
bool GameManager::Mision14MiniJuegoDeAutosPC = false;
bool GameManager::Mision15HablarConSoldados = false;
bool GameManager::Mision16EncuentraLasPizzas = false;
bool GameManager::Mision17EliminaLosZombiesDeLaBase = false;
bool GameManager::Mision18ProtegueAlSoldadoVivo = false;
bool GameManager::Mision19MiniJuegoClavarMartillo = false;
// Not cleared by BorrarPartida, so a finished game stays marked as finished after the progress is
// erased.
bool GameManager::JuegoCompletado = false;
// Position in the advert schedule. The flags are static like the clock, so the schedule goes on
// from scene to scene.
bool GameManager::PrimerAnuncioVisto = false;
bool GameManager::SegundoAnuncioVisto = false;
bool GameManager::TercerAnuncioVisto = false;
bool GameManager::CuartoAnuncioVisto = false;

const std::array<GameManager::MisionPrincipal, GameManager::kNumeroDeMisiones>&
GameManager::MisionesPrincipales() {
  // Pairs each flag's name with its static variable and its per-scene member, so that loops can
  // treat the missions alike. The order matters: BorrarPartida clears the first 19 rows by index,
  // so JuegoCompletado must stay last, at index 19, and a new mission goes before it with
  // kMisionesBorrables raised to match.
  static const std::array<MisionPrincipal, kNumeroDeMisiones> misiones{{
      {"Mision1BuscaDinero", &Mision1BuscaDinero, &GameManager::Mision1BuscaDineroVisible},
      {"Mision2AyudaEnLaTienda", &Mision2AyudaEnLaTienda,
       &GameManager::Mision2AyudaEnLaTiendaVisible},
      {"Mision3GallinaEntregada", &Mision3GallinaEntregada,
       &GameManager::Mision3GallinaEntregadaVisible},
      {"Mision4EntregaHuevosMama", &Mision4EntregaHuevosMama,
       &GameManager::Mision4EntregaHuevosMamaVisible},
      {"Mision5EncontrarMochila", &Mision5EncontrarMochila,
       &GameManager::Mision5EncontrarMochilaVisible},
      {"Mision6EncontrarTuSalon", &Mision6EncontrarTuSalon,
       &GameManager::Mision6EncontrarTuSalonVisible},
      {"Mision7IniciarAyudarAlumnos", &Mision7IniciarAyudarAlumnos,
       &GameManager::Mision7IniciarAyudarAlumnosVisible},
      {"Mision8IniciarBuscaAlAlumno", &Mision8IniciarBuscaAlAlumno,
       &GameManager::Mision8IniciarBuscaAlAlumnoVisible},
      {"Mision9AyudarAlumnos", &Mision9AyudarAlumnos, &GameManager::Mision9AyudarAlumnosVisible},
      {"Mision10BuscaAlAlumno", &Mision10BuscaAlAlumno, &GameManager::Mision10BuscaAlAlumnoVisible},
      {"Mision11LlaveObtenida", &Mision11LlaveObtenida, &GameManager::Mision11LlaveObtenidaVisible},
      {"Mision12ExamenDeHistoria", &Mision12ExamenDeHistoria,
       &GameManager::Mision12ExamenDeHistoriaVisible},
      {"Mision13EntregarExamenMama", &Mision13EntregarExamenMama,
       &GameManager::Mision13EntregarExamenMamaVisible},
      {"Mision14MiniJuegoDeAutosPC", &Mision14MiniJuegoDeAutosPC,
       &GameManager::Mision14MiniJuegoDeAutosPCVisible},
      {"Mision15HablarConSoldados", &Mision15HablarConSoldados,
       &GameManager::Mision15HablarConSoldadosVisible},
      {"Mision16EncuentraLasPizzas", &Mision16EncuentraLasPizzas,
       &GameManager::Mision16EncuentraLasPizzasVisible},
      {"Mision17EliminaLosZombiesDeLaBase", &Mision17EliminaLosZombiesDeLaBase,
       &GameManager::Mision17EliminaLosZombiesDeLaBaseVisible},
      {"Mision18ProtegueAlSoldadoVivo", &Mision18ProtegueAlSoldadoVivo,
       &GameManager::Mision18ProtegueAlSoldadoVivoVisible},
      {"Mision19MiniJuegoClavarMartillo", &Mision19MiniJuegoClavarMartillo,
       &GameManager::Mision19MiniJuegoClavarMartilloVisible},
      {"JuegoCompletado", &JuegoCompletado, &GameManager::JuegoCompletadoVisible},
  }};
  return misiones;
}

// --- hooks

void GameManager::OnCreate() {
  // Published first, so that code running later in the scene's start finds this scene's manager
  // and not the previous one.
  gameManager = this;
  // The time scale belongs to the engine and not to the scene, so a scene left while paused would
  // otherwise hand its 0 to this one.
  EmpezarSinNadaQueDetenga();
  // Looked up once on this same node; Guardar reports an error and saves nothing when it is
  // absent.
  cargarYGuardar = Get<CargarYGuardar>();
  MutableTime().SetTargetFrameRate(60);
  // VerificarSiPuedeVerMisionesSecundariasEnHUD compares this name in OnBegin, so it has to be set
  // here.
  NombreDelNivel = Scenes().ActiveName();
  MainCamera = engine::Camera::Main(GetEngine());
  // From here on the scene works with its own copies: a flag changed directly later does not show
  // in them until another manager is created.
  for (const MisionPrincipal& mision : MisionesPrincipales())
    this->*mision.visible = *mision.bandera;
}

// Applies what is stored to the new scene. It runs after OnCreate, whose scene name and save
// component it uses, and ends with the advert check, so an advert can only be due at a scene's
// start unless MostrarAnuncio is called by name.
void GameManager::OnBegin() {
  GuardarElIdiomaDelSistema();
  const bool esMenu = Scenes().ActiveName() == kMenu;
  CanvasScript* canvas = Canvas();
  if (esMenu) {
    // Makes PausarJuego do nothing in the menu.
    EsElMenu = true;
    if (canvas) canvas->DesactivarControles();
  } else {
    // The look speed belongs to the player, so it is only set outside the menu.
    const float sensibilidad = Preferencia("CamaraSensibilidad", kSensibilidadPorDefecto);
    ActualizarSensibilidad(
        PonerSlider(canvas ? canvas->SliderSensibilidad : nullptr, sensibilidad));
    // The menu is left out, otherwise returning to it would replace the level to resume with the
    // menu itself. The save follows at once, so merely entering a level records it.
    UltimoNivelVisitado = Scenes().ActiveName();
    Guardar();
  }
  VerificarSiPuedeVerMisionesSecundariasEnHUD();
  // What gets applied is the value the slider holds after being set, so the sound and the control
  // agree even when the slider limits its range. The stored preference is not rewritten here.
  AplicarVolumenMaestro(PonerSlider(canvas ? canvas->SliderVolumen : nullptr,
                                    Preferencia("NivelVolumen", kVolumenPorDefecto)));
  AplicarBrillo(PonerSlider(canvas ? canvas->SliderBrillo : nullptr,
                            Preferencia("NivelBrillo", kBrilloPorDefecto)));
  // The language is selected by a sequence that may have to wait for the string tables, so the
  // dropdown is filled a little later. If no locale is selected by then, ActualizarIdiomaDropdown
  // leaves it as it is.
  CallLater("ActualizarIdiomaDropdown", kRetrasoIdiomaDropdown);
  MostrarAnuncio();
}

void GameManager::OnTick() {
  // Time spent in the menu does not count toward the next advert.
  if (Scenes().ActiveName() == kMenu) return;
  TiempoDeJuego = SumarAlReloj(TiempoDeJuego, Time().DeltaTime());
  engine::log::Diagnostic(std::to_string(std::llround(TiempoDeJuego)));
}

// --- scene changes and pause

void GameManager::IniciarJuego() {
  // The fade does the loading, so without a FadeScript in the scene the call has no effect.
  if (FadeScript::fadeScript) FadeScript::fadeScript->TeleportCambiaNivel(UltimoNivelVisitado);
}

void GameManager::PausarJuego() {
  // A second pause must not get through: it would store the scale 0 and the released cursor as the
  // state to return to, and ContinuarJuego would then leave the game stopped.
  if (JuegoPausado || EsElMenu) return;
  if (CanvasScript* canvas = Canvas()) {
    Activar(canvas->PanelPausa, true);
    // A language confirmation left open from an earlier pause is closed, so the panel comes up
    // without it.
    if (canvas->ConfirmarCambioIdioma && canvas->ConfirmarCambioIdioma->ActiveSelf())
      canvas->ConfirmarCambioIdioma->SetActive(false);
  }
  // The scale and the cursor are recorded before the lines below change them; ContinuarJuego puts
  // these values back.
  EscalaAlPausar = Time().TimeScale();
  if (auto* input = GetEngine().FindSystem<engine::InputSystem>()) {
    CursorAlPausar = input->State().CursorLock();
    CursorVisibleAlPausar = input->State().CursorVisible();
  }
  ConvencionesNivel::LiberarCursor(GetEngine());
  MutableTime().SetTimeScale(0.0f);
  JuegoPausado = true;
}

// The panel is hidden even when the game was not paused, but time and cursor are only restored
// after a real pause, since the saved values mean nothing otherwise.
void GameManager::ContinuarJuego() {
  if (CanvasScript* canvas = Canvas()) Activar(canvas->PanelPausa, false);
  if (!JuegoPausado) return;
  // A screen that stops the game keeps it stopped after the pause ends. Paused at scale 1, the
  // game resumes at 1; with a screen still held it resumes at 0 and waits for SoltarPantalla.
  MutableTime().SetTimeScale(PantallaQueDetiene ? 0.0f : EscalaAlPausar);
  if (auto* input = GetEngine().FindSystem<engine::InputSystem>()) {
    input->State().SetCursorLock(CursorAlPausar);
    input->State().SetCursorVisible(CursorVisibleAlPausar);
  }
  JuegoPausado = false;
}

void GameManager::DetenerConPantalla(engine::SceneNode* pantalla) {
  // A null screen is replaced by the manager's own node, because ContinuarJuego only checks
  // whether the reference is set. Left empty, closing the pause panel would restore the saved
  // scale as if no screen held the game.
  PantallaQueDetiene = pantalla ? pantalla : &Node();
  MutableTime().SetTimeScale(0.0f);
}

void GameManager::SoltarPantalla() {
  // Ends the hold taken by DetenerConPantalla. The reference is emptied so that a later
  // ContinuarJuego goes back to the scale saved at the pause; time itself goes to 1, not to an
  // earlier scale.
  PantallaQueDetiene.Reset();
  MutableTime().SetTimeScale(1.0f);
}

// Whatever way the last scene was left (a menu button, a direct load, a fade, a retry), this one
// starts running, with the cursor free and shown until the scene's own start captures it.
void GameManager::EmpezarSinNadaQueDetenga() {
  MutableTime().SetTimeScale(1.0f);
  ConvencionesNivel::LiberarCursor(GetEngine());
}

void GameManager::ReiniciarNivelActual() {
  MutableTime().SetTimeScale(1.0f);
  // Loads the active scene again by index, which gives a new manager with fresh copies of the
  // flags. Static progress and the play clock are kept.
  Scenes().Load(Scenes().ActiveIndex());
}

void GameManager::VolverAlMenu() {
  MutableTime().SetTimeScale(1.0f);
  Scenes().Load(kMenu);
}

// --- settings

void GameManager::AjustarVolumen(float valor) {
  // Slider handler: the value received is stored as the preference OnBegin reads in the next
  // scene, while the volume applied is the one the slider holds, or the received one when the HUD
  // has no slider.
  CanvasScript* canvas = Canvas();
  if (canvas) canvas->NivelVolumen = valor;
  if (engine::PreferenceStore* preferencias = Preferencias())
    preferencias->SetFloat("NivelVolumen", valor);
  AplicarVolumenMaestro(ValorDeSlider(canvas ? canvas->SliderVolumen : nullptr, valor));
}

// Works as AjustarVolumen does, with the brightness preference and the overlay image.
void GameManager::AjustarBrillo(float valor) {
  CanvasScript* canvas = Canvas();
  if (canvas) canvas->NivelBrillo = valor;
  if (engine::PreferenceStore* preferencias = Preferencias())
    preferencias->SetFloat("NivelBrillo", valor);
  AplicarBrillo(ValorDeSlider(canvas ? canvas->SliderBrillo : nullptr, valor));
}

// Does nothing without a player, as in a scene that has none. It doesn't store the preference; it
// only changes the current player's look speed.
void GameManager::ActualizarSensibilidad(float Sensibilidad) {
  if (PlayerBasicoScript::playerBasicoScript)
    PlayerBasicoScript::playerBasicoScript->AplicarVelocidadDeMirada(Sensibilidad *
                                                                     kFactorSensibilidad);
}

// --- language

int GameManager::IndiceDeCultura(std::string_view cultura) {
  const std::vector<engine::Locale>& locales = engine::AvailableLocales();
  for (size_t i = 0; i < locales.size(); ++i)
    if (cultura.starts_with(locales[i].code)) return static_cast<int>(i);
  return 0;
}

void GameManager::GuardarElIdiomaDelSistema() {
  // The device language serves twice: as the default when nothing is stored, and as the
  // replacement for a stored index outside the list. With two locales, a stored 5 is logged as an
  // error and replaced.
  const int porDefecto = IndiceDeCultura(engine::DeviceCulture::FromEnvironment());
  engine::PreferenceStore* preferencias = Preferencias();
  int guardado = preferencias ? preferencias->GetInt("LocaleKey", porDefecto) : porDefecto;
  const int numeroDeLocales = static_cast<int>(engine::AvailableLocales().size());
  if (guardado < 0 || guardado >= numeroDeLocales) {
    engine::log::Error("preference LocaleKey holds " + std::to_string(guardado) +
                       ", outside the locale list 0.." + std::to_string(numeroDeLocales - 1) +
                       "; using the device language " + std::to_string(porDefecto));
    guardado = porDefecto;
  }
  // Goes through the ordinary change, so the language picked at the first start is also stored
  // when it can be selected.
  CambiarLocalIdioma(guardado);
}

void GameManager::CambiarLocalIdioma(int localeID) {
  engine::log::Info("Se cambio el idioma");
  // One change at a time: a request that arrives while another is waiting for the string tables is
  // dropped, not queued, although the line above has already logged it.
  if (!CambiandoIdioma) StartSequence(CambiarLocal(localeID));
}

engine::TimedSequence GameManager::CambiarLocal(int localeID) {
  // Both ways out of this sequence must clear the flag; if one did not, CambiarLocalIdioma would
  // refuse every later change in this scene.
  CambiandoIdioma = true;
  engine::LocalizedStrings* textos = FindService<engine::LocalizedStrings>();
  if (textos == nullptr) {
    engine::log::Error("cannot change the locale: no localized strings are provided");
    CambiandoIdioma = false;
    co_return;
  }
  // On a cold start the tables may not be ready yet, so the selection waits for them instead of
  // failing.
  co_await engine::WaitUntil([textos] { return textos->IsInitialized(); });
  // Stored only after the selection succeeds, so a rejected index never replaces the last good
  // preference.
  if (textos->SelectLocale(localeID)) {
    if (engine::PreferenceStore* preferencias = Preferencias())
      preferencias->SetInt("LocaleKey", localeID);
  }
  CambiandoIdioma = false;
}

void GameManager::ActualizarIdiomaDropdown() {
  const engine::LocalizedStrings* textos = FindService<engine::LocalizedStrings>();
  const engine::Locale* seleccionado = textos ? textos->SelectedLocale() : nullptr;
  // With no service or no selected locale there is nothing to show, and DefinirIdiomaDropdown
  // keeps its value.
  if (seleccionado == nullptr) return;
  NumeroIdiomaActual = engine::LocaleIndexOfCode(seleccionado->code);
  CanvasScript* canvas = Canvas();
  if (canvas && canvas->IdiomaDropdown) {
    engine::Dropdown& dropdown = *canvas->IdiomaDropdown;
    // The listener holds a reference and checks it before the call, because the dropdown may call
    // it when the manager is no longer there.
    dropdown.onValueChanged.AddListener([self = engine::Ref<GameManager>(this)](int value) {
      if (self) self->OnDropdownChanged(value);
    });
    // Set without notifying, since this only shows the language already in use and must not look
    // like a choice by the player.
    dropdown.SetValueWithoutNotify(NumeroIdiomaActual);
    dropdown.RefreshShownValue();
  }
  DefinirIdiomaDropdown = true;
}

void GameManager::OnDropdownChanged(int value) {
  // The value is only logged; the language itself changes through CambiarLocalIdioma.
  if (DefinirIdiomaDropdown) engine::log::Info("Dropdown cambiado a: " + std::to_string(value));
}

void GameManager::ActualizarListaDeIdiomasEnDropdown() {
  CanvasScript* canvas = Canvas();
  if (canvas && canvas->IdiomaDropdown)
    engine::log::Info("Dropdown cambiado a: " + std::to_string(canvas->IdiomaDropdown->Value()));
}

// --- saves

void GameManager::BorrarPartida() {
  // Side missions are kept by their own manager, so they are erased through it, and only when the
  // scene has one.
  if (MisionesSecundariasManager::misionesSecundariasManager)
    MisionesSecundariasManager::misionesSecundariasManager->BorrarPartidaSecundarias();
  UltimoNivelVisitado = "Nivel1";
  const auto& misiones = MisionesPrincipales();
  // Only the static flags are cleared. This scene's copies keep their values until the menu loads
  // and its manager copies the flags again.
  for (size_t i = 0; i < kMisionesBorrables; ++i) *misiones[i].bandera = false;
  // Saved after the flags and the level are reset and before the scene changes, so the file
  // already holds the erased progress when the menu starts.
  Guardar();
  Scenes().Load(kMenu);
}

// The common path of every completion. Both variables change before Guardar so that the save and
// the scene see the mission as done at once. Repeating a completion changes nothing but writes the
// save again.
void GameManager::Completar(bool& bandera, bool& visible) {
  bandera = true;
  visible = true;
  Guardar();
}

void GameManager::Guardar() {
  if (cargarYGuardar) {
    // The component receives this manager and not a list of values, so progress must be up to date
    // before the call.
    cargarYGuardar->Guardar(this);
  } else {
    engine::log::Error("GameManager on '" + Node().Path() +
                       "' has no CargarYGuardar on its node: progress not saved");
  }
}

void GameManager::CompletarMision1BuscaDinero() {
  Completar(Mision1BuscaDinero, Mision1BuscaDineroVisible);
}

void GameManager::CompletarMision2AyudaEnLaTienda() {
  Completar(Mision2AyudaEnLaTienda, Mision2AyudaEnLaTiendaVisible);
}

void GameManager::CompletarMision3GallinaEntregada() {
  Completar(Mision3GallinaEntregada, Mision3GallinaEntregadaVisible);
}

void GameManager::CompletarMision4EntregaHuevosMama() {
  Completar(Mision4EntregaHuevosMama, Mision4EntregaHuevosMamaVisible);
}

void GameManager::CompletarMision5EncontrarMochila() {
  Completar(Mision5EncontrarMochila, Mision5EncontrarMochilaVisible);
}

void GameManager::CompletarMision6EncontrarTuSalon() {
  Completar(Mision6EncontrarTuSalon, Mision6EncontrarTuSalonVisible);
}

void GameManager::CompletarMision7IniciarAyudarAlumnos() {
  Completar(Mision7IniciarAyudarAlumnos, Mision7IniciarAyudarAlumnosVisible);
}

void GameManager::CompletarMision8IniciarBuscaAlAlumno() {
  Completar(Mision8IniciarBuscaAlAlumno, Mision8IniciarBuscaAlAlumnoVisible);
}

void GameManager::CompletarMision9AyudarAlumnos() {
  Completar(Mision9AyudarAlumnos, Mision9AyudarAlumnosVisible);
}

void GameManager::CompletarMision10BuscaAlAlumno() {
  Completar(Mision10BuscaAlAlumno, Mision10BuscaAlAlumnoVisible);
}

void GameManager::CompletarMision11LlaveObtenida() {
  Completar(Mision11LlaveObtenida, Mision11LlaveObtenidaVisible);
}

void GameManager::CompletarMision12ExamenDeHistoria() {
  Completar(Mision12ExamenDeHistoria, Mision12ExamenDeHistoriaVisible);
}

void GameManager::CompletarMision13EntregarExamenMama() {
  Completar(Mision13EntregarExamenMama, Mision13EntregarExamenMamaVisible);
}

void GameManager::CompletarMision14MiniJuegoDeAutosPC() {
  Completar(Mision14MiniJuegoDeAutosPC, Mision14MiniJuegoDeAutosPCVisible);
}

void GameManager::CompletarMision15HablarConSoldados() {
  Completar(Mision15HablarConSoldados, Mision15HablarConSoldadosVisible);
}

void GameManager::CompletarMision16EncuentraLasPizzas() {
  Completar(Mision16EncuentraLasPizzas, Mision16EncuentraLasPizzasVisible);
}

void GameManager::CompletarMision17EliminaLosZombiesDeLaBase() {
  Completar(Mision17EliminaLosZombiesDeLaBase, Mision17EliminaLosZombiesDeLaBaseVisible);
}

void GameManager::CompletarMision18ProtegueAlSoldadoVivo() {
  Completar(Mision18ProtegueAlSoldadoVivo, Mision18ProtegueAlSoldadoVivoVisible);
}

void GameManager::CompletarMision19MiniJuegoClavarMartillo() {
  Completar(Mision19MiniJuegoClavarMartillo, Mision19MiniJuegoClavarMartilloVisible);
}

// Same path as the missions; the flag it sets is the one that BorrarPartida keeps.
void GameManager::CompletarJuego() {
  Completar(JuegoCompletado, JuegoCompletadoVisible);
}

// --- side-mission lists

void GameManager::VerificarSiPuedeVerMisionesSecundariasEnHUD() {
  // Compares with the name taken in OnCreate. A scene outside the list returns early and leaves
  // its HUD untouched; in a listed one the flag set below also blocks the later show and hide
  // requests.
  if (std::find(kEscenasSinMisionesSecundarias.begin(), kEscenasSinMisionesSecundarias.end(),
                NombreDelNivel) == kEscenasSinMisionesSecundarias.end())
    return;
  MisionesSecundariasDesactivadasEnNivel = true;
  if (CanvasScript* canvas = Canvas()) {
    Activar(canvas->MiniMisionesSecundarias, false);
    Activar(canvas->ExpandidoMisionesSecundarias, false);
  }
}

void GameManager::MostrarMisionesSecundariaDown() {
  if (MisionesSecundariasDesactivadasEnNivel) return;
  // A manual request cancels the timed display first; otherwise its timer could close the list
  // while the player is still holding it open.
  DetenerCoroutinaMostarMisionesSecundariasAlCompletar();
  MostrarExpandido(true);
}

void GameManager::MostrarMisionesSecundariaUp() {
  if (MisionesSecundariasDesactivadasEnNivel) return;
  DetenerCoroutinaMostarMisionesSecundariasAlCompletar();
  MostrarExpandido(false);
}

void GameManager::IniciarCoroutinaMostarMisionesSecundariasAlCompletar() {
  // Restarts the display: a second completion after 2 s gives a full 3 s more instead of ending
  // with the first timer.
  DetenerCoroutinaMostarMisionesSecundariasAlCompletar();
  CoroutineMostarMisionesSecundariasAlCompletar =
      StartSequence(MostarMisionesSecundariasAlCompletar());
}

void GameManager::DetenerCoroutinaMostarMisionesSecundariasAlCompletar() {
  StopSequence(CoroutineMostarMisionesSecundariasAlCompletar);
  CoroutineMostarMisionesSecundariasAlCompletar.Reset();
}

engine::TimedSequence GameManager::MostarMisionesSecundariasAlCompletar() {
  // The part before the wait opens the list at once, and the part after it leaves the small list
  // shown and the expanded one hidden. In a scene without these lists the sequence only waits.
  if (!MisionesSecundariasDesactivadasEnNivel) MostrarExpandido(true);
  co_await engine::WaitSeconds(kSegundosMostrarMisionesSecundarias);
  if (!MisionesSecundariasDesactivadasEnNivel) {
    if (CanvasScript* canvas = Canvas()) Activar(canvas->MiniMisionesSecundarias, true);
    MostrarExpandido(false);
  }
}

void GameManager::MostrarExpandido(bool visible) {
  if (CanvasScript* canvas = Canvas()) Activar(canvas->ExpandidoMisionesSecundarias, visible);
}

// --- adverts

void GameManager::MostrarAnuncio() {
  // Each call takes at most one step, as the branches exclude each other: a clock at 200 s with no
  // flag set still gives only the first advert. The clock restarts at each step, so the thresholds
  // are 60, then 90, 120 and 100 seconds since the previous one.
  if (TiempoDeJuego >= 60 && !PrimerAnuncioVisto) {
    Anunciar("Primer Anuncio Visto");
    TiempoDeJuego = 0.0;
    PrimerAnuncioVisto = true;
  } else if (TiempoDeJuego >= 90 && !SegundoAnuncioVisto && PrimerAnuncioVisto) {
    Anunciar("segundo Anuncio Visto");
    TiempoDeJuego = 0.0;
    SegundoAnuncioVisto = true;
  } else if (TiempoDeJuego >= 120 && !TercerAnuncioVisto && SegundoAnuncioVisto &&
             PrimerAnuncioVisto) {
    Anunciar("tercer Anuncio Visto");
    TercerAnuncioVisto = true;
    TiempoDeJuego = 0.0;
  } else if (TiempoDeJuego >= 100 && !CuartoAnuncioVisto && TercerAnuncioVisto &&
             SegundoAnuncioVisto && PrimerAnuncioVisto) {
    Anunciar("Cuarto Anuncio Visto");
    TiempoDeJuego = 0.0;
    // Clearing the third flag while the first two stay set sends the schedule back to the third
    // step, so from here it alternates between 120 and 100 seconds.
    TercerAnuncioVisto = false;
    CuartoAnuncioVisto = false;
  }
}

// Shows the advert (when the advert script has one ready) and logs the schedule step; the step
// counts even when nothing was shown.
void GameManager::Anunciar(std::string_view linea) {
  if (InterstitialAdMob::interstitialAdMob) InterstitialAdMob::interstitialAdMob->ShowAd();
  engine::log::Info(linea);
}

// --- helpers

void GameManager::AplicarVolumenMaestro(float volumen) {
  if (engine::AudioSystem* audio = FindService<engine::AudioSystem>())
    audio->SetMasterVolume(volumen);
}

void GameManager::AplicarBrillo(float alfa) {
  CanvasScript* canvas = Canvas();
  // Brightness is the opacity of a black image over the screen: 0 leaves the picture as it is, and
  // higher values darken it.
  if (canvas && canvas->BrilloImage) canvas->BrilloImage->color = engine::Color{0, 0, 0, alfa};
}

engine::PreferenceStore* GameManager::Preferencias() const {
  return FindService<engine::PreferenceStore>();
}

float GameManager::Preferencia(std::string_view clave, float porDefecto) const {
  const engine::PreferenceStore* preferencias = Preferencias();
  // Without a preference store the default applies, so the settings still work but are not
  // remembered.
  return preferencias ? preferencias->GetFloat(clave, porDefecto) : porDefecto;
}

// Registers methods and static fields under their text names, so they can be found by name;
// OnBegin itself relies on this when it schedules ActualizarIdiomaDropdown. Renaming a method
// means changing its string here and wherever that string is used.
void GameManager::Describe(engine::ClassBuilder<GameManager>& c) {
  c.Method("IniciarJuego", &GameManager::IniciarJuego);
  c.Method("PausarJuego", &GameManager::PausarJuego);
  c.Method("ContinuarJuego", &GameManager::ContinuarJuego);
  c.Method("ReiniciarNivelActual", &GameManager::ReiniciarNivelActual);
  c.Method("VolverAlMenu", &GameManager::VolverAlMenu);
  c.Method("AjustarVolumen", &GameManager::AjustarVolumen);
  c.Method("AjustarBrillo", &GameManager::AjustarBrillo);
  c.Method("ActualizarSensibilidad", &GameManager::ActualizarSensibilidad);
  c.Method("CambiarLocalIdioma", &GameManager::CambiarLocalIdioma);
  c.Method("CambiarLocal", &GameManager::CambiarLocal);
  c.Method("ActualizarIdiomaDropdown", &GameManager::ActualizarIdiomaDropdown);
  c.Method("OnDropdownChanged", &GameManager::OnDropdownChanged);
  c.Method("ActualizarListaDeIdiomasEnDropdown", &GameManager::ActualizarListaDeIdiomasEnDropdown);
  c.Method("GuardarElIdiomaDelSistema", &GameManager::GuardarElIdiomaDelSistema);
  c.Method("BorrarPartida", &GameManager::BorrarPartida);
  c.Method("MostrarMisionesSecundariaDown", &GameManager::MostrarMisionesSecundariaDown);
  c.Method("MostrarMisionesSecundariaUp", &GameManager::MostrarMisionesSecundariaUp);
  c.Method("IniciarCoroutinaMostarMisionesSecundariasAlCompletar",
           &GameManager::IniciarCoroutinaMostarMisionesSecundariasAlCompletar);
  c.Method("DetenerCoroutinaMostarMisionesSecundariasAlCompletar",
           &GameManager::DetenerCoroutinaMostarMisionesSecundariasAlCompletar);
  c.Method("MostarMisionesSecundariasAlCompletar",
           &GameManager::MostarMisionesSecundariasAlCompletar);
  c.Method("VerificarSiPuedeVerMisionesSecundariasEnHUD",
           &GameManager::VerificarSiPuedeVerMisionesSecundariasEnHUD);
  c.Method("MostrarAnuncio", &GameManager::MostrarAnuncio);
  c.Method("CompletarMision1BuscaDinero", &GameManager::CompletarMision1BuscaDinero);
  c.Method("CompletarMision2AyudaEnLaTienda", &GameManager::CompletarMision2AyudaEnLaTienda);
  c.Method("CompletarMision3GallinaEntregada", &GameManager::CompletarMision3GallinaEntregada);
  c.Method("CompletarMision4EntregaHuevosMama", &GameManager::CompletarMision4EntregaHuevosMama);
  c.Method("CompletarMision5EncontrarMochila", &GameManager::CompletarMision5EncontrarMochila);
  c.Method("CompletarMision6EncontrarTuSalon", &GameManager::CompletarMision6EncontrarTuSalon);
  c.Method("CompletarMision7IniciarAyudarAlumnos",
           &GameManager::CompletarMision7IniciarAyudarAlumnos);
  c.Method("CompletarMision8IniciarBuscaAlAlumno",
           &GameManager::CompletarMision8IniciarBuscaAlAlumno);
  c.Method("CompletarMision9AyudarAlumnos", &GameManager::CompletarMision9AyudarAlumnos);
  c.Method("CompletarMision10BuscaAlAlumno", &GameManager::CompletarMision10BuscaAlAlumno);
  c.Method("CompletarMision11LlaveObtenida", &GameManager::CompletarMision11LlaveObtenida);
  c.Method("CompletarMision12ExamenDeHistoria", &GameManager::CompletarMision12ExamenDeHistoria);
  c.Method("CompletarMision13EntregarExamenMama",
           &GameManager::CompletarMision13EntregarExamenMama);
  c.Method("CompletarMision14MiniJuegoDeAutosPC",
           &GameManager::CompletarMision14MiniJuegoDeAutosPC);
  c.Method("CompletarMision15HablarConSoldados", &GameManager::CompletarMision15HablarConSoldados);
  c.Method("CompletarMision16EncuentraLasPizzas",
           &GameManager::CompletarMision16EncuentraLasPizzas);
  c.Method("CompletarMision17EliminaLosZombiesDeLaBase",
           &GameManager::CompletarMision17EliminaLosZombiesDeLaBase);
  c.Method("CompletarMision18ProtegueAlSoldadoVivo",
           &GameManager::CompletarMision18ProtegueAlSoldadoVivo);
  c.Method("CompletarMision19MiniJuegoClavarMartillo",
           &GameManager::CompletarMision19MiniJuegoClavarMartillo);
  c.Method("CompletarJuego", &GameManager::CompletarJuego);
  c.Static("gameManager", &GameManager::gameManager);
  c.Static("TiempoDeJuego", &GameManager::TiempoDeJuego);
  c.Static("UltimoNivelVisitado", &GameManager::UltimoNivelVisitado);
  c.Static("Mision1BuscaDinero", &GameManager::Mision1BuscaDinero);
  c.Static("Mision2AyudaEnLaTienda", &GameManager::Mision2AyudaEnLaTienda);
  c.Static("Mision3GallinaEntregada", &GameManager::Mision3GallinaEntregada);
  c.Static("Mision4EntregaHuevosMama", &GameManager::Mision4EntregaHuevosMama);
  c.Static("Mision5EncontrarMochila", &GameManager::Mision5EncontrarMochila);
  c.Static("Mision6EncontrarTuSalon", &GameManager::Mision6EncontrarTuSalon);
  c.Static("Mision7IniciarAyudarAlumnos", &GameManager::Mision7IniciarAyudarAlumnos);
  c.Static("Mision8IniciarBuscaAlAlumno", &GameManager::Mision8IniciarBuscaAlAlumno);
  c.Static("Mision9AyudarAlumnos", &GameManager::Mision9AyudarAlumnos);
  c.Static("Mision10BuscaAlAlumno", &GameManager::Mision10BuscaAlAlumno);
  c.Static("Mision11LlaveObtenida", &GameManager::Mision11LlaveObtenida);
  c.Static("Mision12ExamenDeHistoria", &GameManager::Mision12ExamenDeHistoria);
  c.Static("Mision13EntregarExamenMama", &GameManager::Mision13EntregarExamenMama);
  c.Static("Mision14MiniJuegoDeAutosPC", &GameManager::Mision14MiniJuegoDeAutosPC);
  c.Static("Mision15HablarConSoldados", &GameManager::Mision15HablarConSoldados);
  c.Static("Mision16EncuentraLasPizzas", &GameManager::Mision16EncuentraLasPizzas);
  c.Static("Mision17EliminaLosZombiesDeLaBase", &GameManager::Mision17EliminaLosZombiesDeLaBase);
  c.Static("Mision18ProtegueAlSoldadoVivo", &GameManager::Mision18ProtegueAlSoldadoVivo);
  c.Static("Mision19MiniJuegoClavarMartillo", &GameManager::Mision19MiniJuegoClavarMartillo);
  c.Static("JuegoCompletado", &GameManager::JuegoCompletado);
  c.Static("PrimerAnuncioVisto", &GameManager::PrimerAnuncioVisto);
  c.Static("SegundoAnuncioVisto", &GameManager::SegundoAnuncioVisto);
  c.Static("TercerAnuncioVisto", &GameManager::TercerAnuncioVisto);
  c.Static("CuartoAnuncioVisto", &GameManager::CuartoAnuncioVisto);
}
REGISTER_CLASS(GameManager)
