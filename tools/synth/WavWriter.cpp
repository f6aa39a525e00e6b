/*
 * Builds the complete file image in memory, a 44-byte header followed by the samples, and then
 * writes it in one call. Every multi-byte number goes through one helper that emits the low byte
 * first, so the result does not depend on the machine's byte order.
 */
#include "tools/synth/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string_view>

namespace synth {
namespace {

constexpr std::uint16_t kBitsPerSample = 16;
constexpr std::uint16_t kChannels = 1;
constexpr std::uint16_t kPcmFormat = 1;

void put(std::vector<std::uint8_t>& out, std::string_view tag) {
  out.insert(out.end(), tag.begin(), tag.end());
}

void putLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  // For 22050, which is 0x5622, four bytes come out as 22 56 00 00.
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

std::vector<std::uint8_t> WavWriter::encode(const Sound& sound) {
  const std::uint32_t blockAlign = kChannels * kBitsPerSample / 8;
  const std::uint64_t dataBytes = static_cast<std::uint64_t>(sound.frames()) * blockAlign;
  // The RIFF size field counts what follows its first 8 bytes: 36 header bytes plus the data. That
  // sum must fit in 32 bits, so dataBytes is kept in 64 bits until checked.
  if (dataBytes > 0xFFFFFFFFull - 36) throw std::runtime_error("clip too long for a WAV file");
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  put(out, "RIFF");
  putLittleEndian(out, static_cast<std::uint32_t>(36 + dataBytes), 4);
  put(out, "WAVE");
  put(out, "fmt ");
  putLittleEndian(out, 16, 4);
  putLittleEndian(out, kPcmFormat, 2);
  putLittleEndian(out, kChannels, 2);
  putLittleEndian(out, static_cast<std::uint32_t>(sound.sampleRate()), 4);
  putLittleEndian(out, static_cast<std::uint32_t>(sound.sampleRate()) * blockAlign, 4);
  putLittleEndian(out, blockAlign, 2);
  putLittleEndian(out, kBitsPerSample, 2);
  put(out, "data");
  putLittleEndian(out, static_cast<std::uint32_t>(dataBytes), 4);
  for (float sample : sound.samples()) {
    const double clamped = std::clamp(static_cast<double>(sample), -1.0, 1.0);
    // Scaling by 32767 keeps both ends symmetric: 1 gives 32767 and -1 gives -32767. Halves round
    // away from zero, so 0.5 gives 16383.5 and then 16384.
    const auto value = static_cast<std::int16_t>(std::lround(clamped * 32767.0));
    putLittleEndian(out, static_cast<std::uint16_t>(value), 2);
  }
  return out;
}

void WavWriter::write(const Sound& sound, const std::filesystem::path& path) {
  const std::vector<std::uint8_t> bytes = encode(sound);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (file) file.write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  // A failed open skips the write but leaves the stream in a failed state, so this one test
  // reports both cases.
  if (!file) throw std::runtime_error("cannot write WAV file '" + path.string() + "'");
}

}  // namespace synth
