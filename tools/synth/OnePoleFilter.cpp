/*
 * Smooths a signal by moving a stored level part of the way to each input; high-pass returns what
 * that level misses.
 */
#include "tools/synth/OnePoleFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

OnePoleFilter::OnePoleFilter(Mode mode, double cutoffHz, int sampleRate)
    : mode_(mode), sampleRate_(sampleRate) {
  setCutoff(cutoffHz);
}

void OnePoleFilter::setCutoff(double cutoffHz) {
  // The clamp keeps the coefficient between 0 and about 0.954, so the level never overshoots its
  // input.
  const double hz = std::clamp(cutoffHz, 1.0, sampleRate_ * 0.49);
  coefficient_ = 1.0 - std::exp(-2.0 * std::numbers::pi * hz / sampleRate_);
}

double OnePoleFilter::process(double input) {
  lowState_ += coefficient_ * (input - lowState_);
  return mode_ == Mode::LowPass ? lowState_ : input - lowState_;
}

}  // namespace synth
