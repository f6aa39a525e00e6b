// The HUD in the states the story's play-through reaches, reviewed as on arrival (see
// tests/hud/RevisionDelHud.h) in every language and screen shape: every 120th frame of each
// stage, and the frame after a graphic appears that was not drawn the frame before (a panel, a
// bubble, a notice opening). Each fault is told once, with the scene, stage, frame, language and
// shape of the first places that showed it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>

#include "engine/core/Engine.h"
#include "engine/locale/LocalizedStrings.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "tests/historia/EtapasDeLaHistoria.h"
#include "tests/hud/RevisionDelHud.h"

namespace {

constexpr int kCadaCuantosFrames = 120;
// Something opening is reviewed the frame after, but not again within this many frames (a
// notice that blinks, a prompt that comes and goes as the hero walks by).
constexpr int kEntreAperturas = 30;

// The images drawn now: a new one means something opened this frame. The layout is made anew,
// since a scene loaded at the end of the frame leaves the last draw list pointing at its HUD.
std::set<const engine::Image*> ImagenesDibujadas(engine::Engine& motor) {
  auto& ui = motor.System<engine::UiSystem>();
  ui.UpdateLayout();
  std::set<const engine::Image*> imagenes;
  for (const engine::UiDrawItem& item : ui.DrawList())
    if (item.image && item.image->color.a > 0.02f) imagenes.insert(item.image);
  return imagenes;
}

class Revisiones {
 public:
  Revisiones(std::string etapa, InformeDeFaltas& informe)
      : etapa_(std::move(etapa)), informe_(informe) {}

  void TrasElFrame(engine::Engine& motor, int frame) {
    // A scene loaded at the end of this frame is first drawn after its first frame has run.
    const std::string escena = motor.Scenes().ActiveName();
    if (escena != escena_) {
      escena_ = escena;
      dibujadas_.clear();
      return;
    }
    std::set<const engine::Image*> ahora = ImagenesDibujadas(motor);
    const bool algoSeAbrio = std::any_of(ahora.begin(), ahora.end(), [&](const auto* imagen) {
      return !dibujadas_.contains(imagen);
    });
    dibujadas_ = std::move(ahora);
    const bool abrio = algoSeAbrio && frame - ultimaApertura_ >= kEntreAperturas;
    if (abrio) ultimaApertura_ = frame;
    if (frame % kCadaCuantosFrames == 0 || abrio) Revisar(motor, frame);
  }

  int revisiones = 0;

 private:
  // Reviews every language in every shape; the HUD's bound labels refresh when the language
  // changes, and the language in force is selected again afterwards.
  void Revisar(engine::Engine& motor, int frame) {
    auto& textos = *motor.FindService<engine::LocalizedStrings>();
    auto& ui = motor.System<engine::UiSystem>();
    const RevisionDelHud revision(motor);
    const int enVigor = textos.SelectedLocaleIndex();
    const std::string donde =
        motor.Scenes().ActiveName() + " in " + etapa_ + " frame " + std::to_string(frame);
    for (int idioma = 0; idioma < static_cast<int>(textos.Locales().size()); ++idioma) {
      textos.SelectLocale(idioma);
      ui.UpdateLayout();
      informe_.Anotar(donde + ", " + textos.Locales()[idioma].code, revision.EnCadaForma());
    }
    ++revisiones;
    if (enVigor >= 0) textos.SelectLocale(enVigor);
    ui.UpdateLayout();
  }

  std::string etapa_;
  InformeDeFaltas& informe_;
  std::string escena_;
  std::set<const engine::Image*> dibujadas_;
  int ultimaApertura_ = -kEntreAperturas;
};

TEST(DisposicionEnLaHistoria, ElHudCabeYSePuedeUsarEnCadaEstadoDeLaHistoria) {
  const auto etapas = historia::EtapasEnOrden();
  ASSERT_FALSE(etapas.empty());
  const auto datos = historia::CarpetaVacia("disposicion");
  InformeDeFaltas informe;
  for (const auto& etapa : etapas) {
    Revisiones revisiones(etapa.filename().string(), informe);
    const std::string error = historia::JugarEtapa(
        etapa, datos,
        [&](engine::Engine& motor, int frame) { revisiones.TrasElFrame(motor, frame); });
    ASSERT_EQ(error, "") << "stage " << etapa.filename().string();
    std::printf("%s: the HUD reviewed in %d states\n", etapa.filename().string().c_str(),
                revisiones.revisiones);
  }
  EXPECT_TRUE(informe.Vacio()) << informe.Texto();
}

}  // namespace
