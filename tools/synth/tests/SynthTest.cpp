/*
 * Checks the synthesizer at three levels: the bytes of an encoded WAV file, the sequencer's timing
 * and text parsing, and the finished clip of each recipe in the book. The recipe tests are
 * parameterized, so each recipe is reported under its own name, and those marked as loops go
 * through a further set of checks on their seam. Rendered clips are also compared with the content
 * files on disk, so a deliberate change in sound needs those files rebuilt. Tests that write use a
 * scratch folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "tools/synth/RecipeBook.h"
#include "tools/synth/Sequencer.h"
#include "tools/synth/WavWriter.h"

namespace synth {

// Names the recipe in test output instead of dumping its bytes.
void PrintTo(const Recipe& recipe, std::ostream* os) {
  *os << recipe.name;
}

namespace {

std::uint32_t readLittleEndian(const std::vector<std::uint8_t>& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  // The lowest byte comes first, so 0x22 0x56 reads as 0x5622, which is 22050. Using at() turns a
  // read past the end into an exception and so a failed test.
  for (int i = 0; i < size; ++i) value |= static_cast<std::uint32_t>(bytes.at(at + i)) << (8 * i);
  return value;
}

std::string readTag(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  // The range is not checked here, so the caller must know that four bytes exist at this offset;
  // the header test asserts the total size first.
  return std::string(bytes.begin() + at, bytes.begin() + at + 4);
}

std::filesystem::path scratchFolder() {
  const char* data = std::getenv("GAME_DATA_DIR");
  const std::filesystem::path folder =
      (data != nullptr ? std::filesystem::path(data) : std::filesystem::temp_directory_path()) /
      "synth";
  // Creates missing parents too and accepts a folder that already exists, so tests can share it in
  // any order.
  std::filesystem::create_directories(folder);
  return folder;
}

TEST(SynthWav, HeaderDescribesSixteenBitMonoPcmAndSamplesAreRoundedAndClamped) {
  Sound sound(22050, 5);
  sound.samples() = {0.0f, 0.5f, -1.0f, 1.5f, -0.25f};
  const std::vector<std::uint8_t> bytes = WavWriter::encode(sound);

  ASSERT_EQ(bytes.size(), 44u + 10u);
  EXPECT_EQ(readTag(bytes, 0), "RIFF");
  // The RIFF size leaves out the tag and the size field itself, 8 bytes in all: 54 - 8 = 46 here.
  EXPECT_EQ(readLittleEndian(bytes, 4, 4), bytes.size() - 8);
  EXPECT_EQ(readTag(bytes, 8), "WAVE");
  EXPECT_EQ(readTag(bytes, 12), "fmt ");
  EXPECT_EQ(readLittleEndian(bytes, 16, 4), 16u);     // fmt chunk size
  EXPECT_EQ(readLittleEndian(bytes, 20, 2), 1u);      // PCM
  EXPECT_EQ(readLittleEndian(bytes, 22, 2), 1u);      // mono
  EXPECT_EQ(readLittleEndian(bytes, 24, 4), 22050u);  // sample rate
  EXPECT_EQ(readLittleEndian(bytes, 28, 4), 44100u);  // bytes per second
  EXPECT_EQ(readLittleEndian(bytes, 32, 2), 2u);      // block align
  EXPECT_EQ(readLittleEndian(bytes, 34, 2), 16u);     // bits per sample
  EXPECT_EQ(readTag(bytes, 36), "data");
  EXPECT_EQ(readLittleEndian(bytes, 40, 4), 10u);

  // Full scale is 32767 in both directions: 0.5 gives 16383.5 and rounds to 16384, -0.25 gives
  // -8191.75 and rounds to -8192, and 1.5 is clamped.
  const std::vector<std::int16_t> expected{0, 16384, -32767, 32767, -8192};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    // The cast to 16 bits brings the sign back: the stored 0x8001 reads as 32769 and becomes
    // -32767.
    EXPECT_EQ(static_cast<std::int16_t>(readLittleEndian(bytes, 44 + 2 * i, 2)), expected[i])
        << "sample " << i;
  }
}

TEST(SynthWav, UnwritablePathIsReportedByName) {
  // The middle folder is never created, so opening the file has to fail.
  const std::filesystem::path path = scratchFolder() / "no-such-folder" / "clip.wav";
  try {
    WavWriter::write(Sound(22050, 4), path);
    FAIL() << "expected an error";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos) << error.what();
  }
}

TEST(SynthSequencer, NoteNamesGiveEqualTemperedFrequencies) {
  // Each semitone is a factor of 2^(1/12) from A4 = 440 Hz; C4 lies nine below, so 440 * 2^(-9/12)
  // = 261.626.
  const std::vector<std::pair<const char*, double>> cases{
      {"A4", 440.0},    {"A3", 220.0},  {"C4", 261.626},  {"C#5", 554.365},
      {"Bb2", 116.541}, {"E2", 82.407}, {"F#3", 184.997}, {"B0", 30.868}};
  for (const auto& [name, hz] : cases) {
    EXPECT_NEAR(Sequencer::noteFrequency(name), hz, 0.01) << name;
  }
  // Each name breaks one rule: an unknown letter, a missing octave (with and without a sharp), an
  // octave out of range, a lower-case letter, trailing text, and a sharp with no letter.
  for (const char* bad : {"H4", "A", "C#", "A9", "c4", "A4x", "#4"}) {
    EXPECT_THROW(Sequencer::noteFrequency(bad), std::invalid_argument) << bad;
  }
}

// An instrument whose notes are a single click followed by a ring of known length, so a
// test can see where each note landed.
Instrument clicks(std::size_t ringFrames) {
  // Both arguments are ignored, so each note is the same block of 0.25. The length is captured by
  // value because the instrument outlives this call.
  return [=](double, double) {
    Sound note(22050, ringFrames);
    std::fill(note.samples().begin(), note.samples().end(), 0.25f);
    return note;
  };
}

TEST(SynthSequencer, NotesLandOnTheirStepsRampInAndOutAndTailsWrapToTheLoopStart) {
  // 120 bpm, 2 steps a beat: a step is 0.25 s = 5512.5 frames; the loop is 4 steps.
  Sequencer sequencer(22050, 120.0, 2, 4);
  // A rest of three steps plus a note of one fills the four-step loop exactly.
  sequencer.notes("r:3 A4", clicks(8000), 1.0);
  const Sound loop = sequencer.loop();

  ASSERT_EQ(loop.frames(), 22050u);
  const std::size_t noteFrame = 16538;  // step 3, rounded
  EXPECT_FLOAT_EQ(loop.samples()[noteFrame - 1], 0.0f);
  // A note that starts at full level still rises from silence, over a few milliseconds.
  EXPECT_GT(loop.samples()[noteFrame], 0.0f);
  EXPECT_LT(loop.samples()[noteFrame], 0.01f);
  EXPECT_LT(loop.samples()[noteFrame + 40], 0.2f);
  // 200 frames are about 9 ms, by which time the rise must be over and the note at its own level.
  EXPECT_FLOAT_EQ(loop.samples()[noteFrame + 200], 0.25f);
  // The ring runs 8000 frames: 5512 of them fit before the end, the rest wrap to the start,
  // and it dies away instead of stopping dead.
  const std::size_t wrapped = noteFrame + 8000 - loop.frames();
  // Frame 0 is heard 5512 frames into the ring, well clear of both ramps, so it has the full
  // level.
  EXPECT_FLOAT_EQ(loop.samples()[0], 0.25f);
  EXPECT_LT(loop.samples()[wrapped - 1], 0.01f);
  // The ring ends at 16538 + 8000 - 22050 = 2488, so this is the first frame after it.
  EXPECT_FLOAT_EQ(loop.samples()[wrapped], 0.0f);
}

TEST(SynthSequencer, ShortTracksRepeatAndMisfitTracksAreRejected) {
  Sequencer sequencer(22050, 120.0, 2, 4);
  // Two steps in a loop of four are played twice, which puts hits on steps 0 and 2.
  sequencer.hits("x.", clicks(400)(0.0, 0.0), 1.0);
  const Sound loop = sequencer.loop();
  EXPECT_FLOAT_EQ(loop.samples()[200], 0.25f);
  EXPECT_FLOAT_EQ(loop.samples()[5512 + 200], 0.0f);    // step 1 has no hit
  EXPECT_FLOAT_EQ(loop.samples()[11025 + 200], 0.25f);  // step 2

  // Three steps do not divide a loop of four, so the track cannot repeat evenly.
  EXPECT_THROW(sequencer.notes("A4:3", clicks(1), 1.0), std::invalid_argument);
  EXPECT_THROW(sequencer.hits("x..", Sound(22050, 1), 1.0), std::invalid_argument);
  // Four characters fit the loop, so only the unknown one can be the reason for the error.
  EXPECT_THROW(sequencer.hits("x?..", Sound(22050, 1), 1.0), std::invalid_argument);
  // The rest alone fills the loop, which leaves the zero-length note as the only thing to reject.
  EXPECT_THROW(sequencer.notes("A4:0 r:4", clicks(1), 1.0), std::invalid_argument);
}

TEST(SynthRecipes, NamesAreUniqueAndFilesGoToSoundsOrMusic) {
  std::set<std::string> names;
  for (const Recipe& recipe : RecipeBook::all()) {
    EXPECT_TRUE(names.insert(std::string(recipe.name)).second) << recipe.name << " twice";
    const Recipe* found = RecipeBook::find(recipe.name);
    ASSERT_NE(found, nullptr) << recipe.name;
    // Matching the make member shows that the lookup returned this recipe and not merely some
    // recipe.
    EXPECT_EQ(found->make, recipe.make) << recipe.name;
    const std::string folder = RecipeBook::relativePath(recipe).parent_path().string();
    EXPECT_EQ(folder, recipe.shelf == Shelf::Music ? "music" : "sounds") << recipe.name;
  }
  EXPECT_EQ(RecipeBook::find("NoSuchSound"), nullptr);
}

class SynthRecipeClip : public testing::TestWithParam<Recipe> {};

double largestStep(const std::vector<float>& s) {
  double largest = 0.0;
  // The largest jump between neighbouring samples is the yardstick for the loop seam: a join no
  // bigger than this does not stand out from the clip itself.
  for (std::size_t i = 1; i < s.size(); ++i)
    largest = std::max(largest, std::abs(double(s[i]) - s[i - 1]));
  return largest;
}

double rmsOf(const std::vector<float>& s, std::size_t from, std::size_t count) {
  double sum = 0.0;
  // The caller must keep from + count within the clip and count above zero.
  for (std::size_t i = from; i < from + count; ++i) sum += double(s[i]) * s[i];
  return std::sqrt(sum / count);
}

TEST_P(SynthRecipeClip, IsAudibleUnclippedAndOfSensibleLength) {
  const Recipe& recipe = GetParam();
  const Sound sound = RecipeBook::render(recipe);

  EXPECT_EQ(sound.sampleRate(), kSampleRate);
  if (recipe.shelf == Shelf::Music) {
    EXPECT_GE(sound.seconds(), 16.0);
    EXPECT_LE(sound.seconds(), 32.0);
  } else {
    EXPECT_GE(sound.seconds(), 0.05);
    EXPECT_LE(sound.seconds(), 20.0);
  }
  // At its loudness target, or as loud as the peak ceiling lets it be.
  const double off = RecipeBook::loudnessDb(recipe, sound) - RecipeBook::loudnessTargetDb(recipe);
  // A peak within 0.0001 of the ceiling counts as limited by it, and the clip must then fall short
  // of its target. Below that, nothing held it back and it must be within 0.05 dB.
  if (sound.peak() < kPeakCeiling - 1e-4)
    EXPECT_NEAR(off, 0.0, 0.05);
  else
    EXPECT_LT(off, 0.0);
  EXPECT_LE(sound.peak(), kPeakCeiling + 1e-6);
  EXPECT_GT(sound.rms(), 0.01) << "nearly silent";
  // The peak check cannot catch a NaN, because a comparison with NaN is false and the running
  // maximum skips it. ASSERT stops at the first bad sample instead of reporting thousands.
  for (float s : sound.samples()) ASSERT_TRUE(std::isfinite(s));
}

// The committed file was written by another run of the tool, so a match shows both that the
// content is up to date and that rendering is deterministic.
TEST_P(SynthRecipeClip, RendersTheCommittedFileByteForByte) {
  const Recipe& recipe = GetParam();
  const std::filesystem::path path =
      std::filesystem::path(SYNTH_CONTENT_DIR) / RecipeBook::relativePath(recipe);
  std::ifstream file(path, std::ios::binary);
  ASSERT_TRUE(file) << path << " is missing: build the synth_content target";
  // The extra parentheses stop this from being parsed as a function declaration.
  const std::vector<std::uint8_t> committed((std::istreambuf_iterator<char>(file)),
                                            std::istreambuf_iterator<char>());
  // Comparing inside EXPECT_TRUE keeps the contents of both vectors out of the failure message.
  EXPECT_TRUE(committed == WavWriter::encode(RecipeBook::render(recipe)))
      << path << " is out of date with its recipe: build the synth_content target";
}

// A fixture of its own lets the seam checks be instantiated with looping recipes alone; a one-shot
// sound would rightly fail them.
class SynthLoopClip : public testing::TestWithParam<Recipe> {};

TEST_P(SynthLoopClip, JoinsWithoutAClickOrAFade) {
  const Recipe& recipe = GetParam();
  const Sound sound = RecipeBook::render(recipe);
  const std::vector<float>& s = sound.samples();

  const double seam = std::abs(double(s.front()) - s.back());
  EXPECT_LE(seam, largestStep(s)) << "the jump from the last sample to the first is a click";

  // A musical rest may end a phrase, so the edges are judged over a twentieth of the loop.
  const std::size_t edge = s.size() / 20;
  const double overall = sound.rms();
  // A fifth of the overall level is about 14 dB down: enough slack for a quiet passage, but not
  // for a fade to silence.
  EXPECT_GT(rmsOf(s, 0, edge), 0.2 * overall) << "the loop fades in";
  EXPECT_GT(rmsOf(s, s.size() - edge, edge), 0.2 * overall) << "the loop fades out";
}

// GoogleTest appends this to the test's name, so recipe names must be unique and made of letters,
// digits and underscores.
std::string recipeName(const testing::TestParamInfo<Recipe>& info) {
  return std::string(info.param.name);
}

std::vector<Recipe> loopRecipes() {
  std::vector<Recipe> loops;
  for (const Recipe& recipe : RecipeBook::all()) {
    if (recipe.loops) loops.push_back(recipe);
  }
  return loops;
}

INSTANTIATE_TEST_SUITE_P(All, SynthRecipeClip, testing::ValuesIn(RecipeBook::all()), recipeName);
INSTANTIATE_TEST_SUITE_P(All, SynthLoopClip, testing::ValuesIn(loopRecipes()), recipeName);

TEST(SynthRecipes, WriteCreatesTheShelfFolderAndAFileOfTheClipsSize) {
  const std::filesystem::path out = scratchFolder() / "out";
  // Clears what an earlier run left, so that the folder and file found below must come from this
  // call.
  std::filesystem::remove_all(out);
  const Recipe& recipe = *RecipeBook::find("SonidoBoton");
  const std::filesystem::path path = RecipeBook::write(recipe, out);

  EXPECT_EQ(path, out / "sounds" / "SonidoBoton.wav");
  // A 44-byte header plus two bytes for each mono frame.
  EXPECT_EQ(std::filesystem::file_size(path), 44 + 2 * RecipeBook::render(recipe).frames());
}

}  // namespace
}  // namespace synth
