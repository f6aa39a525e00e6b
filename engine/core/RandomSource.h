// The game's random numbers, reproducible from a seed (xoshiro256**): the same seed replays the
// same run.
#pragma once

#include <cstdint>

namespace engine {

class RandomSource {
 public:
  explicit RandomSource(uint64_t seed = 0x5eed);
  void Seed(uint64_t seed);

  // Uniform in [a, b], both ends included.
  float Range(float a, float b);
  // Uniform in [a, b), upper end excluded; a when b <= a.
  int Range(int a, int b);
  // Uniform in [0, 1].
  float Value();

 private:
  uint64_t Next();
  uint64_t state_[4];
};

}  // namespace engine
