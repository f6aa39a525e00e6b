/*
 * Turns a centre frequency into three coefficients that each sample combines with two stored
 * states, so the centre may move between samples while the ringing carries on.
 */
#include "tools/synth/BandPassFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

BandPassFilter::BandPassFilter(double centreHz, double q, int sampleRate)
    : sampleRate_(sampleRate), damping_(1.0 / std::max(q, 0.05)) {
  setCentre(centreHz);
}

void BandPassFilter::setCentre(double centreHz) {
  // The upper limit keeps the tangent finite, as it diverges at half the sample rate.
  const double hz = std::clamp(centreHz, 5.0, sampleRate_ * 0.45);
  const double g = std::tan(std::numbers::pi * hz / sampleRate_);
  a1_ = 1.0 / (1.0 + g * (g + damping_));
  a2_ = g * a1_;
  a3_ = g * a2_;
}

double BandPassFilter::process(double input) {
  const double v3 = input - state2_;
  const double v1 = a1_ * state1_ + a2_ * v3;
  const double v2 = state2_ + a2_ * state1_ + a3_ * v3;
  state1_ = 2.0 * v1 - state1_;
  state2_ = 2.0 * v2 - state2_;
  return damping_ * v1;
}

}  // namespace synth
