// AudioSystem is the sound part of the frame, on OpenAL Soft. It opens the default output device
// when installed (headless runs: the "null" output, which plays into nothing at the real pace);
// without any device the game runs silent and every emitter call is harmless. Each frame it
// starts the emitters waiting to play on start, follows the hearing listener and positional
// emitters, and takes back finished one-shot voices. Audio ignores the time scale.
//
// OpenAL's space is right-handed; positions and directions are handed to it with z negated, so
// a sound to the listener's right (+X of its node) comes out of the right speaker.
#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace engine {

class AudioClip;
class AudioEmitter;
class AudioListener;
class Engine;

struct AudioOptions {
  // Play into OpenAL's null output (headless runs); set before the first device is opened.
  bool nullOutput = false;
};

class AudioSystem final : public EngineSystem {
 public:
  explicit AudioSystem(AudioOptions options = {});
  ~AudioSystem() override;
  int Order() const override { return 90; }

  void Installed(Engine& engine) override { engine_ = &engine; }
  void BeginFrame() override;
  void Render() override;

  bool HasDevice() const { return context_ != nullptr; }
  // Every voice's gain is multiplied by this (0..1).
  void SetMasterVolume(float volume);
  float MasterVolume() const { return masterVolume_; }
  // The live listener nearest the top of the scene (depth first), or nullptr.
  AudioListener* HearingListener() const;

  // Uploads the clip's samples now, so its first play starts at once. Returns the buffer (0
  // without a device). Positional voices need one channel: they get a mixed-down copy.
  ALuint BufferOf(const AudioClip& clip, bool mono);
  // A source for one voice; 0 without a device or when the device has none left.
  ALuint AcquireSource();
  void ReleaseSource(ALuint source);

  // Emitters register themselves while attached.
  void Track(AudioEmitter& emitter);
  void Untrack(AudioEmitter& emitter);
  void RequestStart(AudioEmitter& emitter);

 private:
  void UpdateListener();

  Engine* engine_ = nullptr;
  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
  float masterVolume_ = 1.0f;
  std::map<std::pair<const AudioClip*, bool>, ALuint> buffers_;
  std::vector<ALuint> freeSources_;
  std::vector<AudioEmitter*> emitters_;
  std::vector<AudioEmitter*> pendingStarts_;
};

// Registers AudioEmitter and AudioListener and installs the system; returns the one installed
// before when called again.
AudioSystem& InstallAudio(Engine& engine, AudioOptions options = {});

}  // namespace engine
