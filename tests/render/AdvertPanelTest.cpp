// The house advert's panel drawn over the game, and closed by a click on its close control.
#include <stb/stb_image_write.h>

#include <filesystem>

#include "engine/ads/AdSystem.h"
#include "engine/ads/InstallAds.h"
#include "engine/render/HudRenderer.h"
#include "tests/render/RenderFixture.h"

namespace engine::testing {
namespace {

// A 4 x 2 blue picture: twice as wide as high, so fitting it keeps a known shape.
std::filesystem::path WriteBluePicture() {
  const char* data = std::getenv("GAME_DATA_DIR");
  std::filesystem::path folder = data ? data : std::filesystem::temp_directory_path();
  std::filesystem::create_directories(folder);
  std::filesystem::path file = folder / "advert.png";
  std::vector<uint8_t> rgba;
  for (int i = 0; i < 8; ++i) rgba.insert(rgba.end(), {0, 0, 255, 255});
  EXPECT_TRUE(stbi_write_png(file.string().c_str(), 4, 2, 4, rgba.data(), 16));
  return file;
}

class AdvertPanelTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    if (IsSkipped()) return;
    MakeCamera("Camera").backgroundColor = Color::Red();
    InstallAds(engine);  // after the HUD: the ads system routes pointer events while it shows
    ads = engine.FindSystem<AdSystem>();
    ads->MutableSettings().closeDelaySeconds = 0.25f;
    ads->MutableSettings().houseAds = {{Title(), WriteBluePicture().string()}};
    ads->Service().LoadInterstitial("unit", {}, [this](auto ad, auto error) {
      ASSERT_TRUE(ad) << error->ToString();
      ad->OnFullScreenContentClosed([this] { closed = true; });
      ad->Show();
      advert = ad;
    });
  }

  virtual std::string Title() const { return "Sale"; }
  // Title pixels (white) in a band of rows and columns, from the bottom-left corner.
  int WhiteIn(int x0, int x1, int y0, int y1) {
    int white = 0;
    for (int x = x0; x < x1; ++x)
      for (int y = y0; y < y1; ++y)
        if (Pixel(x, y).g > 0.8f && Pixel(x, y).b > 0.8f) ++white;
    return white;
  }

  // A left click at a pixel from the top-left corner, as the window reports it.
  void Click(Vec2 topLeft) {
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event event{};
      event.type = type;
      event.button.button = SDL_BUTTON_LEFT;
      event.button.x = static_cast<int>(topLeft.x);
      event.button.y = static_cast<int>(topLeft.y);
      platform->HandleEvent(event);
      Frame();
    }
  }

  AdSystem* ads = nullptr;
  std::shared_ptr<InterstitialAd> advert;
  bool closed = false;
};

TEST_F(AdvertPanelTest, CoversTheGameAndClosesFromItsControlOnceActive) {
  Frame();  // the load answers and the advert shows
  ASSERT_TRUE(advert);
  Frame();
  const Rect close = AdvertPanel::CloseControl({kWidth, kHeight});
  // Left of the close control's centre, clear of its cross; from the bottom-left corner.
  const int closeX = static_cast<int>(close.x + close.width * 0.2f);
  const int closeY = kHeight - static_cast<int>(close.y + close.height * 0.5f);
  EXPECT_TRUE(Near(Pixel(2, 2), HudRenderer::kAdvertBackdrop));
  EXPECT_TRUE(Near(Pixel(closeX, closeY), HudRenderer::kAdvertBackdrop));  // not active yet
  EXPECT_TRUE(Near(Pixel(kWidth / 2, 49), Color::Blue()));  // the picture, fitted below the title
  EXPECT_GT(WhiteIn(0, 110, 96, 114), 10);                  // the title

  Vec2 closeCentre{close.x + close.width * 0.5f, close.y + close.height * 0.5f};
  Click(closeCentre);  // too early: nothing happens
  EXPECT_TRUE(ads->Service().ShownPanel());
  for (int i = 0; i < 15; ++i) Frame();
  ASSERT_TRUE(ads->Service().ShownPanel()->closeActive);
  EXPECT_TRUE(Near(Pixel(closeX, closeY), HudRenderer::kAdvertClose));

  Click(closeCentre);
  Frame();
  EXPECT_FALSE(ads->Service().ShownPanel());
  EXPECT_TRUE(closed);
  EXPECT_TRUE(Near(Pixel(2, 2), Color::Red()));
}

// A title wider than the screen wraps onto more lines, clear of the close control and inside the
// margins beside it, and the picture moves down below it.
class LongTitleAdvertTest : public AdvertPanelTest {
 protected:
  std::string Title() const override { return "A day on the farm: can you bring the hen back?"; }
  // The highest row (from the bottom) with a pixel of that kind; -1 when there is none.
  template <class Test>
  int TopRow(Test is) {
    for (int y = kHeight - 1; y >= 0; --y)
      for (int x = 0; x < kWidth; ++x)
        if (is(Pixel(x, y))) return y;
    return -1;
  }
};

TEST_F(LongTitleAdvertTest, WrapsClearOfTheCloseControlAndPushesThePictureDown) {
  Frame();
  ASSERT_TRUE(advert);
  Frame();
  EXPECT_GT(WhiteIn(0, kWidth, 96, 114), 10);  // the first line
  EXPECT_GT(WhiteIn(0, kWidth, 80, 96), 10);   // the second
  const Rect close = AdvertPanel::CloseControl({kWidth, kHeight});
  const int closeBottom = kHeight - static_cast<int>(close.y + close.height);
  EXPECT_EQ(WhiteIn(static_cast<int>(close.x), kWidth, closeBottom, kHeight), 0);
  const int margin = static_cast<int>(AdvertPanel::TitleBox({kWidth, kHeight}).x);
  EXPECT_EQ(WhiteIn(0, margin, 0, kHeight) + WhiteIn(kWidth - margin, kWidth, 0, kHeight), 0);
  // The lowest title row is above the picture's top row.
  int lowestTitle = kHeight;
  for (int y = 0; y < kHeight && lowestTitle == kHeight; ++y)
    if (WhiteIn(0, kWidth, y, y + 1) > 0) lowestTitle = y;
  const int pictureTop = TopRow([](Color c) { return Near(c, Color::Blue()); });
  ASSERT_GE(pictureTop, 0);
  EXPECT_LT(pictureTop, lowestTitle);
}

}  // namespace
}  // namespace engine::testing
