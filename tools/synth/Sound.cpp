/*
 * Edits a mono clip in place, sample by sample: measuring its level, mixing, fading, shaping,
 * adding echo and turning it into a loop. Times given in seconds go through one rounding function,
 * so each method agrees on which frame a moment falls on. Both ways of making a loop change the
 * clip's length, so steps that treat the clip as circular belong after them.
 */
#include "tools/synth/Sound.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace synth {

Sound::Sound(int sampleRate, std::size_t frames) : sampleRate_(sampleRate), samples_(frames) {
  if (sampleRate <= 0) {
    throw std::invalid_argument("sample rate must be positive, got " + std::to_string(sampleRate));
  }
}

Sound Sound::silence(int sampleRate, double seconds) {
  Sound sound(sampleRate);
  sound.resize(seconds);
  return sound;
}

// Rounds to the nearest frame, with halves going up: at 22050 Hz, 0.75 s is 16537.5 and becomes
// frame 16538. Zero and negative times give frame 0, which keeps a negative value out of the
// unsigned result.
std::size_t Sound::frameAt(double seconds) const {
  return seconds <= 0.0 ? 0 : static_cast<std::size_t>(std::llround(seconds * sampleRate_));
}

double Sound::peak() const {
  double loudest = 0.0;
  for (float s : samples_) loudest = std::max(loudest, static_cast<double>(std::abs(s)));
  return loudest;
}

double Sound::rms() const {
  if (samples_.empty()) return 0.0;
  double sum = 0.0;
  for (float s : samples_) sum += static_cast<double>(s) * s;
  return std::sqrt(sum / samples_.size());
}

void Sound::mix(const Sound& other, double atSeconds, double gain) {
  mixAtFrame(other, frameAt(atSeconds), gain);
}

void Sound::mixAtFrame(const Sound& other, std::size_t atFrame, double gain) {
  // Samples are added frame by frame with no resampling, so a different rate would change the
  // pitch and length of the other clip.
  if (other.sampleRate_ != sampleRate_) {
    throw std::invalid_argument("cannot mix a " + std::to_string(other.sampleRate_) +
                                " Hz clip into a " + std::to_string(sampleRate_) + " Hz clip");
  }
  if (samples_.size() < atFrame + other.frames()) samples_.resize(atFrame + other.frames());
  for (std::size_t i = 0; i < other.frames(); ++i) {
    samples_[atFrame + i] += static_cast<float>(other.samples_[i] * gain);
  }
}

void Sound::scale(double gain) {
  for (float& s : samples_) s = static_cast<float>(s * gain);
}

void Sound::normalize(double targetPeak) {
  const double loudest = peak();
  // A peak of zero would make the gain a division by zero.
  if (loudest > 0.0) scale(targetPeak / loudest);
}

void Sound::resize(double seconds) {
  samples_.resize(frameAt(seconds));
}

void Sound::fadeOut(double seconds) {
  const std::size_t n = std::min(frameAt(seconds), samples_.size());
  const std::size_t start = samples_.size() - n;
  for (std::size_t i = 0; i < n; ++i) {
    // The gain falls in a straight line from 1 to 1/n, so four frames get 1, 0.75, 0.5 and 0.25.
    samples_[start + i] = static_cast<float>(samples_[start + i] * (n - i) / n);
  }
}

double Sound::loudestRms(double windowSeconds) const {
  const std::size_t window = std::clamp<std::size_t>(frameAt(windowSeconds), 1, frames());
  if (samples_.empty()) return 0.0;
  double sum = 0.0, loudest = 0.0;
  for (std::size_t i = 0; i < samples_.size(); ++i) {
    sum += double(samples_[i]) * samples_[i];
    // The sum of squares slides along with the window: the newest sample enters and the one that
    // fell out leaves, so each frame costs the same however long the window is.
    if (i >= window) sum -= double(samples_[i - window]) * samples_[i - window];
    // Windows that are not yet full are skipped, since the sum is later divided by the full window
    // length.
    if (i + 1 >= window) loudest = std::max(loudest, sum);
  }
  return std::sqrt(std::max(loudest, 0.0) / window);
}

void Sound::rampEdges(double inSeconds, double outSeconds) {
  const auto ramp = [](std::size_t i, std::size_t n) {
    // The half-frame offset keeps the gain strictly between 0 and 1 and makes the ramp
    // symmetrical: two frames get about 0.146 and 0.854.
    return 0.5 - 0.5 * std::cos(std::numbers::pi * (i + 0.5) / n);
  };
  const std::size_t in = std::min(frameAt(inSeconds), samples_.size());
  for (std::size_t i = 0; i < in; ++i) samples_[i] = static_cast<float>(samples_[i] * ramp(i, in));
  const std::size_t out = std::min(frameAt(outSeconds), samples_.size());
  for (std::size_t i = 0; i < out; ++i) {
    float& s = samples_[samples_.size() - 1 - i];
    s = static_cast<float>(s * ramp(i, out));
  }
}

void Sound::startLoopAtQuietest(double windowSeconds) {
  const std::size_t n = samples_.size(),
                    window = std::clamp<std::size_t>(frameAt(windowSeconds), 1, n);
  if (n == 0) return;
  double sum = 0.0;
  for (std::size_t i = 0; i < window; ++i) sum += double(samples_[i]) * samples_[i];
  double quietest = sum;
  std::size_t start = 0;
  for (std::size_t i = 1; i < n; ++i) {
    // The window wraps past the end because the clip is a loop. Moving its start from i - 1 to i
    // drops the first sample and takes in the one after the old last.
    const double out = samples_[i - 1], in = samples_[(i + window - 1) % n];
    sum += in * in - out * out;
    if (sum < quietest) quietest = sum, start = i;
  }
  // Rotation keeps the cyclic order, so the old join from end to start ends up inside the clip and
  // must already be smooth.
  std::rotate(samples_.begin(), samples_.begin() + static_cast<std::ptrdiff_t>(start),
              samples_.end());
}

void Sound::saturate(double drive) {
  // Dividing by tanh(drive) maps an input of 1 back to 1. With a drive of 2, an input of 0.5 comes
  // out at about 0.79.
  const double norm = 1.0 / std::tanh(drive);
  for (float& s : samples_) s = static_cast<float>(std::tanh(s * drive) * norm);
}

void Sound::echo(double delaySeconds, double feedback, double wet, bool circular) {
  const std::size_t delay = std::max<std::size_t>(frameAt(delaySeconds), 1);
  if (samples_.empty()) return;
  // The wrapped read position below reaches back less than one loop; a longer delay would take it
  // below zero.
  if (circular && delay >= samples_.size()) {
    throw std::invalid_argument("an echo of " + std::to_string(delaySeconds) +
                                " s is longer than the loop it repeats in");
  }
  // Leaves room for four repeats after the dry clip; later ones are cut off.
  if (!circular) samples_.resize(samples_.size() + delay * 4);
  const std::size_t total = samples_.size();
  const std::vector<float> dry = samples_;
  // line[i] is what the echo adds at i. A circular echo goes round the loop several times so
  // the repeats that cross its end have settled before the result is kept.
  std::vector<double> line(total, 0.0);
  const int passes = circular ? 4 : 1;
  for (int pass = 0; pass < passes; ++pass) {
    for (std::size_t i = 0; i < total; ++i) {
      if (i < delay && !circular) continue;
      // In a loop of 10 frames with a delay of 3, frame 1 reads frame 8. Such a wrapped read takes
      // the line's value from the previous pass, which is why one pass is not enough for a loop.
      const std::size_t from = i >= delay ? i - delay : total - delay + i;
      line[i] = dry[from] + feedback * line[from];
    }
  }
  for (std::size_t i = 0; i < total; ++i) samples_[i] = static_cast<float>(dry[i] + wet * line[i]);
}

void Sound::crossfadeLoop(double crossfadeSeconds) {
  const std::size_t fade = frameAt(crossfadeSeconds);
  if (fade == 0 || fade * 2 > samples_.size()) {
    throw std::invalid_argument("a loop cross-fade of " + std::to_string(crossfadeSeconds) +
                                " s does not fit a clip of " + std::to_string(seconds()) + " s");
  }
  // With 100 frames and a fade of 10, frames 90 to 99 are blended into 0 to 9 and cut. Frame 89 is
  // then followed by a frame 0 that is almost the old frame 90.
  const std::size_t loop = samples_.size() - fade;
  for (std::size_t i = 0; i < fade; ++i) {
    // Equal-power blend: the two ends are unrelated in phase, so their powers add.
    const double x = (i + 0.5) / fade * std::numbers::pi / 2.0;
    samples_[i] = static_cast<float>(samples_[i] * std::sin(x) + samples_[loop + i] * std::cos(x));
  }
  samples_.resize(loop);
}

void Sound::foldIntoLoop(std::size_t loopFrames) {
  if (loopFrames == 0) throw std::invalid_argument("a loop needs at least one frame");
  if (samples_.size() < loopFrames) samples_.resize(loopFrames);
  for (std::size_t i = loopFrames; i < samples_.size(); ++i) {
    // The modulo lets a tail longer than the loop wrap more than once: with a loop of 4 frames,
    // frames 4 and 8 both land on frame 0.
    samples_[i % loopFrames] += samples_[i];
  }
  samples_.resize(loopFrames);
}

}  // namespace synth
