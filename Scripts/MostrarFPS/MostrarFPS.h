// MostrarFPS draws the frame rate, smoothed over recent frames, in a black box at the top left
// of the screen: a diagnostic overlay.
#pragma once

#include <string>

#include "engine/core/GameScript.h"

namespace engine {
template <class T>
class ClassBuilder;
}

class MostrarFPS : public engine::GameScript {
 public:
  void OnTick() override;
  void OnDrawOverlay(engine::OverlayPainter& painter) override;

  // "60 FPS": the smoothed rate rounded to a whole number.
  std::string Texto() const;

  static void Describe(engine::ClassBuilder<MostrarFPS>& c);

 private:
  float deltaTime = 0.0f;
};
