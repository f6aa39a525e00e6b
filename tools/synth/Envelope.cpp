/*
 * Works out a note's loudness at a moment as pure arithmetic on four stage values, which the
 * constructor clamps so that times are never negative and sustain stays within 0 to 1.
 */
#include "tools/synth/Envelope.h"

#include <algorithm>

namespace synth {

Envelope::Envelope(double attackSeconds, double decaySeconds, double sustainLevel,
                   double releaseSeconds)
    : attack_(std::max(attackSeconds, 0.0)),
      decay_(std::max(decaySeconds, 0.0)),
      sustain_(std::clamp(sustainLevel, 0.0, 1.0)),
      release_(std::max(releaseSeconds, 0.0)) {}

Envelope Envelope::percussive(double decaySeconds) {
  return Envelope(0.004, decaySeconds, 0.0, 0.01);
}

double Envelope::held(double t) const {
  if (t < attack_) return t / attack_;
  t -= attack_;
  if (t < decay_) {
    const double left = 1.0 - t / decay_;
    return sustain_ + (1.0 - sustain_) * left * left;
  }
  return sustain_;
}

double Envelope::at(double timeSeconds, double gateSeconds) const {
  if (timeSeconds < 0.0) return 0.0;
  if (timeSeconds < gateSeconds) return held(timeSeconds);
  const double since = timeSeconds - gateSeconds;
  if (since >= release_) return 0.0;
  const double left = 1.0 - since / release_;
  // Release scales the level at gate end, even mid-attack: attack 0.1 and gate 0.05 give 0.5, then
  // 0.125 halfway through.
  return held(gateSeconds) * left * left;
}

}  // namespace synth
