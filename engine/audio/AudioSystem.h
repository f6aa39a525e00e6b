// AudioSystem is the sound part of the frame, on OpenAL Soft. Each frame it starts the emitters
// waiting to play on start, places the listener where the game hears from, follows positional
// emitters and takes back finished one-shot voices. Audio ignores the time scale: a paused game
// keeps every sound going.
//
// Outputs (AudioOptions::output):
//   Device    the default output device, played in real time; without any device the game
//             runs silent (the log says so) and every emitter call is harmless
//   Null      OpenAL's "null" output: voices advance at the real pace into nothing
//   Loopback  nothing plays live; each frame the system mixes exactly that frame's length of
//             sound (from the engine's unscaled frame time) at kLoopbackRate, stereo, so a run
//             of fixed frames always gives the same samples. The mix goes to recordFile (a
//             16-bit WAV, when given) and to onMixed (when set), before any clamping.
//
// Flat emitters sound at their clip's own level (times volumes) from both speakers.
//
// Where the game hears from: the hearing node, chosen again only when a listener or camera is
// added, removed, switched on or off, or a scene loads (never by searching every frame):
//   - the live AudioListener nearest the top of the scene (depth first, the scene's nodes before
//     the nodes kept alive across loads): with two, the upper one hears; one switched off (or on
//     an inactive node) does not hear and hands hearing to the next;
//   - with no live listener, the active camera: the live camera on a node tagged "MainCamera"
//     nearest the top, else the live camera nearest the top (cameras report themselves with
//     TrackCamera);
//   - with neither, the listener stays where the last hearing node was (the world origin at
//     first) at the master volume, so flat sounds (music, buttons) are still heard.
// The hearing node's pose is copied to the listener every frame.
//
// OpenAL's space is right-handed; positions and directions are handed to it with z negated, so
// a sound to the listener's right (+X of its node) comes out of the right speaker.
#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace engine {

class AudioClip;
class AudioEmitter;
class AudioListener;
class Component;
class Engine;
class SceneNode;
class WavRecorder;

enum class AudioOutput { Device, Null, Loopback };

struct AudioOptions {
  static AudioOptions Of(AudioOutput output) {
    AudioOptions options;
    options.output = output;
    return options;
  }

  AudioOutput output = AudioOutput::Device;
  // Loopback only: the WAV file the mix is written to (empty: none).
  std::filesystem::path recordFile;
  // Loopback only: called with each frame's mix, interleaved left/right, full scale ±1.
  std::function<void(std::span<const float>)> onMixed;
};

class AudioSystem final : public EngineSystem {
 public:
  static constexpr int kLoopbackRate = 48000;

  explicit AudioSystem(AudioOptions options = {});
  ~AudioSystem() override;
  int Order() const override { return 90; }

  void Installed(Engine& engine) override { engine_ = &engine; }
  void BeginFrame() override;
  void Render() override;
  void SceneLoaded() override { hearingChosen_ = false; }

  bool HasDevice() const { return context_ != nullptr; }
  AudioOutput Output() const { return options_.output; }
  // Every voice's gain is multiplied by this (0..1).
  void SetMasterVolume(float volume);
  float MasterVolume() const { return masterVolume_; }
  // The live listener nearest the top of the scene, or nullptr.
  AudioListener* HearingListener();
  // The node the game hears from (see above), or nullptr when there is none.
  const SceneNode* HearingNode();

  // Listeners and cameras report being attached, switched on or off, and detached.
  void TrackListener(AudioListener& listener);
  void UntrackListener(AudioListener& listener);
  void TrackCamera(Component& camera);
  void UntrackCamera(Component& camera);
  void HearingMayHaveChanged() { hearingChosen_ = false; }

  // Uploads the clip's samples now, so its first play starts at once. Returns the buffer (0
  // without a device). Positional voices get one channel (a stereo clip mixed down), flat
  // voices two (a mono clip on both, at its own level).
  ALuint BufferOf(const AudioClip& clip, bool positional);
  // A source for one voice; 0 without a device or when the device has none left.
  ALuint AcquireSource();
  void ReleaseSource(ALuint source);

  // Emitters register themselves while attached.
  void Track(AudioEmitter& emitter);
  void Untrack(AudioEmitter& emitter);
  void RequestStart(AudioEmitter& emitter);

 private:
  bool OpenDevice();
  bool OpenLoopback();
  void ChooseHearing();
  void UpdateListener();
  void MixFrame();

  AudioOptions options_;
  Engine* engine_ = nullptr;
  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
  float masterVolume_ = 1.0f;
  std::map<std::pair<const AudioClip*, bool>, ALuint> buffers_;
  std::vector<ALuint> freeSources_;
  std::vector<AudioEmitter*> emitters_;
  std::vector<AudioEmitter*> pendingStarts_;

  std::vector<AudioListener*> listeners_;
  std::vector<Component*> cameras_;
  AudioListener* hearingListener_ = nullptr;
  const SceneNode* hearingNode_ = nullptr;
  bool hearingChosen_ = false;

  std::unique_ptr<WavRecorder> recorder_;
  std::vector<float> mix_;
  uint64_t framesMixed_ = 0;  // stereo sample frames mixed by the loopback so far
};

// Registers AudioEmitter and AudioListener and installs the system; returns the one installed
// before when called again.
AudioSystem& InstallAudio(Engine& engine, AudioOptions options = {});

}  // namespace engine
