// Clips from WAV bytes and files, emitters and listeners on OpenAL's null output, and a check of
// what really comes out through OpenAL's wave-file output.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEmitter.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/LoadError.h"

namespace engine::testing {
namespace {

// A WAV file's bytes: a format chunk (unless fmtSize is 0), then a data chunk of `data`.
std::vector<uint8_t> Wav(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits,
                         const std::vector<uint8_t>& data, bool withFormat = true) {
  std::vector<uint8_t> out;
  // Shifts rather than a memory copy fix the byte order: least significant byte first on any host,
  // as WAV requires. 16 comes out as 10 00 00 00 in hex.
  auto put32 = [&out](uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  auto put16 = [&out](uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
  };
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  // The RIFF length stays zero, so the decoding tests pass only if ParseWav does not hold a file
  // to that field.
  put32(0);
  out.insert(out.end(), {'W', 'A', 'V', 'E'});
  if (withFormat) {
    out.insert(out.end(), {'f', 'm', 't', ' '});
    put32(16);
    put16(format);
    put16(channels);
    put32(rate);
    // Bytes per second, then bytes per sample frame. 44100 Hz in 16-bit stereo gives 176400 and 4.
    // The integer division rounds 12 bits down to 1 byte, which serves the refusal case.
    put32(rate * channels * bits / 8);
    put16(static_cast<uint16_t>(channels * bits / 8));
    put16(bits);
  }
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  put32(static_cast<uint32_t>(data.size()));
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

// Each case reaches 16 bits another way. 8-bit samples are unsigned around 0x80, so 0xFF is 127
// steps up and becomes 127 * 256 = 32512, while 0x00 becomes -32768. The 24-bit bytes 00 34 12
// read as 0x123400 and keep their upper 16 bits, 0x1234. The float 0.5 becomes 16384, half of
// 32768.
TEST(WavClip, DecodesEverySampleSizeToSixteenBits) {
  float half = 0.5f;
  std::vector<uint8_t> floatBytes(4);
  std::memcpy(floatBytes.data(), &half, 4);
  struct Case {
    const char* name;
    std::vector<uint8_t> file;
    int channels;
    std::vector<int16_t> samples;
  };
  const Case cases[] = {
      {"8-bit", Wav(1, 1, 8000, 8, {0x80, 0xFF, 0x00}), 1, {0, 127 << 8, -32768}},
      {"16-bit stereo", Wav(1, 2, 44100, 16, {0x01, 0x00, 0xFF, 0xFF}), 2, {1, -1}},
      {"24-bit", Wav(1, 1, 48000, 24, {0x00, 0x34, 0x12}), 1, {0x1234}},
      {"32-bit float", Wav(3, 1, 48000, 32, floatBytes), 1, {16384}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto clip = AudioClip::ParseWav(c.file, "test.wav");
    EXPECT_EQ(clip->Channels(), c.channels);
    EXPECT_EQ(clip->Samples(), c.samples);
  }
}

// The expected text is searched for within the message, so the wording around it may change, but
// the offending value must stay in it. The encoding 2 case also has an unusual 4 bits per sample,
// and the encoding is what must be reported.
TEST(WavClip, BadFilesAreRefusedNamingTheFileAndTheFault) {
  struct Case {
    std::vector<uint8_t> file;
    const char* fault;
  };
  const Case cases[] = {
      {{'R', 'I', 'F', 'F'}, "not a RIFF/WAVE file"},
      {Wav(1, 1, 8000, 16, {0, 0}, false), "no format chunk"},
      {Wav(2, 1, 8000, 4, {0, 0}), "unsupported encoding 2"},
      {Wav(1, 3, 8000, 16, {0, 0, 0, 0, 0, 0}), "3 channels"},
      {Wav(1, 1, 8000, 12, {0, 0}), "12 bits"},
      {Wav(1, 1, 8000, 16, {}), "no samples"},
      {Wav(1, 1, 10, 16, {0, 0}), "sample rate 10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    try {
      AudioClip::ParseWav(c.file, "sounds/bad.wav");
      // Reached only when ParseWav returns. The failure is not fatal, so the remaining cases still
      // run.
      ADD_FAILURE() << "accepted";
    } catch (const LoadError& error) {
      EXPECT_EQ(error.File(), "sounds/bad.wav");
      EXPECT_NE(std::string(error.what()).find(c.fault), std::string::npos) << error.what();
    }
  }
}

// The asset name carries no extension, and the content folder is relative, so the test has to run
// from the directory that holds tests/data.
TEST(WavClip, LoadsAsAnAssetByItsPathUnderTheContentFolder) {
  Engine engine(EngineOptions{"tests/data/audio"});
  auto clip = engine.Assets().Load<AudioClip>("sounds/beep");
  EXPECT_EQ(clip->AssetPath(), "sounds/beep");
  EXPECT_EQ(clip->SampleRate(), 22050);
  EXPECT_NEAR(clip->LengthSeconds(), 0.3, 1e-3);
  EXPECT_THROW(engine.Assets().Load<AudioClip>("sounds/none"), LoadError);
}

// Each Engine here is a temporary that is gone by the end of its statement, so equal pointers show
// that the decoded clip is shared beyond the life of one engine. The test holds on to the first
// clip throughout.
TEST(WavClip, IsDecodedOncePerRunAndReadAgainWhenItsFileChanges) {
  const std::filesystem::path root = std::filesystem::temp_directory_path() / "clip-once";
  std::filesystem::create_directories(root / "sounds");
  auto write = [&](std::vector<uint8_t> samples) {
    std::vector<uint8_t> bytes = Wav(1, 1, 8000, 16, samples);
    // The stream is a temporary too: it is closed at the end of the statement, so the whole file
    // is on disk before the next Load looks at it.
    std::ofstream(root / "sounds" / "tone.wav", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  };
  write({0x10, 0x00, 0x20, 0x00});
  auto first = Engine(EngineOptions{root}).Assets().Load<AudioClip>("sounds/tone");
  auto again = Engine(EngineOptions{root}).Assets().Load<AudioClip>("sounds/tone");
  EXPECT_EQ(first, again);  // the second engine shares the decoded clip
  // The extra sample changes the file's size as well as its content, from 48 to 50 bytes with the
  // 44-byte header.
  write({0x10, 0x00, 0x20, 0x00, 0x30, 0x00});
  auto changed = Engine(EngineOptions{root}).Assets().Load<AudioClip>("sounds/tone");
  EXPECT_EQ(changed->Samples(), (std::vector<int16_t>{0x10, 0x20, 0x30}));
  std::filesystem::remove_all(root);
}

// Null output gives the emitters a device to play on without needing sound hardware. The members
// start with the engine because the audio system and the clip are both obtained from it.
class Emitters : public ::testing::Test {
 protected:
  Emitters() : engine(EngineOptions{"tests/data/audio"}) {
    audio = &InstallAudio(engine, AudioOptions::Of(AudioOutput::Null));
    beep = engine.Assets().Load<AudioClip>("sounds/beep");
  }
  // Skipping from SetUp keeps the test body from running when no device could be opened.
  void SetUp() override {
    if (!audio->HasDevice()) GTEST_SKIP() << "OpenAL has no null output here";
  }
  AudioEmitter& Make(const std::string& name, bool playOnStart = false) {
    SceneNode& node = engine.CreateNode(name);
    // The node is off while the emitter is set up, so it goes live with its clip, playOnStart and
    // loop already in place. Looping matters because the beep lasts 0.3 s and could otherwise end
    // before a test asks whether it is playing.
    node.SetActive(false);
    auto* emitter = node.Add<AudioEmitter>();
    emitter->clip = beep;
    emitter->playOnStart = playOnStart;
    emitter->SetLoop(true);
    node.SetActive(true);
    return *emitter;
  }
  Engine engine;
  AudioSystem* audio = nullptr;
  std::shared_ptr<const AudioClip> beep;
};

// Play owns one voice and each PlayOnce adds another, giving 3. A second Play replaces its own
// voice, so the count stays at 3, while Stop ends the added voices as well and leaves 0.
TEST_F(Emitters, PlayOnceAddsVoicesWithoutStoppingTheClip) {
  AudioEmitter& emitter = Make("Radio");
  emitter.Play();
  emitter.PlayOnce(beep);
  emitter.PlayOnce(beep, 0.5f);
  EXPECT_TRUE(emitter.IsPlaying());
  EXPECT_EQ(emitter.ActiveVoices(), 3);
  emitter.Play();  // restarts the clip only
  EXPECT_EQ(emitter.ActiveVoices(), 3);
  emitter.Pause();
  EXPECT_FALSE(emitter.IsPlaying());
  emitter.Resume();
  EXPECT_TRUE(emitter.IsPlaying());
  emitter.Stop();
  EXPECT_EQ(emitter.ActiveVoices(), 0);
}

TEST_F(Emitters, PlayOnStartBeginsOnTheFirstFrameAfterGoingLiveEachTime) {
  AudioEmitter& emitter = Make("Music", true);
  // Make has already switched the node on, but the start waits for the next frame.
  EXPECT_FALSE(emitter.IsPlaying());
  engine.RunFrame(1.0 / 60);
  EXPECT_TRUE(emitter.IsPlaying());
  // Either way of switching it off stops it; switched back on, it starts over by itself.
  for (bool byNode : {true, false}) {
    SCOPED_TRACE(byNode ? "node deactivated" : "emitter disabled");
    if (byNode)
      emitter.Node().SetActive(false);
    else
      emitter.SetEnabled(false);
    EXPECT_FALSE(emitter.IsPlaying());
    // A frame runs while the emitter is off, to show that playOnStart does not start it in that
    // state.
    engine.RunFrame(1.0 / 60);
    EXPECT_FALSE(emitter.IsPlaying());
    if (byNode)
      emitter.Node().SetActive(true);
    else
      emitter.SetEnabled(true);
    engine.RunFrame(1.0 / 60);
    EXPECT_TRUE(emitter.IsPlaying());
  }
}

// Disabling ends the playback for good: an earlier Play is not remembered, and with playOnStart
// false nothing starts it again.
TEST_F(Emitters, WithoutPlayOnStartSwitchingOnAgainStaysSilent) {
  AudioEmitter& emitter = Make("Radio");
  emitter.Play();
  emitter.SetEnabled(false);
  emitter.SetEnabled(true);
  engine.RunFrame(1.0 / 60);
  EXPECT_FALSE(emitter.IsPlaying());
}

TEST_F(Emitters, PitchIsClampedToASmallPositiveMinimumAndVolumeToOne) {
  AudioEmitter& emitter = Make("Engine");
  // A negative pitch, zero and a positive one below the minimum all land on the same value. OpenAL
  // accepts only pitches above zero.
  for (float pitch : {-2.0f, 0.0f, 0.001f}) {
    emitter.SetPitch(pitch);
    EXPECT_FLOAT_EQ(emitter.Pitch(), AudioEmitter::kMinimumPitch);
  }
  emitter.SetPitch(1.5f);
  EXPECT_FLOAT_EQ(emitter.Pitch(), 1.5f);
  emitter.SetVolume(3);
  EXPECT_FLOAT_EQ(emitter.Volume(), 1.0f);
}

// The nodes are roots in order of creation, so the first one is the top. Disabling a listener and
// deactivating its node both take it out of the choice, and with none left the result is null.
TEST_F(Emitters, TheLiveListenerNearestTheTopHears) {
  SceneNode& first = engine.CreateNode("MainCamera");
  SceneNode& second = engine.CreateNode("CutSceneCamera");
  auto* top = first.Add<AudioListener>();
  auto* next = second.Add<AudioListener>();
  EXPECT_EQ(audio->HearingListener(), top);
  top->SetEnabled(false);
  EXPECT_EQ(audio->HearingListener(), next);
  second.SetActive(false);
  EXPECT_EQ(audio->HearingListener(), nullptr);
}

TEST_F(Emitters, KeepsPlayingWhileTheGameIsPaused) {
  AudioEmitter& emitter = Make("Pause menu music");
  emitter.Play();
  // A time scale of zero stops game time while frames go on running, so this shows that the
  // per-frame audio work does not pause voices with it.
  engine.Time().SetTimeScale(0);
  for (int i = 0; i < 5; ++i) engine.RunFrame(1.0 / 60);
  EXPECT_TRUE(emitter.IsPlaying());
}

struct Loudness {
  float left = -1.0f, right = -1.0f;  // negative: the probe could not run
  float Loudest() const { return std::max(left, right); }
};

// Plays the beep through OpenAL's wave-file output in a fresh process and returns the loudest
// sample written to each channel, 0..1. With speakerX the sound is positional, that far to the
// listener's right.
Loudness LoudestSampleWritten(bool muted, float masterVolume = 1.0f,
                              std::optional<float> speakerX = std::nullopt) {
  // The process id keeps test processes running side by side out of each other's files. Calls
  // within one process may reuse a name, as the folder is removed before the function returns.
  auto folder = std::filesystem::temp_directory_path() /
                ("audio-wave-" + std::to_string(getpid()) + (muted ? "-muted" : "-heard"));
  std::filesystem::create_directories(folder);
  auto output = folder / "out.wav";
  auto config = folder / "alsoft.conf";
  // Stereo is forced so that the samples read back below alternate left and right, whatever the
  // machine's own settings are.
  std::ofstream(config) << "[general]\nchannels=stereo\nsample-type=int16\n[wave]\nfile="
                        << output.string() << "\n";
  // The variables are set for the probe's process alone, leaving the OpenAL in this process on its
  // own output. The position is appended only when given, so its absence asks for a sound that is
  // not positional.
  std::string command = "ALSOFT_DRIVERS=wave ALSOFT_CONF='" + config.string() + "' '" +
                        std::string(AUDIO_WAVE_PROBE) + "' tests/data/audio sounds/beep " +
                        (muted ? "1 " : "0 ") + std::to_string(masterVolume) +
                        (speakerX ? " " + std::to_string(*speakerX) : "");
  int status = std::system(command.c_str());
  std::ifstream in(output, std::ios::binary);
  // The output is read into memory before its folder is removed, and the removal comes before the
  // early return so that a failed run leaves nothing behind.
  std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::filesystem::remove_all(folder);
  // A failed probe or an empty file yields the negative defaults, which callers can tell from real
  // silence at 0.
  if (status != 0 || bytes.empty()) return {};
  auto written = AudioClip::ParseWav(bytes, output.string());
  int loudest[2] = {0, 0};
  const auto& samples = written->Samples();
  // Even indices are left and odd ones right. Widening to int first lets -32768 turn into 32768,
  // which 16 bits cannot hold.
  for (size_t i = 0; i < samples.size(); ++i)
    loudest[i % 2] = std::max(loudest[i % 2], std::abs(static_cast<int>(samples[i])));
  return {loudest[0] / 32767.0f, loudest[1] / 32767.0f};
}

TEST(WaveOutput, APlayedClipMakesSoundAndAMutedOneDoesNot) {
  float heard = LoudestSampleWritten(false).Loudest();
  if (heard < 0) GTEST_SKIP() << "OpenAL's wave output is not available";
  EXPECT_GT(heard, 0.2f);
  EXPECT_LT(LoudestSampleWritten(true).Loudest(), 0.001f);  // only the output's dither
  // A quarter of the volume is checked with wide bounds: if full volume peaks at 0.8, a linear
  // quarter is 0.2, well under the limit of 0.4 and above the 0.02 that rules out silence.
  float quieter = LoudestSampleWritten(false, 0.25f).Loudest();
  EXPECT_GT(quieter, 0.02f);
  EXPECT_LT(quieter, heard * 0.5f);
}

// Both sides are tried, so an output that is simply louder in one channel cannot pass. The factor
// of 1.5 asks for a clear difference without fixing the exact panning law.
TEST(WaveOutput, APositionalSoundOnTheListenersRightIsLouderOnTheRight) {
  Loudness right = LoudestSampleWritten(false, 1.0f, 3.0f);
  if (right.left < 0) GTEST_SKIP() << "OpenAL's wave output is not available";
  EXPECT_GT(right.right, right.left * 1.5f);
  Loudness left = LoudestSampleWritten(false, 1.0f, -3.0f);
  EXPECT_GT(left.left, left.right * 1.5f);
}

}  // namespace
}  // namespace engine::testing
