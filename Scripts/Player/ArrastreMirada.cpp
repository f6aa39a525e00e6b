/*
 * Turns one frame's touches, mouse or right stick into a single drag vector. While there are
 * touches, mouse and stick are not read; without them the two are added. Which finger or button
 * press owns a drag is remembered between calls, and the length limit is applied last.
 */
#include "Scripts/Player/ArrastreMirada.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/UiSystem.h"

namespace {
// Stick tilts shorter than this (the axes' own dead zone) turn nothing.
constexpr float kZonaMuertaPalanca = 0.19f;

// A tilt at or past the dead zone passes unscaled: 0.18 gives 0, 0.19 gives 0.19.
float Palanca(const engine::InputState& estado, engine::GamepadAxis eje) {
  const float valor = estado.GamepadAxisValue(eje);
  return std::fabs(valor) < kZonaMuertaPalanca ? 0.0f : valor;
}
}  // namespace

engine::Vec2 ArrastreMirada::DelFotograma(const engine::Engine& engine) {
  const auto* input = engine.FindSystem<engine::InputSystem>();
  const auto* ui = engine.FindSystem<engine::UiSystem>();
  if (!input || !ui) return engine::Vec2{0.0f};
  const engine::InputState& estado = input->State();
  const float mitad = ui->ScreenSize().x / 2.0f;
  if (!estado.Touches().empty()) return Limitado(DelDedo(estado, mitad));
  dedo_ = -1;
  const engine::Vec2 raton = DelRaton(estado, mitad);
  const engine::Vec2 palanca{Palanca(estado, engine::GamepadAxis::RightStickX),
                             Palanca(estado, engine::GamepadAxis::RightStickY)};
  const float segundos = static_cast<float>(engine.Time().DeltaTime());
  // Mouse motion is already a distance per frame; the stick is a speed, so it alone is scaled by
  // time: half tilt over 1/60 s adds 7.5 pixels.
  return Limitado(raton + palanca * kPixelesPorSegundoPalanca * segundos);
}

engine::Vec2 ArrastreMirada::DelDedo(const engine::InputState& estado, float mitad) {
  // The mouse button a finger holds is that finger, not a drag of its own.
  ratonArrastrando_ = false;
  for (const engine::Touch& toque : estado.Touches())
    if (toque.id == dedo_)
      return toque.phase == engine::TouchPhase::Began ? engine::Vec2{0.0f} : toque.deltaPosition;
  dedo_ = -1;
  // Touches that began earlier or on the left half are passed over, so sliding across the middle
  // does not start a drag.
  for (const engine::Touch& toque : estado.Touches())
    if (toque.phase == engine::TouchPhase::Began && toque.position.x > mitad) {
      dedo_ = toque.id;
      break;
    }
  return engine::Vec2{0.0f};
}

engine::Vec2 ArrastreMirada::DelRaton(const engine::InputState& estado, float mitad) {
  // A locked cursor is pinned and hidden: the mouse's motion alone turns the view.
  if (estado.CursorLock() == engine::CursorLockMode::Locked) return estado.MouseMotion();
  if (estado.GetMouseButtonDown(engine::MouseButton::Left)) {
    ratonArrastrando_ = estado.MousePosition().x > mitad;
    return engine::Vec2{0.0f};
  }
  if (!estado.GetMouseButton(engine::MouseButton::Left)) ratonArrastrando_ = false;
  return ratonArrastrando_ ? estado.MouseMotion() : engine::Vec2{0.0f};
}

engine::Vec2 ArrastreMirada::Limitado(engine::Vec2 arrastre) {
  const float largo = std::sqrt(arrastre.x * arrastre.x + arrastre.y * arrastre.y);
  if (largo <= kArrastreMaximo) return arrastre;
  // A drag of (300, 400) is 500 long and is scaled by 0.48 to (144, 192); a zero drag has already
  // returned, so nothing divides by zero.
  return arrastre * (kArrastreMaximo / largo);
}
