// MixMeasure reads a recorded stereo mix (interleaved, full scale ±1) the way a listener would
// judge it: how loud it is, whether it clips, and whether its sounds start with a click.
//
// Clicks: a sound that starts with a jump instead of a ramp (or with a burst of harsh
// overtones) sprays energy over the whole band for a moment, energy that the sound itself does
// not go on with. Every onset is found where the level of a 1 ms slice rises more than
// kOnsetRiseDb above the 20 ms before it, and is judged on the energy above kClickBandHz in the
// 3 ms from the onset (its start's high band):
//   - against the level of the 40 ms after those (the note's body): a ramped start of a round
//     note keeps it some 40 dB below; a hard start puts it within kClickAgainstBodyDb;
//   - against the same band 20 to 60 ms after the onset: a bright sound (a snare, a hi-hat, a
//     bell) goes on with its high band, a click leaves it behind by more than
//     kClickAgainstLaterDb.
// An onset that passes both is a click.
#pragma once

#include <span>
#include <vector>

class MixMeasure {
 public:
  static constexpr double kOnsetRiseDb = 9.0;
  static constexpr double kClickBandHz = 10000.0;
  static constexpr double kSilenceDb = -60.0;  // slices quieter than this start nothing
  static constexpr double kClickAgainstBodyDb = -25.0;
  static constexpr double kClickAgainstLaterDb = 12.0;

  struct Onset {
    double seconds;       // from the start of the measured stretch
    double againstBody;   // the start's high band against the body's level, dB
    double againstLater;  // the start's high band against the same band later, dB
    bool IsClick() const {
      return againstBody > kClickAgainstBodyDb && againstLater > kClickAgainstLaterDb;
    }
  };

  MixMeasure(std::span<const float> interleavedStereo, int sampleRate);

  double Seconds() const;
  // Root mean square of both channels, in dB of full scale (−inf for digital silence).
  double RmsDb() const;
  // The largest sample magnitude; above 1 the mix clips.
  double Peak() const;
  std::vector<Onset> Onsets() const;
  std::vector<Onset> Clicks() const;

 private:
  double SliceDb(const std::vector<double>& energy, size_t from, size_t count) const;

  std::vector<float> mono_;
  std::vector<float> highBand_;
  double sumSquares_ = 0.0;
  double peak_ = 0.0;
  size_t samples_ = 0;
  int rate_;
};
