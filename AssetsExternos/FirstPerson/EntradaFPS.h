// EntradaFPS reads the first-person input the way every first-person script needs it, so the
// controller, the head bob and the weapon sway agree on what the player pressed:
//   movement  the "Horizontal" / "Vertical" axes (keys, left stick), or the HUD joystick while
//             a finger tilts it further than the axes go
//   look      the "Mouse X" / "Mouse Y" axes (mouse, right stick) plus a finger dragged on the
//             right half of the screen from the frame after it lands, at the same 0.1 per
//             pixel as the mouse
//   running   Left Shift held, or the HUD run button switched on
//   firing    "Fire1" (mouse left, pad right trigger); while a finger is on the screen the left
//             mouse button is that finger (on the joystick, dragging the view), so then only the
//             HUD fire button counts
//   aiming    "Fire2" (mouse right, pad left trigger), or the HUD aim button, a tap turning it
//             on and the next off
// Without an input module everything reads 0 / false.
#pragma once

#include "engine/math/Types.h"

namespace engine {
class Button;
class Engine;
}  // namespace engine

class EntradaFPS {
 public:
  // x: "Horizontal", y: "Vertical", each −1..1.
  static engine::Vec2 Movimiento(const engine::Engine& engine);
  // x: "Mouse X", y: "Mouse Y" (+ right, + up).
  static engine::Vec2 Mirada(const engine::Engine& engine);
  static bool Corriendo(const engine::Engine& engine);
  static bool SaltoPulsado(const engine::Engine& engine);

  // The HUD buttons of the gun and what the last frame saw of them.
  struct BotonesArma {
    const engine::Button* disparar = nullptr;
    const engine::Button* apuntar = nullptr;
    bool dispararAntes = false;
    bool apuntarAntes = false;
    bool apuntandoTactil = false;
  };
  // The trigger held (mantenido) or gone down this frame; call once a frame.
  static bool Disparo(const engine::Engine& engine, BotonesArma& botones, bool mantenido);
  // Call once a frame.
  static bool Apuntando(const engine::Engine& engine, BotonesArma& botones);
};
