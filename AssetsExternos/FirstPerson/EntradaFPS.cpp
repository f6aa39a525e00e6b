/*
 * Merges the engine's input state with the HUD's touch controls, keeping no state of its own: what
 * is needed to detect presses and taps lives in the BotonesArma the caller passes in. Estado looks
 * the input system up on each call and gives null when there is none, so its result is tested
 * before use. Movement picks the stronger source, look adds its sources up, and running and aiming
 * accept either.
 */
#include "AssetsExternos/FirstPerson/EntradaFPS.h"

#include <cmath>

#include "Scripts/Canvas/CanvasScript.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/OnScreenJoystick.h"
#include "engine/ui/UiSystem.h"

namespace {
// Pixels of finger drag to look-axis units, as the mouse's pointer scale.
constexpr float kEscalaArrastre = 0.1f;

const engine::InputState* Estado(const engine::Engine& engine) {
  const auto* input = engine.FindSystem<engine::InputSystem>();
  return input ? &input->State() : nullptr;
}
}  // namespace

engine::Vec2 EntradaFPS::Movimiento(const engine::Engine& engine) {
  engine::Vec2 ejes{0.0f};
  if (const engine::InputState* estado = Estado(engine))
    ejes = {estado->GetAxis("Horizontal"), estado->GetAxis("Vertical")};
  if (CanvasScript::canvasScript && CanvasScript::canvasScript->JoystickPlayer) {
    const engine::OnScreenJoystick& joystick = *CanvasScript::canvasScript->JoystickPlayer;
    const engine::Vec2 toque{joystick.Horizontal(), joystick.Vertical()};
    // The sources are compared, not summed, so using both gives no extra speed. A joystick at
    // (0.3, 0.4) totals 0.7 and loses to a key at (0, 1); a tie keeps the axes.
    if (std::abs(toque.x) + std::abs(toque.y) > std::abs(ejes.x) + std::abs(ejes.y)) return toque;
  }
  return ejes;
}

engine::Vec2 EntradaFPS::Mirada(const engine::Engine& engine) {
  const engine::InputState* estado = Estado(engine);
  if (!estado) return engine::Vec2{0.0f};
  engine::Vec2 mirada{estado->GetAxis("Mouse X"), estado->GetAxis("Mouse Y")};
  if (const auto* ui = engine.FindSystem<engine::UiSystem>()) {
    const float mitad = ui->ScreenSize().x / 2.0f;
    // A finger's landing is not a drag: it turns the view from the frame after.
    for (const engine::Touch& toque : estado->Touches())
      if (toque.position.x > mitad) {
        if (toque.phase != engine::TouchPhase::Began)
          mirada += toque.deltaPosition * kEscalaArrastre;
        // Only the first touch listed on the right half counts, even on its landing frame, so a
        // second finger there adds nothing.
        break;
      }
  }
  return mirada;
}

bool EntradaFPS::Corriendo(const engine::Engine& engine) {
  const engine::InputState* estado = Estado(engine);
  if (estado && estado->GetKey(engine::Key::LeftShift)) return true;
  return CanvasScript::canvasScript && CanvasScript::canvasScript->EstaCorriendo();
}

bool EntradaFPS::SaltoPulsado(const engine::Engine& engine) {
  const engine::InputState* estado = Estado(engine);
  return estado && estado->GetButtonDown("Jump");
}

bool EntradaFPS::Disparo(const engine::Engine& engine, BotonesArma& botones, bool mantenido) {
  const bool boton = botones.disparar && botones.disparar->IsPressed();
  const bool botonBajo = boton && !botones.dispararAntes;
  // Stored before the early returns, so the next press is still detected; a second call in the
  // same frame would find no new press.
  botones.dispararAntes = boton;
  const engine::InputState* estado = Estado(engine);
  if (!estado) return false;
  if (!estado->Touches().empty()) return mantenido ? boton : botonBajo;
  return mantenido ? estado->GetButton("Fire1") : estado->GetButtonDown("Fire1");
}

bool EntradaFPS::Apuntando(const engine::Engine& engine, BotonesArma& botones) {
  const bool boton = botones.apuntar && botones.apuntar->IsPressed();
  // The toggle flips on release: pressed last frame and not now. Holding the button changes
  // nothing.
  if (botones.apuntarAntes && !boton) botones.apuntandoTactil = !botones.apuntandoTactil;
  botones.apuntarAntes = boton;
  const engine::InputState* estado = Estado(engine);
  return botones.apuntandoTactil || (estado && estado->GetButton("Fire2"));
}
