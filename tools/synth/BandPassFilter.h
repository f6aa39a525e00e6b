#pragma once
// BandPassFilter: a resonant band-pass (a state-variable filter in its trapezoidal form, which
// stays stable when the centre is swept quickly or set near the top of the band). Gain at the
// centre is 1; a high Q rings like a body or a formant.

namespace synth {

class BandPassFilter {
 public:
  BandPassFilter(double centreHz, double q, int sampleRate);

  void setCentre(double centreHz);
  double process(double input);

 private:
  double sampleRate_;
  double damping_;
  double a1_ = 0.0;
  double a2_ = 0.0;
  double a3_ = 0.0;
  double state1_ = 0.0;
  double state2_ = 0.0;
};

}  // namespace synth
