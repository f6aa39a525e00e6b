// AudioClip is a sound read from a WAV file: 16-bit samples, interleaved when it has two
// channels, at the file's rate. Clips are assets whose path is the file's path under the content
// folder without ".wav", so scene fields name them "sounds/SonidoBoton" or "music/Musica1".
// The whole file is decoded when the clip loads (a scene load), so playing never waits on disk,
// and only once per run: a clip loaded again from the same unchanged file (by the next engine,
// say) shares the samples already decoded.
// Accepted files: RIFF/WAVE with PCM of 8, 16, 24 or 32 bits or 32-bit float, one or two
// channels; anything else is a LoadError naming the file and what is wrong.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/AssetCache.h"

namespace engine {

class AudioClip {
 public:
  static constexpr const char* kFolder = "";
  static constexpr const char* kExtension = ".wav";

  AudioClip(std::vector<int16_t> samples, int channels, int sampleRate, std::string assetPath = {});

  const std::vector<int16_t>& Samples() const { return samples_; }
  int Channels() const { return channels_; }
  int SampleRate() const { return sampleRate_; }
  double LengthSeconds() const;
  const std::string& AssetPath() const { return assetPath_; }

  // origin names the file in errors; assetPath is what the clip answers to AssetPath().
  static std::shared_ptr<const AudioClip> ParseWav(std::span<const uint8_t> bytes,
                                                   const std::string& origin,
                                                   std::string assetPath = {});
  static std::shared_ptr<const AudioClip> LoadAsset(AssetCache& cache,
                                                    const std::string& assetPath);

 private:
  std::vector<int16_t> samples_;
  int channels_;
  int sampleRate_;
  std::string assetPath_;
};

}  // namespace engine
