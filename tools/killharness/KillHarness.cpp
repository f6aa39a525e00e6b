// Kill harness: a child process writes the save file and the preferences over and over, the
// way the game does (atomic replacement through DataFolder); the harness kills it with SIGKILL
// at a random moment, then checks what a restarting game finds: a save that decodes to a whole
// record of the last completed write or the one in flight (never a mix, never an older one),
// preferences that open without damage and hold the last completed value or the next, and no
// temporary file left once the start-up clean-up ran. With "--writes background" the child
// finishes its writes on a BackgroundWriter, as the game does, and reports a write once flushed.
//
// Usage: kill_harness [--kills N] [--seed S] [--max-delay-us U] [--folder DIR]
//                     [--writes inline|background]
// Exit status 0 when every kill passed, 1 otherwise (each fault is printed).
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/storage/BackgroundWriter.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/NrbfReader.h"
#include "engine/storage/NrbfWriter.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kSave = "datos.dat";
constexpr const char* kRecord = "CargarYGuardar+DatosAGuardar";
constexpr const char* kLibrary =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr int kFlags = 20;

struct Options {
  int kills = 200;
  unsigned seed = 1;
  int maxDelayMicroseconds = 20000;
  fs::path folder;
  bool background = false;
};

// Round r's save: the last level "Nivel<r>" and flag i set when bit i of r is.
engine::NrbfObject SaveOfRound(long round) {
  engine::NrbfObject record(kRecord, kLibrary);
  record.Set("UltimoNivelVisitado", engine::NrbfString("Nivel" + std::to_string(round)));
  for (int i = 0; i < kFlags; ++i)
    record.Set("Mision" + std::to_string(i + 1), ((round >> i) & 1) != 0);
  return record;
}

// The round a decoded save is whole for, or nothing when its parts disagree.
std::optional<long> RoundOfSave(const engine::NrbfObject& record) {
  const engine::NrbfString* level = record.Find<engine::NrbfString>("UltimoNivelVisitado");
  if (record.ClassName() != kRecord || !level || !*level || (*level)->rfind("Nivel", 0) != 0)
    return std::nullopt;
  const long round = std::strtol((*level)->c_str() + 5, nullptr, 10);
  return engine::NrbfWriter::Write(record) == engine::NrbfWriter::Write(SaveOfRound(round))
             ? std::optional<long>(round)
             : std::nullopt;
}

// The child: writes round after round and reports each completed write on the pipe.
[[noreturn]] void Writer(const fs::path& folder, long firstRound, int report, bool background) {
  engine::DataFolder data(folder);
  engine::DataFolder preferencesFolder(folder);
  if (background) {
    auto writer = std::make_shared<engine::BackgroundWriter>([](const std::string&) { _exit(2); });
    data.FinishWritesOn(writer);
    preferencesFolder.FinishWritesOn(writer);
  }
  engine::PreferenceStore preferences{std::move(preferencesFolder)};
  for (long round = firstRound;; ++round) {
    if (!data.WriteAtomically(kSave, engine::NrbfWriter::Write(SaveOfRound(round)))) _exit(2);
    data.Flush();  // a write handed to the writer is complete once flushed
    const std::string saved = "s" + std::to_string(round) + "\n";
    if (::write(report, saved.data(), saved.size()) < 0) _exit(3);
    preferences.SetInt("Ronda", static_cast<std::int32_t>(round));
    preferences.SetFloat("NivelVolumen", static_cast<float>(round % 100) / 100.0f);
    data.Flush();  // the same writer finishes the preferences
    const std::string set = "p" + std::to_string(round) + "\n";
    if (::write(report, set.data(), set.size()) < 0) _exit(3);
  }
}

// Every report the dead child made: the last completed save and preference rounds.
void ReadReports(int pipe, long& lastSave, long& lastPreference) {
  std::string text;
  char buffer[4096];
  for (ssize_t count; (count = ::read(pipe, buffer, sizeof buffer)) > 0;)
    text.append(buffer, count);
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    const long round = std::strtol(text.c_str() + start + 1, nullptr, 10);
    (text[start] == 's' ? lastSave : lastPreference) = round;
  }
}

class Harness {
 public:
  explicit Harness(Options options) : options_(std::move(options)), random_(options_.seed) {}

  int Run() {
    fs::remove_all(options_.folder);
    fs::create_directories(options_.folder);
    for (int kill = 1; kill <= options_.kills; ++kill) KillOnce(kill);
    std::printf(
        "kill harness: %d kills (seed %u), %ld rounds written, %d temporaries cleaned at restart, "
        "%d faults\n",
        options_.kills, options_.seed, lastSave_, cleaned_, faults_);
    return faults_ == 0 ? 0 : 1;
  }

 private:
  void Fault(int kill, const std::string& what) {
    ++faults_;
    std::printf("kill %d: %s\n", kill, what.c_str());
  }

  void KillOnce(int kill) {
    int pipe[2];
    if (::pipe(pipe) != 0) std::exit(1);
    const long first = lastSave_ + 1;
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(pipe[0]);
      Writer(options_.folder, first, pipe[1], options_.background);
    }
    ::close(pipe[1]);
    std::uniform_int_distribution<int> delay(0, options_.maxDelayMicroseconds);
    std::this_thread::sleep_for(std::chrono::microseconds(delay(random_)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFSIGNALED(status))
      Fault(kill, "the writer ended by itself, status " + std::to_string(status));
    long save = lastSave_, preference = lastPreference_;
    ReadReports(pipe[0], save, preference);
    ::close(pipe[0]);
    CheckSave(kill, save);
    // The preference write in flight is the round after the last completed one, or, if this
    // child completed none, its first round.
    CheckPreferences(kill, preference, preference != lastPreference_ ? preference + 1 : first);
    Restart(kill);
  }

  // The file holds the last completed write or the one in flight.
  void CheckSave(int kill, long completed) {
    engine::DataFolder data(options_.folder);
    if (!data.Exists(kSave)) {
      if (completed >= 1) Fault(kill, "the save is gone after round " + std::to_string(completed));
      return;
    }
    const auto bytes = data.ReadAll(kSave);
    const auto record =
        bytes ? engine::NrbfReader::Read(bytes.Value())
              : engine::Result<engine::NrbfObject>(engine::Failure{bytes.ErrorMessage()});
    if (!record) return Fault(kill, "the save does not decode: " + record.ErrorMessage());
    const std::optional<long> round = RoundOfSave(record.Value());
    if (!round) return Fault(kill, "the save is torn: its members are of different writes");
    if (*round != completed && *round != completed + 1)
      Fault(kill, "the save holds round " + std::to_string(*round) + ", the last completed was " +
                      std::to_string(completed));
    lastSave_ = *round;
  }

  void CheckPreferences(int kill, long completed, long inFlight) {
    engine::PreferenceStore preferences{engine::DataFolder(options_.folder)};
    for (const auto& entry : fs::directory_iterator(options_.folder))
      if (entry.path().filename().string().find(".damaged-") != std::string::npos)
        return Fault(kill, "the preferences were damaged: " + entry.path().string());
    const long round = preferences.GetInt("Ronda", -1);
    if (round == -1 && completed < 1) return;
    if (round != completed && round != inFlight)
      Fault(kill, "the preferences hold round " + std::to_string(round) +
                      ", the last completed was " + std::to_string(completed));
    lastPreference_ = round;
  }

  // What the game does at start, then nothing may be left of interrupted writes.
  void Restart(int kill) {
    engine::DataFolder data(options_.folder);
    cleaned_ += static_cast<int>(data.RemoveLeftoverTemporaries().size());
    for (const auto& entry : fs::directory_iterator(options_.folder))
      if (entry.path().filename().string().find(".tmp-") != std::string::npos)
        Fault(kill, "a temporary survived the restart: " + entry.path().string());
  }

  Options options_;
  std::mt19937 random_;
  long lastSave_ = 0, lastPreference_ = 0;
  int cleaned_ = 0, faults_ = 0;
};

Options Parse(int argc, char** argv) {
  Options options;
  const char* tmp = std::getenv("TMPDIR");
  options.folder =
      fs::path(tmp && *tmp ? tmp : "/tmp") / ("kill-harness-" + std::to_string(::getpid()));
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i], value = argv[i + 1];
    if (name == "--kills")
      options.kills = std::stoi(value);
    else if (name == "--seed")
      options.seed = static_cast<unsigned>(std::stoul(value));
    else if (name == "--max-delay-us")
      options.maxDelayMicroseconds = std::stoi(value);
    else if (name == "--folder")
      options.folder = value;
    else if (name == "--writes" && (value == "inline" || value == "background"))
      options.background = value == "background";
    else {
      std::fprintf(stderr,
                   "usage: %s [--kills N] [--seed S] [--max-delay-us U] [--folder DIR] "
                   "[--writes inline|background]\n",
                   argv[0]);
      std::exit(2);
    }
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  engine::log::Configure({.console = false});
  const Options options = Parse(argc, argv);
  const int status = Harness(options).Run();
  if (status == 0) fs::remove_all(options.folder);
  return status;
}
