#include "tools/synth/Random.h"

namespace synth {

// Zero is the one state xorshift never leaves, so it is replaced by a fixed odd constant.
Random::Random(std::uint32_t seed) : state_(seed == 0 ? 0x9E3779B9u : seed) {}

std::uint32_t Random::nextBits() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return state_;
}

double Random::uniform() {
  return (nextBits() >> 8) * (1.0 / 16777216.0);
}

double Random::bipolar() {
  return uniform() * 2.0 - 1.0;
}

double Random::between(double low, double high) {
  return low + (high - low) * uniform();
}

}  // namespace synth
