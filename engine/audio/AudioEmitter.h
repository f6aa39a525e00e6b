// AudioEmitter plays clips from its node. Play() starts its Clip from the beginning (stopping
// what Play started before); PlayOnce(clip) starts a new voice that leaves the emitter's clip and
// its earlier voices playing. Stop() ends every voice, Pause()/Resume() hold and continue them.
// Volume (0..1) and Pitch (clamped to at least kMinimumPitch) apply to every voice; Mute keeps
// voices running in silence; Loop repeats the clip. With PlayOnStart the clip starts at the
// beginning of the first frame after the emitter went live, and again each time it goes live
// anew (switched on, or its node activated). Positional emitters are heard from where their node
// is, at full volume within MinDistance and fading beyond it until MaxDistance; flat ones sound
// the same everywhere. Switching the emitter off stops it.
// Scene fields: Clip, Volume, Pitch, Loop, Mute, PlayOnStart, Positional, MinDistance,
// MaxDistance.
#pragma once

#include <AL/al.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/math/Types.h"

namespace engine {

template <class T>
class ClassBuilder;
class AudioSystem;

class AudioEmitter : public Component {
 public:
  static constexpr float kMinimumPitch = 0.01f;

  static void Describe(ClassBuilder<AudioEmitter>& c);

  std::shared_ptr<const AudioClip> clip;
  bool playOnStart = false;
  bool positional = false;
  float minDistance = 1.0f;
  float maxDistance = 500.0f;

  void Play();
  void PlayOnce(const std::shared_ptr<const AudioClip>& oneShot, float volumeScale = 1.0f);
  void Stop();
  void Pause();
  void Resume();
  // The emitter's own clip is playing (paused counts as not playing).
  bool IsPlaying() const;
  // Voices sounding now: the clip's and the one-shots'.
  int ActiveVoices() const;

  float Volume() const { return volume_; }
  void SetVolume(float volume);
  float Pitch() const { return pitch_ < kMinimumPitch ? kMinimumPitch : pitch_; }
  void SetPitch(float pitch);
  bool Loop() const { return loop_; }
  void SetLoop(bool loop);
  bool Mute() const { return mute_; }
  void SetMute(bool mute);

  // Called by the audio system each frame.
  void Update();

 protected:
  void OnAttach() override;
  void OnLiveChanged(bool live) override;
  void OnDetach() override;

 private:
  struct Voice {
    ALuint source = 0;
    float volumeScale = 1.0f;
  };
  AudioSystem* System() const;
  void Configure(const Voice& voice, bool looping) const;
  void ReleaseFinishedVoices();

  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool loop_ = false;
  bool mute_ = false;
  Voice main_;
  std::vector<Voice> oneShots_;
};

}  // namespace engine
