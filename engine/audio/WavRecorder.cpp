/*
 * Appends samples as 16-bit PCM and rewrites the 44-byte header after each block. samplesWritten_
 * ties the two together: it counts single channel values, not frames, and the header sizes come
 * from it.
 */
#include "engine/audio/WavRecorder.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

void Put32(std::ofstream& out, uint32_t value) {
  // WAV numbers are little-endian whatever the machine's own order: 1000 is written as E8 03 00
  // 00.
  const char bytes[4] = {static_cast<char>(value), static_cast<char>(value >> 8),
                         static_cast<char>(value >> 16), static_cast<char>(value >> 24)};
  out.write(bytes, 4);
}

void Put16(std::ofstream& out, uint16_t value) {
  const char bytes[2] = {static_cast<char>(value), static_cast<char>(value >> 8)};
  out.write(bytes, 2);
}

}  // namespace

WavRecorder::WavRecorder(const std::filesystem::path& file, int sampleRate, int channels)
    : file_(file),
      out_(file, std::ios::binary | std::ios::trunc),
      sampleRate_(sampleRate),
      channels_(channels) {
  if (!out_) throw std::runtime_error("cannot create the recording " + file.string());
  WriteHeader();
}

void WavRecorder::WriteHeader() {
  const uint32_t dataBytes = static_cast<uint32_t>(samplesWritten_ * 2);
  out_.seekp(0);
  out_.write("RIFF", 4);
  // This size leaves out the file's first 8 bytes: 1600 samples make 3200 data bytes and 3236
  // here.
  Put32(out_, 36 + dataBytes);
  out_.write("WAVEfmt ", 8);
  Put32(out_, 16);
  Put16(out_, 1);  // PCM
  Put16(out_, static_cast<uint16_t>(channels_));
  Put32(out_, static_cast<uint32_t>(sampleRate_));
  // Bytes per second: 48000 Hz in stereo gives 192000, in blocks of 4 bytes.
  Put32(out_, static_cast<uint32_t>(sampleRate_ * channels_ * 2));
  Put16(out_, static_cast<uint16_t>(channels_ * 2));
  Put16(out_, 16);
  out_.write("data", 4);
  Put32(out_, dataBytes);
}

void WavRecorder::Write(std::span<const float> interleaved) {
  std::vector<char> bytes(interleaved.size() * 2);
  for (size_t i = 0; i < interleaved.size(); ++i) {
    float value = std::clamp(interleaved[i], -1.0f, 1.0f);
    // Scaling by 32767 maps -1 to -32767 and 1 to 32767, so the cast cannot overflow.
    auto sample = static_cast<int16_t>(std::lround(value * 32767.0f));
    bytes[2 * i] = static_cast<char>(sample);
    bytes[2 * i + 1] = static_cast<char>(static_cast<uint16_t>(sample) >> 8);
  }
  // WriteHeader leaves the write position just after the header, so without this seek the block
  // would overwrite the first samples.
  out_.seekp(0, std::ios::end);
  out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  samplesWritten_ += interleaved.size();
  WriteHeader();
  out_.flush();
  if (!out_) throw std::runtime_error("cannot write the recording " + file_.string());
}

}  // namespace engine
