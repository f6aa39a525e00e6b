#pragma once
// Recipe: one named clip the synthesizer can make. The table of recipes is the whole list of
// the game's sounds and music; `make` builds the clip and the book then scales it to `peak`.

#include <string_view>

#include "tools/synth/Sound.h"

namespace synth {

// Every clip is made at this rate: plenty for game effects and small enough to ship.
inline constexpr int kSampleRate = 22050;

// Where a clip is written under the output folder.
enum class Shelf { Sounds, Music };

struct Recipe {
  std::string_view name;
  Shelf shelf;
  double peak;  // loudest sample after scaling, as a fraction of full scale
  bool loops;   // made to repeat without a click
  Sound (*make)();
};

}  // namespace synth
