/*
 * Renders a note by computing, for each sample, the swept pitch, then vibrato, then the FM offset,
 * and feeding these to a carrier oscillator scaled by gain and envelope. Both oscillators advance
 * once per sample, so the samples must be made in order.
 */
#include "tools/synth/Tone.h"

#include <cmath>
#include <numbers>

namespace synth {

double Tone::frequencyAt(double timeSeconds) const {
  if (endHz <= 0.0 || startHz <= 0.0) return startHz;
  const double span = sweepSeconds > 0.0 ? sweepSeconds : seconds;
  // The cap holds endHz once the sweep is over, including during the release.
  const double x = span > 0.0 ? std::min(timeSeconds / span, 1.0) : 1.0;
  return startHz * std::pow(endHz / startHz, x);
}

Sound Tone::render(int sampleRate) const {
  Sound sound = Sound::silence(sampleRate, seconds + envelope.releaseSeconds());
  Oscillator carrier(wave, sampleRate, seed);
  carrier.setDuty(duty);
  Oscillator modulator(Waveform::Sine, sampleRate);
  sound.transform([&](double, double t) {
    double hz = frequencyAt(t);
    if (vibratoSemitones != 0.0) {
      hz *=
          std::pow(2.0, vibratoSemitones / 12.0 * std::sin(2.0 * std::numbers::pi * vibratoHz * t));
    }
    double offset = 0.0;
    if (fmIndex != 0.0 && fmRatio > 0.0) {
      const double index = fmDecaySeconds > 0.0 ? fmIndex * std::exp(-t / fmDecaySeconds) : fmIndex;
      // The modulator follows the pitch after sweep and vibrato, so its ratio to the carrier stays
      // fixed. With a decay set, the index falls to about 37% after fmDecaySeconds.
      offset = index * modulator.next(hz * fmRatio);
    }
    return gain * envelope.at(t, seconds) * carrier.next(hz, offset);
  });
  return sound;
}

}  // namespace synth
