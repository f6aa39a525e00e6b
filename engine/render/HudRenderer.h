// HudRenderer paints the HUD's draw list (UiSystem) in its order: images as tinted sprites or
// plain rectangles, text labels as rich text wrapped inside their rectangle with their
// alignment, and the rows of an open dropdown. Font sizes are canvas units, scaled to pixels by
// the label's canvas. An image's sprite is a picture file under the content folder, given with or
// without its ".png" extension ("textures/boton" or "textures/boton.png"); a missing file is
// logged once and the image drawn as its colour.
//
// It also paints an advert panel (the ads module's house adverts) over the whole screen: an opaque
// backdrop, the title at the top (wrapped in AdvertPanel::TitleBox, clear of the close control),
// the picture (same path rules as sprites) fitted below it, and, once it is active, the close
// control where AdvertPanel::CloseControl puts it.
//
// A label's laid-out lines are kept from frame to frame while its runs, box, scale and alignment
// stay the same, so a still HUD is not wrapped and best-fitted again every frame.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Types.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLabel.h"

namespace engine {

struct AdvertPanel;
class ImGuiPainter;
class Texture;
class UiSystem;

// One piece of a laid-out label: text at a position relative to the box's top-left corner.
struct PlacedText {
  std::string text;
  TextStyle style;  // size in pixels
  Vec2 offset;
};

class HudRenderer {
 public:
  explicit HudRenderer(std::filesystem::path contentRoot) : contentRoot_(std::move(contentRoot)) {}

  void Draw(const UiSystem& ui, ImGuiPainter& painter);
  void DrawAdvert(const AdvertPanel& panel, ImGuiPainter& painter);

  // Colours of the advert panel.
  static constexpr Color kAdvertBackdrop{0.06f, 0.06f, 0.08f, 1.0f};
  static constexpr Color kAdvertClose{0.92f, 0.92f, 0.92f, 1.0f};

  // Breaks the runs into lines no wider than the box (at spaces; a word longer than the box
  // stays whole; "\n" always breaks) and places the lines by the alignment. measure(text, style)
  // gives a piece's width in pixels; sizes in the runs are already pixels.
  using MeasureText = std::function<float(const std::string& text, const TextStyle& style)>;
  static std::vector<PlacedText> LayOut(const std::vector<TextRun>& runs, Vec2 box,
                                        TextAlignment alignment, const MeasureText& measure);
  // The rectangle the laid-out pieces cover, from the box's top-left corner (y down); empty
  // when there is nothing but spaces.
  static Rect Extent(const std::vector<PlacedText>& placed, const MeasureText& measure);
  // The runs of a label as drawn in a box: sizes in pixels (scale: the canvas's), shrunk for a
  // best-fit label, step by step down to its MinFontSize, until the laid-out text fits the box.
  static std::vector<TextRun> RunsToDraw(const TextLabel& label, float scale, Vec2 box,
                                         const MeasureText& measure);

 private:
  std::shared_ptr<const Texture> Sprite(const std::string& path);
  void DrawLabel(const TextLabel& label, const Rect& topLeftPixels, float scale,
                 ImGuiPainter& painter);
  // Lays the runs out in the box (from the top-left, in pixels) and draws them; returns the
  // bottom of the lowest line.
  static float DrawText(const std::vector<TextRun>& runs, const Rect& box, TextAlignment alignment,
                        ImGuiPainter& painter);
  static float DrawPlaced(const std::vector<PlacedText>& placed, const Rect& box,
                          ImGuiPainter& painter);

  // A label as last laid out, and what it was laid out from.
  struct LaidOutLabel {
    std::vector<TextRun> runs;  // the label's, sizes in canvas units
    float scale = 0.0f;
    Vec2 box{};
    TextAlignment alignment{};
    float minFontSize = 0.0f;
    std::vector<PlacedText> placed;
    int frame = 0;  // the last frame it was drawn in
  };
  std::filesystem::path contentRoot_;
  std::unordered_map<const TextLabel*, LaidOutLabel> labels_;
  int frame_ = 0;
  std::map<std::string, std::shared_ptr<const Texture>> sprites_;  // null: could not be read
};

}  // namespace engine
