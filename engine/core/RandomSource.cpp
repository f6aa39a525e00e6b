/*
 * Turns one 64-bit seed into a stream of uniform floats and integers. Seed fills the four state
 * words, Next steps them, and the public draws all go through it, so the same calls in the same
 * order after the same seed give the same numbers.
 */
#include "engine/core/RandomSource.h"

namespace engine {
namespace {

uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

uint64_t RotateLeft(uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}

}  // namespace

RandomSource::RandomSource(uint64_t seed) {
  Seed(seed);
}

void RandomSource::Seed(uint64_t seed) {
  for (uint64_t& word : state_) word = SplitMix(seed);
}

uint64_t RandomSource::Next() {
  uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
  uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = RotateLeft(state_[3], 45);
  return result;
}

float RandomSource::Value() {
  // 24 random bits over 2^24 - 1 reach both 0 and 1 exactly.
  return static_cast<float>(Next() >> 40) / static_cast<float>((1u << 24) - 1);
}

float RandomSource::Range(float a, float b) {
  return a + (b - a) * Value();
}

int RandomSource::Range(int a, int b) {
  if (b <= a) return a;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
  // Draws from limit up are retried so that each remainder is equally likely: for span 10 the last
  // six 64-bit values are dropped.
  uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  uint64_t draw;
  do draw = Next();
  while (draw >= limit);
  return static_cast<int>(a + static_cast<int64_t>(draw % span));
}

}  // namespace engine
