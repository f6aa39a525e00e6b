#pragma once
// Oscillator: one periodic (or noise) voice advanced a sample at a time. The frequency may
// change on every sample, which is how pitch sweeps, vibrato and FM are made. Square and saw
// are band-limited with polyBLEP so high notes do not alias into harsh whistles.

#include <cstdint>

#include "tools/synth/Random.h"

namespace synth {

enum class Waveform { Sine, Square, Saw, Triangle, Noise };

class Oscillator {
 public:
  Oscillator(Waveform wave, int sampleRate, std::uint32_t seed = 1);

  // Fraction of each cycle a square wave spends high (0.125, 0.25 and 0.5 are the classic
  // chip-tune pulse widths). The wave is shifted so that its average is zero at any width.
  void setDuty(double duty);

  // Next sample in [-1, 1] at frequencyHz. phaseOffset (in cycles) is added to the phase for
  // this sample only: feeding a modulator into it gives phase-modulation FM. Noise takes a new
  // random value once per cycle, so a low frequency gives a rumbling, stepped noise.
  double next(double frequencyHz, double phaseOffset = 0.0);

 private:
  Waveform wave_;
  double sampleRate_;
  double phase_ = 0.0;
  double duty_ = 0.5;
  Random random_;
  double heldNoise_;
};

}  // namespace synth
