// The HUD in the states the story's play-through reaches, reviewed as on arrival (see
// tests/hud/RevisionDelHud.h) in every language and screen shape: every 30th frame of each stage,
// and the frame after a graphic appears that was not drawn the frame before (a panel, a bubble,
// a notice opening). A fault is reported once per scene, with the first stage, frame, language
// and shape that showed it and how many reviews found it.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/core/Engine.h"
#include "engine/locale/LocalizedStrings.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "tests/historia/EtapasDeLaHistoria.h"
#include "tests/hud/RevisionDelHud.h"

namespace {

constexpr int kCadaCuantosFrames = 30;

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
  explicit Revisiones(std::string etapa) : etapa_(std::move(etapa)) {}

  void TrasElFrame(engine::Engine& motor, int frame) {
    std::set<const engine::Image*> ahora = ImagenesDibujadas(motor);
    const bool algoSeAbrio = std::any_of(ahora.begin(), ahora.end(), [&](const auto* imagen) {
      return !dibujadas_.contains(imagen);
    });
    dibujadas_ = std::move(ahora);
    if (frame % kCadaCuantosFrames == 0 || algoSeAbrio) Revisar(motor, frame);
  }

  // The faults by scene and text, each with where it was first seen and how often.
  struct Falta {
    std::string primeraVez;
    int veces = 0;
  };
  std::map<std::string, Falta> faltas;
  int revisiones = 0;

 private:
  // Reviews every language in every shape; the HUD's bound labels refresh when the language
  // changes, and the language in force is selected again afterwards.
  void Revisar(engine::Engine& motor, int frame) {
    auto& textos = *motor.FindService<engine::LocalizedStrings>();
    auto& ui = motor.System<engine::UiSystem>();
    const RevisionDelHud revision(motor);
    const int enVigor = textos.SelectedLocaleIndex();
    const std::string escena = motor.Scenes().ActiveName();
    for (int idioma = 0; idioma < static_cast<int>(textos.Locales().size()); ++idioma) {
      textos.SelectLocale(idioma);
      ui.UpdateLayout();
      ++revisiones;
      for (const std::string& falta : revision.EnCadaForma()) {
        Falta& vista = faltas[escena + ": " + falta];
        if (vista.veces++ == 0)
          vista.primeraVez =
              etapa_ + " frame " + std::to_string(frame) + ", " + textos.Locales()[idioma].code;
      }
    }
    if (enVigor >= 0) textos.SelectLocale(enVigor);
    ui.UpdateLayout();
  }

  std::string etapa_;
  std::set<const engine::Image*> dibujadas_;
};

TEST(DisposicionEnLaHistoria, ElHudCabeYSePuedeUsarEnCadaEstadoDeLaHistoria) {
  const auto etapas = historia::EtapasEnOrden();
  ASSERT_FALSE(etapas.empty());
  const auto datos = historia::CarpetaVacia("disposicion");
  std::string informe;
  for (const auto& etapa : etapas) {
    Revisiones revisiones(etapa.filename().string());
    const std::string error = historia::JugarEtapa(
        etapa, datos,
        [&](engine::Engine& motor, int frame) { revisiones.TrasElFrame(motor, frame); });
    ASSERT_EQ(error, "") << "stage " << etapa.filename().string();
    for (const auto& [falta, vista] : revisiones.faltas)
      informe += falta + "\n    first in " + vista.primeraVez + ", in " +
                 std::to_string(vista.veces) + " reviews\n";
  }
  EXPECT_EQ(informe, "");
}

}  // namespace
