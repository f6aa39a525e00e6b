/*
 * Draws the HUD's draw list and the advert panel through an ImGuiPainter. For each label,
 * RunsToDraw scales the text and shrinks it if need be, LayOut breaks it into placed pieces, and
 * DrawPlaced draws them; the advert's title takes the same path through DrawText, without the
 * shrinking. Layouts are kept in labels_ from frame to frame and stamped with frame_, so that Draw
 * can drop those it did not use, while sprites_ keeps each texture once it has been asked for.
 */
#include "engine/render/HudRenderer.h"

#include <stb/stb_image.h>

#include <algorithm>

#include "engine/ads/InterstitialAdService.h"
#include "engine/core/Log.h"
#include "engine/core/SceneNode.h"
#include "engine/render/ImGuiPainter.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

// An opaque plain panel over the whole screen: nothing drawn before it can be seen.
bool HidesTheScreen(const UiDrawItem& item, Vec2 screen) {
  // A panel with a sprite does not count, as its picture may have transparent parts.
  return item.image && item.image->sprite.empty() && item.image->color.a >= 1.0f &&
         item.pixels.x <= 0.0f && item.pixels.y <= 0.0f &&
         item.pixels.x + item.pixels.width >= screen.x &&
         item.pixels.y + item.pixels.height >= screen.y;
}

}  // namespace

void HudRenderer::Draw(const UiSystem& ui, ImGuiPainter& painter) {
  const Vec2 screen = painter.ScreenSize();
  // DrawLabel stamps each label it draws with this number; at the end of the frame, entries with
  // an older stamp are erased. Labels skipped under a hiding panel go too, and are laid out again
  // when they next show.
  ++frame_;
  const std::vector<UiDrawItem>& items = ui.DrawList();
  // What lies under a panel that hides the screen costs a software rasteriser as much as what
  // shows, so drawing starts at the last such panel.
  size_t first = 0;
  for (size_t i = 0; i < items.size(); ++i)
    if (HidesTheScreen(items[i], screen)) first = i;
  for (size_t i = first; i < items.size(); ++i) {
    // On a screen 1080 tall, an item 50 tall whose bottom edge is at 100 has its top edge at 1080
    // - 100 - 50 = 930 from the top.
    const UiDrawItem& item = items[i];
    // The HUD lays out from the bottom-left corner; the painter draws from the top-left.
    Rect topLeft{item.pixels.x, screen.y - item.pixels.y - item.pixels.height, item.pixels.width,
                 item.pixels.height};
    if (item.image) {
      // A sprite that could not be read is null as well, so its image is drawn as a plain panel in
      // its colour.
      auto sprite = item.image->sprite.empty() ? nullptr : Sprite(item.image->sprite);
      if (sprite)
        painter.Picture(topLeft, sprite, item.image->color);
      else
        painter.FillRect(topLeft, item.image->color);
    } else if (item.label) {
      const Canvas* canvas = item.label->Node().GetInParent<Canvas>();
      float scale = canvas ? canvas->ScaleFor(screen) : 1.0f;
      DrawLabel(*item.label, topLeft, scale, painter);
    } else if (item.dropdown && item.optionIndex >= 0 &&
               item.optionIndex < static_cast<int>(item.dropdown->options.size())) {
      bool chosen = item.optionIndex == item.dropdown->Value();
      painter.FillRect(topLeft, chosen ? Color{0.78f, 0.84f, 0.95f, 1.0f} : Color::White());
      // A row 40 tall gets text of 22, set in by 11 from the left and by 9 from the top, which
      // centres it vertically.
      float size = topLeft.height * 0.55f;
      const std::string& option = item.dropdown->options[item.optionIndex];
      painter.StyledText({topLeft.x + size * 0.5f, topLeft.y + (topLeft.height - size) * 0.5f},
                         option, Color{0.2f, 0.2f, 0.2f, 1.0f}, size, {});
    }
  }
  // Labels gone from the HUD are forgotten.
  std::erase_if(labels_, [this](const auto& entry) { return entry.second.frame != frame_; });
}

void HudRenderer::DrawAdvert(const AdvertPanel& panel, ImGuiPainter& painter) {
  const Vec2 screen = painter.ScreenSize();
  painter.FillRect({0, 0, screen.x, screen.y}, kAdvertBackdrop);
  const float titleSize = AdvertPanel::TitleSize(screen);
  // The title wraps, centred, clear of the close control.
  const Rect titleBox = AdvertPanel::TitleBox(screen);
  const float titleTop = titleBox.y;
  const TextRun title{panel.title, TextStyle{true, false, Color::White(), titleSize}};
  // DrawText returns the top of the box when it places nothing, so the maximum reserves one line
  // even for an empty title.
  const float titleBottom = std::max(
      titleTop + titleSize, DrawText({title}, titleBox, TextAlignment::UpperCenter, painter));
  if (auto picture = panel.picture.empty() ? nullptr : Sprite(panel.picture)) {
    // Fitted, keeping its proportions, into the area below the title.
    float top = titleBottom + titleSize * 0.5f;
    // On a 1000 x 800 screen with top at 136, the room is 800 x 600. A 400 x 200 picture is scaled
    // by min(2, 3) = 2 to 800 x 400, and centring puts it at y = 136 + 100 = 236.
    Vec2 room{screen.x * 0.8f, screen.y - top - screen.y * 0.08f};
    float scale = std::min(room.x / static_cast<float>(picture->Width()),
                           room.y / static_cast<float>(picture->Height()));
    Vec2 size{picture->Width() * scale, picture->Height() * scale};
    painter.Picture({(screen.x - size.x) * 0.5f, top + (room.y - size.y) * 0.5f, size.x, size.y},
                    picture, Color::White());
  }
  // The close control is drawn last, so that it lies over the picture, and only while it is
  // active.
  if (!panel.closeActive) return;
  Rect close = AdvertPanel::CloseControl(screen);
  Vec2 centre{close.x + close.width * 0.5f, close.y + close.height * 0.5f};
  painter.FillCircle(centre, close.width * 0.5f, kAdvertClose);
  Vec2 cross = painter.Measure("X", close.height * 0.6f, {true, false});
  painter.StyledText({centre.x - cross.x * 0.5f, centre.y - cross.y * 0.5f}, "X", kAdvertBackdrop,
                     close.height * 0.6f, {true, false});
}

void HudRenderer::DrawLabel(const TextLabel& label, const Rect& box, float scale,
                            ImGuiPainter& painter) {
  // Makes an empty entry the first time a label is drawn. The key is the label's address, so the
  // comparison below decides whether the kept layout still holds.
  LaidOutLabel& laidOut = labels_[&label];
  laidOut.frame = frame_;
  const Vec2 size{box.width, box.height};
  // Only the box's size is compared, not its position: the pieces are placed relative to the box,
  // so a label that moves keeps its layout.
  if (laidOut.runs != label.Runs() || laidOut.scale != scale || laidOut.box != size ||
      laidOut.alignment != label.Alignment() || laidOut.minFontSize != label.MinFontSize()) {
    auto measure = [&painter](const std::string& text, const TextStyle& style) {
      return painter.Measure(text, style.size, {style.bold, style.italic}).x;
    };
    laidOut.runs = label.Runs();
    laidOut.scale = scale;
    laidOut.box = size;
    laidOut.alignment = label.Alignment();
    laidOut.minFontSize = label.MinFontSize();
    laidOut.placed =
        LayOut(RunsToDraw(label, scale, size, measure), size, label.Alignment(), measure);
  }
  DrawPlaced(laidOut.placed, box, painter);
}

// Lays the text out on each call, keeping nothing, and returns the bottom of the lowest piece so
// that the caller can place things below it.
float HudRenderer::DrawText(const std::vector<TextRun>& runs, const Rect& box,
                            TextAlignment alignment, ImGuiPainter& painter) {
  auto measure = [&painter](const std::string& text, const TextStyle& style) {
    return painter.Measure(text, style.size, {style.bold, style.italic}).x;
  };
  return DrawPlaced(LayOut(runs, {box.width, box.height}, alignment, measure), box, painter);
}

float HudRenderer::DrawPlaced(const std::vector<PlacedText>& placed, const Rect& box,
                              ImGuiPainter& painter) {
  float bottom = box.y;
  for (const PlacedText& piece : placed) {
    painter.StyledText({box.x + piece.offset.x, box.y + piece.offset.y}, piece.text,
                       piece.style.color, piece.style.size, {piece.style.bold, piece.style.italic});
    bottom = std::max(bottom, box.y + piece.offset.y + piece.style.size);
  }
  return bottom;
}

// The bounds start from the first piece that is not blank, not from zero, because offsets can be
// negative: a 140 pixel word centred in a box of 100 starts at -20 and ends at 120, giving the
// true width of 140.
Rect HudRenderer::Extent(const std::vector<PlacedText>& placed, const MeasureText& measure) {
  bool any = false;
  float left = 0, right = 0, top = 0, bottom = 0;
  for (const PlacedText& piece : placed) {
    if (piece.text.find_first_not_of(' ') == std::string::npos) continue;
    const float width = measure(piece.text, piece.style);
    left = any ? std::min(left, piece.offset.x) : piece.offset.x;
    right = any ? std::max(right, piece.offset.x + width) : piece.offset.x + width;
    top = any ? std::min(top, piece.offset.y) : piece.offset.y;
    bottom = any ? std::max(bottom, piece.offset.y + piece.style.size)
                 : piece.offset.y + piece.style.size;
    any = true;
  }
  return any ? Rect{left, top, right - left, bottom - top} : Rect{};
}

std::vector<TextRun> HudRenderer::RunsToDraw(const TextLabel& label, float scale, Vec2 box,
                                             const MeasureText& measure) {
  std::vector<TextRun> runs = label.Runs();
  for (TextRun& run : runs) run.style.size *= scale;
  // Shrinking needs a minimum above zero and below the font size; otherwise the scaled text is
  // used as it is, even where it overflows.
  if (label.MinFontSize() <= 0.0f || label.FontSize() <= label.MinFontSize()) return runs;
  auto fits = [&](const std::vector<TextRun>& sized) {
    // Smaller text may wrap at other words, so each trial is laid out afresh. Half a pixel of
    // overflow is let through.
    const Rect extent = Extent(LayOut(sized, box, label.Alignment(), measure), measure);
    return extent.width <= box.x + 0.5f && extent.height <= box.y + 0.5f;
  };
  // Steps of 4 % of the font size keep the search short and the sizes steady frame to frame.
  const float smallest = label.MinFontSize() / label.FontSize();
  std::vector<TextRun> sized = runs;
  for (float factor = 1.0f; !fits(sized) && factor > smallest;) {
    factor = std::max(smallest, factor - 0.04f);
    // Each trial starts from the full-size runs, so that the factors do not multiply up.
    sized = runs;
    for (TextRun& run : sized) run.style.size *= factor;
  }
  return sized;
}

std::shared_ptr<const Texture> HudRenderer::Sprite(const std::string& path) {
  auto found = sprites_.find(path);
  // A failed load is kept as null, so a missing file is read and logged once, not each frame.
  if (found != sprites_.end()) return found->second;
  std::filesystem::path file = contentRoot_ / path;
  if (!file.has_extension()) file += ".png";
  int width = 0, height = 0, channels = 0;
  // Makes stb_image return the bottom row first. The setting is global to the library, so it is
  // made before each load.
  stbi_set_flip_vertically_on_load(1);
  std::shared_ptr<const Texture> texture;
  if (uint8_t* pixels = stbi_load(file.string().c_str(), &width, &height, &channels, 4)) {
    // The last argument of stbi_load asked for four channels, whatever the file holds, hence four
    // bytes a pixel here.
    std::vector<uint8_t> rgba(pixels, pixels + static_cast<size_t>(width) * height * 4);
    stbi_image_free(pixels);
    texture = std::make_shared<Texture>(width, height, std::move(rgba), path);
  } else {
    log::Error("hud: cannot read the sprite " + file.string() + ": " + stbi_failure_reason());
  }
  sprites_.emplace(path, texture);
  return texture;
}

// Cuts the runs into words and stretches of spaces, fills lines greedily, then aligns the block in
// the box. With a box of 100, a word of 60, a space of 5 and a word of 50 come to 115, so the
// second word starts a new line and the first line drops its space, back to 60. A word wider than
// the box is not split and overflows.
std::vector<PlacedText> HudRenderer::LayOut(const std::vector<TextRun>& runs, Vec2 box,
                                            TextAlignment alignment, const MeasureText& measure) {
  struct Piece {
    std::string text;
    TextStyle style;
    float width;
    bool space;
  };
  struct Line {
    std::vector<Piece> pieces;
    float width = 0.0f;
    float height = 0.0f;
  };
  std::vector<Line> lines(1);
  auto add = [&](Piece piece) {
    Line& line = lines.back();
    bool fits = line.width + piece.width <= box.x + 0.01f;
    if (!fits && !line.pieces.empty() && !piece.space) {
      while (!line.pieces.empty() && line.pieces.back().space) {
        line.width -= line.pieces.back().width;
        line.pieces.pop_back();
      }
      lines.emplace_back();
    }
    // Taken anew, because adding a line may have moved the others and left the first reference
    // dangling.
    Line& target = lines.back();
    if (piece.space && target.pieces.empty() && lines.size() > 1) return;  // no leading space
    target.height = std::max(target.height, piece.style.size);
    target.width += piece.width;
    target.pieces.push_back(std::move(piece));
  };
  for (const TextRun& run : runs) {
    size_t start = 0;
    const std::string& text = run.text;
    while (start < text.size()) {
      char c = text[start];
      if (c == '\n') {
        // Gives a blank line the height of the run that holds its break.
        lines.back().height = std::max(lines.back().height, run.style.size);
        lines.emplace_back();
        ++start;
        continue;
      }
      bool space = c == ' ';
      // A piece also ends where its run ends, so a word styled in two runs can wrap between them.
      size_t end = start;
      while (end < text.size() && text[end] != '\n' && (text[end] == ' ') == space) ++end;
      std::string piece = text.substr(start, end - start);
      float width = measure(piece, run.style);
      add({std::move(piece), run.style, width, space});
      start = end;
    }
  }
  const float lineGap = 1.15f;
  float total = 0.0f;
  for (Line& line : lines) {
    // A last line left empty, as after a break at the end, takes the size of the first run.
    if (line.height == 0.0f) line.height = runs.empty() ? 0.0f : runs.front().style.size;
    total += line.height * lineGap;
  }
  // The value is read as a cell of a 3 x 3 grid: 5 gives column 2 and row 1, right and middle.
  int column = static_cast<int>(alignment) % 3;  // left, centre, right
  int row = static_cast<int>(alignment) / 3;     // upper, middle, lower
  // Two lines of 20 make a total of 46, so in a box of 100 they start at 27 for the middle row and
  // 54 for the lower one. Text taller than the box starts above it in both.
  float y = row == 0 ? 0.0f : row == 1 ? (box.y - total) * 0.5f : box.y - total;
  std::vector<PlacedText> placed;
  for (const Line& line : lines) {
    float x = column == 0 ? 0.0f : column == 1 ? (box.x - line.width) * 0.5f : box.x - line.width;
    for (const Piece& piece : line.pieces) {
      // Pieces of a line share its baseline: smaller text sits lower.
      if (!piece.space)
        placed.push_back(
            {piece.text, piece.style, {x, y + (line.height - piece.style.size) * 0.8f}});
      x += piece.width;
    }
    y += line.height * lineGap;
  }
  return placed;
}

}  // namespace engine
