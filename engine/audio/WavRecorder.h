// WavRecorder writes a stream of stereo float samples (±1 full scale) to a 16-bit PCM WAV file as
// it comes, clamping what goes beyond full scale. The header's sizes are brought up to date after
// every write, so the file is a valid WAV even when the program stops before closing it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>

namespace engine {

class WavRecorder {
 public:
  // Throws std::runtime_error naming the file when it cannot be created.
  WavRecorder(const std::filesystem::path& file, int sampleRate, int channels);

  void Write(std::span<const float> interleaved);
  uint64_t FramesWritten() const { return samplesWritten_ / channels_; }

 private:
  void WriteHeader();

  std::filesystem::path file_;
  std::ofstream out_;
  int sampleRate_;
  int channels_;
  uint64_t samplesWritten_ = 0;
};

}  // namespace engine
