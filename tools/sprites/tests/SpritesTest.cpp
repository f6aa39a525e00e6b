/*
 * Checks the sprite tool from the bottom up: pixel cover and blending on tiny canvases, distances
 * of shapes, then lookup and writing of recipes. The last suite runs once per recipe and compares
 * the committed pictures with freshly drawn ones, so changing a drawing fails it until the content
 * is rebuilt. It reads those pictures from SPRITES_CONTENT_DIR, while the writing test works in a
 * scratch folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "tools/sprites/PngWriter.h"
#include "tools/sprites/SpriteBook.h"

namespace sprites {

// Names the recipe in test output instead of dumping its bytes.
void PrintTo(const Recipe& recipe, std::ostream* os) {
  *os << recipe.name;
}

namespace {

// A file that cannot be opened gives an empty vector, which the committed-file test relies on to
// report a missing picture.
std::vector<std::uint8_t> readFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// GAME_DATA_DIR takes precedence over the system's temporary folder when it is set.
std::filesystem::path scratchFolder() {
  const char* data = std::getenv("GAME_DATA_DIR");
  const std::filesystem::path folder =
      (data != nullptr ? std::filesystem::path(data) : std::filesystem::temp_directory_path()) /
      "sprites";
  std::filesystem::create_directories(folder);
  return folder;
}

// The alpha at pixel (x, y) of straight RGBA rows.
int alphaAt(const std::vector<std::uint8_t>& rgba, int width, int x, int y) {
  return rgba[(static_cast<std::size_t>(y) * width + x) * 4 + 3];
}

TEST(SpriteCanvas, EdgesAreCoveredByTheShareOfThePixelInsideTheShape) {
  // The rectangle spans y = -1 to 2, so its top and bottom edges stay clear of the single row and
  // only the right edge affects cover. Half of 255 is 127.5, expected as 128.
  Canvas canvas(8, 1);
  // The edge at x = 3.5 crosses the middle of pixel 3.
  canvas.fill(Shape::rect(0, -1, 3.5, 3), Colour::hex(0x336699FF));
  const std::vector<std::uint8_t> rgba = canvas.rgba();
  EXPECT_EQ(alphaAt(rgba, 8, 2, 0), 255);
  EXPECT_EQ(alphaAt(rgba, 8, 3, 0), 128);
  EXPECT_EQ(alphaAt(rgba, 8, 4, 0), 0);
  // Colour stays straight under partial cover: the half-covered pixel keeps the full colour.
  EXPECT_EQ(rgba[3 * 4 + 0], 0x33);
  EXPECT_EQ(rgba[3 * 4 + 2], 0x99);
}

TEST(SpriteCanvas, LaterShapesGoOverEarlierOnesAndHalfAlphaBlends) {
  Canvas canvas(2, 1);
  canvas.fill(Shape::everywhere(), Colour::hex(0x000000FF));
  // Alpha 0x80 is 128 / 255, so white over black gives 128. The second pixel starts at byte 4, and
  // its alpha at byte 7 stays 255 because the ground was opaque.
  canvas.fill(Shape::rect(1, -1, 2, 3), Colour::hex(0xFFFFFF80));
  const std::vector<std::uint8_t> rgba = canvas.rgba();
  EXPECT_EQ(rgba[0], 0);
  EXPECT_EQ(rgba[4], 128);
  EXPECT_EQ(rgba[7], 255);
}

TEST(SpriteShape, DistancesOfPrimitivesAndCombinations) {
  const Shape circle = Shape::circle({0, 0}, 2);
  // Expected values are worked out by hand. For the rounded box, q = 3 - 2 + 1 = 2 on both axes,
  // hence sqrt(8) - 1. Inside the triangle, (1, 1) is 1 from both legs and farther from the
  // slanted side, hence -1.
  const Shape box = Shape::box({0, 0}, {2, 1});
  const struct {
    const char* what;
    Shape shape;
    Point at;
    double distance;
  } cases[] = {
      {"circle centre", circle, {0, 0}, -2},
      {"circle outside", circle, {5, 0}, 3},
      {"box side", box, {0, 3}, 2},
      {"box corner", box, {5, 5}, 5},
      {"rounded box corner", Shape::box({0, 0}, {2, 2}, 1), {3, 3}, std::sqrt(8.0) - 1},
      {"capsule end", Shape::capsule({0, 0}, {4, 0}, 2), {6, 0}, 1},
      {"triangle inside", Shape::polygon({{0, 0}, {4, 0}, {0, 4}}), {1, 1}, -1},
      {"triangle outside", Shape::polygon({{0, 0}, {4, 0}, {0, 4}}), {-2, 1}, 2},
      {"circle minus box", circle - box, {0, 0}, 1},
      {"outline", circle.outline(1), {2, 0}, -0.5},
      {"grown", circle.grown(1), {4, 0}, 1},
      {"moved", circle.moved({10, 0}), {10, 0}, -2},
  };
  for (const auto& c : cases) EXPECT_NEAR(c.shape.distance(c.at), c.distance, 1e-9) << c.what;
  EXPECT_THROW(Shape::polygon({{0, 0}, {1, 1}}), std::invalid_argument);
}

TEST(SpriteRecipes, NamesAreUniqueAndFilesGoUnderTextures) {
  std::set<std::string> names;
  for (const Recipe& recipe : SpriteBook::all()) {
    // insert reports false for a name already seen; two such recipes would write to the same file.
    EXPECT_TRUE(names.insert(std::string(recipe.name)).second) << recipe.name << " twice";
    const Recipe* found = SpriteBook::find(recipe.name);
    ASSERT_NE(found, nullptr) << recipe.name;
    // all() returns copies, so addresses differ; the draw function shows that the lookup reached
    // the same recipe and not an earlier namesake.
    EXPECT_EQ(found->draw, recipe.draw) << recipe.name;
    EXPECT_EQ(*SpriteBook::relativePath(recipe).begin(), "textures") << recipe.name;
  }
  EXPECT_EQ(SpriteBook::find("NoSuchSprite"), nullptr);
}

TEST(SpriteRecipes, WriteCreatesTheFolderAndUnwritablePathsAreNamed) {
  const std::filesystem::path out = scratchFolder() / "out";
  // Clearing leftovers of an earlier run makes write create the folders itself.
  std::filesystem::remove_all(out);
  const Recipe& recipe = *SpriteBook::find("HUD/CheckVerde");
  const std::filesystem::path path = SpriteBook::write(recipe, out);
  EXPECT_EQ(path, out / "textures" / "HUD" / "CheckVerde.png");
  EXPECT_EQ(readFile(path), PngWriter::encode(SpriteBook::render(recipe)));

  // PngWriter, unlike SpriteBook::write, creates no folders, so opening this path fails.
  const std::filesystem::path bad = out / "no-such-folder" / "x.png";
  try {
    PngWriter::write(SpriteBook::render(recipe), bad);
    FAIL() << "expected an error";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find(bad.string()), std::string::npos) << error.what();
  }
}

class SpriteRecipeFile : public testing::TestWithParam<Recipe> {};

// The committed file was written by another run of the tool, so a match shows both that the
// content is up to date and that drawing is deterministic.
TEST_P(SpriteRecipeFile, DrawsTheCommittedFileByteForByte) {
  const Recipe& recipe = GetParam();
  const std::filesystem::path path =
      std::filesystem::path(SPRITES_CONTENT_DIR) / SpriteBook::relativePath(recipe);
  const std::vector<std::uint8_t> committed = readFile(path);
  // Stops here, since comparing against an empty file would wrongly blame an outdated picture.
  ASSERT_FALSE(committed.empty()) << path << " is missing: build the sprites_content target";
  EXPECT_TRUE(committed == PngWriter::encode(SpriteBook::render(recipe)))
      << path << " is out of date with its recipe: build the sprites_content target";
}

TEST_P(SpriteRecipeFile, OpensAtItsSizeAsAVisibleDrawing) {
  const Recipe& recipe = GetParam();
  const std::filesystem::path path =
      std::filesystem::path(SPRITES_CONTENT_DIR) / SpriteBook::relativePath(recipe);
  int width = 0, height = 0, channels = 0;
  // The final 4 asks for RGBA whatever the file holds, so the steps of four bytes below fit;
  // channels receives the file's own count.
  stbi_uc* pixels = stbi_load(path.string().c_str(), &width, &height, &channels, 4);
  ASSERT_NE(pixels, nullptr) << path << ": " << stbi_failure_reason();
  // Copied so that the decoder's buffer can be released at once.
  const std::vector<std::uint8_t> rgba(pixels,
                                       pixels + static_cast<std::size_t>(width) * height * 4);
  stbi_image_free(pixels);

  EXPECT_EQ(width, recipe.width);
  EXPECT_EQ(height, recipe.height);
  std::size_t opaque = 0;
  std::set<std::uint32_t> colours;
  for (std::size_t i = 0; i < rgba.size(); i += 4) {
    // Counts nearly opaque pixels. A 64 by 64 picture has 4096, so more than 4096 / 50 = 81 of
    // them must pass.
    if (rgba[i + 3] > 200) ++opaque;
    // Packs the four bytes into one number, so pixels differing only in alpha count as different
    // colours. Softened edges add to the count as well.
    colours.insert(rgba[i] << 24 | rgba[i + 1] << 16 | rgba[i + 2] << 8 | rgba[i + 3]);
  }
  const std::size_t area = static_cast<std::size_t>(width) * height;
  EXPECT_GT(opaque, area / 50) << "nearly invisible";
  EXPECT_GT(colours.size(), 8u) << "a flat block, not a drawing";
}

// GoogleTest accepts only letters, digits and underscores here, so "HUD/CheckVerde" becomes
// HUD_CheckVerde. Names must still differ after the replacement.
std::string recipeName(const testing::TestParamInfo<Recipe>& info) {
  std::string name(info.param.name);
  for (char& c : name)
    if (c == '/') c = '_';
  return name;
}

// The values come from the full catalogue, so a recipe added to a table gets both tests without a
// change here.
INSTANTIATE_TEST_SUITE_P(All, SpriteRecipeFile, testing::ValuesIn(SpriteBook::all()), recipeName);

}  // namespace
}  // namespace sprites
