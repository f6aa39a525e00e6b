// RevisionDelHud checks the HUD as a player sees it, from its layout (not from pixels): the draw
// list of the HUD system, the texts laid out with the fonts they are drawn with, and who a press
// would reach. One review covers the screen size and language in force; Recorrer repeats it for
// every language and screen shape without moving the game on (the layout is restored after).
//
// What it reports, each fault naming the graphics by node path:
// - a visible text that does not fit its box (its lines run past the box by more than a few
//   pixels) or the screen;
// - a visible control that takes input (button, slider, dropdown, toggle, joystick) covered by
//   another visible graphic drawn over it, unless that graphic is a modal meant to block it (a
//   panel over the whole screen, or a bare blocker laid over the whole control), or that does
//   not get a press at its own centre;
// - a control under a modal panel that shows through what is drawn over it (a dimmer or window
//   too transparent), as a player would take it for a live one;
// - a dropdown whose open list would leave the screen;
// - texts of different panels drawn over each other;
// - the on-screen controls (joystick, jump, run, use) shown while the hero cannot move (a
//   cut-scene hides him, a talk or panel freezes him) or under a full-screen panel;
// - the aiming dot shown over a third-person view (it sits on the hero's head there);
// - on a screen with a safe area (a phone's notch, its rounded corners), a graphic outside it,
//   unless it covers the whole screen (a backdrop or a dimmer).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Types.h"
#include "engine/ui/UiSystem.h"

namespace engine {
class Engine;
class HudTextMeter;
}  // namespace engine

struct FormaDePantalla {
  const char* nombre;
  engine::Vec2 pixeles;
  engine::ScreenInsets seguro{};  // what a notch and rounded corners take from each edge
};

// A laptop's window, a phone held sideways (without and with a notch on its left, rounded
// corners and a home bar) and a tablet.
inline const std::vector<FormaDePantalla>& FormasDePantalla() {
  static const std::vector<FormaDePantalla> formas = {
      {"1280x720", {1280, 720}},
      {"phone 2400x1080", {2400, 1080}},
      {"phone 2400x1080 with a notch",
       {2400, 1080},
       {.left = 130, .top = 0, .right = 60, .bottom = 40}},
      {"tablet 2048x1536", {2048, 1536}}};
  return formas;
}

// Faults found in many states, languages and shapes, each told once with where it was seen (the
// first few places and how many in all), so that one fault does not fill pages.
class InformeDeFaltas {
 public:
  // faltas as EnCadaForma gives them ("shape: fault"); donde names the state and language.
  void Anotar(const std::string& donde, const std::vector<std::string>& faltas);
  bool Vacio() const { return faltas_.empty(); }
  std::string Texto() const;

 private:
  std::vector<std::pair<std::string, std::vector<std::string>>> faltas_;  // in order found
};

class RevisionDelHud {
 public:
  explicit RevisionDelHud(engine::Engine& motor);
  ~RevisionDelHud();

  // The faults of the HUD as laid out now.
  std::vector<std::string> Revisar() const;

  // Lays the HUD out in every screen shape (in the language selected now) and reviews it; each
  // fault starts with "shape: ". The screen size and layout in force before are restored.
  std::vector<std::string> EnCadaForma() const;

 private:
  engine::Engine& motor_;
  std::unique_ptr<engine::HudTextMeter> medidor_;
};
