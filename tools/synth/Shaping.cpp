/*
 * Shapes whole clips by running a small function over every sample through Sound::transform, which
 * passes samples in order with their time in seconds. Oscillators and filters are local to a call,
 * so one clip's state does not leak into the next. The shapers edit the clip in place, so the
 * order in which a recipe calls them matters.
 */
#include "tools/synth/Shaping.h"

#include <cmath>

#include "tools/synth/BandPassFilter.h"
#include "tools/synth/OnePoleFilter.h"
#include "tools/synth/Oscillator.h"

namespace synth {

Sound noise(int sampleRate, double seconds, std::uint32_t seed, double holdHz) {
  Sound sound = Sound::silence(sampleRate, seconds);
  Oscillator source(Waveform::Noise, sampleRate, seed);
  const double hz = holdHz > 0.0 ? holdHz : sampleRate;
  sound.transform([&](double, double) { return source.next(hz); });
  return sound;
}

void lowPass(Sound& sound, double cutoffHz) {
  OnePoleFilter filter(OnePoleFilter::Mode::LowPass, cutoffHz, sound.sampleRate());
  sound.transform([&](double x, double) { return filter.process(x); });
}

void highPass(Sound& sound, double cutoffHz) {
  OnePoleFilter filter(OnePoleFilter::Mode::HighPass, cutoffHz, sound.sampleRate());
  sound.transform([&](double x, double) { return filter.process(x); });
}

void bandPass(Sound& sound, double centreHz, double q) {
  BandPassFilter filter(centreHz, q, sound.sampleRate());
  sound.transform([&](double x, double) { return filter.process(x); });
}

void lowPassCurve(Sound& sound, const Curve& cutoffHz) {
  // One filter serves the whole clip and is retuned before each sample, so the cutoff follows the
  // curve without a restart.
  OnePoleFilter filter(OnePoleFilter::Mode::LowPass, cutoffHz(0.0), sound.sampleRate());
  sound.transform([&](double x, double t) {
    filter.setCutoff(cutoffHz(t));
    return filter.process(x);
  });
}

void bandPassCurve(Sound& sound, const Curve& centreHz, double q) {
  BandPassFilter filter(centreHz(0.0), q, sound.sampleRate());
  sound.transform([&](double x, double t) {
    filter.setCentre(centreHz(t));
    return filter.process(x);
  });
}

Curve glide(double fromHz, double toHz, double seconds) {
  // Equal times give equal frequency ratios: from 200 to 800 Hz over 2 s, t = 1 gives 200 * 4^0.5
  // = 400 Hz, and 800 Hz is held from 2 s on. Capturing by value lets the curve outlive this call.
  return [=](double t) { return fromHz * std::pow(toHz / fromHz, std::min(t / seconds, 1.0)); };
}

void applyEnvelope(Sound& sound, const Envelope& envelope, double gateSeconds) {
  sound.transform([&](double x, double t) { return x * envelope.at(t, gateSeconds); });
}

void applyCurve(Sound& sound, const Curve& gain) {
  sound.transform([&](double x, double t) { return x * gain(t); });
}

void crush(Sound& sound, int bits) {
  // With 4 bits levels is 8, so samples move to multiples of 1/8: 0.3 becomes round(2.4) / 8 =
  // 0.25.
  const double levels = std::pow(2.0, bits - 1);
  sound.transform([&](double x, double) { return std::round(x * levels) / levels; });
}

}  // namespace synth
