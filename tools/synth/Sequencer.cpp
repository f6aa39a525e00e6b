/*
 * Parses text tracks into timed events and adds their sounds to one growing mix, which loop()
 * copies and folds to the loop length. notes() and hits() parse and check a whole track before
 * mixing anything, so a rejected track leaves the mix unchanged. Both repeat their track until the
 * loop is full, and both take positions from frameOfStep(), which keeps notes and drums aligned.
 */
#include "tools/synth/Sequencer.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace synth {
namespace {

// Every note fades in and out over these, whatever its instrument does, so no note starts or
// ends with a jump; drum hits keep a quicker start for their snap.
constexpr double kNoteOnsetSeconds = 0.006;
constexpr double kHitOnsetSeconds = 0.0015;
constexpr double kEndSeconds = 0.005;

struct Event {
  std::vector<double> frequencies;  // empty for a rest
  int steps;
};

// The views point into text, which must outlive them. Runs of separators yield no empty words.
std::vector<std::string_view> words(std::string_view text) {
  std::vector<std::string_view> result;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\n' || text[i] == '|')) ++i;
    const std::size_t start = i;
    while (i < text.size() && text[i] != ' ' && text[i] != '\n' && text[i] != '|') ++i;
    if (i > start) result.push_back(text.substr(start, i - start));
  }
  return result;
}

// An empty length, as in "C4:", stays at 0 and is refused like "C4:0".
int parseSteps(std::string_view digits, std::string_view word) {
  int steps = 0;
  for (char c : digits) {
    if (c < '0' || c > '9')
      throw std::invalid_argument("bad note length in '" + std::string(word) + "'");
    steps = steps * 10 + (c - '0');
  }
  if (steps <= 0)
    throw std::invalid_argument("note length must be positive in '" + std::string(word) + "'");
  return steps;
}

// The length after the colon holds for the whole chord: "C4+E4+G4:8" gives three frequencies and 8
// steps. A rest must stand alone, since "r" inside a chord is refused as a note name.
Event parseEvent(std::string_view word, int defaultSteps) {
  Event event{{}, defaultSteps};
  std::string_view pitches = word;
  if (const std::size_t colon = word.find(':'); colon != std::string_view::npos) {
    pitches = word.substr(0, colon);
    event.steps = parseSteps(word.substr(colon + 1), word);
  }
  if (pitches == "r") return event;
  std::size_t start = 0;
  // The <= lets an empty piece after a final '+' reach noteFrequency(), which throws, instead of
  // being dropped.
  while (start <= pitches.size()) {
    const std::size_t plus = pitches.find('+', start);
    const std::size_t end = plus == std::string_view::npos ? pitches.size() : plus;
    event.frequencies.push_back(Sequencer::noteFrequency(pitches.substr(start, end - start)));
    start = end + 1;
  }
  return event;
}

}  // namespace

Sequencer::Sequencer(int sampleRate, double beatsPerMinute, int stepsPerBeat, int loopSteps)
    : sampleRate_(sampleRate),
      stepSeconds_(60.0 / beatsPerMinute / stepsPerBeat),
      loopSteps_(loopSteps),
      mix_(sampleRate) {
  if (beatsPerMinute <= 0.0 || stepsPerBeat <= 0 || loopSteps <= 0) {
    throw std::invalid_argument("a sequencer needs a positive tempo, step count and loop length");
  }
}

double Sequencer::noteFrequency(std::string_view name) {
  // Semitones above C, because octave numbers change at C.
  static constexpr int kSemitoneOfLetter[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  const auto bad = [&] {
    return std::invalid_argument("bad note name '" + std::string(name) + "'");
  };
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') throw bad();
  int semitone = kSemitoneOfLetter[name[0] - 'A'];
  std::size_t i = 1;
  if (name[i] == '#' || name[i] == 'b') semitone += name[i++] == '#' ? 1 : -1;
  // The length test comes first, so a name such as "A#" with no octave is refused before the digit
  // is read.
  if (i + 1 != name.size() || name[i] < '0' || name[i] > '8') throw bad();
  const int octave = name[i] - '0';
  // For "Bb2" the semitone is 11 - 1 = 10, so fromA4 is -24 + 10 - 9 = -23, about 116.5 Hz.
  const int fromA4 = (octave - 4) * 12 + semitone - 9;
  return 440.0 * std::pow(2.0, fromA4 / 12.0);
}

// Rounds from the start of the loop, not step by step, so errors do not add up. At 88 beats per
// minute a step is 3758.52 frames; adding a rounded 3759 each time would be 61 frames late after
// 128 steps.
std::size_t Sequencer::frameOfStep(long step) const {
  return static_cast<std::size_t>(std::llround(step * stepSeconds_ * sampleRate_));
}

void Sequencer::checkFits(long trackSteps, std::string_view track) const {
  // Zero is tested first to avoid a division by zero. A track longer than the loop also fails, as
  // the remainder is then the loop itself.
  if (trackSteps == 0 || loopSteps_ % trackSteps != 0) {
    throw std::invalid_argument("a track of " + std::to_string(trackSteps) +
                                " steps does not divide the loop of " + std::to_string(loopSteps_) +
                                " steps: '" + std::string(track.substr(0, 40)) + "...'");
  }
}

void Sequencer::notes(std::string_view track, const Instrument& instrument, double gain,
                      int defaultSteps) {
  std::vector<Event> events;
  long trackSteps = 0;
  for (std::string_view word : words(track)) {
    events.push_back(parseEvent(word, defaultSteps));
    trackSteps += events.back().steps;
  }
  checkFits(trackSteps, track);
  for (long offset = 0; offset < loopSteps_; offset += trackSteps) {
    long step = offset;
    for (const Event& event : events) {
      // A rest has no frequencies, so it just advances the step. Each note of a chord is mixed at
      // the full gain, so bigger chords sound louder.
      for (double hz : event.frequencies) {
        Sound note = instrument(hz, event.steps * stepSeconds_);
        note.rampEdges(kNoteOnsetSeconds, kEndSeconds);
        mix_.mixAtFrame(note, frameOfStep(step), gain);
      }
      step += event.steps;
    }
  }
}

void Sequencer::hits(std::string_view pattern, const Sound& hit, double gain) {
  // Separators are dropped first, so bar marks do not count as steps.
  std::string steps;
  for (char c : pattern) {
    if (c == 'x' || c == 'o' || c == '.') {
      steps += c;
    } else if (c != ' ' && c != '|' && c != '\n') {
      throw std::invalid_argument(std::string("bad hit '") + c + "' in pattern '" +
                                  std::string(pattern) + "'");
    }
  }
  checkFits(static_cast<long>(steps.size()), pattern);
  // The hit is ramped once on a copy and reused for the whole pattern.
  Sound ramped = hit;
  ramped.rampEdges(kHitOnsetSeconds, kEndSeconds);
  for (long step = 0; step < loopSteps_; ++step) {
    const char c = steps[step % steps.size()];
    if (c != '.') mix_.mixAtFrame(ramped, frameOfStep(step), c == 'x' ? gain : gain * 0.5);
  }
}

// Works on a copy, so the mix keeps its unfolded tails and more tracks can be added afterwards.
Sound Sequencer::loop() const {
  Sound result = mix_;
  result.foldIntoLoop(frameOfStep(loopSteps_));
  return result;
}

}  // namespace synth
