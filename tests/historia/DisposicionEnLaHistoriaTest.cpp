// The HUD in the states the story's play-through reaches, reviewed as on arrival (see
// tests/hud/RevisionDelHud.h) in every language and screen shape: every 120th frame of each
// stage, and the frame after a graphic appears that was not drawn the frame before (a panel, a
// bubble, a notice opening). Each fault is told once, with the scene, stage, frame, language and
// shape of the first places that showed it.
//
// Each stage is a case of its own, so the stages are reviewed side by side: a first case plays
// the story once and keeps a copy of the saves each stage starts from; a stage's case then plays
// that stage alone, from a copy of its saves, and reviews it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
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

// The saves a stage starts from, as the stages before it left them.
std::filesystem::path PartidaAntesDe(const std::filesystem::path& etapa) {
  return historia::CarpetaDeDatos() / ("antes de " + etapa.stem().string());
}

TEST(DisposicionEnLaHistoria, PartidasAntesDeCadaEtapa) {
  const auto etapas = historia::EtapasEnOrden();
  ASSERT_FALSE(etapas.empty());
  const auto datos = historia::CarpetaVacia("partida");
  for (const auto& etapa : etapas) {
    const auto copia = PartidaAntesDe(etapa);
    std::filesystem::remove_all(copia);
    std::filesystem::copy(datos, copia, std::filesystem::copy_options::recursive);
    // A later stage cannot start from a stage that failed: stop at the first one.
    ASSERT_EQ(historia::JugarEtapa(etapa, datos), "") << "stage " << etapa.filename().string();
  }
}

class DisposicionPorEtapa : public testing::TestWithParam<std::filesystem::path> {};

TEST_P(DisposicionPorEtapa, ElHudCabeYSePuedeUsarEnCadaEstado) {
  const std::filesystem::path& etapa = GetParam();
  const auto partida = PartidaAntesDe(etapa);
  ASSERT_TRUE(std::filesystem::is_directory(partida))
      << "no saves to start " << etapa.filename().string() << " from in " << partida
      << ": DisposicionEnLaHistoria.PartidasAntesDeCadaEtapa makes them";
  const auto datos = historia::CarpetaVacia("revision " + etapa.stem().string());
  std::filesystem::copy(partida, datos, std::filesystem::copy_options::recursive);
  InformeDeFaltas informe;
  Revisiones revisiones(etapa.filename().string(), informe);
  const std::string error = historia::JugarEtapa(
      etapa, datos,
      [&](engine::Engine& motor, int frame) { revisiones.TrasElFrame(motor, frame); });
  ASSERT_EQ(error, "") << "stage " << etapa.filename().string();
  std::printf("%s: the HUD reviewed in %d states\n", etapa.filename().string().c_str(),
              revisiones.revisiones);
  EXPECT_TRUE(informe.Vacio()) << informe.Texto();
}

// Cases named by the stage's file without its extension, dashes as underscores
// ("04_EscuelaYSalon"): the build registers one test per stage under these names.
INSTANTIATE_TEST_SUITE_P(Etapas, DisposicionPorEtapa, testing::ValuesIn(historia::EtapasEnOrden()),
                         [](const testing::TestParamInfo<std::filesystem::path>& info) {
                           std::string nombre = info.param.stem().string();
                           std::replace(nombre.begin(), nombre.end(), '-', '_');
                           return nombre;
                         });

}  // namespace
