#pragma once
// Sound: a mono clip of float samples in [-1, 1] at a fixed sample rate, and the editing steps
// the recipes build clips with: mixing clips at a time offset, gain, fades, saturation, echo,
// and the two ways of making a clip loop without a click (a cross-fade of its own end into
// its start, or folding a ringing tail back onto the start of a loop of known length).

#include <cstddef>
#include <vector>

namespace synth {

class Sound {
 public:
  explicit Sound(int sampleRate, std::size_t frames = 0);
  static Sound silence(int sampleRate, double seconds);

  int sampleRate() const { return sampleRate_; }
  std::size_t frames() const { return samples_.size(); }
  double seconds() const { return static_cast<double>(frames()) / sampleRate_; }
  std::size_t frameAt(double seconds) const;

  std::vector<float>& samples() { return samples_; }
  const std::vector<float>& samples() const { return samples_; }

  double peak() const;
  double rms() const;
  // The RMS of the loudest stretch of windowSeconds (the whole clip when shorter).
  double loudestRms(double windowSeconds) const;

  // Adds other, scaled by gain, starting atSeconds in; the clip grows to hold it.
  void mix(const Sound& other, double atSeconds, double gain = 1.0);
  void mixAtFrame(const Sound& other, std::size_t atFrame, double gain = 1.0);
  void scale(double gain);
  // Scales so the loudest sample reaches targetPeak; a silent clip is left silent.
  void normalize(double targetPeak);
  void resize(double seconds);
  void fadeOut(double seconds);
  // Raised-cosine ramps over the first inSeconds and the last outSeconds, so that the clip
  // neither starts nor stops with a jump (a click across the whole band).
  void rampEdges(double inSeconds, double outSeconds);
  // Soft clipping (tanh) with the given drive, rescaled so a full-scale input stays full.
  void saturate(double drive);
  // Feedback echo. A circular echo wraps around the clip's end, for loops.
  void echo(double delaySeconds, double feedback, double wet, bool circular);

  // Makes the clip loop: its last crossfadeSeconds are blended into its start and cut off, so
  // the final sample leads into the first as the signal itself would have gone on.
  void crossfadeLoop(double crossfadeSeconds);
  // Turns a seamless loop round so that it begins at its quietest moment (the lowest level
  // over windowSeconds): a loop that starts playing then starts from almost nothing.
  void startLoopAtQuietest(double windowSeconds);
  // Keeps loopFrames samples and adds whatever lies beyond (notes still ringing when the
  // loop ends) back onto the start, where a replay of the loop would have heard it.
  void foldIntoLoop(std::size_t loopFrames);

  // Applies f(sample, secondsSinceStart) to every sample in order; f may carry filter state.
  template <class F>
  void transform(F f) {
    for (std::size_t i = 0; i < samples_.size(); ++i) {
      samples_[i] = static_cast<float>(f(samples_[i], static_cast<double>(i) / sampleRate_));
    }
  }

 private:
  int sampleRate_;
  std::vector<float> samples_;
};

}  // namespace synth
