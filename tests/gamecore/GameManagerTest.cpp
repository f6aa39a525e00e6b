// GameManager: the advert schedule over one run, the play clock, pause and scene changes, the
// locale at scene start, the settings sliders and the side-mission reveal.
#include <gtest/gtest.h>

#include "Scripts/Canvas/CanvasScript.h"
#include "Scripts/GameManager.h"
#include "Scripts/Player/PlayerBasicoScript.h"
#include "engine/core/ClassRegistry.h"
#include "tests/gamecore/NucleoDeJuego.h"

namespace {

// One frame of the fixture's stepping: Fotogramas passes the same 1/60 s to RunFrame, so an
// expected clock value can be offset by the frame that Iniciar runs.
constexpr double kFotograma = 1.0 / 60;
// The log text of the four steps, matched letter for letter, mixed capitals included.
const char* const kLineasDeAnuncio[] = {"Primer Anuncio Visto", "segundo Anuncio Visto",
                                        "tercer Anuncio Visto", "Cuarto Anuncio Visto"};

// Gm and Hud read the static pointers at each call instead of keeping a reference, because the
// tests load other scenes between steps. Both need a scene started with Iniciar first, as SetUp
// leaves the statics reset.
class Gestor : public NucleoDeJuego {
 protected:
  GameManager& Gm() { return *GameManager::gameManager; }
  CanvasScript& Hud() { return *CanvasScript::canvasScript; }
};

// The schedule lives in static members, so it carries over from scene to scene within one run. The
// rows therefore form a single sequence and can't be reordered or run alone.
TEST_F(Gestor, ElCalendarioDeAnunciosAvanzaAlEmpezarCadaEscena) {
  struct Paso {
    float reloj;        // play clock when the scene starts
    const char* linea;  // the step it triggers, or none
  };
  // What a clock value triggers depends on the advert before it: 100 brings the second after the
  // first, but the fourth after the third. After the fourth the third is due again at 120, and the
  // two alternate from then on.
  const Paso pasos[] = {
      {59, nullptr},
      {60, "Primer Anuncio Visto"},
      {89.5f, nullptr},
      {100, "segundo Anuncio Visto"},  // its threshold is 90, not 100
      {119.5f, nullptr},
      {120, "tercer Anuncio Visto"},
      {99.5f, nullptr},
      {100, "Cuarto Anuncio Visto"},
      {119.5f, nullptr},
      {120, "tercer Anuncio Visto"},
      {100, "Cuarto Anuncio Visto"},
      {120, "tercer Anuncio Visto"},
  };
  Iniciar("Menu");
  int numero = 0;
  for (const Paso& paso : pasos) {
    SCOPED_TRACE("step " + std::to_string(++numero));
    // Emptied for each step, so that the counts below cover this scene start alone.
    registro.Clear();
    // Set before the scene loads, since the schedule looks at the clock when a scene starts.
    GameManager::TiempoDeJuego = paso.reloj;
    // Odd steps load Nivel1 and even ones Nivel2, so each step is a real change of scene.
    Iniciar(numero % 2 ? "Nivel1" : "Nivel2");
    // All four lines are counted, which also catches a step that triggers a second advert besides
    // its own.
    for (const char* linea : kLineasDeAnuncio)
      EXPECT_EQ(registro.Count(std::string("info: ") + linea),
                paso.linea && std::string(paso.linea) == linea ? 1u : 0u)
          << linea;
    if (paso.linea) {
      EXPECT_NEAR(GameManager::TiempoDeJuego, kFotograma, 1e-4);  // restarted at 0, one frame ago
      // No advert has been made ready in the scripted service, so showing one reports this error.
      // The schedule moves on and the clock restarts all the same.
      EXPECT_EQ(registro.Count("error: Interstitial ad is not ready yet."), 1u);
    } else {
      EXPECT_NEAR(GameManager::TiempoDeJuego, paso.reloj + kFotograma, 1e-3);
      EXPECT_EQ(registro.Count("Interstitial ad is not ready yet."), 0u);
    }
  }
  // The table ends on the third advert, after which the fourth is due again, so its flag has to
  // read false.
  EXPECT_FALSE(GameManager::CuartoAnuncioVisto);
}

TEST_F(Gestor, ElPrimerAnuncioLlegaTrasSesentaSegundosDeJuego) {
  Iniciar("Nivel1");
  Segundos(59);
  Iniciar("Nivel2");
  EXPECT_FALSE(registro.Contains("Primer Anuncio Visto"));
  Segundos(1);
  Iniciar("Nivel1");
  EXPECT_TRUE(registro.Contains("info: Primer Anuncio Visto"));
  EXPECT_TRUE(GameManager::PrimerAnuncioVisto);
}

TEST_F(Gestor, ElRelojNoCuentaEnElMenuNiEnPausa) {
  Iniciar("Menu");
  Segundos(2);
  EXPECT_EQ(GameManager::TiempoDeJuego, 0.0f);
  Iniciar("Nivel1");
  Segundos(2);
  const double jugado = GameManager::TiempoDeJuego;
  EXPECT_NEAR(jugado, 2 + kFotograma, 1e-3);
  Gm().PausarJuego();
  Segundos(3);
  // Compared exactly: a paused frame must add nothing at all, not merely a little.
  EXPECT_EQ(GameManager::TiempoDeJuego, jugado);
  Gm().ContinuarJuego();
  Segundos(1);
  EXPECT_NEAR(GameManager::TiempoDeJuego, jugado + 1, 1e-3);
}

TEST_F(Gestor, PausaContinuarReiniciarYVolverAlMenu) {
  struct Caso {
    const char* escena;
    std::vector<std::string> pasos;  // GameManager methods by name; "Confirmar" shows the panel
    float escala;
    bool panelPausa;
    bool pausado;
    bool confirmacion;
    const char* escenaFinal;
  };
  // Besides the plain pause, the rows check that a first pause closes an open confirmation, that
  // the menu can't be paused, and that restarting or going back to the menu lifts the pause.
  // IniciarJuego during a pause leaves both scene and pause as they were.
  const Caso casos[] = {
      {"Nivel1", {"PausarJuego"}, 0, true, true, false, "Nivel1"},
      {"Nivel1", {"Confirmar", "PausarJuego"}, 0, true, true, false, "Nivel1"},
      // The second pause changes nothing: the confirmation shown in between stays.
      {"Nivel1", {"PausarJuego", "Confirmar", "PausarJuego"}, 0, true, true, true, "Nivel1"},
      {"Menu", {"PausarJuego"}, 1, false, false, false, "Menu"},
      {"Nivel1", {"PausarJuego", "ContinuarJuego"}, 1, false, false, false, "Nivel1"},
      {"Nivel2", {"PausarJuego", "ReiniciarNivelActual"}, 1, false, false, false, "Nivel2"},
      {"Nivel2", {"PausarJuego", "VolverAlMenu"}, 1, false, false, false, "Menu"},
      {"Nivel1", {"PausarJuego", "IniciarJuego"}, 0, true, true, false, "Nivel1"},
  };
  for (const Caso& caso : casos) {
    std::string traza = caso.escena;
    for (const std::string& paso : caso.pasos) traza += " " + paso;
    SCOPED_TRACE(traza);
    // The rows share one engine, and those that end paused leave the time scale at 0, which would
    // carry over into the next row.
    motor->Time().SetTimeScale(1);
    Iniciar(caso.escena);
    for (const std::string& paso : caso.pasos) {
      if (paso == "Confirmar") {
        Hud().ConfirmarCambioIdioma->SetActive(true);
      } else {
        // Called by its registered name; a name that can't be invoked ends the test here instead
        // of passing as a step without effect.
        ASSERT_EQ(engine::ClassRegistry::Invoke(Gm(), paso, {}), engine::InvokeResult::Called);
      }
    }
    // A scene change requested by the last step has to be complete after this frame. The HUD and
    // manager read below are then those of the final scene.
    Fotogramas(1);
    EXPECT_EQ(motor->Scenes().ActiveName(), caso.escenaFinal);
    EXPECT_EQ(motor->Time().TimeScale(), caso.escala);
    EXPECT_EQ(Hud().PanelPausa->ActiveSelf(), caso.panelPausa);
    EXPECT_EQ(Gm().JuegoPausado, caso.pausado);
    EXPECT_EQ(Hud().ConfirmarCambioIdioma->ActiveSelf(), caso.confirmacion);
  }
}

TEST_F(Gestor, ElIdiomaSaleDeLaCulturaDelDispositivoODeLaClaveGuardada) {
  struct Caso {
    const char* cultura;
    std::optional<int> guardado;
    int esperado;
  };
  // Without a stored key the device culture decides; the cultures without a match end at index 0,
  // which is also where en_US leads in the other tests. A valid stored index wins over the
  // culture: 5 beats the 1 of es_MX.
  const Caso casos[] = {
      {"es_MX.UTF-8", std::nullopt, 1},
      {"pt_BR.UTF-8", std::nullopt, 4},
      {"tr_TR", std::nullopt, 6},
      {"C", std::nullopt, 0},
      {"sr_RS@latin", std::nullopt, 0},
      {"es_MX.UTF-8", 5, 5},
      // A stored index outside the locale list is refused in favour of the device language.
      {"de_DE.UTF-8", 9, 3},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(std::string(caso.cultura) + " stored " +
                 (caso.guardado ? std::to_string(*caso.guardado) : "none"));
    // Each row stands for a first run. CrearMotor keeps the statics, so they are reset here, and
    // the preference folder is removed before the new store is built on it.
    engine::ClassRegistry::Global().ResetStatics();
    std::filesystem::remove_all(raiz / "config");
    setenv("LC_ALL", caso.cultura, 1);
    CrearMotor();
    if (caso.guardado) preferencias->SetInt("LocaleKey", *caso.guardado);
    registro.Clear();
    Iniciar("Nivel1");
    // Twelve more frames, because the change of language is spread over several frames and the
    // dropdown is synchronised only after the start.
    Segundos(0.2);
    EXPECT_EQ(textos->SelectedLocaleIndex(), caso.esperado);
    // The index in use is written back, so a refused 9 is replaced by 3 in the store as well.
    EXPECT_EQ(preferencias->GetInt("LocaleKey", -1), caso.esperado);
    EXPECT_EQ(Gm().NumeroIdiomaActual, caso.esperado);
    EXPECT_EQ(Hud().IdiomaDropdown->Value(), caso.esperado);
    EXPECT_TRUE(Gm().DefinirIdiomaDropdown);
    EXPECT_FALSE(Gm().CambiandoIdioma);
    // An empty optional never equals 9, so rows without a stored key expect no error.
    EXPECT_EQ(registro.Count("error: preference LocaleKey holds 9"), caso.guardado == 9 ? 1u : 0u);
  }
}

TEST_F(Gestor, UnSegundoCambioDeIdiomaEnCursoSeDescarta) {
  Iniciar("Nivel1");  // the scene-start change waits for the string tables until the next frame
  EXPECT_TRUE(Gm().CambiandoIdioma);
  // Asked for while the first change is still running, so it is dropped rather than queued: the
  // index stays at 0.
  Gm().CambiarLocalIdioma(3);
  Fotogramas(2);
  EXPECT_EQ(textos->SelectedLocaleIndex(), 0);
  EXPECT_EQ(registro.Count("info: Se cambio el idioma"), 2u);

  // The same request is accepted and stored now that no change is in progress.
  Gm().CambiarLocalIdioma(3);
  Fotogramas(2);
  EXPECT_EQ(textos->SelectedLocaleIndex(), 3);
  EXPECT_EQ(preferencias->GetInt("LocaleKey", -1), 3);
}

TEST_F(Gestor, ElDesplegableSoloRegistraSusCambios) {
  Iniciar("Nivel1");
  Hud().IdiomaDropdown->SetValue(2);  // before it is synchronised: no line
  EXPECT_FALSE(registro.Contains("Dropdown cambiado a:"));
  Segundos(0.2);
  // Synchronising overwrites the 2 set too early with the index of the active language.
  EXPECT_EQ(Hud().IdiomaDropdown->Value(), 0);
  Hud().IdiomaDropdown->SetValue(4);
  EXPECT_TRUE(registro.Contains("info: Dropdown cambiado a: 4"));
  // Refreshing the list reports the current value once more, hence two lines for a single change
  // by hand.
  Gm().ActualizarListaDeIdiomasEnDropdown();
  EXPECT_EQ(registro.Count("info: Dropdown cambiado a: 4"), 2u);
  Fotogramas(2);
  // Choosing an entry only logs it; the language itself has not moved from 0.
  EXPECT_EQ(textos->SelectedLocaleIndex(), 0);
}

TEST_F(Gestor, LosAjustesGuardadosSeAplicanAlEmpezarCadaEscena) {
  struct Caso {
    const char* que;
    std::optional<float> volumen, brillo, sensibilidad;
    float sliderVolumen, sliderBrillo, sliderSensibilidad;
  };
  // In the last row the sliders limit what was stored: brightness 0.95 comes down to 0.8 and
  // sensitivity 0.05 goes up to 0.1, while volume 1.0 fits.
  const Caso casos[] = {
      {"defaults", std::nullopt, std::nullopt, std::nullopt, 0.7f, 0.0f, 0.5f},
      {"stored values", 0.3f, 0.5f, 1.5f, 0.3f, 0.5f, 1.5f},
      {"brightness beyond the slider's range", 1.0f, 0.95f, 0.05f, 1.0f, 0.8f, 0.1f},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.que);
    // Removes the values stored by the row before; the first row needs an empty store to show the
    // defaults.
    std::filesystem::remove_all(raiz / "config");
    CrearMotor();
    if (caso.volumen) preferencias->SetFloat("NivelVolumen", *caso.volumen);
    if (caso.brillo) preferencias->SetFloat("NivelBrillo", *caso.brillo);
    if (caso.sensibilidad) preferencias->SetFloat("CamaraSensibilidad", *caso.sensibilidad);
    Iniciar("Nivel1");
    EXPECT_FLOAT_EQ(Hud().SliderVolumen->Value(), caso.sliderVolumen);
    EXPECT_FLOAT_EQ(audio->MasterVolume(), caso.sliderVolumen);
    EXPECT_FLOAT_EQ(Hud().SliderBrillo->Value(), caso.sliderBrillo);
    EXPECT_FLOAT_EQ(Hud().SliderSensibilidad->Value(), caso.sliderSensibilidad);
    // Brightness is the opacity of a black image, and it follows the limited slider value, not the
    // stored one.
    EXPECT_EQ(Hud().BrilloImage->color, (engine::Color{0, 0, 0, caso.sliderBrillo}));
  }
}

TEST_F(Gestor, AjustarBrilloGuardaElValorYAplicaElDelSlider) {
  Iniciar("Nivel1");
  // Slider and argument differ on purpose, to tell which is used where: 0.6 is stored, 0.4 is
  // drawn. The volume below works alike, with 0.2 stored and 0.25 heard.
  Hud().SliderBrillo->SetValueWithoutNotify(0.4f);
  Gm().AjustarBrillo(0.6f);
  EXPECT_FLOAT_EQ(Hud().NivelBrillo, 0.6f);
  EXPECT_FLOAT_EQ(preferencias->GetFloat("NivelBrillo", -1), 0.6f);
  EXPECT_EQ(Hud().BrilloImage->color, (engine::Color{0, 0, 0, 0.4f}));
  Hud().SliderVolumen->SetValueWithoutNotify(0.25f);
  Gm().AjustarVolumen(0.2f);
  EXPECT_FLOAT_EQ(Hud().NivelVolumen, 0.2f);
  EXPECT_FLOAT_EQ(audio->MasterVolume(), 0.25f);
  EXPECT_FLOAT_EQ(preferencias->GetFloat("NivelVolumen", -1), 0.2f);
}

TEST_F(Gestor, LaSensibilidadGuardadaLlegaAlJugadorEnTerceraPersona) {
  preferencias->SetFloat("CamaraSensibilidad", 1.5f);
  Iniciar("Nivel2");
  PlayerBasicoScript& jugador = *PlayerBasicoScript::playerBasicoScript;
  // The turning speed is the stored sensitivity times 0.16, here 0.24.
  EXPECT_FLOAT_EQ(jugador.lookSpeed, 1.5f * 0.16f);
  // A talk freezes and unfreezes the hero: the view turns as fast after it as before.
  jugador.CongelarPlayer();
  jugador.DescongelarPlayer();
  EXPECT_FLOAT_EQ(jugador.lookSpeed, 1.5f * 0.16f);
  // A slider moved while frozen takes effect at the unfreezing, not during the talk.
  jugador.CongelarPlayer();
  Gm().ActualizarSensibilidad(0.5f);
  EXPECT_FLOAT_EQ(jugador.lookSpeed, 0.0f);
  jugador.DescongelarPlayer();
  EXPECT_FLOAT_EQ(jugador.lookSpeed, 0.08f);
  // A scene without a third-person player is left alone.
  Iniciar("Nivel1");
  Gm().ActualizarSensibilidad(2.0f);
  EXPECT_EQ(PlayerBasicoScript::playerBasicoScript.Get(), nullptr);
}

TEST_F(Gestor, LaListaDeSecundariasSeMuestraTresSegundosAlCompletarUna) {
  Iniciar("Nivel1");
  auto expandida = [&] { return Hud().ExpandidoMisionesSecundarias->ActiveSelf(); };
  auto compacta = [&] { return Hud().MiniMisionesSecundarias->ActiveSelf(); };
  // Hidden first, so that finding it shown at the end proves that the reveal brings it back.
  Hud().MiniMisionesSecundarias->SetActive(false);
  Gm().IniciarCoroutinaMostarMisionesSecundariasAlCompletar();
  EXPECT_TRUE(expandida());
  Segundos(2.9);
  EXPECT_TRUE(expandida());
  Segundos(0.2);
  EXPECT_FALSE(expandida());
  EXPECT_TRUE(compacta());

  // A new start replaces the running one.
  Gm().IniciarCoroutinaMostarMisionesSecundariasAlCompletar();
  // Four seconds after the first start the list is still open, as only two have passed since the
  // second. It closes 3.1 s after that one.
  Segundos(2);
  Gm().IniciarCoroutinaMostarMisionesSecundariasAlCompletar();
  Segundos(2);
  EXPECT_TRUE(expandida());
  Segundos(1.1);
  EXPECT_FALSE(expandida());

  // Expanding by hand stops it; paused, it stands still.
  Gm().IniciarCoroutinaMostarMisionesSecundariasAlCompletar();
  Gm().MostrarMisionesSecundariaUp();
  EXPECT_FALSE(expandida());
  Gm().MostrarMisionesSecundariaDown();
  // Longer than the three seconds of the reveal: a timer that had survived the closing by hand
  // would shut the list opened here.
  Segundos(4);
  EXPECT_TRUE(expandida());
  Gm().MostrarMisionesSecundariaUp();
  Gm().IniciarCoroutinaMostarMisionesSecundariasAlCompletar();
  Gm().PausarJuego();
  // Five paused seconds would outlast the reveal if they counted. Nearly all of its three seconds
  // are still to run after ContinuarJuego.
  Segundos(5);
  EXPECT_TRUE(expandida());
  Gm().ContinuarJuego();
  Segundos(3.1);
  EXPECT_FALSE(expandida());
}

TEST_F(Gestor, EnNivel3LasListasDeSecundariasQuedanOcultas) {
  Iniciar("Nivel3");
  auto& hud = Hud();
  EXPECT_TRUE(Gm().MisionesSecundariasDesactivadasEnNivel);
  EXPECT_FALSE(hud.MiniMisionesSecundarias->ActiveSelf());
  EXPECT_FALSE(hud.ExpandidoMisionesSecundarias->ActiveSelf());
  Gm().MostrarMisionesSecundariaDown();
  Gm().IniciarCoroutinaMostarMisionesSecundariasAlCompletar();
  EXPECT_FALSE(hud.ExpandidoMisionesSecundarias->ActiveSelf());
  // Runs past the moment when the reveal would end, which in other levels turns the compact list
  // on.
  Segundos(3.5);
  EXPECT_FALSE(hud.MiniMisionesSecundarias->ActiveSelf());
  EXPECT_FALSE(hud.ExpandidoMisionesSecundarias->ActiveSelf());
}

TEST_F(Gestor, CadaEscenaCopiaLasBanderasYFijaSesentaFotogramas) {
  Iniciar("Menu");
  GameManager::Mision4EntregaHuevosMama = true;
  // A value other than 60, so the check below shows that the scene start sets the rate itself.
  motor->Time().SetTargetFrameRate(30);
  Iniciar("Nivel2");
  EXPECT_TRUE(Gm().Mision4EntregaHuevosMamaVisible);
  EXPECT_FALSE(Gm().Mision5EncontrarMochilaVisible);
  EXPECT_EQ(motor->Time().TargetFrameRate(), 60);
  EXPECT_EQ(Gm().NombreDelNivel, "Nivel2");
  EXPECT_FALSE(Gm().EsElMenu);
  Iniciar("Menu");
  EXPECT_TRUE(Gm().EsElMenu);
  EXPECT_FALSE(Hud().PanelControles->ActiveSelf());
}

}  // namespace
