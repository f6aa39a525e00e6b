#pragma once
// Sequencer: lays tracks of notes and drum hits on a grid of steps and renders them as one
// seamless loop. A loop is loopSteps steps long; every track is repeated to fill it, so a
// one-bar drum pattern plays under an eight-bar melody.
//
// Note tracks are words separated by spaces ('|' may mark bars and is ignored):
//   C4  F#3  Bb2      a note (letter, optional # or b, octave; A4 = 440 Hz), defaultSteps long
//   E5:3              a note three steps long
//   C4+E4+G4:8        a chord, every note eight steps
//   r  r:2            a rest
// Hit patterns have one character per step: 'x' a hit, 'o' a soft hit (half gain), '.' none.

#include <functional>
#include <string_view>

#include "tools/synth/Sound.h"

namespace synth {

// Renders one note: frequency in Hz and its nominal length in seconds (the instrument decides
// how much of it to sound and how long to ring after).
using Instrument = std::function<Sound(double frequencyHz, double seconds)>;

class Sequencer {
 public:
  Sequencer(int sampleRate, double beatsPerMinute, int stepsPerBeat, int loopSteps);

  // Frequency of a note name such as "A4", "C#5" or "Bb2"; throws on anything else.
  static double noteFrequency(std::string_view name);

  void notes(std::string_view track, const Instrument& instrument, double gain,
             int defaultSteps = 1);
  void hits(std::string_view pattern, const Sound& hit, double gain);

  double stepSeconds() const { return stepSeconds_; }
  // The loop, with the tails of its last notes folded onto its start.
  Sound loop() const;

 private:
  std::size_t frameOfStep(long step) const;
  void checkFits(long trackSteps, std::string_view track) const;

  int sampleRate_;
  double stepSeconds_;
  int loopSteps_;
  Sound mix_;
};

}  // namespace synth
