#pragma once
// Envelope: an ADSR amplitude shape. Attack rises linearly to 1, decay falls to the sustain
// level, which holds while the note is held (the gate); release falls to silence after it.
// Decay and release are curved (quadratic) because a straight line sounds like a fade rather
// than an instrument dying away.

namespace synth {

class Envelope {
 public:
  Envelope(double attackSeconds, double decaySeconds, double sustainLevel, double releaseSeconds);

  // A plucked or struck shape: a 4 ms attack (short enough to sound struck, long enough not to
  // click), then a decay to silence.
  static Envelope percussive(double decaySeconds);

  // Level at timeSeconds after the note starts, for a note held gateSeconds.
  double at(double timeSeconds, double gateSeconds) const;
  double releaseSeconds() const { return release_; }

 private:
  double held(double timeSeconds) const;

  double attack_;
  double decay_;
  double sustain_;
  double release_;
};

}  // namespace synth
