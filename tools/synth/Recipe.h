#pragma once
// Recipe: one named clip the synthesizer can make. The table of recipes is the whole list of
// the game's sounds and music; `make` builds the clip and the book then scales it to the
// loudness of its kind (below), shifted by the recipe's `level`.
//
// Loudness, so that music and effects sit together alike in every scene:
//   - music (every looping piece, the chase music too): the RMS of the whole loop at
//     kMusicLoudnessDb;
//   - effects: the RMS of their loudest 100 ms at kEffectLoudnessDb for a level of 0.8 (the
//     standard cue), 20·log10(level / 0.8) dB from there for the quieter or louder ones (a
//     button click at 0.5 sits 4 dB below, an explosion at 0.95 1.5 dB above);
//   - no sample of any clip beyond kPeakCeiling: a clip that would pass it is made quieter.
// The game plays music nodes at volume 0.6 and effects at volume 1, under the player's master
// volume (0.7 unless changed): at that default the music sounds at about −25.5 dBFS RMS in
// every scene, a standard cue's loudest moment at about −19 dBFS, 6.5 dB over it, and a cue
// over the music stays below −2.5 dBFS.

#include <string_view>

#include "tools/synth/Sound.h"

namespace synth {

// Every clip is made at this rate: plenty for game effects and small enough to ship.
inline constexpr int kSampleRate = 22050;

inline constexpr double kMusicLoudnessDb = -18.0;
inline constexpr double kEffectLoudnessDb = -16.0;
inline constexpr double kPeakCeiling = 0.89;  // −1 dBFS

// Where a clip is written under the output folder.
enum class Shelf { Sounds, Music };

struct Recipe {
  std::string_view name;
  Shelf shelf;
  double level;  // effects: loudness against the standard cue's 0.8 (music ignores it)
  bool loops;    // made to repeat without a click
  Sound (*make)();
};

}  // namespace synth
