#pragma once
// PluckedString: a Karplus-Strong string — a burst of noise circulating in a delay line one
// period long, softened a little on every pass — which gives guitar, harp and pizzicato
// tones far more alive than a filtered oscillator. A fractional all-pass keeps high notes in
// tune although the period is not a whole number of samples.

#include <cstdint>

#include "tools/synth/Sound.h"

namespace synth {

class PluckedString {
 public:
  // brightness in (0, 1]: how much treble the pluck starts with. damping in (0, 1]: the
  // share of the signal kept on each pass (closer to 1 rings longer).
  PluckedString(double brightness, double damping, std::uint32_t seed);

  // A note of frequencyHz held for seconds, then damped over a short release.
  Sound pluck(double frequencyHz, double seconds, int sampleRate) const;

 private:
  double brightness_;
  double damping_;
  std::uint32_t seed_;
};

}  // namespace synth
