#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "tools/portraits/PortraitBook.h"
#include "tools/portraits/Raster.h"

namespace portraits {

void PrintTo(const Recipe& recipe, std::ostream* os) {
  *os << recipe.name;
}

namespace {

TEST(PortraitRaster, TheNearerTriangleWinsWhicheverIsDrawnFirst) {
  Raster raster(8, {0, 0, 0}, 2);
  raster.Background({0, 0, 0}, {0, 0, 0});
  const Rgb red{1, 0, 0}, blue{0, 0, 1};
  raster.Triangle({-2, -2, 1}, {2, -2, 1}, {0, 2, 1}, red);
  raster.Triangle({-2, -2, 0}, {2, -2, 0}, {0, 2, 0}, blue);  // farther: hidden
  raster.Triangle({-1, 1, 5}, {1, 1, 5}, {0, 0.5, 5}, blue);  // a small one on top, near the top
  const auto rgba = raster.Shrunk(1);
  auto at = [&](int x, int y) { return &rgba[(size_t(y) * 8 + x) * 4]; };
  EXPECT_EQ(at(4, 6)[0], 255);  // lower middle: red
  EXPECT_EQ(at(4, 6)[2], 0);
  EXPECT_EQ(at(4, 1)[2], 255);  // upper middle: the near blue one (rows run downwards)
}

class EveryPortrait : public testing::TestWithParam<Recipe> {};

// Each portrait shows a head over the bubble's colour (its middle differs from its corner),
// and the committed picture is what the painter draws from the content now.
TEST_P(EveryPortrait, ShowsAHeadAndIsCommittedAsDrawn) {
  const Recipe& recipe = GetParam();
  const std::filesystem::path content = PORTRAITS_CONTENT_DIR;
  const std::vector<std::uint8_t> drawn = PortraitBook::render(recipe, content);
  const size_t middle =
      (size_t(PortraitBook::kSize / 2) * PortraitBook::kSize + PortraitBook::kSize / 2) * 4;
  EXPECT_NE(std::vector<std::uint8_t>(drawn.begin(), drawn.begin() + 3),
            std::vector<std::uint8_t>(drawn.begin() + middle, drawn.begin() + middle + 3));

  std::ifstream file(content / PortraitBook::relativePath(recipe), std::ios::binary);
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file),
                                         std::istreambuf_iterator<char>()};
  int width = 0, height = 0, channels = 0;
  unsigned char* committed =
      stbi_load_from_memory(bytes.data(), int(bytes.size()), &width, &height, &channels, 4);
  ASSERT_NE(committed, nullptr)
      << "run the portraits_content target and commit content/textures/Retratos";
  EXPECT_EQ(std::vector<std::uint8_t>(committed, committed + size_t(width) * height * 4), drawn)
      << "run the portraits_content target and commit content/textures/Retratos";
  stbi_image_free(committed);
}

INSTANTIATE_TEST_SUITE_P(Portraits, EveryPortrait, testing::ValuesIn(PortraitBook::all()),
                         [](const testing::TestParamInfo<Recipe>& info) {
                           std::string name(info.param.name);
                           return name.substr(name.find('/') + 1);
                         });

}  // namespace
}  // namespace portraits
