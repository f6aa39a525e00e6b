/*
 * Reads PNG shots, shrinks them and lays them out in a labelled grid on one RGB picture, which can
 * then be written as a PNG. Compose sizes the whole sheet first, from the layout and the scene
 * with the most shots, then has DrawCell write each scene's name and pass its shots through
 * Picture::Read and Blit. A shot that cannot be read becomes a crossed-out thumbnail and an entry
 * in missing, and the rest of the sheet is still drawn.
 */
#include "tools/lookbook/ContactSheet.h"

#include <algorithm>
#include <stdexcept>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_easy_font.h>
#include <stb/stb_image_write.h>

namespace lookbook {
namespace {

constexpr std::uint8_t kBackground[3] = {24, 26, 30};
constexpr std::uint8_t kLabel[3] = {236, 228, 200};
constexpr std::uint8_t kMissing[3] = {96, 20, 20};

// The corner (x1, y1) is exclusive. Clipping lets text and crosses run over the picture's edge,
// and a rectangle wholly outside draws nothing.
void FillRect(Picture& picture, int x0, int y0, int x1, int y1, const std::uint8_t colour[3]) {
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  x1 = std::min(x1, picture.width);
  y1 = std::min(y1, picture.height);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      std::copy(colour, colour + 3, &picture.rgb[(size_t(y) * picture.width + x) * 3]);
}

// Box-filtered shrink of source into the rectangle at (x, y), width × height pixels.
void Blit(Picture& sheet, const Picture& source, int x, int y, int width, int height) {
  // Row ty averages source rows sy0 up to but not including sy1: shrinking 36 rows to 18, row 5
  // takes rows 10 and 11. The axes scale separately, so a shot of other proportions is stretched.
  for (int ty = 0; ty < height; ++ty) {
    const int sy0 = ty * source.height / height;
    // A source smaller than the thumbnail could give an empty range; taking at least one row keeps
    // count above zero.
    const int sy1 = std::max(sy0 + 1, (ty + 1) * source.height / height);
    for (int tx = 0; tx < width; ++tx) {
      const int sx0 = tx * source.width / width;
      const int sx1 = std::max(sx0 + 1, (tx + 1) * source.width / width);
      int sum[3] = {0, 0, 0};
      for (int sy = sy0; sy < sy1; ++sy)
        for (int sx = sx0; sx < sx1; ++sx)
          for (int c = 0; c < 3; ++c)
            sum[c] += source.rgb[(size_t(sy) * source.width + sx) * 3 + c];
      const int count = (sy1 - sy0) * (sx1 - sx0);
      // Nothing is clipped here, so the rectangle must lie inside the sheet, which the sizes set
      // in Compose ensure.
      std::uint8_t* out = &sheet.rgb[(size_t(y + ty) * sheet.width + x + tx) * 3];
      for (int c = 0; c < 3; ++c) out[c] = std::uint8_t(sum[c] / count);
    }
  }
}

// stb_easy_font gives quads in a 1-pixel grid; each is filled at twice that size.
void DrawText(Picture& picture, int x, int y, const std::string& text) {
  constexpr int kScale = 2;
  // The extra 270 bytes keep the buffer from being empty when the text is.
  std::vector<char> buffer(text.size() * 270 + 270);
  std::string copy = text;
  const int quads =
      stb_easy_font_print(0, 0, copy.data(), nullptr, buffer.data(), int(buffer.size()));
  // Must match the 16-byte vertex the library writes. Its colour is ignored in favour of kLabel.
  struct Vertex {
    float x, y, z;
    unsigned char colour[4];
  };
  const auto* vertices = reinterpret_cast<const Vertex*>(buffer.data());
  for (int q = 0; q < quads; ++q) {
    const Vertex& a = vertices[q * 4];
    const Vertex& c = vertices[q * 4 + 2];
    FillRect(picture, x + int(a.x) * kScale, y + int(a.y) * kScale, x + int(c.x) * kScale,
             y + int(c.y) * kScale, kLabel);
  }
}

}  // namespace

Picture Picture::Read(const std::filesystem::path& file) {
  Picture picture;
  int channels = 0;
  // The final 3 asks for three channels whatever the file holds, as rgb needs: grey is widened and
  // alpha dropped.
  std::uint8_t* pixels =
      stbi_load(file.string().c_str(), &picture.width, &picture.height, &channels, 3);
  if (pixels == nullptr)
    throw std::runtime_error(file.string() + ": cannot read the picture (" + stbi_failure_reason() +
                             ")");
  picture.rgb.assign(pixels, pixels + size_t(picture.width) * picture.height * 3);
  stbi_image_free(pixels);
  return picture;
}

void Picture::Write(const std::filesystem::path& file) const {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  if (!stbi_write_png(file.string().c_str(), width, height, 3, rgb.data(), width * 3))
    throw std::runtime_error(file.string() + ": cannot write the picture");
}

Picture ContactSheet::Compose(const std::vector<SceneShots>& scenes,
                              std::vector<std::string>& missing) const {
  // Starting at 1 keeps cellWidth positive when there are no shots at all.
  size_t shotsPerCell = 1;
  for (const auto& scene : scenes) shotsPerCell = std::max(shotsPerCell, scene.shots.size());
  const int cellWidth = int(shotsPerCell) * (layout_.thumbWidth + layout_.gap) - layout_.gap;
  const int cellHeight = layout_.labelHeight + layout_.thumbHeight;
  const int columns = std::max(1, std::min(layout_.cellsPerRow, int(scenes.size())));
  // Rounds up: 7 scenes in 3 columns make (7 + 2) / 3 = 3 rows.
  const int rows = (int(scenes.size()) + columns - 1) / columns;

  Picture sheet;
  // DrawCell is called below with this same column pitch and row pitch; changing one place alone
  // could send Blit outside the sheet.
  sheet.width = layout_.gap + columns * (cellWidth + 2 * layout_.gap);
  sheet.height = layout_.gap + std::max(rows, 1) * (cellHeight + layout_.gap);
  sheet.rgb.resize(size_t(sheet.width) * sheet.height * 3);
  FillRect(sheet, 0, 0, sheet.width, sheet.height, kBackground);
  for (size_t i = 0; i < scenes.size(); ++i) {
    const int column = int(i) % columns, row = int(i) / columns;
    DrawCell(sheet, layout_.gap + column * (cellWidth + 2 * layout_.gap),
             layout_.gap + row * (cellHeight + layout_.gap), scenes[i], missing);
  }
  return sheet;
}

void ContactSheet::DrawCell(Picture& sheet, int x, int y, const SceneShots& scene,
                            std::vector<std::string>& missing) const {
  DrawText(sheet, x, y + 2, scene.name);
  const int thumbY = y + layout_.labelHeight;
  for (size_t s = 0; s < scene.shots.size(); ++s) {
    const int thumbX = x + int(s) * (layout_.thumbWidth + layout_.gap);
    try {
      // Read throws before Blit touches the sheet, so a failed shot leaves no partial thumbnail
      // under the cross.
      Blit(sheet, Picture::Read(scene.shots[s]), thumbX, thumbY, layout_.thumbWidth,
           layout_.thumbHeight);
    } catch (const std::runtime_error&) {
      missing.push_back(scene.shots[s].string());
      DrawMissing(sheet, thumbX, thumbY);
    }
  }
}

void ContactSheet::DrawMissing(Picture& sheet, int x, int y) const {
  FillRect(sheet, x, y, x + layout_.thumbWidth, y + layout_.thumbHeight, kMissing);
  for (int t = 0; t < layout_.thumbWidth; ++t) {
    // Scales the column to a row, so the strokes run corner to corner: at 384 by 216, t = 192
    // gives d = 108.
    const int d = t * layout_.thumbHeight / layout_.thumbWidth;
    FillRect(sheet, x + t, y + d, x + t + 2, y + d + 2, kLabel);
    FillRect(sheet, x + t, y + layout_.thumbHeight - 2 - d, x + t + 2, y + layout_.thumbHeight - d,
             kLabel);
  }
  DrawText(sheet, x + 8, y + 8, "no shot");
}

}  // namespace lookbook
