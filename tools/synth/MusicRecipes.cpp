/*
 * Builds seven looping pieces as sums of note tracks and drum patterns, and lists them in a static
 * table that callers see through one span. Each piece makes one or two Sequencers of equal tempo
 * and length, adds its tracks, and only then calls loop(), which renders what has been added so
 * far. Where the lead has a Sequencer of its own, it gets an echo before the layers are mixed. A
 * track's steps must divide the loop exactly, or the Sequencer throws while the piece is being
 * made, so count the steps after editing a tune.
 */
#include "tools/synth/MusicRecipes.h"

#include <array>
#include <string>

#include "tools/synth/Kit.h"
#include "tools/synth/Sequencer.h"

namespace synth {
namespace {

constexpr int R = kSampleRate;
constexpr int kBar = 16;  // sixteenth-note steps in a bar of four beats

// A sequencer for one layer of a piece; layers with their own echo are rendered apart and
// mixed, all on the same loop length.
Sequencer layer(double bpm, int bars) {
  // Four steps to a beat make each step a sixteenth note: at 120 beats per minute a step lasts
  // 0.125 s, and 8 bars are 128 steps or 16 s.
  return Sequencer(R, bpm, 4, bars * kBar);
}

// Works on its own copy of a loop whose tails are already folded in. Callers give the delay as a
// whole number of steps, so the repeats land on the grid: 3 steps at 88 beats per minute are about
// 0.51 s.
Sound withEcho(Sound loop, double delaySeconds, double feedback, double wet) {
  loop.echo(delaySeconds, feedback, wet, true);
  return loop;
}

// Starts from an empty sound at the common rate and adds each layer at offset 0.0. The layers line
// up because they come from the same tempo and bar count.
Sound mixLayers(std::initializer_list<Sound> layers) {
  Sound out(R);
  for (const Sound& l : layers) out.mix(l, 0.0);
  return out;
}

// Repeats a fragment count times, whatever its length, so count is not always a number of bars:
// four times "A2:2 A3:2" is 4 x 4 = 16 steps, one bar. The space after each copy keeps words apart
// when results are joined with +.
std::string bars(int count, std::string_view bar) {
  std::string out;
  for (int i = 0; i < count; ++i) (out += bar) += ' ';
  return out;
}

// Home and farm: a calm G major with a fingerpicked guitar and a flute.
Sound musica1() {
  constexpr double bpm = 88.0;
  constexpr int length = 8;
  Sequencer band = layer(bpm, length);
  // Eight notes of two steps fill a bar, so these four bars are 64 steps and play twice in the
  // loop of 128. The gate of 1.6 lets each string ring past the start of the next one.
  band.notes(
      "G2:2 D3:2 G3:2 B3:2 D4:2 B3:2 G3:2 D3:2 | E2:2 B2:2 E3:2 G3:2 B3:2 G3:2 E3:2 B2:2 |"
      "C3:2 G3:2 C4:2 E4:2 G4:2 E4:2 C4:2 G3:2 | D3:2 A3:2 D4:2 F#4:2 A4:2 F#4:2 D4:2 A3:2",
      kit::pluck(0.3, 0.997, 1.6, 101), 0.4);
  band.notes("G2:16 E2:16 C2:16 D2:16", kit::bass(350.0), 0.35);
  band.hits("..x...x...x...x.", kit::shaker(), 0.08);
  band.hits("x.......x.......", kit::kick(), 0.25);
  // The tune has its own layer so that the echo does not touch the guitar, bass and drums.
  Sequencer tune = layer(bpm, length);
  tune.notes(
      "B4:6 A4:2 G4:4 D4:4 | E4:4 G4:4 B4:6 A4:2 | G4:4 E4:4 C5:6 B4:2 | A4:12 r:4 |"
      "B4:4 D5:4 G5:6 F#5:2 | E5:4 D5:4 B4:8 | C5:4 B4:4 A4:4 G4:4 | F#4:8 A4:4 r:4",
      kit::flute(), 0.6);
  return mixLayers({band.loop(), withEcho(tune.loop(), 3 * tune.stepSeconds(), 0.3, 0.3)});
}

// Shops and town: a light, bouncing F major on marimba over a walking bass.
Sound musica3() {
  constexpr double bpm = 104.0;
  constexpr int length = 8;
  Sequencer s = layer(bpm, length);
  s.notes(
      "C5:2 A4:2 F4:2 A4:2 C5:3 D5:1 C5:2 A4:2 | D5:2 F5:2 E5:2 D5:2 A4:4 r:2 F4:2 |"
      "Bb4:2 D5:2 F5:2 D5:2 C5:2 Bb4:2 A4:2 G4:2 | A4:2 G4:2 E4:2 G4:2 C5:6 r:2 |"
      "C5:2 A4:2 F4:2 A4:2 C5:3 D5:1 C5:2 F5:2 | E5:2 D5:2 C5:2 A4:2 D5:4 r:2 A4:2 |"
      "Bb4:2 A4:2 G4:2 Bb4:2 D5:4 C5:2 Bb4:2 | A4:2 Bb4:2 C5:2 E5:2 G5:4 r:4",
      kit::marimba(), 0.55);
  // Words without a length take the default of 4 steps given at the end of the call, so four notes
  // make a bar.
  s.notes(
      "F2 A2 C3 A2 | D2 F2 A2 F2 | Bb1 D2 F2 D2 | C2 E2 G2 E2 |"
      "F2 A2 C3 A2 | D2 F2 A2 F2 | G2 Bb2 D3 Bb2 | C2 E2 G2 Bb2",
      kit::bass(700.0), 0.4, 4);
  // Makes one bar of off-beat chords: four times a rest of 2 steps and a chord of 2, so the chord
  // sounds on steps 2, 6, 10 and 14. The closing space lets bars be joined directly.
  const auto strum = [](std::string_view chord) {
    std::string bar;
    for (int i = 0; i < 4; ++i) (bar += "r:2 ") += std::string(chord) + ":2 ";
    return bar;
  };
  s.notes(strum("F3+A3+C4") + strum("D3+F3+A3") + strum("D3+F3+Bb3") + strum("E3+G3+C4") +
              strum("F3+A3+C4") + strum("D3+F3+A3") + strum("D3+G3+Bb3") + strum("E3+G3+C4"),
          kit::pluck(0.5, 0.99, 0.5, 301), 0.18);
  s.hits("x.......x.......", kit::kick(), 0.45);
  s.hits("....x.......x...", kit::clap(), 0.25);
  // The soft hits fall between the beats at half gain, 0.06 against 0.12.
  s.hits("x.o.x.o.x.o.x.o.", kit::hat(), 0.12);
  return s.loop();
}

// School: a playful C major on glockenspiel with pizzicato bass and hand claps.
Sound musica6() {
  constexpr double bpm = 100.0;
  constexpr int length = 8;
  Sequencer s = layer(bpm, length);
  Sequencer tune = layer(bpm, length);
  tune.notes(
      "E5:2 G5:2 E5:2 C5:2 D5:4 E5:4 | C5:2 E5:2 A5:4 G5:4 E5:4 |"
      "F5:2 E5:2 D5:2 C5:2 A4:4 C5:4 | B4:2 C5:2 D5:4 G4:8 |"
      "E5:2 G5:2 E5:2 C5:2 D5:4 E5:4 | C5:2 E5:2 A5:4 B5:2 C6:2 A5:4 |"
      "F5:4 D5:2 F5:2 A5:4 F5:4 | G5:2 F5:2 E5:2 D5:2 B4:4 G4:4",
      kit::bell(0.9), 0.4);
  s.notes(
      "C3 G2 C3 G2 | A2 E2 A2 E2 | F2 C3 F2 C3 | G2 D3 G2 D3 |"
      "C3 G2 C3 G2 | A2 E2 A2 E2 | D3 A2 D3 A2 | G2 D3 G2 B2",
      kit::pluck(0.35, 0.985, 0.3, 601), 0.6, 4);
  // The chords answer the bass on steps 2 and 10 of each bar. The last chord has F4 in place of
  // G4, which leads back to the C major of the first bar.
  s.notes(
      "r:2 C4+E4+G4:2 r:4 r:2 C4+E4+G4:2 r:4 | r:2 C4+E4+A4:2 r:4 r:2 C4+E4+A4:2 r:4 |"
      "r:2 C4+F4+A4:2 r:4 r:2 C4+F4+A4:2 r:4 | r:2 B3+D4+G4:2 r:4 r:2 B3+D4+G4:2 r:4 |"
      "r:2 C4+E4+G4:2 r:4 r:2 C4+E4+G4:2 r:4 | r:2 C4+E4+A4:2 r:4 r:2 C4+E4+A4:2 r:4 |"
      "r:2 D4+F4+A4:2 r:4 r:2 D4+F4+A4:2 r:4 | r:2 B3+D4+G4:2 r:4 r:2 B3+D4+F4:2 r:4",
      kit::marimba(), 0.2);
  s.hits("x.......x.......", kit::kick(), 0.35);
  s.hits("....x.......x...", kit::clap(), 0.22);
  s.hits("..x...x...x...x.", kit::shaker(), 0.1);
  return mixLayers({s.loop(), withEcho(tune.loop(), 2 * tune.stepSeconds(), 0.25, 0.25)});
}

// The racing game on the hero's computer: an A minor chip tune.
Sound musica10() {
  constexpr double bpm = 160.0;
  constexpr int length = 12;
  Sequencer s = layer(bpm, length);
  Sequencer lead = layer(bpm, length);
  // Eight bars of melody with written lengths, then four bars of sixteen one-step notes that run
  // up and down the chords. Together they are 12 x 16 = 192 steps, the whole loop, so the lead
  // plays once.
  lead.notes(
      "A4:2 C5:2 E5:2 A5:4 G5:2 E5:2 C5:2 | F5:4 E5:2 C5:2 A4:4 C5:4 |"
      "D5:2 E5:2 G5:2 D5:2 B4:4 G4:4 | G#4:4 B4:4 E5:4 D5:2 B4:2 |"
      "A4:2 C5:2 E5:2 A5:4 B5:2 C6:2 A5:2 | C6:4 A5:2 F5:2 C5:4 F5:4 |"
      "G5:2 F5:2 E5:2 D5:2 B4:2 D5:2 G5:4 | E5:8 G#5:4 B5:4 |"
      "A4 C5 E5 A5 E5 C5 A4 C5 E5 A5 C6 A5 E5 C5 A4 E4 |"
      "F4 A4 C5 F5 C5 A4 F4 A4 C5 F5 A5 F5 C5 A4 F4 C4 |"
      "G4 B4 D5 G5 D5 B4 G4 B4 D5 G5 B5 G5 D5 B4 G4 D4 |"
      "E4 G#4 B4 E5 B4 G#4 E4 G#4 B4 E5 G#5 E5 B4 G#4 B4 D5",
      kit::chipLead(0.25), 0.35);
  // Each group is one bar, so the bass cycle is 64 steps and goes round three times, in step with
  // the chords below and with the chord changes of the lead.
  s.notes(bars(4, "A2:2 A3:2") + bars(4, "F2:2 F3:2") + bars(4, "G2:2 G3:2") + bars(4, "E2:2 E3:2"),
          kit::chipBass(), 0.55);
  s.notes(
      "A3+C4+E4:4 r:4 A3+C4+E4:4 r:4 | F3+A3+C4:4 r:4 F3+A3+C4:4 r:4 |"
      "G3+B3+D4:4 r:4 G3+B3+D4:4 r:4 | G#3+B3+E4:4 r:4 G#3+B3+E4:4 r:4",
      kit::chipLead(0.5), 0.08);
  s.hits("x...x...x...x.x.", kit::chipKick(), 0.5);
  s.hits("....x.......x...", kit::chipSnare(), 0.3);
  s.hits("x.x.x.x.x.x.x.xx", kit::chipHat(), 0.15);
  return mixLayers({s.loop(), withEcho(lead.loop(), 3 * lead.stepSeconds(), 0.25, 0.3)});
}

// The military base and the zombies: a dark D minor ostinato, a march snare, low brass.
Sound musica12() {
  constexpr double bpm = 96.0;
  constexpr int length = 8;
  Sequencer s = layer(bpm, length);
  // Each of these strings is one bar of sixteen one-step notes, opening with groups of 3, 3 and 2.
  // The space at the end is needed, because the bars are joined with + below.
  const std::string dm = "D3 D3 A2 D3 D3 A2 D3 D3 E3 D3 A2 D3 F3 E3 D3 A2 ";
  const std::string bb = "Bb2 Bb2 F2 Bb2 Bb2 F2 Bb2 Bb2 C3 Bb2 F2 Bb2 D3 C3 Bb2 F2 ";
  const std::string a = "A2 A2 E2 A2 A2 E2 A2 A2 C#3 A2 E2 A2 E3 C#3 A2 E2 ";
  const std::string gm = "G2 G2 D2 G2 G2 D2 G2 G2 A2 G2 D2 G2 Bb2 A2 G2 D2 ";
  s.notes(dm + dm + bb + a + dm + dm + gm + a, kit::staccatoStrings(), 0.4);
  s.notes("D2+A2+D3:32 Bb1+F2+D3:16 A1+E2+C#3:16 D2+A2+F3:32 G1+D2+Bb2:16 A1+E2+C#3:16",
          kit::pad(500.0), 0.35);
  // The brass rests for two bars in each half of the loop, leaving the ostinato alone with the
  // pads and drums before it enters.
  s.notes("r:32 D4:8 F4:4 E4:4 C#4:16 r:32 Bb4:8 A4:4 G4:4 A4:16", kit::brass(), 0.4);
  s.hits("x..o..x.x.o.x... x..o..x.x.oox.xo", kit::snare(21), 0.14);
  s.hits("x.......x..x....", kit::tom(55.0), 0.6);
  s.hits("..x...x...x...x.", kit::hat(0.03), 0.06);
  // There is a single layer here, so the drums are echoed too; 4 steps put the repeat one beat
  // later, 0.625 s.
  return withEcho(s.loop(), 4 * s.stepSeconds(), 0.2, 0.15);
}

// The last levels: a heroic D major with brass, pads and driving drums.
Sound musica16() {
  constexpr double bpm = 126.0;
  constexpr int length = 12;
  Sequencer s = layer(bpm, length);
  Sequencer lead = layer(bpm, length);
  lead.notes(
      "D4:4 F#4:2 A4:2 D5:6 C#5:2 | B4:4 A4:2 F#4:2 D4:8 | G4:2 A4:2 B4:2 D5:2 E5:4 D5:4 |"
      "C#5:8 A4:4 E4:4 | D5:4 F#5:2 A5:2 A5:6 G5:2 | F#5:4 E5:2 D5:2 B4:8 |"
      "G4:2 B4:2 D5:2 G5:2 F#5:4 E5:4 | E5:12 r:4 | D5:4 C#5:4 B4:4 F#4:4 |"
      "G4:4 A4:4 B4:4 D5:4 | F#5:8 E5:4 D5:4 | C#5:4 E5:4 A5:8",
      kit::brass(), 0.5);
  // One bar of eight two-step bass notes. The high note falls on steps 4 and 12, together with the
  // snare.
  const auto drive = [](std::string_view low, std::string_view high) {
    const std::string l = std::string(low) + ":2 ", h = std::string(high) + ":2 ";
    return l + l + h + l + l + l + h + l;
  };
  s.notes(drive("D2", "D3") + drive("B1", "B2") + drive("G1", "G2") + drive("A1", "A2") +
              drive("D2", "D3") + drive("B1", "B2") + drive("G1", "G2") + drive("A1", "A2") +
              drive("B1", "B2") + drive("G1", "G2") + drive("D2", "D3") + drive("A1", "A2"),
          kit::bass(900.0), 0.4);
  s.notes(
      "D3+F#3+A3:16 B2+D3+F#3:16 G2+B2+D3:16 A2+C#3+E3:16 D3+F#3+A3:16 B2+D3+F#3:16 "
      "G2+B2+D3:16 A2+C#3+E3:16 B2+D3+F#3:16 G2+B2+D3:16 D3+F#3+A3:16 A2+C#3+E3:16",
      kit::pad(1400.0), 0.22);
  s.hits("x.....x.x.......", kit::kick(), 0.55);
  s.hits("....x.......x...", kit::snare(), 0.3);
  s.hits("x.x.x.x.x.x.x.x.", kit::hat(), 0.1);
  // Tom fill at the end of each fourth bar: 56 silent steps and 8 of pattern make 64, which
  // divides the loop of 192 three times. The lower tom below starts at step 60 and doubles the
  // hits on steps 60 and 62. Keep the dots and the pattern adding up to 64.
  s.hits(std::string(3 * kBar + 8, '.') + "x.x.xxx.", kit::tom(110.0), 0.4);
  s.hits(std::string(3 * kBar + 12, '.') + "x.x.", kit::tom(75.0), 0.45);
  return mixLayers({s.loop(), withEcho(lead.loop(), 3 * lead.stepSeconds(), 0.25, 0.22)});
}

// The hen chase: a quick, comic E minor run on a banjo-like pluck.
Sound musicaPersecucion() {
  constexpr double bpm = 120.0;
  constexpr int length = 8;
  Sequencer s = layer(bpm, length);
  const std::string tune =
      "E5:2 r:2 E5:1 F#5:1 G5:2 F#5:2 E5:2 B4:2 r:2 | G5:2 F#5:2 E5:2 D#5:2 E5:4 B4:4 |"
      "C5:2 E5:2 G5:2 E5:2 A5:2 G5:2 E5:2 C5:2 | B4:2 D#5:2 F#5:2 A5:2 B5:4 A5:2 F#5:2 |"
      "E5:2 r:2 E5:1 F#5:1 G5:2 A5:2 B5:2 G5:2 r:2 | E6:2 D6:2 B5:2 G5:2 E5:4 G5:4 |"
      "A5:2 G5:2 E5:2 C5:2 E5:2 G5:2 C6:4 | B5:2 A5:2 G5:2 F#5:2 D#5:4 B4:4";
  s.notes(tune, kit::pluck(0.6, 0.99, 0.6, 701), 0.5);
  // The same string is played again by a quiet pulse wave, so a change to the tune reaches both
  // instruments.
  s.notes(tune, kit::chipLead(0.25), 0.07);
  // Eight copies of a four-step fragment make two bars for each chord, 128 steps in all, while the
  // strings below use a four-bar cycle that plays twice.
  s.notes(
      bars(8, "E2:2 B2:2") + bars(8, "E2:2 B2:2") + bars(8, "C2:2 G2:2") + bars(8, "B1:2 F#2:2"),
      kit::bass(600.0), 0.4);
  s.notes(bars(4, "E3 E3 G3 E3") + bars(4, "E3 E3 G3 E3") + bars(4, "E3 E3 G3 E3") +
              bars(4, "D#3 D#3 F#3 D#3"),
          kit::staccatoStrings(), 0.18);
  s.hits("x...x...x...x...", kit::kick(), 0.45);
  s.hits("....x.......x..x", kit::snare(), 0.25);
  s.hits("xoxoxoxoxoxoxoxo", kit::hat(0.03), 0.08);
  return s.loop();
}

// Names are the lookup keys and also the file names, and the "Musica" prefix makes RecipeBook
// treat a piece as music. The chase therefore gets the music loudness although its shelf is
// Sounds. The level of 0.8 has no effect on these entries.
constexpr std::array kMusic{
    Recipe{"MusicaPersecucion", Shelf::Sounds, 0.8, true, musicaPersecucion},
    Recipe{"Musica1", Shelf::Music, 0.8, true, musica1},
    Recipe{"Musica3", Shelf::Music, 0.8, true, musica3},
    Recipe{"Musica6", Shelf::Music, 0.8, true, musica6},
    Recipe{"Musica10", Shelf::Music, 0.8, true, musica10},
    Recipe{"Musica12", Shelf::Music, 0.8, true, musica12},
    Recipe{"Musica16", Shelf::Music, 0.8, true, musica16},
};

}  // namespace

// The span points into a static array, so it and pointers to its entries stay valid while the
// program runs.
std::span<const Recipe> musicRecipes() {
  return kMusic;
}

}  // namespace synth
