#pragma once
// OnePoleFilter: the gentlest low-pass or high-pass (6 dB per octave), for taking the edge off
// noise or thinning out a rumble. The cutoff may be changed on every sample for sweeps.

namespace synth {

class OnePoleFilter {
 public:
  enum class Mode { LowPass, HighPass };

  OnePoleFilter(Mode mode, double cutoffHz, int sampleRate);

  void setCutoff(double cutoffHz);
  double process(double input);

 private:
  Mode mode_;
  double sampleRate_;
  double coefficient_ = 0.0;
  double lowState_ = 0.0;
};

}  // namespace synth
