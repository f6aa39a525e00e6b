/*
 * Synthesises the game's sound effects from oscillators, noise, envelopes and filters. Small
 * helpers such as tone, burst, tick and thud give single layers, and larger models such as voice,
 * firings and rotor render whole sources sample by sample or pulse by pulse. Each effect function
 * mixes these layers at chosen times and gains and returns the finished Sound. Noise and random
 * choices start from fixed seeds, so changing a seed, or adding a draw before others, changes how
 * the effect sounds. The table at the end ties each name to its function, and effectRecipes hands
 * that table out.
 */
#include "tools/synth/EffectRecipes.h"

#include <array>
#include <cmath>
#include <numbers>

#include "tools/synth/BandPassFilter.h"
#include "tools/synth/Kit.h"
#include "tools/synth/OnePoleFilter.h"
#include "tools/synth/Oscillator.h"
#include "tools/synth/Random.h"
#include "tools/synth/Shaping.h"
#include "tools/synth/Tone.h"

namespace synth {
namespace {

constexpr int R = kSampleRate;
constexpr double kPi = std::numbers::pi;

Sound silence(double seconds) {
  return Sound::silence(R, seconds);
}

// Callers that want a steady pitch pass 0.0 as toHz; the others give the pitch on which the glide
// ends.
Sound tone(Waveform wave, double fromHz, double toHz, double seconds, Envelope envelope,
           double gain = 1.0) {
  Tone t;
  t.wave = wave;
  t.startHz = fromHz;
  t.endHz = toHz;
  t.seconds = seconds;
  t.envelope = envelope;
  t.gain = gain;
  return t.render(R);
}

// A lone sine that dies away over decay seconds. Effects stack several at unrelated pitches to
// suggest struck metal or wood.
Sound ping(double hz, double decay, double gain = 1.0) {
  return tone(Waveform::Sine, hz, 0.0, decay, Envelope::percussive(decay), gain);
}

// White noise under a percussive envelope. The decay may be shorter than the sound, which leaves
// room for the tail: tick asks for twice its decay, so a decay of 0.006 gives 12 ms of noise.
Sound burst(double seconds, std::uint32_t seed, double decay) {
  Sound s = noise(R, seconds, seed);
  applyEnvelope(s, Envelope::percussive(decay), seconds);
  return s;
}

// A short bright tick: the edge of a click, a latch or a shutter.
Sound tick(std::uint32_t seed, double highPassHz, double decay) {
  Sound s = burst(decay * 2.0, seed, decay);
  highPass(s, highPassHz);
  return s;
}

// A dull low knock: the body of a thud, a lid or a foot.
Sound thud(double fromHz, double toHz, double decay, std::uint32_t seed) {
  // The falling sine carries the weight of the knock, and the rumble, which decays in half the
  // time, roughens only its start.
  Sound s = tone(Waveform::Sine, fromHz, toHz, decay, Envelope::percussive(decay));
  Sound rumble = burst(decay, seed, decay * 0.5);
  // Two passes cut more steeply than one. The cutoff follows the pitch: a thud from 95 Hz keeps
  // its rumble mostly below 285 Hz.
  lowPass(rumble, fromHz * 3.0);
  lowPass(rumble, fromHz * 3.0);
  s.mix(rumble, 0.0, 1.5);
  return s;
}

// A struck metal body: a few inharmonic partials over an FM clang.
Sound clang(double hz, double decay, std::uint32_t seed) {
  Tone body;
  body.startHz = hz;
  body.seconds = decay;
  body.envelope = Envelope::percussive(decay);
  // The modulator runs at a ratio that is not a whole number, so its sidebands fall off the
  // harmonic series and sound metallic. The modulation fades in a fifth of the decay, leaving a
  // plainer ring after the strike.
  body.fmRatio = 1.414;
  body.fmIndex = 1.2;
  body.fmDecaySeconds = decay * 0.2;
  Sound s = body.render(R);
  const std::array<std::pair<double, double>, 3> partials{{{2.48, 0.5}, {4.1, 0.3}, {6.4, 0.2}}};
  // Higher partials die sooner: with a decay of 0.9 the one at 2.48 times the pitch gets about
  // 0.54 seconds and the one at 6.4 times about 0.21.
  for (auto [ratio, gain] : partials) s.mix(ping(hz * ratio, decay / ratio * 1.5), 0.0, gain);
  s.mix(tick(seed, 2500.0, 0.006), 0.0, 0.6);
  return s;
}

// One voiced sound through vocal-tract resonances; pitch and formants follow curves, and a
// rough flutter of the pitch gives animal and monster voices their grit.
struct Voice {
  // Callers fill these fields by position, so their order matters: swapping the curves, or
  // roughness and breath, would still compile and only sound wrong.
  Curve pitchHz;
  Curve formant1Hz;
  Curve formant2Hz;
  double seconds;
  double roughness;  // 0 smooth .. 1 gravelly
  double breath;     // share of noise in the source
  std::uint32_t seed;
};

// Source and filter: a saw mixed with noise feeds three band-passes side by side, whose outputs
// are summed. The oscillators and filters keep state from sample to sample, so they live outside
// the lambda and are captured by reference.
Sound voice(const Voice& v) {
  Sound s = silence(v.seconds);
  Oscillator source(Waveform::Saw, R);
  Oscillator breath(Waveform::Noise, R, v.seed);
  // The next seed keeps the pitch flutter independent of the breath noise of the same voice.
  Oscillator flutter(Waveform::Noise, R, v.seed + 1);
  OnePoleFilter smoothFlutter(OnePoleFilter::Mode::LowPass, 60.0, R);
  // The centres of the first two filters are starting values only, replaced on every sample by the
  // formant curves. The third stays at 2800 Hz.
  BandPassFilter f1(500.0, 5.0, R);
  BandPassFilter f2(1500.0, 7.0, R);
  BandPassFilter f3(2800.0, 8.0, R);
  s.transform([&](double, double t) {
    // Smoothing at 60 Hz makes the flutter wander instead of jumping from value to value.
    const double wobble = smoothFlutter.process(flutter.next(180.0));
    // Roughness scales the flutter: at 0.5 a wobble of 1 would raise the pitch by 30 per cent, and
    // at 0 the pitch follows its curve exactly.
    const double hz = v.pitchHz(t) * (1.0 + v.roughness * 0.6 * wobble);
    const double excitation = source.next(hz) * (1.0 - v.breath) + breath.next(R) * v.breath;
    f1.setCentre(v.formant1Hz(t));
    f2.setCentre(v.formant2Hz(t));
    return f1.process(excitation) + 0.7 * f2.process(excitation) + 0.3 * f3.process(excitation);
  });
  return s;
}

// Combustion pulses at a firing rate that may change: engines, starters, rotors. Every
// fourth pulse differs a little, as the cylinders of a real engine do, which gives the
// uneven beat that makes an engine sound mechanical rather than like a buzzer.
struct Firing {
  // Also filled by position: seconds, pulseDecay and bodyHz are all doubles, so the compiler will
  // not notice if they are swapped.
  Curve rateHz;
  Curve level;
  double seconds;
  double pulseDecay;
  double bodyHz;
  std::uint32_t seed;
};

// Places one short pulse per firing along the time line, then passes the whole train through a
// shared body resonance, so that separate pulses sound like one machine.
Sound firings(const Firing& f) {
  // The extra 0.1 second gives pulses that start near the end room to ring; the resize after the
  // loop cuts the sound back to the length asked for.
  Sound s = silence(f.seconds + 0.1);
  Random random(f.seed);
  // Levels of four successive pulses. The pattern repeats every fourth firing, so at 32 firings a
  // second it comes round 8 times a second.
  constexpr std::array<double, 4> kCylinder{1.0, 0.82, 0.93, 0.76};
  double t = 0.0;
  for (int k = 0; t < f.seconds; ++k) {
    // A different seed for each pulse keeps the noise from repeating, which the ear would pick out
    // as a tone.
    Sound pulse = burst(f.pulseDecay * 3.0, f.seed + 17 * k, f.pulseDecay);
    lowPass(pulse, f.bodyHz * 8.0);
    pulse.mix(ping(f.bodyHz * random.between(0.97, 1.03), f.pulseDecay * 2.0), 0.0, 0.8);
    // The jitter shifts only where this pulse is placed and is not added to t, so timing errors do
    // not build up. The first pulse sits at 0, where a negative jitter would fall before the
    // start, hence the clamp.
    const double jitter = random.between(-0.0006, 0.0006);
    s.mix(pulse, std::max(t + jitter, 0.0),
          f.level(t) * kCylinder[k % 4] * random.between(0.9, 1.1));
    // The next firing comes one period later at the current rate, 31.25 ms at 32 Hz. The rate
    // curve must stay above zero, or t would not move forward properly.
    t += 1.0 / f.rateHz(t);
  }
  s.resize(f.seconds);
  BandPassFilter body(f.bodyHz, 1.4, R);
  OnePoleFilter warmth(OnePoleFilter::Mode::LowPass, f.bodyHz * 6.0, R);
  // The two filters run side by side on the same input: the band-pass gives the resonance of the
  // body, and the low-pass keeps some of the broader sound around it.
  s.transform([&](double x, double) { return body.process(x) * 1.5 + warmth.process(x); });
  highPass(s, 25.0);
  return s;
}

// Builds a steady engine from firings, a low saw drone and a clatter of high noise, then joins its
// ends into a loop.
Sound engineLoop(double rateHz, double seconds, double bodyHz, double pulseDecay, double hum,
                 std::uint32_t seed) {
  // Each layer is rendered this much longer than the loop, so that crossfadeLoop has spare sound
  // to blend over the seam.
  const double fade = 0.15;
  Sound s = firings({[=](double) { return rateHz; }, [](double) { return 1.0; }, seconds + fade,
                     pulseDecay, bodyHz, seed});
  // The drone sits an octave below the firing rate, 16 Hz for 32 firings a second. The two
  // low-passes at four times the rate take the buzz out of the saw.
  Sound drone = tone(Waveform::Saw, rateHz / 2.0, 0.0, seconds + fade, Envelope(0, 0, 1, 0));
  lowPass(drone, rateHz * 4.0);
  lowPass(drone, rateHz * 4.0);
  s.mix(drone, 0.0, hum);
  Sound clatter = noise(R, seconds + fade, seed + 3);
  highPass(clatter, 2500.0);
  // The sixth power narrows the sine into short peaks, one per firing period. The gate is closed
  // at each firing time and fully open halfway to the next, so the clatter fills the gaps between
  // pulses.
  applyCurve(clatter, [=](double t) { return std::pow(std::abs(std::sin(kPi * rateHz * t)), 6); });
  s.mix(clatter, 0.0, 0.08);
  highPass(s, 25.0);
  s.normalize(1.0);
  s.crossfadeLoop(fade);
  return s;
}

// Rotor blades chopping the air: a pulse of low, filtered noise per blade pass.
Sound rotor(const Curve& bladeHz, const Curve& level, double seconds, std::uint32_t seed) {
  // The spare 0.2 second takes the end of the last blade pulse, which lasts 0.09 second and may
  // begin just before the end; resize removes the excess.
  Sound s = silence(seconds + 0.2);
  Random random(seed);
  double t = 0.0;
  for (int k = 0; t < seconds; ++k) {
    Sound whop = noise(R, 0.09, seed + 31 * k);
    lowPass(whop, 700.0);
    lowPass(whop, 900.0);
    applyEnvelope(whop, Envelope(0.012, 0.07, 0.0, 0.01), 0.08);
    whop.mix(thud(70.0, 50.0, 0.06, seed + k), 0.0, 0.5);
    s.mix(whop, t, level(t) * random.between(0.85, 1.0));
    // As in firings, the step is the period at the current rate, so bladeHz must stay above zero.
    t += 1.0 / bladeHz(t);
  }
  s.resize(seconds);
  // This tone serves only as a buffer of the right length: the transform below ignores its samples
  // and writes its own.
  Sound tail = tone(Waveform::Saw, 0.0, 0.0, seconds, Envelope(0, 0, 1, 0));
  Oscillator tailRotor(Waveform::Saw, R);
  Oscillator turbine(Waveform::Sine, R);
  tail.transform([&](double, double t) {
    // Tail rotor and turbine are geared to the blades. At 12 passes a second the factor is 1 and
    // they run at 78 and 1650 Hz; at 10.6 they drop to about 69 and 1458 Hz.
    const double rate = bladeHz(t) / 12.0;
    return level(t) * (0.12 * tailRotor.next(78.0 * rate) + 0.025 * turbine.next(1650.0 * rate));
  });
  lowPass(tail, 1200.0);
  s.mix(tail, 0.0);
  Sound wind = noise(R, seconds, seed + 7);
  lowPass(wind, 400.0);
  // The wind follows the same level curve as the blades, so it fades with them when the helicopter
  // leaves.
  applyCurve(wind, level);
  s.mix(wind, 0.0, 0.25);
  highPass(s, 25.0);
  return s;
}

// ---------------------------------------------------------------------------------------------
// The interface and pick-ups.

Sound sonidoBoton() {
  Sound s = silence(0.07);
  // The press's knock stays below the top of the band: a soft tap, not a click, since it sounds
  // over the music at every button.
  Sound knock = burst(0.008, 11, 0.004);
  // The band-pass gives the knock its pitch and the low-pass trims what is left above 3000 Hz.
  bandPass(knock, 1800.0, 1.5);
  lowPass(knock, 3000.0);
  s.mix(knock, 0.0, 1.0);
  s.mix(tone(Waveform::Sine, 1800.0, 1200.0, 0.004, Envelope::percussive(0.03)), 0.0, 0.8);
  s.mix(tone(Waveform::Sine, 420.0, 300.0, 0.01, Envelope::percussive(0.035)), 0.0, 0.4);
  return s;
}

Sound sonidoBurbujaTexto() {
  Sound s = tone(Waveform::Sine, 260.0, 1100.0, 0.05, Envelope(0.002, 0.07, 0.0, 0.01));
  // The triangle starts and ends an octave above the sine but makes its glide in 40 ms instead of
  // 50, so it leads slightly and brightens the pop.
  s.mix(tone(Waveform::Triangle, 520.0, 2200.0, 0.04, Envelope(0.002, 0.05, 0.0, 0.01)), 0.0, 0.25);
  Sound click = tick(21, 800.0, 0.003);
  lowPass(click, 3000.0);
  s.mix(click, 0.0, 0.3);
  s.resize(0.12);
  return s;
}

Sound sonidoBip() {
  Sound s = tone(Waveform::Sine, 1000.0, 0.0, 0.12, Envelope(0.003, 0.0, 1.0, 0.025));
  Sound edge = tone(Waveform::Square, 1000.0, 0.0, 0.12, Envelope(0.003, 0.0, 1.0, 0.025));
  // A square wave has only odd harmonics, so the first above 1000 Hz lies at 3000, past this
  // cutoff. That leaves a faint edge on the sine instead of a harsh buzz.
  lowPass(edge, 2500.0);
  s.mix(edge, 0.0, 0.25);
  return s;
}

// The filtered square gives the beep its character and a sine at the same pitch firms up the
// fundamental. Both use the same envelope, so they start and stop together.
Sound beep(double hz, double seconds) {
  Sound s = tone(Waveform::Square, hz, 0.0, seconds, Envelope(0.005, 0.0, 1.0, 0.03));
  lowPass(s, 3000.0);
  s.mix(tone(Waveform::Sine, hz, 0.0, seconds, Envelope(0.005, 0.0, 1.0, 0.03)), 0.0, 0.8);
  return s;
}

Sound sonidoContador() {
  return beep(880.0, 0.14);
}

Sound sonidoIniciaCarrera() {
  // The main note is an octave above the 880 Hz of sonidoContador, and that lower note is kept
  // underneath at half gain, so the start is heard as the end of the countdown.
  Sound s = beep(1760.0, 0.55);
  s.mix(beep(880.0, 0.55), 0.0, 0.5);
  // A second envelope over the finished beeps makes the note strike loudly and then sink towards
  // 0.6.
  applyEnvelope(s, Envelope(0.0, 0.55, 0.6, 0.1), 0.5);
  return s;
}

Sound sonidoTakeItem() {
  Sound s = silence(0.3);
  const auto note = [](double hz, double seconds) {
    Tone t;
    t.wave = Waveform::Square;
    // A quarter-width pulse is thinner and more nasal than an even square, in the manner of old
    // game consoles.
    t.duty = 0.25;
    t.startHz = hz;
    t.seconds = seconds;
    t.envelope = Envelope(0.002, seconds, 0.3, 0.05);
    Sound n = t.render(R);
    lowPass(n, 5000.0);
    return n;
  };
  s.mix(note(659.3, 0.06), 0.0, 0.8);
  // The second note, a fifth higher, starts as the first one's 0.06 second ends. The ping on top
  // doubles it an octave up.
  s.mix(note(987.8, 0.16), 0.06);
  s.mix(ping(1975.5, 0.15), 0.06, 0.2);
  return s;
}

Sound bellNote(double hz, double decay) {
  Tone t;
  t.startHz = hz;
  t.seconds = decay;
  t.envelope = Envelope::percussive(decay);
  // As in clang, a fractional ratio gives inharmonic sidebands, but the index is small and fades
  // in a quarter of the decay, so only the strike is metallic and the rest rings almost pure.
  t.fmRatio = 3.5;
  t.fmIndex = 0.35;
  t.fmDecaySeconds = decay * 0.25;
  Sound s = t.render(R);
  s.mix(ping(hz * 2.0, decay * 0.5), 0.0, 0.25);
  return s;
}

Sound sonidoTakeItem2() {
  Sound s = noise(R, 0.35, 41);
  // The rising band of noise is the swish behind the notes. Its envelope peaks at 0.2 second,
  // after the third note has entered at 0.14.
  bandPassCurve(s, glide(600.0, 5000.0, 0.35), 1.5);
  applyEnvelope(s, Envelope(0.2, 0.15, 0.0, 0.01), 0.35);
  s.scale(0.4);
  // A major triad played upwards. Each bell lasts far longer than the 0.07 second between entries,
  // so the three ring on as a chord.
  const std::array<double, 3> notes{1046.5, 1318.5, 1568.0};
  for (std::size_t i = 0; i < notes.size(); ++i) s.mix(bellNote(notes[i], 0.55), 0.07 * i, 0.6);
  return s;
}

Sound sonidoCoin() {
  Sound s = silence(0.45);
  Tone t;
  t.wave = Waveform::Square;
  t.startHz = 987.8;
  t.seconds = 0.07;
  t.envelope = Envelope(0.001, 0.0, 1.0, 0.002);
  s.mix(t.render(R), 0.0, 0.8);
  // The same Tone is reused for the second note, so the wave set above carries over; only pitch,
  // length and envelope change. The jump from 987.8 to 1318.5 Hz is a fourth.
  t.startHz = 1318.5;
  t.seconds = 0.33;
  t.envelope = Envelope(0.001, 0.33, 0.0, 0.01);
  s.mix(t.render(R), 0.07, 0.8);
  lowPass(s, 6000.0);
  return s;
}

Sound sonidoDineroMonedas() {
  Sound s = silence(1.0);
  Random random(51);
  for (int i = 0; i < 10; ++i) {
    // Each coin gets its own pitch and decay. Its overtones at 1.52 and 2.33 times the pitch are
    // off the harmonic series, which makes it ring like metal, and they die sooner than the base.
    const double hz = random.between(2600.0, 5200.0);
    const double decay = random.between(0.12, 0.3);
    Sound coin = ping(hz, decay);
    coin.mix(ping(hz * 1.52, decay * 0.6), 0.0, 0.5);
    coin.mix(ping(hz * 2.33, decay * 0.35), 0.0, 0.3);
    coin.mix(tick(60 + i, 3000.0, 0.002), 0.0, 0.5);
    // The factor of 0 for the first coin pins it to the start, so the effect has no silent gap
    // before it is heard.
    s.mix(coin, random.between(0.0, 0.55) * (i == 0 ? 0.0 : 1.0), random.between(0.5, 1.0));
  }
  s.echo(0.045, 0.3, 0.25, false);
  s.resize(1.0);
  s.fadeOut(0.1);
  return s;
}

// ---------------------------------------------------------------------------------------------
// Jingles.

Sound sonidoNuevaMision() {
  Sound s = silence(1.5);
  const Instrument brass = kit::brass();
  const std::array<double, 3> pickup{392.0, 523.3, 659.3};
  // Three rising notes at 0, 0.1 and 0.2 second lead to the chord at 0.3.
  for (std::size_t i = 0; i < pickup.size(); ++i) s.mix(brass(pickup[i], 0.1), 0.1 * i, 0.7);
  // The comparison picks out the top note, which is mixed louder to carry the melody. It is exact
  // because both sides are the same literal; a changed pitch must be changed in both places.
  for (double hz : {784.0, 659.3, 523.3}) s.mix(brass(hz, 0.8), 0.3, hz == 784.0 ? 0.8 : 0.45);
  s.mix(bellNote(1568.0, 0.9), 0.3, 0.3);
  s.resize(1.5);
  s.fadeOut(0.2);
  return s;
}

Sound sonidoWin() {
  Sound s = silence(1.6);
  const Instrument lead = kit::chipLead(0.5);
  const std::array<double, 4> run{523.3, 659.3, 784.0, 1046.5};
  // Four notes of 0.09 second each end at 0.36, just where the chord on the next line enters.
  for (std::size_t i = 0; i < run.size(); ++i) s.mix(lead(run[i], 0.09), 0.09 * i, 0.6);
  for (double hz : {523.3, 659.3, 784.0, 1046.5}) s.mix(lead(hz, 0.85), 0.36, 0.3);
  for (int i = 0; i < 5; ++i)
    s.mix(bellNote(2093.0 * (i % 2 ? 1.5 : 1.0), 0.4), 0.4 + 0.1 * i, 0.25);
  s.resize(1.6);
  s.fadeOut(0.25);
  return s;
}

Sound sonidoObjetivoCompletado() {
  Sound s = silence(1.3);
  s.mix(bellNote(784.0, 0.9), 0.0, 0.8);
  // The second bell is a fifth above the first and louder, and the quiet one at 1568 Hz is the
  // first note's octave, so the pair closes brightly.
  s.mix(bellNote(1174.7, 1.1), 0.13, 1.0);
  s.mix(bellNote(1568.0, 0.9), 0.13, 0.35);
  Sound shimmer = noise(R, 0.8, 71);
  bandPassCurve(shimmer, glide(3000.0, 8000.0, 0.8), 3.0);
  applyEnvelope(shimmer, Envelope(0.05, 0.75, 0.0, 0.01), 0.8);
  s.mix(shimmer, 0.13, 0.15);
  s.resize(1.3);
  s.fadeOut(0.2);
  return s;
}

Sound sonidoError() {
  Sound s = silence(0.55);
  const auto buzz = [](double hz, double seconds) {
    Sound b = tone(Waveform::Square, hz, 0.0, seconds, Envelope(0.003, 0.0, 1.0, 0.03));
    // The second square is 6 per cent sharp. Against 220 Hz it lies at 233.2, and the two beat
    // about 13 times a second, which gives the buzz its roughness.
    b.mix(tone(Waveform::Square, hz * 1.06, 0.0, seconds, Envelope(0.003, 0.0, 1.0, 0.03)), 0.0);
    lowPass(b, 2500.0);
    return b;
  };
  s.mix(buzz(220.0, 0.16), 0.0);
  // The lower buzz begins 0.05 second after the first has run its 0.16, so they are heard as two
  // separate, falling notes.
  s.mix(buzz(155.0, 0.3), 0.21);
  return s;
}

// ---------------------------------------------------------------------------------------------
// Household and people.

Sound sonidoPuertaPrefab() {
  Sound s = silence(1.35);
  // The creak is stick-slip friction in the hinge: a train of tiny clicks whose rate wanders,
  // ringing the door's wooden resonances.
  Sound creak = silence(0.8);
  Random random(81);
  double phase = 0.0;
  creak.transform([&](double, double t) {
    const double rate =
        60.0 + 35.0 * std::sin(2 * kPi * 1.3 * t) + 18.0 * std::sin(2 * kPi * 3.7 * t + 1.0);
    // The phase gathers a fraction of a click on each sample and a click is let out when it
    // reaches 1. The rate stays between 7 and 113 clicks a second, so the phase moves forward
    // throughout.
    phase += rate / R;
    if (phase < 1.0) return 0.0;
    // Subtracting 1 instead of setting 0 keeps the remainder, so the click rate stays true over
    // time.
    phase -= 1.0;
    return random.between(0.6, 1.0);
  });
  // The clicks are single samples with no pitch of their own; the three narrow resonances turn
  // each into a short wooden ring.
  Sound wood = creak;
  BandPassFilter r1(720.0, 9.0, R), r2(1350.0, 11.0, R), r3(2450.0, 7.0, R);
  wood.transform(
      [&](double x, double) { return r1.process(x) + 0.8 * r2.process(x) + 0.4 * r3.process(x); });
  applyEnvelope(wood, Envelope(0.06, 0.2, 0.8, 0.12), 0.68);
  wood.normalize(0.6);
  s.mix(wood, 0.0, 1.0);
  Sound slam = thud(95.0, 45.0, 0.28, 82);
  slam.normalize(1.0);
  // The creak lasts 0.8 second, so the slam follows after a gap of 0.06. It is normalised higher
  // than the creak to dominate.
  s.mix(slam, 0.86, 1.0);
  s.mix(tick(83, 2500.0, 0.006), 0.86, 0.4);
  return s;
}

Sound sonidoTapaBano() {
  Sound s = silence(0.45);
  const auto clack = [](std::uint32_t seed) {
    Sound c = burst(0.03, seed, 0.02);
    bandPass(c, 1800.0, 3.0);
    c.mix(ping(520.0, 0.06), 0.0, 0.5);
    c.mix(ping(1250.0, 0.03), 0.0, 0.4);
    return c;
  };
  s.mix(clack(91), 0.0, 1.0);
  // The lid bounces: the gaps shrink from 0.11 to 0.055 second and the level drops at each
  // contact, as in a real bounce that loses energy.
  s.mix(clack(92), 0.11, 0.45);
  s.mix(clack(93), 0.165, 0.18);
  return s;
}

Sound sonidoApagaFuego() {
  Sound s = silence(1.7);
  Sound hiss = noise(R, 1.6, 101);
  highPass(hiss, 1500.0);
  lowPass(hiss, 7000.0);
  applyEnvelope(hiss, Envelope(0.03, 0.25, 0.65, 0.4), 1.15);
  s.mix(hiss, 0.0);
  Sound whoosh = noise(R, 1.6, 102);
  bandPass(whoosh, 600.0, 0.8);
  applyEnvelope(whoosh, Envelope(0.02, 0.3, 0.4, 0.4), 1.15);
  s.mix(whoosh, 0.0, 0.5);
  Random random(103);
  for (int i = 0; i < 14; ++i) {
    const double at = random.between(0.2, 1.3);
    // The crackles fade as the fire dies: one at 0.2 second has a gain of 0.33 and one at 1.3
    // seconds has none.
    s.mix(tick(110 + i, 1500.0, 0.003), at, 0.3 * (1.3 - at));
  }
  s.mix(tick(104, 800.0, 0.01), 0.0, 0.4);
  return s;
}

Sound sonidoEnciendeTele() {
  Sound s = silence(1.25);
  s.mix(tick(121, 2500.0, 0.005), 0.0, 0.8);
  s.mix(ping(900.0, 0.02), 0.0, 0.3);
  // The rising hum suggests the set warming up, under the static. The whine added last is very
  // high and thus mixed at only 0.05.
  Sound hum = tone(Waveform::Saw, 55.0, 120.0, 0.5, Envelope(0.01, 0.6, 0.0, 0.05));
  lowPass(hum, 400.0);
  s.mix(hum, 0.03, 0.7);
  Sound staticNoise = noise(R, 1.0, 122);
  bandPass(staticNoise, 3000.0, 0.7);
  applyEnvelope(staticNoise, Envelope(0.02, 0.35, 0.25, 0.35), 0.6);
  s.mix(staticNoise, 0.05, 0.6);
  Sound whine = tone(Waveform::Sine, 7800.0, 0.0, 1.0, Envelope(0.2, 0.0, 1.0, 0.1));
  s.mix(whine, 0.05, 0.05);
  return s;
}

Sound sonidoSlap() {
  Sound s = burst(0.12, 131, 0.055);
  bandPass(s, 1800.0, 0.9);
  s.mix(tick(132, 4000.0, 0.012), 0.0, 0.7);
  s.mix(tone(Waveform::Sine, 180.0, 110.0, 0.05, Envelope::percussive(0.05)), 0.0, 0.5);
  s.resize(0.2);
  return s;
}

Sound sonidoBeber() {
  Sound s = silence(1.3);
  for (int i = 0; i < 3; ++i) {
    // The falling sine makes the swallow, while the narrow band of noise sliding from 900 to 400
    // Hz adds the wet sound of the liquid.
    Sound gulp = tone(Waveform::Sine, 320.0, 150.0, 0.09, Envelope(0.005, 0.12, 0.0, 0.01));
    Sound liquid = burst(0.1, 141 + i, 0.08);
    bandPassCurve(liquid, glide(900.0, 400.0, 0.1), 6.0);
    gulp.mix(liquid, 0.0, 1.2);
    gulp.mix(thud(120.0, 80.0, 0.05, 150 + i), 0.0, 0.3);
    // The three gulps start at 0.05, 0.47 and 0.89 second, each a tenth quieter than the one
    // before in terms of the first.
    s.mix(gulp, 0.05 + 0.42 * i, 1.0 - 0.1 * i);
  }
  return s;
}

Sound sonidoComer() {
  Sound s = silence(1.15);
  Random random(161);
  for (int bite = 0; bite < 4; ++bite) {
    const double start = 0.02 + 0.27 * bite;
    for (int i = 0; i < 14; ++i) {
      // Seeds step by 20 from bite to bite, more than the 14 crackles in each, so no crackle noise
      // is shared between bites.
      Sound crackle = burst(0.006, 170 + bite * 20 + i, 0.003);
      bandPass(crackle, random.between(2000.0, 4500.0), 2.0);
      // The crackles are scattered over the first tenth of a second of the bite, so they blur into
      // one crunch on top of the low jaw sound.
      s.mix(crackle, start + random.between(0.0, 0.1), random.between(0.3, 1.0));
    }
    Sound jaw = burst(0.08, 240 + bite, 0.06);
    bandPass(jaw, 400.0, 1.0);
    s.mix(jaw, start, 0.8);
  }
  return s;
}

Sound sonidoGallina() {
  Sound s = silence(1.9);
  const auto cluck = [](double fromHz, double toHz, double seconds, std::uint32_t seed) {
    // The voice is rendered 0.02 second longer than the note, leaving room for the 0.01 second
    // release after the envelope's hold.
    Sound c = voice({glide(fromHz, toHz, seconds), [](double) { return 1000.0; },
                     [](double) { return 2300.0; }, seconds + 0.02, 0.5, 0.15, seed});
    applyEnvelope(c, Envelope(0.005, seconds, 0.0, 0.01), seconds);
    return c;
  };
  // "Bagawk": a short rise into a long squawk that climbs and falls back.
  const auto squawk = [](double seconds, std::uint32_t seed) {
    // Half a sine wave takes the pitch from 650 Hz up to 1030 at the middle and back. The clamp
    // holds the end value for the extra 0.02 second, where the sine would turn negative and pull
    // the pitch lower.
    Sound c =
        voice({[=](double t) { return 650.0 + 380.0 * std::sin(kPi * std::min(t / seconds, 1.0)); },
               [](double t) { return 900.0 + 300.0 * t; }, [](double) { return 2500.0; },
               seconds + 0.02, 0.7, 0.2, seed});
    applyEnvelope(c, Envelope(0.01, 0.05, 0.8, 0.06), seconds - 0.06);
    return c;
  };
  s.mix(cluck(540.0, 430.0, 0.07, 181), 0.0);
  s.mix(cluck(560.0, 440.0, 0.06, 182), 0.15);
  s.mix(cluck(520.0, 420.0, 0.07, 183), 0.29);
  // This cluck hardly falls in pitch and leads straight into the squawk at 0.57, so the two are
  // heard as one call. The second half repeats the pattern at 1.3 and 1.37.
  s.mix(cluck(480.0, 470.0, 0.05, 184), 0.5);
  s.mix(squawk(0.3, 185), 0.57, 1.1);
  s.mix(cluck(550.0, 430.0, 0.06, 186), 1.0);
  s.mix(cluck(530.0, 420.0, 0.06, 187), 1.13);
  s.mix(cluck(490.0, 480.0, 0.05, 188), 1.3);
  s.mix(squawk(0.34, 189), 1.37, 1.1);
  return s;
}

Sound sonidoFoto() {
  Sound s = silence(0.5);
  const auto shutter = [](std::uint32_t seed, double ringHz) {
    Sound c = tick(seed, 2500.0, 0.008);
    // The ring uses the seed after the tick's, so the two calls below take seeds 191 to 194
    // without overlap.
    Sound ring = burst(0.02, seed + 1, 0.012);
    bandPass(ring, ringHz, 6.0);
    c.mix(ring, 0.0, 1.5);
    return c;
  };
  s.mix(shutter(191, 1600.0), 0.0, 1.0);
  s.mix(shutter(193, 1200.0), 0.07, 0.8);
  Sound winder = tone(Waveform::Saw, 320.0, 420.0, 0.28, Envelope(0.03, 0.0, 1.0, 0.05));
  lowPass(winder, 1500.0);
  // The winder's level pulses between 0.4 and 1.0, 40 times a second, like the teeth of a small
  // motor.
  applyCurve(winder, [](double t) { return 0.7 + 0.3 * std::sin(2 * kPi * 40.0 * t); });
  s.mix(winder, 0.14, 0.15);
  return s;
}

Sound sonidoKaching() {
  Sound s = silence(1.25);
  for (int i = 0; i < 3; ++i) {
    Sound rattle = burst(0.02, 201 + i, 0.01);
    bandPass(rattle, 2500.0, 3.0);
    s.mix(rattle, 0.03 * i, 0.8);
  }
  s.mix(thud(120.0, 70.0, 0.1, 205), 0.08, 0.8);
  Tone bell;
  bell.startHz = 2093.0;
  bell.seconds = 1.0;
  bell.envelope = Envelope::percussive(1.0);
  bell.fmRatio = 2.76;
  bell.fmIndex = 0.4;
  bell.fmDecaySeconds = 0.2;
  // The rattles and the drawer's thud come first, and the bell waits until 0.12. The two pings
  // that join it lie about a third and an octave above its 2093 Hz.
  s.mix(bell.render(R), 0.12, 0.8);
  s.mix(ping(2637.0, 0.8), 0.12, 0.35);
  s.mix(ping(4186.0, 0.5), 0.12, 0.2);
  return s;
}

Sound sonidoPalanca() {
  Sound s = silence(0.5);
  // Three light ticks lead to the heavy stop at 0.14, where two quiet pings add the metal of the
  // lever.
  for (int i = 0; i < 3; ++i) s.mix(tick(211 + i, 3000.0, 0.008), 0.04 * i, 0.5);
  s.mix(thud(140.0, 80.0, 0.12, 215), 0.14, 1.0);
  s.mix(ping(1100.0, 0.15), 0.14, 0.15);
  s.mix(ping(2650.0, 0.1), 0.14, 0.1);
  return s;
}

Sound sonidoMartillar() {
  Sound s = silence(0.4);
  s.mix(ping(2300.0, 0.15), 0.0, 0.45);
  s.mix(ping(3700.0, 0.08), 0.0, 0.3);
  // A dull wooden knock, louder than the high pings of the metal; all layers start together so
  // that they fuse into one blow.
  Sound knock = burst(0.06, 221, 0.05);
  bandPass(knock, 800.0, 2.0);
  s.mix(knock, 0.0, 1.2);
  s.mix(thud(160.0, 90.0, 0.08, 222), 0.0, 0.8);
  return s;
}

// ---------------------------------------------------------------------------------------------
// Vehicles and machines.

Sound sonidoEnciendeMotor() {
  Sound s = silence(3.0);
  // The starter turns the engine over against its compression: a whirring, lurching grind.
  Sound starter = silence(0.9);
  Oscillator motor(Waveform::Saw, R);
  Oscillator whine(Waveform::Sine, R);
  starter.transform([&](double, double t) {
    // The lurch swings between 0.4 and 1.0 seven times a second. It drives level and pitch
    // together: the motor moves from 99 to 105 Hz as the sound swells.
    const double lurch = 0.4 + 0.6 * std::pow(std::abs(std::sin(kPi * 7.0 * t)), 2);
    return lurch * (motor.next(95.0 + 10.0 * lurch) + 0.3 * whine.next(380.0 + 40.0 * lurch));
  });
  lowPass(starter, 1200.0);
  applyEnvelope(starter, Envelope(0.03, 0.0, 1.0, 0.08), 0.85);
  s.mix(starter, 0.0, 0.35);
  // It catches, revs up and settles to a steady idle.
  const Curve rate = [](double t) {
    // The firing rate climbs from 8 to 55 a second in the first half second.
    if (t < 0.5) return 8.0 + 94.0 * t;
    if (t < 1.3) return 55.0 - 29.0 * (t - 0.5) / 0.8;
    // The idle matches sonidoMotorAndando, as do the body pitch of 110 Hz and the pulse decay of
    // 0.012, so the loop can follow this sound without a change of engine. Change them together.
    return 32.0;
  };
  const Curve level = [](double t) {
    // The level meets itself at both joints: 0.5 plus 0.5 gives 1.0 at half a second, and 1.0 less
    // 0.24 gives 0.76 at 1.3.
    return t < 0.5 ? 0.5 + t : (t < 1.3 ? 1.0 - 0.3 * (t - 0.5) : 0.76);
  };
  Sound running = firings({rate, level, 2.1, 0.012, 110.0, 231});
  running.fadeOut(0.3);
  // The engine catches as the starter is released at 0.85 and ends at 2.95, inside the 3 seconds.
  s.mix(running, 0.85, 1.0);
  return s;
}

Sound sonidoMotorAndando() {
  // Two seconds at 32 firings a second make 64 firings, or 16 full rounds of the four-pulse
  // pattern, so the beat carries on evenly over the seam.
  return engineLoop(32.0, 2.0, 110.0, 0.012, 0.5, 241);
}

Sound sonidoMotorAuto() {
  // Faster firing, shorter pulses and a higher body than the idle loop give a smaller engine
  // running at speed.
  return engineLoop(42.0, 1.5, 190.0, 0.007, 0.8, 251);
}

Sound sonidoTaladro() {
  Sound s = silence(2.3);
  Oscillator motor(Waveform::Saw, R);
  Oscillator grind(Waveform::Noise, R, 261);
  const Curve speed = [](double t) {
    // The motor spins up from 180 to 420 Hz in a quarter second, wavers slightly while drilling
    // and runs down to 240 Hz by 2.3 seconds. The pieces meet without a jump at 0.25.
    if (t < 0.25) return 180.0 + 960.0 * t;
    if (t > 2.0) return 420.0 - 600.0 * (t - 2.0);
    return 420.0 + 12.0 * std::sin(2 * kPi * 3.0 * t);
  };
  BandPassFilter housing(1200.0, 1.5, R);
  BandPassFilter bit(3200.0, 2.0, R);
  s.transform([&](double, double t) {
    const double hz = speed(t);
    const double chatter = 0.6 + 0.4 * std::sin(2 * kPi * hz / 6.0 * t);
    return housing.process(motor.next(hz)) * 0.8 + bit.process(grind.next(R)) * chatter * 0.9;
  });
  // The hold of 2.05 plus the release of 0.25 ends exactly with the sound at 2.3 seconds.
  applyEnvelope(s, Envelope(0.05, 0.0, 1.0, 0.25), 2.05);
  return s;
}

// Tyres sliding on tarmac: a squeal (a narrow band of noise with a wavering tone inside it) over
// a rough scrub, made to loop while the car slides.
Sound sonidoDerrape() {
  const double fade = 0.15, seconds = 1.2 + fade;
  Sound s = noise(R, seconds, 331);
  bandPass(s, 2600.0, 6.0);
  Oscillator chirrido(Waveform::Sine, R);
  s.transform([&](double x, double t) {
    const double hz =
        2450.0 + 180.0 * std::sin(2 * kPi * 5.5 * t) + 60.0 * std::sin(2 * kPi * 13.0 * t);
    // The oscillator advances its own phase, so the pitch can waver between 2210 and 2690 Hz
    // without clicks.
    return x * 0.8 + chirrido.next(hz) * 0.25;
  });
  Sound roce = noise(R, seconds, 337);
  bandPass(roce, 500.0, 0.8);
  s.mix(roce, 0.0, 0.35);
  s.crossfadeLoop(fade);
  return s;
}

Sound sonidoPuertaBoveda() {
  Sound s = silence(2.7);
  for (int i = 0; i < 3; ++i) {
    // Three bolts draw back 0.18 second apart, each clang 20 Hz lower than the last.
    s.mix(clang(310.0 - 20.0 * i, 0.35, 271 + i), 0.18 * i, 0.6);
    s.mix(thud(120.0, 70.0, 0.1, 275 + i), 0.18 * i, 0.8);
  }
  // The heavy door swings on its hinge: a low grind with a slow groaning creak.
  Sound grind = noise(R, 1.25, 281, 900.0);
  // Filtered twice to leave only a deep scrape, over which the groan is a voice pitched between 38
  // and 58 Hz.
  lowPass(grind, 400.0);
  lowPass(grind, 400.0);
  Sound groan =
      voice({[](double t) { return 48.0 + 10.0 * std::sin(2 * kPi * 1.7 * t); },
             [](double) { return 260.0; }, [](double) { return 620.0; }, 1.25, 0.6, 0.3, 282});
  grind.mix(groan, 0.0, 0.8);
  applyEnvelope(grind, Envelope(0.15, 0.0, 1.0, 0.2), 1.05);
  s.mix(grind, 0.5, 1.0);
  // The grind starts at 0.5 and lasts 1.25 seconds, so the closing blow lands at 1.75 just as it
  // stops. Moving one means moving the other.
  s.mix(thud(60.0, 35.0, 0.5, 283), 1.75, 1.4);
  s.mix(clang(180.0, 0.6, 284), 1.75, 0.4);
  return s;
}

Sound sonidoHelicoptero() {
  const double fade = 0.2;
  // At 12 blade passes a second the 2-second loop holds 24 whole passes, which keeps the rhythm
  // even at the seam.
  Sound s = rotor([](double) { return 12.0; }, [](double) { return 1.0; }, 2.0 + fade, 291);
  s.crossfadeLoop(fade);
  return s;
}

Sound sonidoHelicopteroRetirada() {
  const double seconds = 4.0;
  const Curve level = [=](double t) {
    // The exponential makes the sound recede, and the second factor takes the remaining level down
    // to exactly zero over the last half second, so the end does not click.
    return std::exp(-t / 1.3) * std::min(1.0, (seconds - t) / 0.5);
  };
  Sound s = rotor([](double t) { return 12.0 - 0.35 * t; }, level, seconds, 301);
  // Distance dulls high tones more than low ones, so the cutoff sinks along with the level.
  lowPassCurve(s, glide(3000.0, 500.0, seconds));
  return s;
}

Sound sonidoAvion() {
  const double fade = 0.3, seconds = 4.0 + fade;
  Sound s = silence(seconds);
  Oscillator left(Waveform::Saw, R), right(Waveform::Saw, R), turbine(Waveform::Sine, R);
  s.transform([&](double, double t) {
    const double drift = 1.0 + 0.004 * std::sin(2 * kPi * 0.23 * t);
    // The two engines are slightly out of tune and drift in opposite directions, so they beat
    // slowly, between about 2.8 and 4.2 times a second.
    return left.next(88.0 * drift) + right.next(91.5 / drift) + 0.05 * turbine.next(2100.0);
  });
  lowPass(s, 900.0);
  lowPass(s, 1400.0);
  Sound wind = noise(R, seconds, 311);
  lowPass(wind, 1200.0);
  applyCurve(wind, [](double t) { return 0.8 + 0.2 * std::sin(2 * kPi * 0.31 * t); });
  s.mix(wind, 0.0, 1.3);
  s.crossfadeLoop(fade);
  return s;
}

Sound sonidoDron() {
  const double fade = 0.2, seconds = 2.0 + fade;
  Sound s = silence(seconds);
  std::array<Oscillator, 4> rotors{Oscillator(Waveform::Saw, R), Oscillator(Waveform::Saw, R),
                                   Oscillator(Waveform::Saw, R), Oscillator(Waveform::Saw, R)};
  const std::array<double, 4> hz{189.0, 196.0, 203.5, 210.0};
  s.transform([&](double, double t) {
    double sum = 0.0;
    for (std::size_t i = 0; i < rotors.size(); ++i) {
      // Each rotor wanders by 1 per cent at its own speed and from its own starting phase, so the
      // four do not rise and fall together and the chord keeps shifting.
      const double wander = 1.0 + 0.01 * std::sin(2 * kPi * (0.4 + 0.17 * i) * t + i);
      sum += rotors[i].next(hz[i] * wander);
    }
    return sum;
  });
  lowPass(s, 2000.0);
  // The cutoff lies below the lowest rotor at 189 Hz, so it thins the low end while keeping the
  // tones.
  highPass(s, 150.0);
  Sound air = noise(R, seconds, 321);
  bandPass(air, 1500.0, 0.7);
  s.mix(air, 0.0, 0.6);
  s.crossfadeLoop(fade);
  return s;
}

// ---------------------------------------------------------------------------------------------
// Alarms.

Sound sonidoAlarma() {
  const double fade = 0.03;
  Sound s = silence(2.0 + fade);
  Oscillator siren(Waveform::Square, R);
  s.transform([&](double, double t) {
    const double x = std::fmod(t, 1.0);
    // The pitch rises an octave in 0.75 second and falls back in 0.25, meeting at 1040 and 520 Hz
    // without a jump. Powers of two make the glide even to the ear. Two whole cycles fill the
    // 2-second loop, so the seam joins equal pitches.
    const double hz =
        x < 0.75 ? 520.0 * std::pow(2.0, x / 0.75) : 1040.0 * std::pow(0.5, (x - 0.75) / 0.25);
    return siren.next(hz);
  });
  lowPass(s, 3000.0);
  lowPass(s, 4000.0);
  s.crossfadeLoop(fade);
  return s;
}

Sound sonidoAlarmaBanco() {
  Sound s = silence(3.2);
  // An electric bell: a hammer striking the gong about eighteen times a second.
  for (double t = 0.0; t < 2.75; t += 1.0 / 18.0) {
    Sound strike = ping(1180.0, 0.35);
    strike.mix(ping(1180.0 * 2.32, 0.2), 0.0, 0.5);
    strike.mix(ping(1180.0 * 4.25, 0.1), 0.0, 0.3);
    strike.mix(tick(331, 3000.0, 0.002), 0.0, 0.2);
    // Each strike rings for 0.35 second, so about six overlap at this rate; the low gain keeps
    // their sum in bounds. The last begins at about 2.72 and fades before the end.
    s.mix(strike, t, 0.3);
  }
  s.resize(3.2);
  return s;
}

// ---------------------------------------------------------------------------------------------
// Action.

Sound explosion(double seconds, std::uint32_t seed) {
  Sound s = silence(seconds);
  Sound blast = noise(R, seconds, seed);
  // The blast darkens from 5000 to 150 Hz in the first 60 per cent of its length, about 1.7
  // seconds for the 2.8 of sonidoExplotion.
  lowPassCurve(blast, glide(5000.0, 150.0, seconds * 0.6));
  applyEnvelope(blast, Envelope(0.003, seconds * 0.9, 0.0, 0.01), seconds);
  s.mix(blast, 0.0, 1.0);
  Sound rumble = noise(R, seconds, seed + 1, 120.0);
  lowPass(rumble, 120.0);
  lowPass(rumble, 160.0);
  applyEnvelope(rumble, Envelope(0.02, seconds * 0.95, 0.0, 0.01), seconds);
  s.mix(rumble, 0.0, 3.0);
  s.mix(tone(Waveform::Sine, 65.0, 30.0, 0.8, Envelope::percussive(0.9)), 0.0, 0.9);
  Random random(seed + 2);
  for (int i = 0; i < 25; ++i) {
    const double at = random.between(0.1, seconds * 0.7);
    // Debris ticks weaken with time: one at 0.1 second has nearly the full 0.4, and one at 70 per
    // cent of the length has 0.12.
    s.mix(tick(seed + 10 + i, 1200.0, 0.004), at, 0.4 * (1.0 - at / seconds));
  }
  // Saturation depends on level, so the peak is set first; otherwise the distortion would change
  // with every adjustment of the mix above. The same order is used in gunshot.
  s.normalize(1.0);
  s.saturate(2.0);
  return s;
}

Sound sonidoExplotion() {
  return explosion(2.8, 341);
}

// Three noises of growing length make the shot: a sharp crack, a duller body and a low tail. They
// use seed to seed + 2, so callers should leave at least three between shots.
Sound gunshot(std::uint32_t seed) {
  Sound s = tick(seed, 1000.0, 0.025);
  Sound body = burst(0.3, seed + 1, 0.12);
  lowPass(body, 2500.0);
  s.mix(body, 0.0, 1.0);
  s.mix(tone(Waveform::Sine, 110.0, 45.0, 0.18, Envelope::percussive(0.18)), 0.0, 0.9);
  Sound tail = burst(0.5, seed + 2, 0.4);
  lowPass(tail, 600.0);
  s.mix(tail, 0.0, 0.5);
  s.normalize(1.0);
  s.saturate(2.5);
  return s;
}

Sound sonidoDobleDisparo() {
  Sound s = silence(1.3);
  s.mix(gunshot(351), 0.0);
  s.mix(gunshot(355), 0.22, 0.95);
  // The echo is applied to both shots together, as one space would return them; resize and the
  // fade then bound its tail.
  s.echo(0.18, 0.3, 0.25, false);
  s.resize(1.3);
  s.fadeOut(0.3);
  return s;
}

Sound sonidoMisil() {
  Sound s = silence(2.0);
  Sound ignition = burst(0.2, 361, 0.15);
  lowPass(ignition, 3000.0);
  s.mix(ignition, 0.0, 0.9);
  s.mix(thud(90.0, 50.0, 0.2, 362), 0.0, 0.8);
  Sound roar = noise(R, 1.9, 363);
  lowPassCurve(roar, glide(2500.0, 700.0, 1.9));
  Sound crackle = noise(R, 1.9, 364, 300.0);
  lowPass(crackle, 400.0);
  // The crackle joins after the roar's sweep, so the closing filter does not touch it, but before
  // the envelope, so both swell and fade as one.
  roar.mix(crackle, 0.0, 1.5);
  applyEnvelope(roar, Envelope(0.08, 1.75, 0.0, 0.02), 1.85);
  s.mix(roar, 0.05, 1.0);
  s.mix(tone(Waveform::Sine, 1400.0, 900.0, 1.6, Envelope(0.1, 1.6, 0.0, 0.05)), 0.05, 0.12);
  return s;
}

Sound sonidoGolpeMetal() {
  Sound s = clang(520.0, 0.9, 371);
  s.resize(1.0);
  s.fadeOut(0.05);
  return s;
}

Sound sonidoZombie() {
  const double seconds = 2.0;
  Sound s =
      voice({[](double t) {
               // Two slow sines of unrelated speed keep the pitch wandering between 76 and 108 Hz,
               // so the groan does not settle into a regular vibrato.
               return 92.0 + 10.0 * std::sin(2 * kPi * 0.9 * t) + 6.0 * std::sin(2 * kPi * 2.3 * t);
             },
             [](double t) { return 550.0 + 220.0 * std::sin(kPi * std::min(t / 1.6, 1.0)); },
             [](double t) { return 1000.0 + 280.0 * std::sin(kPi * std::min(t / 1.6, 1.0)); },
             seconds, 0.9, 0.25, 381});
  lowPass(s, 2500.0);
  // The hold is the length less the 0.5-second release, so the groan dies out exactly at its end.
  applyEnvelope(s, Envelope(0.25, 0.4, 0.75, 0.5), seconds - 0.5);
  return s;
}

Sound sonidoEspada() {
  const double seconds = 0.3;
  Sound s = noise(R, seconds, 391);
  bandPassCurve(
      s, [=](double t) { return 700.0 + 2600.0 * std::sin(kPi * std::min(t / seconds, 1.0)); },
      1.2);
  applyEnvelope(s, Envelope(0.1, 0.18, 0.0, 0.01), 0.28);
  return s;
}

// ---------------------------------------------------------------------------------------------
// The platform mini-game's chip sounds.

Sound chip(Waveform wave, double fromHz, double toHz, double seconds, double duty = 0.5) {
  Tone t;
  t.wave = wave;
  t.duty = duty;
  t.startHz = fromHz;
  t.endHz = toHz;
  t.seconds = seconds;
  // The note decays over its whole length, without a sustained part, and the callers shape it
  // further with crush and filters.
  t.envelope = Envelope(0.002, seconds, 0.0, 0.01);
  return t.render(R);
}

Sound sonidoSaltar9() {
  Sound s = chip(Waveform::Square, 220.0, 680.0, 0.2, 0.25);
  lowPass(s, 6000.0);
  return s;
}

Sound sonidoEnemyDie() {
  Sound s = chip(Waveform::Square, 700.0, 90.0, 0.38);
  s.mix(chip(Waveform::Noise, 6000.0, 800.0, 0.3), 0.0, 0.5);
  crush(s, 5);
  // The low-pass comes after crush to soften the harsh high tones that crushing adds; the other
  // order would leave them in. sonidoExplo9 does the same.
  lowPass(s, 7000.0);
  return s;
}

Sound sonidoExplo9() {
  Sound s = chip(Waveform::Noise, 5000.0, 250.0, 0.75);
  s.mix(chip(Waveform::Square, 80.0, 40.0, 0.5), 0.0, 0.3);
  crush(s, 4);
  lowPass(s, 8000.0);
  return s;
}

Sound sonidoAparecer() {
  Sound s = noise(R, 0.85, 401);
  bandPassCurve(s, glide(300.0, 5000.0, 0.8), 2.0);
  applyEnvelope(s, Envelope(0.35, 0.45, 0.0, 0.01), 0.82);
  Tone sparkle;
  sparkle.startHz = 400.0;
  sparkle.endHz = 1600.0;
  sparkle.seconds = 0.7;
  sparkle.envelope = Envelope(0.3, 0.4, 0.0, 0.05);
  // Just off 2, so one sideband lands close to the carrier and beats with it: about 4 times a
  // second at 400 Hz and 16 at 1600, a shimmer that quickens as the tone rises.
  sparkle.fmRatio = 2.01;
  sparkle.fmIndex = 0.3;
  s.mix(sparkle.render(R), 0.05, 0.35);
  return s;
}

// A soft step on a floor: the heel's muffled knock, then the sole's short scuff. The three
// variations differ in pitch, weight and timing so that a walk never repeats one sample.
Sound step(double heelHz, double scuffDelay, double scuffGain, std::uint32_t seed) {
  Sound s = silence(0.2);
  // The heel drops to 60 per cent of its pitch, from 110 to 66 Hz in the first variation, and is
  // then muffled once more.
  Sound heel = thud(heelHz, heelHz * 0.6, 0.07, seed);
  lowPass(heel, 900.0);
  s.mix(heel, 0.0, 1.0);
  Sound scuff = burst(0.09, seed + 1, 0.035);
  bandPass(scuff, 1400.0, 0.8);
  lowPass(scuff, 3500.0);
  // The delay separates sole from heel. The lowest step, sonidoPaso2, has the latest and softest
  // scuff, and the highest, sonidoPaso3, the earliest and loudest.
  s.mix(scuff, scuffDelay, scuffGain);
  s.mix(tick(seed + 2, 2000.0, 0.004), 0.0, 0.08);
  s.fadeOut(0.03);
  return s;
}

Sound sonidoPaso1() {
  return step(110.0, 0.018, 0.35, 211);
}

Sound sonidoPaso2() {
  return step(96.0, 0.026, 0.28, 221);
}

Sound sonidoPaso3() {
  return step(124.0, 0.014, 0.4, 231);
}

// A jump on foot: the push off the floor and the rush of clothes as the body rises.
Sound sonidoSalto() {
  Sound s = silence(0.38);
  Sound push = thud(130.0, 70.0, 0.06, 241);
  lowPass(push, 1000.0);
  s.mix(push, 0.0, 0.8);
  // A half-level footstep under the push ties the jump to the walking sounds.
  s.mix(step(105.0, 0.012, 0.3, 242), 0.0, 0.5);
  Sound rush = noise(R, 0.32, 243);
  bandPassCurve(rush, glide(500.0, 1600.0, 0.32), 1.2);
  applyEnvelope(rush, Envelope(0.08, 0.16, 0.0, 0.02), 0.1);
  // The rush starts 0.03 second after the push, so the foot is heard before the body rises.
  s.mix(rush, 0.03, 0.6);
  return s;
}

constexpr Shelf S = Shelf::Sounds;

// Peaks are set by ear so that the effects sit together: interface ticks are quiet, blasts
// and alarms loud, loops a little below the one-shots that play over them.
constexpr std::array kEffects{
    Recipe{"SonidoBoton", S, 0.5, false, sonidoBoton},
    Recipe{"SonidoPuertaPrefab", S, 0.8, false, sonidoPuertaPrefab},
    Recipe{"SonidoTapaBano", S, 0.7, false, sonidoTapaBano},
    Recipe{"SonidoApagaFuego", S, 0.7, false, sonidoApagaFuego},
    Recipe{"SonidoEnciendeTele", S, 0.7, false, sonidoEnciendeTele},
    Recipe{"SonidoNuevaMision", S, 0.8, false, sonidoNuevaMision},
    Recipe{"SonidoDineroMonedas", S, 0.75, false, sonidoDineroMonedas},
    Recipe{"SonidoBurbujaTexto", S, 0.55, false, sonidoBurbujaTexto},
    Recipe{"SonidoEnciendeMotor", S, 0.85, false, sonidoEnciendeMotor},
    Recipe{"SonidoMotorAndando", S, 0.7, true, sonidoMotorAndando},
    Recipe{"SonidoMotorAuto", S, 0.7, true, sonidoMotorAuto},
    Recipe{"SonidoTakeItem", S, 0.7, false, sonidoTakeItem},
    Recipe{"SonidoTakeItem2", S, 0.7, false, sonidoTakeItem2},
    Recipe{"SonidoBip", S, 0.45, false, sonidoBip},
    Recipe{"SonidoError", S, 0.5, false, sonidoError},
    Recipe{"SonidoSlap", S, 0.85, false, sonidoSlap},
    Recipe{"SonidoWin", S, 0.8, false, sonidoWin},
    Recipe{"SonidoGallina", S, 0.8, false, sonidoGallina},
    Recipe{"SonidoBeber", S, 0.75, false, sonidoBeber},
    Recipe{"SonidoPalanca", S, 0.8, false, sonidoPalanca},
    Recipe{"SonidoAparecer", S, 0.7, false, sonidoAparecer},
    Recipe{"SonidoEnemyDie", S, 0.7, false, sonidoEnemyDie},
    Recipe{"SonidoEspada", S, 0.75, false, sonidoEspada},
    Recipe{"SonidoSaltar9", S, 0.6, false, sonidoSaltar9},
    Recipe{"SonidoExplo9", S, 0.8, false, sonidoExplo9},
    Recipe{"SonidoCoin", S, 0.5, false, sonidoCoin},
    Recipe{"SonidoContador", S, 0.5, false, sonidoContador},
    Recipe{"SonidoIniciaCarrera", S, 0.55, false, sonidoIniciaCarrera},
    Recipe{"SonidoDobleDisparo", S, 0.95, false, sonidoDobleDisparo},
    Recipe{"SonidoZombie", S, 0.85, false, sonidoZombie},
    Recipe{"SonidoMisil", S, 0.9, false, sonidoMisil},
    Recipe{"SonidoGolpeMetal", S, 0.8, false, sonidoGolpeMetal},
    Recipe{"SonidoHelicoptero", S, 0.75, true, sonidoHelicoptero},
    Recipe{"SonidoHelicopteroRetirada", S, 0.75, false, sonidoHelicopteroRetirada},
    Recipe{"SonidoAvion", S, 0.7, true, sonidoAvion},
    Recipe{"SonidoAlarma", S, 0.45, true, sonidoAlarma},
    Recipe{"SonidoExplotion", S, 0.95, false, sonidoExplotion},
    Recipe{"SonidoMartillar", S, 0.85, false, sonidoMartillar},
    Recipe{"SonidoFoto", S, 0.7, false, sonidoFoto},
    Recipe{"SonidoKaching", S, 0.75, false, sonidoKaching},
    Recipe{"SonidoComer", S, 0.75, false, sonidoComer},
    Recipe{"SonidoObjetivoCompletado", S, 0.75, false, sonidoObjetivoCompletado},
    Recipe{"SonidoAlarmaBanco", S, 0.7, false, sonidoAlarmaBanco},
    Recipe{"SonidoTaladro", S, 0.75, false, sonidoTaladro},
    Recipe{"SonidoDerrape", S, 0.6, true, sonidoDerrape},
    Recipe{"SonidoPuertaBoveda", S, 0.9, false, sonidoPuertaBoveda},
    Recipe{"SonidoDron", S, 0.6, true, sonidoDron},
    Recipe{"SonidoPaso1", S, 0.55, false, sonidoPaso1},
    Recipe{"SonidoPaso2", S, 0.55, false, sonidoPaso2},
    Recipe{"SonidoPaso3", S, 0.55, false, sonidoPaso3},
    Recipe{"SonidoSalto", S, 0.6, false, sonidoSalto},
};

}  // namespace

// The span views a constant table that lives as long as the program. The entries flagged true are
// exactly those whose sound goes through crossfadeLoop, so a new looping effect needs both the
// call and the flag.
std::span<const Recipe> effectRecipes() {
  return kEffects;
}

}  // namespace synth
