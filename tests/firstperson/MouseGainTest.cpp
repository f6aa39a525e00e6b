// The degrees per pixel of a view that eases toward where the mouse sent it, as the first-person
// camera does (a fifth of the way a physics step, and one frame in six without a step), read by
// MouseGain over half a second: a steady pan reads the view's real rate, where one frame's turn
// reads a fraction of it; too little motion leaves the first guess, and a turn the mouse did not
// make (or no turn at all) takes it no further than a factor of four from that guess.
#include <gtest/gtest.h>

#include "app/MouseGain.h"

namespace {

// A lagged view: each frame but every sixth, it closes a fifth of the gap to where it was sent.
class VistaConRetraso {
 public:
  explicit VistaConRetraso(float gradosPorPixel) : gradosPorPixel_(gradosPorPixel) {}

  // Sends the motion; returns the degrees the view turned this frame.
  float Frame(float pixeles) {
    const float antes = vista_;
    if (++frame_ % 6 != 0) {
      destino_ += pixeles * gradosPorPixel_;
      vista_ += 0.2f * (destino_ - vista_);
    }
    return vista_ - antes;
  }

 private:
  float gradosPorPixel_;
  float destino_ = 0.0f;
  float vista_ = 0.0f;
  int frame_ = 0;
};

TEST(MouseGain, UnPanoramicoConstanteLeeElRitmoDeLaVista) {
  VistaConRetraso vista(0.3f);
  app::MouseGain ganancia;
  float unFrame = 0.0f;
  for (int i = 0; i < 120; ++i) {
    const float giro = vista.Frame(10.0f);
    if (i == 1) unFrame = giro / 10.0f;
    ganancia.Observe({10.0f, 0.0f}, {giro, 0.0f});
  }
  // Five frames in six move the view: 0.25 degrees a pixel on average.
  EXPECT_NEAR(ganancia.Gain().x, 0.25f, 0.02f);
  EXPECT_LT(unFrame, 0.15f);
  EXPECT_FLOAT_EQ(ganancia.Gain().y, 0.3f);  // no vertical motion: the first guess stays
}

TEST(MouseGain, PocaMocionNoLaMueveYUnGiroAjenoLaLlevaComoMuchoAlCuadruple) {
  struct Caso {
    const char* nombre;
    float pixeles;  // a frame
    float giro;     // degrees a frame
    float menor, mayor;
  };
  for (const Caso caso : {Caso{"half a pixel a frame", 0.5f, 2.0f, 0.3f, 0.3f},
                          Caso{"a cut-scene spins the view", 2.0f, 30.0f, 1.2f, 1.2f},
                          Caso{"the view does not follow", 5.0f, 0.0f, 0.075f, 0.075f}}) {
    SCOPED_TRACE(caso.nombre);
    app::MouseGain ganancia;
    for (int i = 0; i < 60; ++i) ganancia.Observe({caso.pixeles, 0.0f}, {caso.giro, 0.0f});
    EXPECT_GE(ganancia.Gain().x, caso.menor);
    EXPECT_LE(ganancia.Gain().x, caso.mayor);
  }
}

}  // namespace
