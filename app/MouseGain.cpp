#include "app/MouseGain.h"

#include <algorithm>
#include <cmath>

namespace app {
namespace {

// Half a second of frames; a measure needs this much motion in it (pixels) on its axis.
constexpr size_t kWindowFrames = 30;
constexpr float kEnoughMotion = 30.0f;
// The measure stays within a factor of four of the first guess: the turn still under way at the
// window's ends (the view catching up with a flick) makes a short window read low or high.
constexpr float kSpread = 4.0f;

float Measured(float estimate, float motion, float turn, float firstGuess) {
  if (std::abs(motion) < kEnoughMotion) return estimate;
  return std::clamp(turn / motion, firstGuess / kSpread, firstGuess * kSpread);
}

}  // namespace

void MouseGain::Observe(engine::Vec2 motion, engine::Vec2 turn) {
  window_.push_back({motion, turn});
  if (window_.size() > kWindowFrames) window_.pop_front();
  engine::Vec2 sent{0.0f};
  engine::Vec2 turned{0.0f};
  for (const Sample& sample : window_) {
    sent += sample.motion;
    turned += sample.turn;
  }
  gain_ = {Measured(gain_.x, sent.x, turned.x, kFirstGuess),
           Measured(gain_.y, sent.y, turned.y, kFirstGuess)};
}

void MouseGain::Reset() {
  window_.clear();
  gain_ = {kFirstGuess, kFirstGuess};
}

}  // namespace app
