// ContactSheet lays the look book's shots out on one picture: one cell per scene, its shots
// side by side and shrunk to a common thumbnail size, with the scene's name above them. A
// shot that is missing leaves a dark red thumbnail crossed out, so a failed replay shows.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace lookbook {

struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgb;  // rows top to bottom, three bytes a pixel

  // Throws std::runtime_error naming the file when it cannot be read.
  static Picture Read(const std::filesystem::path& file);
  void Write(const std::filesystem::path& file) const;
};

struct SceneShots {
  std::string name;                          // written above the cell
  std::vector<std::filesystem::path> shots;  // left to right
};

struct SheetLayout {
  int thumbWidth = 384, thumbHeight = 216;
  int cellsPerRow = 3;
  int gap = 8;           // between thumbnails, cells and the sheet's edge
  int labelHeight = 22;  // the band above a cell's thumbnails
};

class ContactSheet {
 public:
  explicit ContactSheet(SheetLayout layout = {}) : layout_(layout) {}

  // The sheet of every scene in order; the shots that could not be read are added to missing.
  Picture Compose(const std::vector<SceneShots>& scenes, std::vector<std::string>& missing) const;

 private:
  void DrawCell(Picture& sheet, int x, int y, const SceneShots& scene,
                std::vector<std::string>& missing) const;
  void DrawMissing(Picture& sheet, int x, int y) const;

  SheetLayout layout_;
};

}  // namespace lookbook
