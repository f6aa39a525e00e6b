#include "engine/audio/AudioSystem.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

#if GAME_HAS_ALSA
#include <alsa/asoundlib.h>
#endif

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEmitter.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// What the sound libraries said while the output was opened: the count and the first line.
struct OutputComplaints {
  int count = 0;
  std::string first;
} gComplaints;

#if GAME_HAS_ALSA
void GatherAlsaComplaint(const char* file, int line, const char* function, int error,
                         const char* format, ...) {
  if (gComplaints.count++ > 0) return;
  char text[256];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text, sizeof text, format, arguments);
  va_end(arguments);
  gComplaints.first = text;
}
#endif

// Opens the default output with the libraries' own messages gathered rather than printed.
ALCdevice* OpenOutput() {
  setenv("ALSOFT_LOGLEVEL", "0", 0);  // a player's own setting stays
#if GAME_HAS_ALSA
  snd_lib_error_set_handler(GatherAlsaComplaint);
#endif
  return alcOpenDevice(nullptr);
}

}  // namespace

AudioSystem::AudioSystem(AudioOptions options) {
  if (options.nullOutput) setenv("ALSOFT_DRIVERS", "null", 1);
  device_ = OpenOutput();
  const std::string alsaSaid =
      gComplaints.count == 0
          ? std::string()
          : " (the sound system: \"" + gComplaints.first + "\"" +
                (gComplaints.count > 1 ? " and " + std::to_string(gComplaints.count - 1) + " more"
                                       : std::string()) +
                ")";
  gComplaints = {};
  if (!device_) {
    log::Warning("audio: no output device" + alsaSaid + "; the game runs silent");
    return;
  }
  context_ = alcCreateContext(device_, nullptr);
  if (!context_ || !alcMakeContextCurrent(context_)) {
    log::Warning("audio: cannot start OpenAL on the output device; the game runs silent");
    if (context_) alcDestroyContext(context_);
    context_ = nullptr;
    alcCloseDevice(device_);
    device_ = nullptr;
    return;
  }
  alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
}

AudioSystem::~AudioSystem() {
  if (!context_) return;
  for (ALuint source : freeSources_) alDeleteSources(1, &source);
  for (auto& [key, buffer] : buffers_) alDeleteBuffers(1, &buffer);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

void AudioSystem::SetMasterVolume(float volume) {
  masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
  if (context_) alListenerf(AL_GAIN, masterVolume_);
}

AudioListener* AudioSystem::HearingListener() const {
  if (!engine_) return nullptr;
  for (AudioListener* listener : engine_->FindAllComponents<AudioListener>())
    if (listener->IsLive()) return listener;
  return nullptr;
}

ALuint AudioSystem::BufferOf(const AudioClip& clip, bool mono) {
  if (!context_) return 0;
  mono = mono && clip.Channels() == 2;  // only a stereo clip needs a mixed-down copy
  auto key = std::make_pair(&clip, mono);
  if (auto found = buffers_.find(key); found != buffers_.end()) return found->second;
  std::vector<int16_t> mixed;
  const std::vector<int16_t>* samples = &clip.Samples();
  if (mono) {
    mixed.resize(clip.Samples().size() / 2);
    for (size_t i = 0; i < mixed.size(); ++i)
      mixed[i] = static_cast<int16_t>((clip.Samples()[2 * i] + clip.Samples()[2 * i + 1]) / 2);
    samples = &mixed;
  }
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  ALenum format = (clip.Channels() == 2 && !mono) ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
  alBufferData(buffer, format, samples->data(),
               static_cast<ALsizei>(samples->size() * sizeof(int16_t)), clip.SampleRate());
  buffers_.emplace(key, buffer);
  return buffer;
}

ALuint AudioSystem::AcquireSource() {
  if (!context_) return 0;
  if (!freeSources_.empty()) {
    ALuint source = freeSources_.back();
    freeSources_.pop_back();
    return source;
  }
  ALuint source = 0;
  alGetError();
  alGenSources(1, &source);
  if (alGetError() != AL_NO_ERROR) {
    log::Warning("audio: out of voices; a sound is skipped");
    return 0;
  }
  return source;
}

void AudioSystem::ReleaseSource(ALuint source) {
  if (!context_ || source == 0) return;
  alSourceStop(source);
  alSourcei(source, AL_BUFFER, 0);
  freeSources_.push_back(source);
}

void AudioSystem::Track(AudioEmitter& emitter) {
  emitters_.push_back(&emitter);
}

void AudioSystem::Untrack(AudioEmitter& emitter) {
  std::erase(emitters_, &emitter);
  std::erase(pendingStarts_, &emitter);
}

void AudioSystem::RequestStart(AudioEmitter& emitter) {
  if (std::find(pendingStarts_.begin(), pendingStarts_.end(), &emitter) == pendingStarts_.end())
    pendingStarts_.push_back(&emitter);
}

void AudioSystem::BeginFrame() {
  auto starting = std::move(pendingStarts_);
  pendingStarts_.clear();
  for (AudioEmitter* emitter : starting)
    if (emitter->IsLive()) emitter->Play();
}

void AudioSystem::UpdateListener() {
  AudioListener* listener = HearingListener();
  if (!listener) {
    alListenerf(AL_GAIN, 0.0f);  // nobody hears
    return;
  }
  alListenerf(AL_GAIN, masterVolume_);
  const SceneNode& node = listener->Node();
  Vec3 p = node.Position(), f = node.Forward(), u = node.Up();
  alListener3f(AL_POSITION, p.x, p.y, -p.z);
  const ALfloat orientation[6] = {f.x, f.y, -f.z, u.x, u.y, -u.z};
  alListenerfv(AL_ORIENTATION, orientation);
}

void AudioSystem::Render() {
  if (!context_) return;
  UpdateListener();
  for (AudioEmitter* emitter : emitters_) emitter->Update();
}

AudioSystem& InstallAudio(Engine& engine, AudioOptions options) {
  static const bool registered = [] {
    ClassRegistry::Global().Register<AudioEmitter>("AudioEmitter");
    ClassRegistry::Global().Register<AudioListener>("AudioListener");
    return true;
  }();
  (void)registered;
  if (auto* installed = engine.FindSystem<AudioSystem>()) return *installed;
  return engine.AddSystem(std::make_unique<AudioSystem>(options));
}

}  // namespace engine
