#pragma once
// WavWriter: encodes a clip as a RIFF WAVE file — PCM, 16-bit, mono, at the clip's sample
// rate — and writes it. Samples beyond [-1, 1] are clamped and the rest rounded to the nearest
// 16-bit step, so a given clip always gives the same bytes.

#include <cstdint>
#include <filesystem>
#include <vector>

#include "tools/synth/Sound.h"

namespace synth {

class WavWriter {
 public:
  static std::vector<std::uint8_t> encode(const Sound& sound);
  // Throws std::runtime_error naming the path when the file cannot be written.
  static void write(const Sound& sound, const std::filesystem::path& path);
};

}  // namespace synth
