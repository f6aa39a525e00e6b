// MouseGain measures how many degrees a view turns per pixel of mouse motion when the view
// follows the mouse with a lag (a first-person camera eases toward where the mouse sent it, and
// a frame without a physics step turns nothing): one frame's turn says little, so the measure is
// the turn over the last half second against the motion sent in it.
//
//   MouseGain gain;
//   gain.Observe(motionSentLastFrame, turnSinceLastFrame);  // every frame the view is watched
//   const engine::Vec2 perPixel = gain.Gain();               // x: yaw, y: pitch
#pragma once

#include <deque>

#include "engine/math/Types.h"

namespace app {

class MouseGain {
 public:
  // The motion sent in the last frame (pixels) and the view's turn since (degrees of yaw, pitch).
  void Observe(engine::Vec2 motion, engine::Vec2 turn);
  engine::Vec2 Gain() const { return gain_; }
  // Forgets what was measured (another view is watched).
  void Reset();

 private:
  struct Sample {
    engine::Vec2 motion;
    engine::Vec2 turn;
  };
  std::deque<Sample> window_;
  engine::Vec2 gain_{kFirstGuess, kFirstGuess};

  static constexpr float kFirstGuess = 0.3f;
};

}  // namespace app
