/*
 * Synthesizes one plucked note by filling a short delay line with filtered noise and feeding it
 * back through an averaging filter and an all-pass. The constructor limits the tone settings, and
 * each call to pluck() builds its own generator, filters and line, so equal arguments give equal
 * samples.
 */
#include "tools/synth/PluckedString.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/synth/OnePoleFilter.h"
#include "tools/synth/Random.h"

namespace synth {
namespace {
constexpr double kReleaseSeconds = 0.04;
}

// Damping is capped at 1 so that the feedback cannot grow.
PluckedString::PluckedString(double brightness, double damping, std::uint32_t seed)
    : brightness_(std::clamp(brightness, 0.01, 1.0)),
      damping_(std::clamp(damping, 0.5, 1.0)),
      seed_(seed) {}

Sound PluckedString::pluck(double frequencyHz, double seconds, int sampleRate) const {
  // The averaging in the loop delays by half a sample; the all-pass supplies the fraction.
  const double period = sampleRate / frequencyHz - 0.5;
  // Written as a negation so that NaN is refused too. The minimum of 2 leaves at least one sample
  // in the line after the adjustment below.
  if (!(period >= 2.0)) {
    throw std::invalid_argument("a plucked string cannot sound " + std::to_string(frequencyHz) +
                                " Hz at " + std::to_string(sampleRate) + " Hz");
  }
  std::size_t length = static_cast<std::size_t>(period);
  double fraction = period - length;
  // A fraction near 0 would push the all-pass coefficient towards 1 and make it ring, so a whole
  // sample is borrowed from the line. At 440 Hz and 22050 Hz the period is 49.61, giving length
  // 49, fraction 0.61 and coefficient about 0.24.
  if (fraction < 0.1) {
    length -= 1;
    fraction += 1.0;
  }
  const double allPass = (1.0 - fraction) / (1.0 + fraction);

  Random random(seed_);
  OnePoleFilter tone(OnePoleFilter::Mode::LowPass, 200.0 + brightness_ * sampleRate * 0.4,
                     sampleRate);
  // The noise that fills the string is filtered twice: a single pole leaves the first period
  // bright enough to click.
  OnePoleFilter darker(OnePoleFilter::Mode::LowPass, 200.0 + brightness_ * sampleRate * 0.4,
                       sampleRate);
  std::vector<double> line(length);
  for (double& v : line) v = darker.process(tone.process(random.bipolar()));

  Sound sound = Sound::silence(sampleRate, seconds + kReleaseSeconds);
  const std::size_t gate = sound.frameAt(seconds);
  const std::size_t release = sound.frames() - gate;
  std::size_t index = 0;
  double previous = 0.0, allPassIn = 0.0, allPassOut = 0.0;
  for (std::size_t i = 0; i < sound.frames(); ++i) {
    const double out = line[index];
    const double averaged = damping_ * 0.5 * (out + previous);
    previous = out;
    // The allPassOut on the right is still the previous output, and allPassIn the previous input,
    // so this order matters.
    allPassOut = allPass * averaged + allPassIn - allPass * allPassOut;
    allPassIn = averaged;
    line[index] = allPassOut;
    index = (index + 1) % length;
    const double fade = i < gate ? 1.0 : static_cast<double>(sound.frames() - i) / release;
    sound.samples()[i] = static_cast<float>(out * fade);
  }
  return sound;
}

}  // namespace synth
