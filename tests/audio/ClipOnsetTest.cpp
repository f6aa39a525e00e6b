// Every sound and piece of music of the game, played alone through the loopback device as the
// game plays it (a flat voice at full volume): it must start every note without a click and
// must not clip.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEmitter.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "tests/audio/MechanicalTicks.h"
#include "tests/audio/MixMeasure.h"

namespace {

constexpr int kRate = engine::AudioSystem::kLoopbackRate;
constexpr double kLongestSeconds = 32.0;  // the longest loop, heard once through

std::vector<std::string> Clips() {
  std::vector<std::string> clips;
  for (const char* shelf : {"sounds", "music"})
    for (const auto& file : std::filesystem::directory_iterator(std::string("content/") + shelf))
      if (file.path().extension() == ".wav")
        clips.push_back(std::string(shelf) + "/" + file.path().stem().string());
  std::sort(clips.begin(), clips.end());
  return clips;
}

TEST(ClipOnsets, EveryClipStartsItsSoundsWithoutAClickAndNeverClips) {
  for (const std::string& name : Clips()) {
    SCOPED_TRACE(name);
    std::vector<float> heard;
    engine::Engine engine(engine::EngineOptions{"content"});
    engine::AudioOptions options;
    options.output = engine::AudioOutput::Loopback;
    options.onMixed = [&heard](std::span<const float> mix) {
      heard.insert(heard.end(), mix.begin(), mix.end());
    };
    engine::InstallAudio(engine, options);
    auto clip = engine.Assets().Load<engine::AudioClip>(name);
    auto* emitter = engine.CreateNode("Speaker").Add<engine::AudioEmitter>();
    emitter->clip = clip;
    for (int i = 0; i < 3; ++i) engine.RunFrame(1.0 / 60);  // silence first: the start is an onset
    emitter->Play();
    const int frames = static_cast<int>(std::min(clip->LengthSeconds(), kLongestSeconds) * 60) + 6;
    for (int i = 0; i < frames; ++i) engine.RunFrame(1.0 / 60);
    MixMeasure measure(heard, kRate);
    std::printf("%-34s rms %6.1f dB peak %6.1f dB\n", name.c_str(), measure.RmsDb(),
                20 * std::log10(std::max(measure.Peak(), 1e-9)));
    for (const auto& click : measure.Clicks())
      std::printf("   click at %.3f s: %.1f dB against the body, %.1f dB against later\n",
                  click.seconds, click.againstBody, click.againstLater);
    if (!kMechanicalTicks.contains(name)) EXPECT_TRUE(measure.Clicks().empty());
    EXPECT_LT(measure.Peak(), 1.0);
  }
}

}  // namespace
