/*
 * Opens an OpenAL output, decides which node hears, hands out buffers and voices, and in loopback
 * mixes the sound itself. A null context_ means silence: buffer and voice calls then return 0 and
 * Render does nothing. BeginFrame starts the queued emitters; Render then poses the listener,
 * updates the emitters and mixes last, so the mix holds this frame's positions. Changes to
 * listeners or cameras only clear hearingChosen_, and the next query runs ChooseHearing. Released
 * sources are reused through freeSources_, while buffers stay in buffers_ until the destructor.
 */
#include "engine/audio/AudioSystem.h"

// The browser's OpenAL (over Web Audio) has no loopback device: a recorded mix is a desktop
// feature there, as replays are.
#ifdef __EMSCRIPTEN__
#include <AL/al.h>
#include <AL/alc.h>
#else
#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#endif

#include <algorithm>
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
#include "engine/audio/WavRecorder.h"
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
// Only the first message is formatted, cut to 255 characters; later ones just raise the count.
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

// The count runs on across both lists: after three scene roots, the first kept-alive root gets
// place 3. A root in neither list gets the total and so sorts last.
size_t RootPlace(const Engine& engine, const SceneNode& root) {
  size_t place = 0;
  for (const auto* roots : {&engine.SceneRoots(), &engine.KeptAliveRoots()})
    for (const auto& candidate : *roots) {
      if (candidate.get() == &root) return place;
      ++place;
    }
  return place;
}

// Where a node sits in depth-first order: its root's place (scene roots before kept-alive ones),
// then its index under each ancestor.
std::vector<size_t> TreePosition(const Engine& engine, const SceneNode& node) {
  std::vector<size_t> path;
  const SceneNode* at = &node;
  for (; at->Parent(); at = at->Parent()) path.push_back(at->SiblingIndex());
  path.push_back(RootPlace(engine, *at));
  // The path was gathered from the node upwards and must start at the root to compare properly:
  // the third child of the second root gives {1, 2}.
  std::reverse(path.begin(), path.end());
  return path;
}

// The live one of candidates nearest the top of the scene, among those accepted.
template <class T, class Accept>
T* Topmost(const Engine& engine, const std::vector<T*>& candidates, Accept accept) {
  T* best = nullptr;
  std::vector<size_t> bestPosition;
  for (T* candidate : candidates) {
    if (!candidate->IsLive() || !accept(*candidate)) continue;
    auto position = TreePosition(engine, candidate->Node());
    // Vectors compare element by element, so a parent at {0} comes before its child at {0, 2}, and
    // both before {1}. On equal positions (two components on one node) the one tracked first
    // stays.
    if (!best || position < bestPosition) {
      best = candidate;
      bestPosition = std::move(position);
    }
  }
  return best;
}

}  // namespace

AudioSystem::AudioSystem(AudioOptions options) : options_(std::move(options)) {
  bool opened = options_.output == AudioOutput::Loopback ? OpenLoopback() : OpenDevice();
  // Only OpenDevice returns false, leaving context_ null for a silent run; OpenLoopback throws
  // instead.
  if (!opened) return;
  alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
  alListenerf(AL_GAIN, masterVolume_);
}

bool AudioSystem::OpenDevice() {
  // Must be set before the device is opened, since OpenAL Soft picks its backend from it; the 1
  // replaces a value already in the environment.
  if (options_.output == AudioOutput::Null) setenv("ALSOFT_DRIVERS", "null", 1);
  device_ = OpenOutput();
  // With three messages gathered, this quotes the first and adds "and 2 more".
  const std::string alsaSaid =
      gComplaints.count == 0
          ? std::string()
          : " (the sound system: \"" + gComplaints.first + "\"" +
                (gComplaints.count > 1 ? " and " + std::to_string(gComplaints.count - 1) + " more"
                                       : std::string()) +
                ")";
  // Cleared once alsaSaid holds the text, so the next open does not repeat these messages.
  gComplaints = {};
  if (!device_) {
    log::Warning("audio: no output device" + alsaSaid + "; the game runs silent");
    return false;
  }
  context_ = alcCreateContext(device_, nullptr);
  if (!context_ || !alcMakeContextCurrent(context_)) {
    log::Warning("audio: cannot start OpenAL on the output device; the game runs silent");
    // The context goes first, because a device cannot be closed while it still has one. Both
    // pointers must end up null, as HasDevice() and the other methods test context_.
    if (context_) alcDestroyContext(context_);
    context_ = nullptr;
    alcCloseDevice(device_);
    device_ = nullptr;
    return false;
  }
  return true;
}

bool AudioSystem::OpenLoopback() {
#ifdef __EMSCRIPTEN__
  throw std::runtime_error("audio: this build's OpenAL has no loopback device to record a mix");
#else
  device_ = alcLoopbackOpenDeviceSOFT(nullptr);
  if (!device_ ||
      !alcIsRenderFormatSupportedSOFT(device_, kLoopbackRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
    // The recording is what was asked for: without it the run would not be what it claims.
    if (device_) alcCloseDevice(device_);
    device_ = nullptr;
    throw std::runtime_error("audio: OpenAL has no loopback device with float stereo output");
  }
  // Float output is not clamped, so what goes beyond full scale reaches onMixed as it is; no
  // limiter and no virtual-surround filter, so the mix is the sources' plain sum.
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                               ALC_STEREO_SOFT,
                               ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT,
                               ALC_FREQUENCY,
                               kLoopbackRate,
                               ALC_HRTF_SOFT,
                               ALC_FALSE,
                               ALC_OUTPUT_LIMITER_SOFT,
                               ALC_FALSE,
                               0};
  context_ = alcCreateContext(device_, attributes);
  if (!context_ || !alcMakeContextCurrent(context_)) {
    // The throw below leaves the constructor, so the destructor will not run and the context and
    // device have to be released here.
    if (context_) alcDestroyContext(context_);
    context_ = nullptr;
    alcCloseDevice(device_);
    device_ = nullptr;
    throw std::runtime_error("audio: cannot start OpenAL on the loopback device");
  }
  if (!options_.recordFile.empty())
    recorder_ = std::make_unique<WavRecorder>(options_.recordFile, kLoopbackRate, 2);
  return true;
#endif
}

AudioSystem::~AudioSystem() {
  if (!context_) return;
  // Sources go before buffers, because OpenAL refuses to delete a buffer that is still attached to
  // a source.
  for (ALuint source : freeSources_) alDeleteSources(1, &source);
  for (auto& [key, buffer] : buffers_) alDeleteBuffers(1, &buffer);
  // A context must not be current when it is destroyed, and the device can close only after it.
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
  if (recorder_)
    log::Info("audio: recorded " + std::to_string(recorder_->FramesWritten()) + " samples (" +
              std::to_string(recorder_->FramesWritten() / double(kLoopbackRate)) + " s) to " +
              options_.recordFile.string());
}

void AudioSystem::SetMasterVolume(float volume) {
  // Stored even without a context, so MasterVolume() answers the same in a silent run; 1.5 becomes
  // 1.
  masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
  if (context_) alListenerf(AL_GAIN, masterVolume_);
}

void AudioSystem::TrackListener(AudioListener& listener) {
  if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end())
    listeners_.push_back(&listener);
  hearingChosen_ = false;
}

void AudioSystem::UntrackListener(AudioListener& listener) {
  std::erase(listeners_, &listener);
  // The next choice is made only when asked for, so pointers to the departing listener are dropped
  // now.
  if (hearingListener_ == &listener) hearingListener_ = nullptr, hearingNode_ = nullptr;
  hearingChosen_ = false;
}

void AudioSystem::TrackCamera(Component& camera) {
  if (std::find(cameras_.begin(), cameras_.end(), &camera) == cameras_.end())
    cameras_.push_back(&camera);
  hearingChosen_ = false;
}

void AudioSystem::UntrackCamera(Component& camera) {
  std::erase(cameras_, &camera);
  // A chosen camera is remembered only by its node. If a listener on that same node was hearing,
  // the cleared flag below restores the node at the next query.
  if (hearingNode_ == &camera.Node()) hearingNode_ = nullptr;
  hearingChosen_ = false;
}

void AudioSystem::ChooseHearing() {
  // Finding nothing also counts as chosen, so a scene without listeners and cameras is not
  // searched every frame.
  hearingChosen_ = true;
  hearingListener_ = nullptr;
  hearingNode_ = nullptr;
  if (!engine_) return;
  auto any = [](const auto&) { return true; };
  hearingListener_ = Topmost(*engine_, listeners_, any);
  if (hearingListener_) {
    hearingNode_ = &hearingListener_->Node();
    return;
  }
  // hearingListener_ stays null from here on, so HearingListener() returns nullptr while a camera
  // hears.
  Component* camera = Topmost(*engine_, cameras_,
                              [](const Component& c) { return c.Node().Tag() == "MainCamera"; });
  if (!camera) camera = Topmost(*engine_, cameras_, any);
  if (camera) hearingNode_ = &camera->Node();
}

AudioListener* AudioSystem::HearingListener() {
  if (!hearingChosen_) ChooseHearing();
  return hearingListener_;
}

const SceneNode* AudioSystem::HearingNode() {
  if (!hearingChosen_) ChooseHearing();
  return hearingNode_;
}

ALuint AudioSystem::BufferOf(const AudioClip& clip, bool positional) {
  if (!context_) return 0;
  // A clip played both ways gets two buffers, one for each channel layout.
  auto key = std::make_pair(&clip, positional);
  if (auto found = buffers_.find(key); found != buffers_.end()) return found->second;
  // Positional voices are placed by OpenAL and need one channel; flat voices get two, a mono
  // clip on both, so that they sound at the clip's own level from both speakers (OpenAL would
  // give a centred mono voice 3 dB less on each).
  const std::vector<int16_t>& in = clip.Samples();
  std::vector<int16_t> out;
  if (positional && clip.Channels() == 2) {
    out.resize(in.size() / 2);
    // The sum is computed as int, so two loud samples cannot overflow: 30000 and 20000 give 25000.
    for (size_t i = 0; i < out.size(); ++i)
      out[i] = static_cast<int16_t>((in[2 * i] + in[2 * i + 1]) / 2);
  } else if (!positional && clip.Channels() == 1) {
    out.resize(in.size() * 2);
    for (size_t i = 0; i < in.size(); ++i) out[2 * i] = out[2 * i + 1] = in[i];
  }
  // An empty out means the clip already has the wanted channels, or has no samples at all.
  const std::vector<int16_t>& samples = out.empty() ? in : out;
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  ALenum format = positional ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
  // OpenAL copies the samples, so out may go away on return.
  alBufferData(buffer, format, samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof(int16_t)), clip.SampleRate());
  buffers_.emplace(key, buffer);
  return buffer;
}

ALuint AudioSystem::AcquireSource() {
  if (!context_) return 0;
  if (!freeSources_.empty()) {
    // A reused source keeps the gain, position and other settings of its last voice, since
    // ReleaseSource only stops it and detaches its buffer; the caller must set what it needs.
    ALuint source = freeSources_.back();
    freeSources_.pop_back();
    return source;
  }
  ALuint source = 0;
  // Clears any older error, so the check below concerns alGenSources alone.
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
  // Stopping comes first, as OpenAL does not let the buffer of a playing source be changed.
  alSourceStop(source);
  alSourcei(source, AL_BUFFER, 0);
  freeSources_.push_back(source);
}

void AudioSystem::Track(AudioEmitter& emitter) {
  // Unlike TrackListener this does not look for duplicates: an emitter tracked twice would be
  // updated twice a frame.
  emitters_.push_back(&emitter);
}

void AudioSystem::Untrack(AudioEmitter& emitter) {
  std::erase(emitters_, &emitter);
  // A queued start must go too, or BeginFrame would use a pointer to an emitter that has left.
  std::erase(pendingStarts_, &emitter);
}

void AudioSystem::RequestStart(AudioEmitter& emitter) {
  if (std::find(pendingStarts_.begin(), pendingStarts_.end(), &emitter) == pendingStarts_.end())
    pendingStarts_.push_back(&emitter);
}

void AudioSystem::BeginFrame() {
  // The queue is taken out before the loop, so a start requested during Play() waits for the next
  // frame and does not alter the list being walked. An emitter that is no longer live is dropped,
  // not queued again.
  auto starting = std::move(pendingStarts_);
  pendingStarts_.clear();
  for (AudioEmitter* emitter : starting)
    if (emitter->IsLive()) emitter->Play();
}

void AudioSystem::UpdateListener() {
  const SceneNode* node = HearingNode();
  if (!node) return;  // stays where it last was
  Vec3 p = node->Position(), f = node->Forward(), u = node->Up();
  alListener3f(AL_POSITION, p.x, p.y, -p.z);
  // OpenAL takes the forward vector first, then up; a node facing (0, 0, 1) is handed over as (0,
  // 0, -1).
  const ALfloat orientation[6] = {f.x, f.y, -f.z, u.x, u.y, -u.z};
  alListenerfv(AL_ORIENTATION, orientation);
}

void AudioSystem::MixFrame() {
  // The sound owed is counted from the start, so fractions of a sample never drift.
  auto due = static_cast<uint64_t>(engine_->Time().UnscaledTime() * kLoopbackRate + 1e-6);
  if (due <= framesMixed_) return;
  auto frames = static_cast<ALCsizei>(due - framesMixed_);
  framesMixed_ = due;
  mix_.resize(static_cast<size_t>(frames) * 2);
#ifndef __EMSCRIPTEN__
  alcRenderSamplesSOFT(device_, mix_.data(), frames);
#endif
  if (recorder_) recorder_->Write(mix_);
  // The span points into mix_, which the next mix overwrites, so a callback must copy what it
  // wants to keep.
  if (options_.onMixed) options_.onMixed(mix_);
}

void AudioSystem::Render() {
  if (!context_) return;
  UpdateListener();
  // Update() must not track or untrack emitters, as that would change the vector being walked.
  for (AudioEmitter* emitter : emitters_) emitter->Update();
  if (options_.output == AudioOutput::Loopback && engine_) MixFrame();
}

AudioSystem& InstallAudio(Engine& engine, AudioOptions options) {
  // The classes are registered once per process, while the system is installed once per engine.
  static const bool registered = [] {
    ClassRegistry::Global().Register<AudioEmitter>("AudioEmitter");
    ClassRegistry::Global().Register<AudioListener>("AudioListener");
    return true;
  }();
  (void)registered;
  // On a repeated call the new options are ignored.
  if (auto* installed = engine.FindSystem<AudioSystem>()) return *installed;
  return engine.AddSystem(std::make_unique<AudioSystem>(std::move(options)));
}

}  // namespace engine
