// DemoCaption tells a player watching the title's idle demo that the game plays by itself and
// how to take over: one line, in the chosen language, in a small dark tab at the top of the screen.
#pragma once

#include <string>

#include "engine/core/GameScript.h"

namespace engine {
template <class T>
class ClassBuilder;
}

namespace app {

class DemoCaption : public engine::GameScript {
 public:
  void OnDrawOverlay(engine::OverlayPainter& painter) override;
  // The caption in the chosen language.
  std::string Text() const;

  static constexpr const char* kTable = "Demo";
  static constexpr const char* kKey = "Aviso";

  static void Describe(engine::ClassBuilder<DemoCaption>& c);
};

}  // namespace app
