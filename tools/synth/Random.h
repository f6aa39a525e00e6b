#pragma once
// Random: a small seeded generator (xorshift32) so that every noise source gives the same
// samples on every run and every machine, unlike the standard distributions whose output is
// left to the library.

#include <cstdint>

namespace synth {

class Random {
 public:
  explicit Random(std::uint32_t seed);

  std::uint32_t nextBits();
  // Uniform in [0, 1).
  double uniform();
  // Uniform in [-1, 1).
  double bipolar();
  // Uniform in [low, high).
  double between(double low, double high);

 private:
  std::uint32_t state_;
};

}  // namespace synth
