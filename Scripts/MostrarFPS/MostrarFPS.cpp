#include "Scripts/MostrarFPS/MostrarFPS.h"

#include <cmath>
#include <string>

#include "engine/core/ClassBuilder.h"
#include "engine/core/OverlayPainter.h"

namespace {
constexpr float kSuavizado = 0.1f;
constexpr float kMargen = 20.0f;
// The painter has no text measure; glyphs of the overlay font average about half their size.
constexpr float kAnchoPorLetra = 0.5f;
}  // namespace

void MostrarFPS::OnTick() {
  deltaTime += (Time().DeltaTime() - deltaTime) * kSuavizado;
}

std::string MostrarFPS::Texto() const {
  if (deltaTime <= 0.0f) return "0 FPS";
  return std::to_string(std::lround(1.0f / deltaTime)) + " FPS";
}

void MostrarFPS::OnDrawOverlay(engine::OverlayPainter& painter) {
  const int alto = static_cast<int>(painter.ScreenSize().y);
  const float tamano = static_cast<float>((alto * 4) / 100);
  const std::string texto = Texto();
  const float anchoTexto = static_cast<float>(texto.size()) * tamano * kAnchoPorLetra;
  const engine::Rect caja{kMargen, kMargen, anchoTexto + 20.0f, tamano + 10.0f};
  painter.FillRect(caja, engine::Color::Black());
  // Left-middle alignment inside the box.
  painter.Text(engine::Vec2{caja.x, caja.y + (caja.height - tamano) / 2.0f}, texto,
               engine::Color::White(), tamano);
}

// Nothing of it is authored in a scene.
void MostrarFPS::Describe(engine::ClassBuilder<MostrarFPS>&) {}

REGISTER_CLASS(MostrarFPS)
