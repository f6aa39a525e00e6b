/*
 * Synthesizes drums and pitched instruments by layering tones and enveloped noise and then
 * filtering the result. The drum functions render at once and return a finished sound. The
 * instrument functions return a closure over their settings, and nothing is rendered until that
 * closure is called with a pitch in hertz and a length in seconds. Where an instrument has several
 * tone layers they reuse one Tone, so fields not reassigned carry over from one render to the next
 * and the order of assignments matters.
 */
#include "tools/synth/Kit.h"

#include <cmath>

#include "tools/synth/OnePoleFilter.h"
#include "tools/synth/Oscillator.h"
#include "tools/synth/PluckedString.h"
#include "tools/synth/Shaping.h"
#include "tools/synth/Tone.h"

namespace synth::kit {
namespace {

constexpr int R = kSampleRate;

Sound sweptSine(double fromHz, double toHz, double sweep, double decay) {
  Tone t;
  t.startHz = fromHz;
  t.endHz = toHz;
  t.sweepSeconds = sweep;
  t.seconds = decay;
  t.envelope = Envelope::percussive(decay);
  return t.render(R);
}

Sound noiseHit(double seconds, double decay, std::uint32_t seed) {
  Sound s = noise(R, seconds, seed);
  // The gate spans the whole noise, so the percussive release never comes into play. The decay has
  // to finish inside it: the kick's click takes 4 ms of attack and 4 ms of decay out of 10 ms.
  applyEnvelope(s, Envelope::percussive(decay), seconds);
  return s;
}

// A seed of its own for every note, so repeated notes do not sound like one sample.
std::uint32_t noteSeed(std::uint32_t seed, double hz, double seconds) {
  // Pitch counts in steps of 1/64 Hz and length in whole milliseconds. The unsigned products wrap
  // on overflow, which is well defined.
  return seed * 2654435761u + static_cast<std::uint32_t>(hz * 64.0) * 40503u +
         static_cast<std::uint32_t>(seconds * 1000.0);
}

}  // namespace

Sound kick() {
  Sound s = sweptSine(150.0, 48.0, 0.06, 0.35);
  Sound click = noiseHit(0.01, 0.004, 7);
  // The beater's knock, kept below the top of the band so that it thumps rather than clicks.
  lowPass(click, 2500.0);
  // A one-pole filter falls by only about 6 dB per octave, so a second pass doubles the slope.
  lowPass(click, 2500.0);
  s.mix(click, 0.0, 0.3);
  return s;
}

Sound snare(std::uint32_t seed) {
  Sound s = noiseHit(0.22, 0.15, seed);
  highPass(s, 900.0);
  s.mix(sweptSine(220.0, 170.0, 0.03, 0.08), 0.0, 0.6);
  return s;
}

Sound hat(double seconds, std::uint32_t seed) {
  // The extra 10 ms leaves room for the 4 ms attack: a 0.05 s hat is silent at 0.054 s, before its
  // noise ends at 0.06 s.
  Sound s = noiseHit(seconds + 0.01, seconds, seed);
  highPass(s, 6000.0);
  highPass(s, 5000.0);
  return s;
}

Sound clap(std::uint32_t seed) {
  Sound s(R);
  // Bursts start at 0, 11 and 22 ms and last about 12 ms each, so they just overlap. The longer
  // tail starts with the third. Seeds run from seed to seed + 3, so claps with neighbouring seeds
  // share some of their noise.
  for (std::uint32_t i = 0; i < 3; ++i) s.mix(noiseHit(0.02, 0.008, seed + i), 0.011 * i, 0.8);
  s.mix(noiseHit(0.18, 0.12, seed + 3), 0.022, 1.0);
  highPass(s, 800.0);
  lowPass(s, 5000.0);
  return s;
}

Sound tom(double hz) {
  Sound s = sweptSine(hz * 1.4, hz, 0.05, 0.3);
  Sound skin = noiseHit(0.05, 0.03, 9);
  lowPass(skin, 2000.0);
  s.mix(skin, 0.0, 0.3);
  return s;
}

Sound shaker(std::uint32_t seed) {
  Sound s = noise(R, 0.07, seed);
  // The gate closes at 60 ms, before the decay would end at 70 ms. The level is then 0.04, and the
  // 5 ms release takes it to zero inside the 70 ms of noise.
  applyEnvelope(s, Envelope(0.02, 0.05, 0.0, 0.005), 0.06);
  highPass(s, 4000.0);
  return s;
}

Sound chipKick() {
  Tone t;
  t.wave = Waveform::Square;
  t.startHz = 180.0;
  t.endHz = 40.0;
  t.seconds = 0.12;
  t.envelope = Envelope::percussive(0.14);
  Sound s = t.render(R);
  lowPass(s, 4000.0);
  return s;
}

Sound chipSnare(std::uint32_t seed) {
  Tone t;
  t.wave = Waveform::Noise;
  t.startHz = 9000.0;
  t.endHz = 3000.0;
  t.seconds = 0.14;
  t.envelope = Envelope::percussive(0.14);
  t.seed = seed;
  return t.render(R);
}

Sound chipHat(std::uint32_t seed) {
  Sound s = noiseHit(0.03, 0.025, seed);
  highPass(s, 7000.0);
  return s;
}

Instrument pluck(double brightness, double damping, double gate, std::uint32_t seed) {
  // Settings are captured by value because the closure outlives this call.
  return [=](double hz, double seconds) {
    return PluckedString(brightness, damping, noteSeed(seed, hz, seconds))
        .pluck(hz, seconds * gate, R);
  };
}

Instrument marimba() {
  // The note length is ignored: a struck bar rings for its own fixed time.
  return [](double hz, double) {
    Tone t;
    t.startHz = hz;
    t.seconds = 0.5;
    t.envelope = Envelope::percussive(0.45);
    t.fmRatio = 4.0;
    t.fmIndex = 0.12;
    t.fmDecaySeconds = 0.03;
    Sound s = t.render(R);
    t.startHz = hz * 4.0;
    // A zero index leaves the overtone without the modulation set for the first layer.
    t.fmIndex = 0.0;
    t.envelope = Envelope::percussive(0.06);
    s.mix(t.render(R), 0.0, 0.15);
    return s;
  };
}

Instrument bell(double decaySeconds) {
  return [=](double hz, double) {
    Tone t;
    t.startHz = hz;
    t.seconds = decaySeconds;
    t.envelope = Envelope::percussive(decaySeconds);
    t.fmRatio = 3.5;
    t.fmIndex = 0.15;
    t.fmDecaySeconds = decaySeconds * 0.25;
    Sound s = t.render(R);
    t.startHz = hz * 2.0;
    t.fmIndex = 0.0;
    t.envelope = Envelope::percussive(decaySeconds * 0.4);
    s.mix(t.render(R), 0.0, 0.2);
    return s;
  };
}

Instrument flute() {
  return [](double hz, double seconds) {
    Tone t;
    t.startHz = hz;
    t.seconds = seconds * 0.92;
    t.envelope = Envelope(0.04, 0.1, 0.8, 0.08);
    t.vibratoHz = 5.0;
    t.vibratoSemitones = seconds > 0.4 ? 0.12 : 0.0;
    Sound s = t.render(R);
    t.wave = Waveform::Triangle;
    t.startHz = hz * 2.0;
    s.mix(t.render(R), 0.0, 0.12);
    // The noise is as long as the rendered tone, while its envelope below is gated by t.seconds
    // and has the tone's 0.08 s release.
    Sound breath = noise(R, s.seconds(), noteSeed(11, hz, seconds));
    bandPass(breath, hz * 2.0, 4.0);
    applyEnvelope(breath, Envelope(0.02, 0.1, 0.3, 0.08), t.seconds);
    s.mix(breath, 0.0, 0.25);
    return s;
  };
}

Instrument brass() {
  return [](double hz, double seconds) {
    Tone t;
    t.wave = Waveform::Saw;
    // The two saws sit about 4 cents either side of the pitch. At 440 Hz they are near 441 and
    // 439, which beat about twice a second.
    t.startHz = hz * 1.0023;
    t.seconds = seconds * 0.9;
    t.envelope = Envelope(0.03, 0.15, 0.75, 0.1);
    t.vibratoHz = 5.5;
    t.vibratoSemitones = seconds > 0.5 ? 0.08 : 0.0;
    Sound s = t.render(R);
    t.startHz = hz / 1.0023;
    s.mix(t.render(R), 0.0);
    // The filter range follows the pitch until the cap takes over at about 667 Hz. A 440 Hz note
    // gives 2640.
    const double open = std::min(hz * 6.0, 4000.0);
    lowPassCurve(s, [=](double x) { return x < 0.05 ? 500.0 + open * x / 0.05 : open * 0.7; });
    lowPass(s, open * 1.5);
    s.scale(0.5);
    return s;
  };
}

Instrument pad(double brightnessHz) {
  return [=](double hz, double seconds) {
    Tone t;
    t.wave = Waveform::Saw;
    t.seconds = seconds;
    // The attack takes at most 30% of the note, so short notes still reach full level: 0.3 s for a
    // 1 s note, 0.4 s for a 2 s one.
    t.envelope = Envelope(std::min(0.4, seconds * 0.3), 0.2, 0.8, 0.4);
    t.vibratoHz = 0.3;
    t.vibratoSemitones = 0.05;
    Sound s(R);
    for (double detune : {0.995, 1.0, 1.005}) {
      t.startHz = hz * detune;
      s.mix(t.render(R), 0.0, 0.33);
    }
    lowPass(s, brightnessHz);
    lowPass(s, brightnessHz);
    return s;
  };
}

Instrument chipLead(double duty) {
  return [=](double hz, double seconds) {
    Tone t;
    t.wave = Waveform::Square;
    t.duty = duty;
    t.startHz = hz;
    t.seconds = seconds * 0.85;
    t.envelope = Envelope(0.002, 0.08, 0.6, 0.03);
    t.vibratoHz = 6.0;
    t.vibratoSemitones = seconds > 0.3 ? 0.15 : 0.0;
    Sound s = t.render(R);
    lowPass(s, 7000.0);
    return s;
  };
}

Instrument chipBass() {
  return [](double hz, double seconds) {
    Tone t;
    t.wave = Waveform::Triangle;
    t.startHz = hz;
    t.seconds = seconds * 0.8;
    // With no decay and full sustain the level stays flat, and the short attack and release only
    // soften the edges.
    t.envelope = Envelope(0.002, 0.0, 1.0, 0.01);
    return t.render(R);
  };
}

Instrument bass(double brightnessHz) {
  return [=](double hz, double seconds) {
    Tone t;
    t.wave = Waveform::Saw;
    t.startHz = hz;
    t.seconds = seconds * 0.85;
    t.envelope = Envelope(0.004, 0.25, 0.5, 0.05);
    Sound s = t.render(R);
    // The cutoff settles towards 40% of brightnessHz: from 1000 it passes about 621 at x = 0.08
    // and approaches 400.
    lowPassCurve(s, [=](double x) { return brightnessHz * (0.4 + 0.6 * std::exp(-x / 0.08)); });
    lowPass(s, brightnessHz * 1.5);
    t.wave = Waveform::Sine;
    // The sine is mixed in after the filters, so the fundamental keeps its strength as the cutoff
    // drops.
    s.mix(t.render(R), 0.0, 0.6);
    return s;
  };
}

Instrument staccatoStrings() {
  return [](double hz, double seconds) {
    Tone t;
    t.wave = Waveform::Saw;
    // Length stops growing at 0.18 s, reached by notes of 0.3 s, so long notes stay short too.
    t.seconds = std::min(seconds * 0.6, 0.18);
    t.envelope = Envelope(0.01, 0.08, 0.5, 0.06);
    Sound s(R);
    for (double detune : {0.997, 1.003}) {
      t.startHz = hz * detune;
      s.mix(t.render(R), 0.0, 0.5);
    }
    lowPass(s, 1800.0);
    lowPass(s, 2500.0);
    return s;
  };
}

}  // namespace synth::kit
