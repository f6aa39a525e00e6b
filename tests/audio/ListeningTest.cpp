// Listens to the game as a player hears it: the story is played through from the title scene
// with the stages of content/historia (each a fresh run on the same saves), and the exact mix
// of every frame is taken from OpenAL's loopback device. Every scene is judged on the seconds
// after it has faded in, each time the story enters it: audible, never clipped, and without a
// click at the start of any sound. Two short runs check the settings a player changes: a muted
// volume gives silence, and the pause menu leaves the sound playing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/EngineModules.h"
#include "app/GameApp.h"
#include "app/PlayScript.h"
#include "app/PlayScriptRunner.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEmitter.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "tests/audio/MechanicalTicks.h"
#include "tests/audio/MixMeasure.h"

namespace {

constexpr int kRate = engine::AudioSystem::kLoopbackRate;
// The stretch judged after each scene load: the fade-in is over after 1 s.
constexpr double kFrom = 1.0, kTo = 4.0;
// Quieter than this over three seconds is not heard over a phone's speaker in a quiet room.
constexpr double kAudibleDb = -45.0;

std::filesystem::path DataFolder(const std::string& name) {
  const char* base = std::getenv("GAME_DATA_DIR");
  auto folder = std::filesystem::path(base ? base : "/tmp/audio-tests") / name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

// A click this close to the start of a mechanical tick is the tick's own.
constexpr double kTickSlack = 0.04;

// One run of the application whose sound is mixed through the loopback device: the samples of
// every frame are kept from the moment a scene loads for the judged stretch, and so are the
// moments mechanical ticks start.
class ListenedRun {
 public:
  struct Entry {
    std::string scene;
    std::vector<float> mix;     // from the scene load, up to the run's keepSeconds
    std::vector<double> ticks;  // seconds from the scene load at which a mechanical tick began
  };

  explicit ListenedRun(const std::filesystem::path& data, double keepSeconds = kTo)
      : keepSeconds_(keepSeconds) {
    engine::ClassRegistry::Global().ResetStatics();
    engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{"content"});
    engine::AudioOptions audio;
    audio.output = engine::AudioOutput::Loopback;
    audio.onMixed = [this](std::span<const float> mix) { Heard(mix); };
    engine::InstallAudio(*engine_, audio);
    app::InstallEngineModules(*engine_, data);
  }

  engine::Engine& Engine() { return *engine_; }

  // Plays the script from the title scene (or from firstScene); returns the error, or an
  // empty text.
  std::string Play(const app::PlayScript& script, std::string firstScene = {}) {
    try {
      if (firstScene.empty()) firstScene = engine_->Scenes().BuildList().front();
      if (!engine_->LoadSceneNow(firstScene)) return "the scene " + firstScene + " did not load";
      NoteScene();
      app::PlayScriptRunner runner(*engine_, script);
      while (runner.BeforeFrame()) {
        const size_t entry = entries_.size();
        const double before = HeardSeconds();
        engine_->RunFrame(app::PlayScript::kFrameSeconds);
        NoteScene();
        NoteTicks(entries_.size() == entry ? before : 0.0);
      }
      if (!runner.Finished()) return "the script stopped before its end";
    } catch (const std::exception& error) {
      return error.what();
    }
    return "";
  }

  const std::vector<Entry>& Entries() const { return entries_; }
  std::vector<Entry>& Entries() { return entries_; }

 private:
  // A scene load (a reload too: its first root is new) opens a new entry.
  void NoteScene() {
    const auto& roots = engine_->SceneRoots();
    const engine::SceneNode* first = roots.empty() ? nullptr : roots.front().get();
    if (first == firstRoot_) return;
    firstRoot_ = first;
    entries_.push_back({engine_->Scenes().ActiveName(), {}});
  }

  double HeardSeconds() const {
    return entries_.empty() ? 0.0 : static_cast<double>(entries_.back().mix.size()) / 2 / kRate;
  }

  // Each mechanical tick that began to play in the frame just run: at the seconds of the scene's
  // mix heard before that frame.
  void NoteTicks(double before) {
    if (entries_.empty()) return;
    std::set<const engine::AudioEmitter*> playing;
    for (const engine::AudioEmitter* emitter : engine_->FindAllComponents<engine::AudioEmitter>()) {
      if (!emitter->IsPlaying() || !emitter->clip ||
          !kMechanicalTicks.contains(emitter->clip->AssetPath()))
        continue;
      playing.insert(emitter);
      if (!ticking_.contains(emitter)) entries_.back().ticks.push_back(before);
    }
    ticking_ = std::move(playing);
  }

  void Heard(std::span<const float> mix) {
    if (entries_.empty()) return;
    auto& kept = entries_.back().mix;
    const size_t wanted = static_cast<size_t>(keepSeconds_ * kRate) * 2;
    size_t take = std::min(mix.size(), wanted - std::min(wanted, kept.size()));
    kept.insert(kept.end(), mix.begin(), mix.begin() + static_cast<std::ptrdiff_t>(take));
  }

  double keepSeconds_;
  std::unique_ptr<engine::Engine> engine_;
  const engine::SceneNode* firstRoot_ = nullptr;
  std::vector<Entry> entries_;
  std::set<const engine::AudioEmitter*> ticking_;
};

// The stretch of an entry from `from` to `to` seconds after its scene loaded.
MixMeasure Heard(const ListenedRun::Entry& entry, double from = kFrom, double to = kTo) {
  std::span<const float> mix(entry.mix);
  const size_t begin = std::min(static_cast<size_t>(from * kRate) * 2, mix.size());
  const size_t end = std::min(static_cast<size_t>(to * kRate) * 2, mix.size());
  return MixMeasure(mix.subspan(begin, end - begin), kRate);
}

bool HeardLongEnough(const ListenedRun::Entry& entry) {
  return entry.mix.size() >= static_cast<size_t>(kTo * kRate) * 2;
}

// Checks one entry against the rules every scene keeps, printing its figures.
void ExpectHeardCleanly(const std::string& run, const ListenedRun::Entry& entry) {
  MixMeasure heard = Heard(entry);
  SCOPED_TRACE(run + ", " + entry.scene);
  const auto onsets = heard.Onsets();
  auto clicks = heard.Clicks();
  std::erase_if(clicks, [&entry](const MixMeasure::Onset& click) {
    return std::any_of(entry.ticks.begin(), entry.ticks.end(), [&click](double tick) {
      return std::abs(click.seconds + kFrom - tick) < kTickSlack;
    });
  });
  std::printf("%-40s %-8s rms %6.1f dB  peak %6.1f dB  %zu onsets, %zu clicks\n", run.c_str(),
              entry.scene.c_str(), heard.RmsDb(), 20 * std::log10(std::max(heard.Peak(), 1e-9)),
              onsets.size(), clicks.size());
  for (const auto& click : clicks)
    std::printf("   click at %.3f s: %.1f dB against the body, %.1f dB against later\n",
                click.seconds + kFrom, click.againstBody, click.againstLater);
  EXPECT_GT(heard.RmsDb(), kAudibleDb);
  EXPECT_LT(heard.Peak(), 1.0);
  EXPECT_TRUE(clicks.empty());
}

std::vector<std::filesystem::path> StoryStages() {
  std::vector<std::filesystem::path> stages;
  for (const auto& file : std::filesystem::directory_iterator("content/historia"))
    if (file.path().extension() == ".play") stages.push_back(file.path());
  std::sort(stages.begin(), stages.end());
  return stages;
}

TEST(Listening, EverySceneOfTheStoryIsHeardCleanlyAfterItsFade) {
  const auto data = DataFolder("story");
  std::map<std::string, int> heard;
  for (const auto& stage : StoryStages()) {
    ListenedRun run(data);
    ASSERT_EQ(run.Play(app::PlayScript::ParseFile(stage)), "")
        << "stage " << stage.filename().string();
    for (const auto& entry : run.Entries()) {
      if (!HeardLongEnough(entry)) continue;  // left before the end of the judged stretch
      ++heard[entry.scene];
      ExpectHeardCleanly(stage.filename().string(), entry);
    }
  }
  // The story leaves the title scene at once and never goes through the door of the town to
  // "Nivel20": a player who waits at the title, and one who comes back to the town's end.
  {
    ListenedRun run(DataFolder("title"));
    ASSERT_EQ(run.Play(app::PlayScript::Parse("wait 5\n", "waiting at the title")), "");
    ++heard[run.Entries().front().scene];
    ExpectHeardCleanly("waiting at the title", run.Entries().front());
  }
  {
    ListenedRun run(DataFolder("town"));
    ASSERT_EQ(run.Play(app::PlayScript::Parse("wait 5\n", "in the town"), "Nivel20"), "");
    ++heard[run.Entries().front().scene];
    ExpectHeardCleanly("in the town", run.Entries().front());
  }
  std::vector<std::string> scenes{"Menu"};
  for (int level = 1; level <= 20; ++level) scenes.push_back("Nivel" + std::to_string(level));
  for (const auto& scene : scenes) EXPECT_GT(heard[scene], 0) << scene << " was never heard";
}

// A player who turned the volume all the way down in an earlier run hears nothing, at the title
// and in the level it leads to.
TEST(Listening, AMutedVolumeIsSilentEverywhere) {
  const auto data = DataFolder("muted");
  std::ofstream(data / "preferences.json") << R"({"NivelVolumen": 0.0})";
  ListenedRun run(data, 6.0);
  ASSERT_EQ(run.Play(app::PlayScript::Parse("wait 4\npress BotonJugar\nwait 6\n", "muted")), "");
  ASSERT_GE(run.Entries().size(), 2u);
  for (const auto& entry : run.Entries()) {
    SCOPED_TRACE(entry.scene);
    EXPECT_EQ(MixMeasure(entry.mix, kRate).Peak(), 0.0);
  }
}

// The pause menu stops the game's time but not its sound: the music plays on as loud as before.
TEST(Listening, ThePauseMenuKeepsTheMusicPlaying) {
  ListenedRun run(DataFolder("pause"), 8.0);
  ASSERT_EQ(run.Play(app::PlayScript::Parse("wait 4\npress BotonPausa\nframes 2\n"
                                            "expect active PanelPausa true\nwait 4\n",
                                            "pause"),
                     "Nivel3"),
            "");
  const auto& entry = run.Entries().front();
  const double before = Heard(entry, 1.5, 4.0).RmsDb(), during = Heard(entry, 5.5, 8.0).RmsDb();
  std::printf("before the pause %.1f dB, during it %.1f dB\n", before, during);
  EXPECT_GT(during, kAudibleDb);
  EXPECT_NEAR(during, before, 3.0);
}

// The game's own replay: --record-audio writes the same samples for the same script every time,
// one frame's share (1/60 s at 48 kHz) per frame; without it a replay says that it is silent.
TEST(Listening, ARecordedReplayIsTheSameSoundEveryTime) {
  const auto folder = DataFolder("replay");
  const auto script = folder / "menu.play";
  std::ofstream(script) << "wait 2\npress BotonJugar\nwait 3\n";
  auto replay = [&](const std::string& name, bool record) {
    app::AppOptions options;
    options.playScript = script;
    options.contentRoot = "content";
    options.dataDir = folder / name;
    options.logFile = folder / (name + ".log");
    if (record) options.recordAudio = folder / (name + ".wav");
    std::filesystem::create_directories(options.dataDir);
    EXPECT_EQ(app::GameApp(options).Run(), app::GameApp::kExitOk);
    std::ifstream in(options.recordAudio, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string first = replay("first", true), second = replay("second", true);
  constexpr size_t kHeader = 44, kFrameBytes = kRate / 60 * 2 * 2;
  EXPECT_EQ(first.size(), kHeader + 5 * 60 * kFrameBytes);  // the script's 300 frames
  EXPECT_TRUE(first == second) << "two recordings of one script differ";
  EXPECT_NE(first.substr(kHeader).find_first_not_of('\0'), std::string::npos) << "silent";
  auto logOf = [&](const std::string& name) {
    engine::log::Configure({});  // closes the run's log file
    std::ifstream in(folder / (name + ".log"));
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  EXPECT_EQ(logOf("first").find("runs silent"), std::string::npos);
  replay("silent", false);
  EXPECT_NE(logOf("silent").find("the replay runs silent"), std::string::npos);
}

TEST(Listening, ARecordingThatCannotBeWrittenStopsTheRunNamingTheFile) {
  const auto folder = DataFolder("unwritable");
  app::AppOptions options;
  options.playScript = folder / "wait.play";
  std::ofstream(options.playScript) << "wait 1\n";
  options.contentRoot = "content";
  options.dataDir = folder;
  options.logFile = folder / "game.log";
  options.recordAudio = folder / "no such folder" / "out.wav";
  EXPECT_EQ(app::GameApp(options).Run(), app::GameApp::kExitError);
  engine::log::Configure({});
  std::ifstream in(options.logFile);
  const std::string log(std::istreambuf_iterator<char>(in), {});
  EXPECT_NE(log.find("cannot create the recording " + options.recordAudio.string()),
            std::string::npos)
      << log;
}

}  // namespace
