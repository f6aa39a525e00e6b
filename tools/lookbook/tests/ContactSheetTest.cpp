/*
 * Checks the contact sheet end to end through real PNG files in a scratch folder. The first test
 * writes small two-tone shots, composes three scenes with one shot absent, and probes single
 * pixels to see that each thumbnail landed in its place. The second checks that the error for an
 * unreadable file names it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "tools/lookbook/ContactSheet.h"

namespace lookbook {
namespace {

std::filesystem::path Scratch() {
  const char* tmp = std::getenv("TMPDIR");
  return std::filesystem::path(tmp != nullptr ? tmp : "/tmp") / "lookbook";
}

// A shot of one colour with a white left half, so a thumbnail shows which way round it landed.
std::filesystem::path WriteShot(const std::string& name, std::uint8_t r, std::uint8_t g,
                                std::uint8_t b) {
  // Twice the test layout's 32 by 18 thumbnails, so each thumbnail pixel averages a 2 by 2 block
  // lying wholly in one half and the colours stay exact.
  Picture shot{64, 36, {}};
  for (int y = 0; y < shot.height; ++y)
    for (int x = 0; x < shot.width; ++x) {
      const bool left = x < shot.width / 2;
      shot.rgb.push_back(left ? 255 : r);
      shot.rgb.push_back(left ? 255 : g);
      shot.rgb.push_back(left ? 255 : b);
    }
  const auto file = Scratch() / (name + ".png");
  shot.Write(file);
  return file;
}

// The pointer is into the picture's own buffer, so the picture must outlive it.
const std::uint8_t* Pixel(const Picture& picture, int x, int y) {
  return &picture.rgb[(size_t(y) * picture.width + x) * 3];
}

TEST(ContactSheet, PlacesEachSceneShotsInRowsAndCrossesOutMissingOnes) {
  // In order: thumbnail width and height, cells a row, gap, label height.
  const SheetLayout layout{32, 18, 2, 4, 10};
  const std::vector<SceneShots> scenes{
      {"A", {WriteShot("a1", 200, 0, 0), WriteShot("a2", 0, 200, 0)}},
      {"B", {WriteShot("b1", 0, 0, 200), Scratch() / "absent.png"}},
      {"C", {WriteShot("c1", 200, 200, 0), WriteShot("c2", 0, 200, 200)}}};
  std::vector<std::string> missing;
  const Picture sheet = ContactSheet(layout).Compose(scenes, missing);

  // Two cells a row (each two thumbnails wide), two rows.
  const int cellWidth = 2 * 32 + 4;
  EXPECT_EQ(sheet.width, 4 + 2 * (cellWidth + 8));
  EXPECT_EQ(sheet.height, 4 + 2 * (10 + 18 + 4));
  ASSERT_EQ(missing, std::vector<std::string>{(Scratch() / "absent.png").string()});

  struct Probe {
    int x, y;
    std::uint8_t r, g, b;
  };
  // Cells start one gap in, and thumbnails lie below the 10-pixel label, so row0 is 14, row1 is 46
  // and cell1 is 4 + 68 + 8 = 80. Within a cell the second thumbnail starts 32 + 4 = 36 further
  // right. The probe of B's missing shot, 20 across and 4 down, falls between the strokes of the
  // cross and above the text.
  const int row0 = 4 + 10, row1 = row0 + 18 + 4 + 10, cell1 = 4 + cellWidth + 8;
  for (const Probe& probe :
       {Probe{4 + 2, row0 + 9, 255, 255, 255},  // left half of A's first
        Probe{4 + 28, row0 + 9, 200, 0, 0}, Probe{4 + 36 + 28, row0 + 9, 0, 200, 0},
        Probe{cell1 + 28, row0 + 9, 0, 0, 200},
        Probe{cell1 + 36 + 20, row0 + 4, 96, 20, 20},  // B's missing shot
        Probe{4 + 36 + 28, row1 + 9, 0, 200, 200}}) {
    const std::uint8_t* pixel = Pixel(sheet, probe.x, probe.y);
    EXPECT_EQ(pixel[0], probe.r) << probe.x << "," << probe.y;
    EXPECT_EQ(pixel[1], probe.g) << probe.x << "," << probe.y;
    EXPECT_EQ(pixel[2], probe.b) << probe.x << "," << probe.y;
  }
}

TEST(ContactSheet, ReadingABrokenFileNamesIt) {
  const auto file = Scratch() / "broken.png";
  // This test may run alone, before any shot has been written and the folder made with it.
  std::filesystem::create_directories(Scratch());
  FILE* out = std::fopen(file.c_str(), "w");
  std::fputs("not a picture", out);
  std::fclose(out);
  try {
    Picture::Read(file);
    FAIL() << "a broken file was read";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("broken.png"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace lookbook
