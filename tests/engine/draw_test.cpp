#include <gtest/gtest.h>

#include "engine/draw/offscreen_renderer.h"
#include "engine/draw/panel_painter.h"
#include "engine/draw/text_layout.h"

namespace {

using engine::Pixel;

class DrawTest : public testing::Test {
 protected:
  DrawTest() { list.Begin({100, 100}); }
  engine::Bitmap Render() { return renderer.Render(list); }

  DrawList list;
  engine::OffscreenRenderer renderer;
};

TEST_F(DrawTest, SpritesAreTintedFlashedClippedAndAdded) {
  const Sprite square = Sprite::Find("ui_square");
  list.AddSprite(square, {}, {0, 0, 50, 50}, {.tint = {1, 0, 0, 1}});
  list.AddSprite(square, {}, {50, 0, 50, 50}, {.tint = {1, 0, 0, 1}, .flash = {1, 1, 1, 1}});
  list.PushClip({0, 0, 25, 100});
  list.AddSprite(square, {}, {0, 0, 100, 50}, {.tint = {0, 1, 0, 1}, .blend = Blend::Additive});
  list.PopClip();
  const engine::Bitmap picture = Render();
  EXPECT_EQ(picture.At(10, 25), (Pixel{255, 255, 0, 255}));
  EXPECT_EQ(picture.At(35, 25), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(picture.At(75, 25), (Pixel{255, 255, 255, 255}));
  EXPECT_EQ(list.batches().size(), 2u);
}

// A tall picture is painted by several threads, each taking rows in turn; none may be skipped or painted twice.
TEST_F(DrawTest, EveryRowOfATallPictureIsPaintedOnce) {
  list.Begin({40, 1000});
  const Sprite square = Sprite::Find("ui_square");
  list.AddSprite(square, {}, {0, 0, 40, 1000}, {.tint = {1, 0, 0, 0.5f}});
  list.PushClip({0, 333, 40, 444});
  list.AddSprite(square, {}, {0, 0, 40, 1000}, {.tint = {0, 1, 0, 1}, .blend = Blend::Additive});
  list.PopClip();
  const engine::Bitmap picture = Render();
  for (int y = 0; y < 1000; ++y) {
    const uint8_t green = y >= 333 && y < 777 ? 255 : 0;
    ASSERT_EQ(picture.At(20, y), (Pixel{128, green, 0, 255})) << y;
  }
}

TEST_F(DrawTest, ATranslucentPanelHasRoundCornersAndNoSeams) {
  DrawPanel(list, {}, {0, 0, 100, 100}, {.top = {1, 1, 1, 0.5f}, .bottom = {1, 1, 1, 0.5f}, .radius = 20});
  const engine::Bitmap picture = Render();
  EXPECT_EQ(picture.At(1, 1).r, 0);
  for (int i = 10; i < 90; ++i) EXPECT_EQ(picture.At(i, i).r, 128) << i;
}

TEST_F(DrawTest, TheAtlasReusesPagesInsteadOfGrowing) {
  int steady_rasterised = 0;
  for (uint32_t frame = 0; frame < 60; ++frame) {
    list.Begin({100, 100});
    list.atlas().Get({engine::Atlas::Kind::Sprite, 0, 0, 0}, [&] {
      ++steady_rasterised;
      return engine::Stamp{{100, 100}};
    });
    list.atlas().Get({engine::Atlas::Kind::Glyph, frame, 0, 0}, [] { return engine::Stamp{{1000, 1000}}; });
    list.atlas().TakeUploads();
    ASSERT_LE(list.atlas().page_count(), engine::Atlas::kPageBudget);
  }
  EXPECT_EQ(steady_rasterised, 1) << "what every frame draws stays";
}

// Frames that take turns between two sets of pictures, which together need more than one page.
TEST_F(DrawTest, TheAtlasKeepsWhatAFewFramesNeed) {
  int rasterised = 0;
  for (uint32_t frame = 0; frame < 40; ++frame) {
    list.Begin({100, 100});
    for (uint32_t id = 0; id < 5; ++id) {
      list.atlas().Get({engine::Atlas::Kind::Sprite, frame % 2 * 100 + id, 0, 0}, [&] {
        ++rasterised;
        return engine::Stamp{{1000, 1000}};
      });
    }
    list.atlas().TakeUploads();
  }
  EXPECT_EQ(rasterised, 10);
}

TEST_F(DrawTest, TheAtlasPacksMixedSizesTightlyWithoutOverlaps) {
  struct Placed {
    int page;
    Rect area;
  };
  std::vector<Placed> placed;
  uint32_t seed = 7;
  const auto next = [&](int below) { return static_cast<int>((seed = seed * 1664525 + 1013904223) >> 8) % below; };
  int64_t covered = 0;
  for (uint32_t id = 0; covered < int64_t{engine::Atlas::kPageWidth} * engine::Atlas::kPageHeight * 7 / 10; ++id) {
    const int width = 8 + next(300), height = 8 + next(300);
    covered += int64_t{width + 2} * (height + 2);
    const engine::Atlas::Region& region = list.atlas().Get(
        {engine::Atlas::Kind::Sprite, id, 0, 0}, [&] { return engine::Stamp{engine::Bitmap(width, height)}; });
    const Rect area{region.uv.x * engine::Atlas::kPageWidth, region.uv.y * engine::Atlas::kPageHeight, region.size.x,
                    region.size.y};
    for (const Placed& other : placed) {
      const bool apart = area.x >= other.area.x + other.area.width || other.area.x >= area.x + area.width ||
                         area.y >= other.area.y + other.area.height || other.area.y >= area.y + area.height;
      ASSERT_TRUE(other.page != region.page || apart) << "picture " << id << " overlaps another";
    }
    ASSERT_LE(area.x + area.width, engine::Atlas::kPageWidth);
    ASSERT_LE(area.y + area.height, engine::Atlas::kPageHeight);
    placed.push_back({region.page, area});
  }
  EXPECT_EQ(list.atlas().page_count(), 1);
}

TEST(TextLayoutTest, WrapsAtSpacesAndInsideOverlongWords) {
  const float word = TextLayout("영웅영웅", {}).size().x;
  const auto lines = [&](std::string_view text) { return TextLayout(text, {.wrap_width = word}).line_count(); };
  EXPECT_EQ(lines("영웅영웅"), 1);
  EXPECT_EQ(lines("영웅 영웅영웅 영"), 3);
  EXPECT_EQ(lines("영웅영웅영웅영웅영"), 3);
  EXPECT_EQ(lines("a\n\nb"), 3);
  EXPECT_EQ(TextLayout("ab", {.wrap_width = 0}).line_count(), 2);
}

TEST(TextLayoutTest, ColourTagsTakeNoRoomUnlessLiteral) {
  const float plain = TextLayout("gold", {}).size().x;
  EXPECT_EQ(TextLayout("<color=#ffd166>go</color><color=red>ld", {}).size().x, plain);
  EXPECT_GT(TextLayout("<color=red>gold</color>", {.rich = false}).size().x, plain);
}

}  // namespace
