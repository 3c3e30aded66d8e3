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

TEST_F(DrawTest, ATranslucentPanelHasRoundCornersAndNoSeams) {
  DrawPanel(list, {}, {0, 0, 100, 100}, {.top = {1, 1, 1, 0.5f}, .bottom = {1, 1, 1, 0.5f}, .radius = 20});
  const engine::Bitmap picture = Render();
  EXPECT_EQ(picture.At(1, 1).r, 0);
  for (int i = 10; i < 90; ++i) EXPECT_EQ(picture.At(i, i).r, 128) << i;
}

TEST_F(DrawTest, TheAtlasStartsAfreshInsteadOfGrowing) {
  for (uint32_t frame = 0; frame < 60; ++frame) {
    list.Begin({100, 100});
    list.atlas().Get({engine::Atlas::Kind::Glyph, frame, 0, 0}, [] { return engine::Stamp{{1000, 1000}}; });
    list.atlas().TakeUploads();
    ASSERT_LE(list.atlas().page_count(), 2);
  }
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
