#pragma once
// Tone: the recipe of one synthesized note — waveform, pitch (optionally swept from startHz
// to endHz along an exponential curve), ADSR envelope, FM by a sine modulator, vibrato — and
// its rendering into a clip of the note's gate time plus its release.

#include <cstdint>

#include "tools/synth/Envelope.h"
#include "tools/synth/Oscillator.h"
#include "tools/synth/Sound.h"

namespace synth {

struct Tone {
  Waveform wave = Waveform::Sine;
  double startHz = 440.0;
  double endHz = 0.0;         // 0 keeps the pitch at startHz
  double sweepSeconds = 0.0;  // 0 sweeps across the whole gate time
  double seconds = 0.25;      // gate time; the envelope's release follows it
  Envelope envelope{0.005, 0.05, 0.8, 0.05};
  double duty = 0.5;
  double fmRatio = 0.0;         // modulator frequency as a multiple of the carrier's
  double fmIndex = 0.0;         // peak phase deviation, in cycles of the carrier
  double fmDecaySeconds = 0.0;  // time constant of the index's decay; 0 keeps it steady
  double vibratoHz = 0.0;
  double vibratoSemitones = 0.0;
  double gain = 1.0;
  std::uint32_t seed = 1;  // noise seed

  Sound render(int sampleRate) const;
  // Frequency at timeSeconds, before vibrato.
  double frequencyAt(double timeSeconds) const;
};

}  // namespace synth
