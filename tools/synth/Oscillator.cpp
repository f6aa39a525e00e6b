#include "tools/synth/Oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {
namespace {

// Polynomial correction of a unit step at phase 0, spread over one sample on each side.
double polyBlep(double t, double dt) {
  if (dt <= 0.0) return 0.0;
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

double wrap(double phase) {
  return phase - std::floor(phase);
}

}  // namespace

Oscillator::Oscillator(Waveform wave, int sampleRate, std::uint32_t seed)
    : wave_(wave), sampleRate_(sampleRate), random_(seed), heldNoise_(random_.bipolar()) {}

void Oscillator::setDuty(double duty) {
  duty_ = std::clamp(duty, 0.01, 0.99);
}

double Oscillator::next(double frequencyHz, double phaseOffset) {
  const double dt = std::min(std::abs(frequencyHz) / sampleRate_, 1.0);
  const double p = wrap(phase_ + phaseOffset);
  double value = 0.0;
  switch (wave_) {
    case Waveform::Sine:
      value = std::sin(2.0 * std::numbers::pi * p);
      break;
    case Waveform::Saw:
      value = 2.0 * p - 1.0 - polyBlep(p, dt);
      break;
    case Waveform::Square:
      // A narrow pulse sits mostly low; removing its average keeps it centred on zero.
      value = (p < duty_ ? 1.0 : -1.0) + polyBlep(p, dt) - polyBlep(wrap(p - duty_), dt) -
              (2.0 * duty_ - 1.0);
      break;
    case Waveform::Triangle:
      value = 1.0 - 4.0 * std::abs(p - 0.5);
      break;
    case Waveform::Noise:
      value = heldNoise_;
      break;
  }
  phase_ += dt;
  if (phase_ >= 1.0) {
    phase_ = wrap(phase_);
    heldNoise_ = random_.bipolar();
  }
  return value;
}

}  // namespace synth
