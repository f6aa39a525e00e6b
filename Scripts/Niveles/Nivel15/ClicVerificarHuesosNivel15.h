// ClicVerificarHuesosNivel15 is the photographer's camera in the hero's hands: it sits on the
// hero's camera node, switched off until the photographer lends it, and each press takes a
// picture. A click or a tap aims at the point pressed (a press on a HUD control is the control's,
// not a picture); the F key shoots through the middle of the viewfinder, along the camera's
// forward direction. The ray, distanciaRayo long, meets only the layer "TransparentFX", where
// the bones are.
//
// A bone ("Huesos") counts once: it is renamed "HuesosFotografiados". Each counted bone flashes
// and, 0.4 s later, updates the counter label (the table's line followed by "n/3"). With the
// third the camera switches itself off and the level moves on to handing over the photos.
// Anything else the ray meets is only logged.
#pragma once

#include "engine/core/GameScript.h"
#include "engine/core/TimedSequence.h"
#include "engine/input/Key.h"
#include "engine/math/Types.h"

namespace engine {
template <class T>
class ClassBuilder;
}

class ClicVerificarHuesosNivel15 : public engine::GameScript {
 public:
  static constexpr int kHuesosDeLaMision = 3;
  static constexpr engine::Key kTeclaFoto = engine::Key::F;

  float distanciaRayo = 30.0f;
  int HuesosFotografiados = 0;

  void OnActivated() override;
  void OnTick() override;

  // One picture through a pixel of the screen (from the bottom-left corner).
  void TomarFoto(engine::Vec2 pixel);
  engine::TimedSequence SecuenciaFoto();

  static void Describe(engine::ClassBuilder<ClicVerificarHuesosNivel15>& c);

 private:
  void ActualizarContador();
};
