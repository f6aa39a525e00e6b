/*
 * Plays an emitter's sounds on OpenAL sources borrowed from the AudioSystem. The main voice
 * acquires its source at the first Play and keeps it until OnDetach, while each PlayOnce takes
 * another that goes back when the voice ends or Stop is called. Configure writes the emitter's
 * settings to one source; it runs before a voice starts and again from Update, so setters and node
 * movement reach voices already sounding. Where there is no system or no free source, the play
 * calls do nothing.
 */
#include "engine/audio/AudioEmitter.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Engine.h"

namespace engine {
namespace {

// Paused counts as sounding, which keeps ReleaseFinishedVoices from taking back a voice that
// Resume should continue.
bool Sounding(ALuint source) {
  if (source == 0) return false;
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING || state == AL_PAUSED;
}

}  // namespace

void AudioEmitter::Describe(ClassBuilder<AudioEmitter>& c) {
  // Fields are bound to the members, not the setters, so Configure and Pitch() apply the limits
  // again when the values are used.
  c.Field("Clip", &AudioEmitter::clip)
      .Field("Volume", &AudioEmitter::volume_)
      .Field("Pitch", &AudioEmitter::pitch_)
      .Field("Loop", &AudioEmitter::loop_)
      .Field("Mute", &AudioEmitter::mute_)
      .Field("PlayOnStart", &AudioEmitter::playOnStart)
      .Field("Positional", &AudioEmitter::positional)
      .Field("MinDistance", &AudioEmitter::minDistance)
      .Field("MaxDistance", &AudioEmitter::maxDistance)
      .Method("Play", &AudioEmitter::Play)
      .Method("Stop", &AudioEmitter::Stop)
      .Method("Pause", &AudioEmitter::Pause)
      .Method("Resume", &AudioEmitter::Resume);
}

AudioSystem* AudioEmitter::System() const {
  return GetEngine().FindSystem<AudioSystem>();
}

void AudioEmitter::OnAttach() {
  AudioSystem* system = System();
  if (!system) return;
  system->Track(*this);
  if (clip) system->BufferOf(*clip, positional);  // ready before the first play
}

void AudioEmitter::OnLiveChanged(bool live) {
  if (!live) {
    Stop();
    return;
  }
  if (playOnStart)
    if (AudioSystem* system = System()) system->RequestStart(*this);
}

void AudioEmitter::OnDetach() {
  AudioSystem* system = System();
  if (!system) return;
  // Stop gives back the one-shot sources but leaves the main one with the emitter, so that one is
  // released separately.
  Stop();
  if (main_.source) system->ReleaseSource(main_.source);
  main_.source = 0;
  system->Untrack(*this);
}

void AudioEmitter::Configure(const Voice& voice, bool looping) const {
  ALuint source = voice.source;
  // The emitter's volume is held to 0..1 and then multiplied by the voice's own scale: 0.5 with a
  // scale of 0.5 gives 0.25.
  float gain = mute_ ? 0.0f : std::clamp(volume_, 0.0f, 1.0f) * voice.volumeScale;
  alSourcef(source, AL_GAIN, gain);
  alSourcef(source, AL_PITCH, Pitch());
  alSourcei(source, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
  if (positional) {
    Vec3 p = Node().Position();
    alSourcei(source, AL_SOURCE_RELATIVE, AL_FALSE);
    // Z is negated here and for the listener in AudioSystem, so both lie in the same OpenAL space.
    alSource3f(source, AL_POSITION, p.x, p.y, -p.z);
    alSourcef(source, AL_REFERENCE_DISTANCE, std::max(minDistance, 0.01f));
    // The far limit is never passed as less than minDistance, whatever the fields hold.
    alSourcef(source, AL_MAX_DISTANCE, std::max(maxDistance, minDistance));
    alSourcef(source, AL_ROLLOFF_FACTOR, 1.0f);
  } else {
    // A position of zero relative to the listener, with no rolloff, keeps the sound the same
    // wherever the listener goes.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0, 0, 0);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
  }
}

void AudioEmitter::Play() {
  AudioSystem* system = System();
  if (!system || !clip || !IsLive()) return;
  if (!main_.source) main_.source = system->AcquireSource();
  if (!main_.source) return;
  // OpenAL refuses to change the buffer of a playing or paused source, so it is stopped first.
  alSourceStop(main_.source);
  alSourcei(main_.source, AL_BUFFER, static_cast<ALint>(system->BufferOf(*clip, positional)));
  Configure(main_, loop_);
  alSourcePlay(main_.source);
}

void AudioEmitter::PlayOnce(const std::shared_ptr<const AudioClip>& oneShot, float volumeScale) {
  AudioSystem* system = System();
  if (!system || !oneShot || !IsLive()) return;
  // Finished voices go back first, so that the acquire below can reuse their sources.
  ReleaseFinishedVoices();
  Voice voice{system->AcquireSource(), std::max(volumeScale, 0.0f)};
  if (!voice.source) return;
  alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(system->BufferOf(*oneShot, positional)));
  Configure(voice, false);
  alSourcePlay(voice.source);
  oneShots_.push_back(voice);
}

void AudioEmitter::Stop() {
  if (main_.source) alSourceStop(main_.source);
  AudioSystem* system = System();
  for (const Voice& voice : oneShots_) {
    alSourceStop(voice.source);
    if (system) system->ReleaseSource(voice.source);
  }
  // The sources are back in the pool and may serve another emitter, so no voice here may still
  // refer to them.
  oneShots_.clear();
}

void AudioEmitter::Pause() {
  if (main_.source && Sounding(main_.source)) alSourcePause(main_.source);
  for (const Voice& voice : oneShots_) alSourcePause(voice.source);
}

void AudioEmitter::Resume() {
  ALint state = AL_STOPPED;
  if (main_.source) alGetSourcei(main_.source, AL_SOURCE_STATE, &state);
  // Playing a source that isn't paused would start it from the beginning, so only paused ones are
  // touched.
  if (state == AL_PAUSED) alSourcePlay(main_.source);
  for (const Voice& voice : oneShots_) {
    alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
    if (state == AL_PAUSED) alSourcePlay(voice.source);
  }
}

bool AudioEmitter::IsPlaying() const {
  if (!main_.source) return false;
  ALint state = AL_STOPPED;
  alGetSourcei(main_.source, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

int AudioEmitter::ActiveVoices() const {
  int count = Sounding(main_.source) ? 1 : 0;
  for (const Voice& voice : oneShots_) count += Sounding(voice.source) ? 1 : 0;
  return count;
}

void AudioEmitter::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  Update();
}

void AudioEmitter::SetPitch(float pitch) {
  pitch_ = std::max(pitch, kMinimumPitch);
  Update();
}

// Looping concerns the main voice alone; one-shots are configured without it, or they would never
// finish and be released.
void AudioEmitter::SetLoop(bool loop) {
  loop_ = loop;
  if (main_.source) alSourcei(main_.source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void AudioEmitter::SetMute(bool mute) {
  mute_ = mute;
  Update();
}

void AudioEmitter::ReleaseFinishedVoices() {
  AudioSystem* system = System();
  std::erase_if(oneShots_, [system](const Voice& voice) {
    if (Sounding(voice.source)) return false;
    if (system) system->ReleaseSource(voice.source);
    return true;
  });
}

// Configuring every voice again lets positional ones follow the node. Finished one-shots are
// collected here even if PlayOnce isn't called again.
void AudioEmitter::Update() {
  if (main_.source) Configure(main_, loop_);
  for (const Voice& voice : oneShots_) Configure(voice, false);
  ReleaseFinishedVoices();
}

}  // namespace engine
