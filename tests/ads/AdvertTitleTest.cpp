// The house adverts of the game (content/ads.json), as a player sees them: in each of the seven
// languages, on a laptop, a phone and a tablet screen, the title has its own text, stays on the
// screen, leaves the close control clear and leaves room below it for the picture. The title is
// laid out as the renderer lays it out, measured with the HUD's own fonts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/ads/AdSettings.h"
#include "engine/ads/InterstitialAdService.h"
#include "engine/render/HudTextMeter.h"
#include "engine/render/HudRenderer.h"

namespace engine::testing {
namespace {

bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(HouseAdvertTitles, FitEveryScreenInEveryLanguage) {
  const AdSettings settings = AdSettings::Read("content/ads.json");
  ASSERT_FALSE(settings.houseAds.empty());
  const HudTextMeter meter;
  const HudRenderer::MeasureText measure = [&meter](const std::string& text,
                                                    const TextStyle& style) {
    return meter.Measure(text, style.size, style.bold, style.italic).x;
  };
  const Vec2 screens[] = {{1280, 720}, {2400, 1080}, {2048, 1536}};
  for (const HouseAdvert& advert : settings.houseAds)
    for (const char* locale : {"en", "es", "fr", "de", "pt", "ru", "tr"})
      for (const Vec2 screen : screens) {
        SCOPED_TRACE(advert.picture + " " + locale + " " + std::to_string(int(screen.x)) + "x" +
                     std::to_string(int(screen.y)));
        const auto own = advert.titles.find(locale);
        ASSERT_TRUE(own != advert.titles.end() && !own->second.empty()) << "no text of its own";
        const Rect box = AdvertPanel::TitleBox(screen);
        const TextRun title{own->second,
                            TextStyle{true, false, Color::White(), AdvertPanel::TitleSize(screen)}};
        const auto lines = HudRenderer::LayOut({title}, {box.width, box.height},
                                               TextAlignment::UpperCenter, measure);
        ASSERT_FALSE(lines.empty());
        float bottom = 0.0f;
        for (const PlacedText& piece : lines) {
          const Rect drawn{box.x + piece.offset.x, box.y + piece.offset.y,
                           measure(piece.text, piece.style), piece.style.size};
          EXPECT_FALSE(Overlap(drawn, AdvertPanel::CloseControl(screen))) << piece.text;
          EXPECT_GE(drawn.x, 0.0f) << piece.text;
          EXPECT_LE(drawn.x + drawn.width, screen.x) << piece.text;
          bottom = std::max(bottom, drawn.y + drawn.height);
        }
        EXPECT_LE(bottom, screen.y * 0.5f) << "no room left for the picture";
      }
}

}  // namespace
}  // namespace engine::testing
