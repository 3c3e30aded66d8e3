#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <functional>
#include <map>
#include <mutex>
#include <numeric>
#include <set>
#include <stdexcept>
#include <thread>

#include "base/files.h"
#include "base/log.h"
#include "base/paths.h"
#include "engine/draw/compose.h"
#include "engine/draw/fill_count.h"
#include "engine/draw/offscreen_renderer.h"
#include "engine/draw/panel_painter.h"
#include "engine/draw/sprite_source.h"
#include "engine/draw/text_layout.h"

namespace {

using engine::Pixel;

// Begins a list of `size` whose pictures are rasterised as soon as they are asked for.
void BeginAtOnce(DrawList& list, Vec2 size) {
  list.atlas().set_rasterising(engine::Atlas::Rasterising::AtOnce);
  list.Begin(size);
}

// A sprite of the list's atlas with these texels.
engine::Atlas::Region SpriteOf(DrawList& list, uint32_t id, const engine::Bitmap& texels) {
  return list.atlas().Get({engine::Atlas::Kind::Sprite, id, 0, 0}, [texels] { return engine::Stamp{texels}; });
}

class DrawTest : public testing::Test {
 protected:
  DrawTest() { BeginAtOnce(list, {100, 100}); }
  engine::Bitmap Render() { return renderer.Render(list); }

  DrawList list;
  engine::OffscreenRenderer renderer;
};

// Counted inside the clip, each layer apart, leaving out what an opaque panel hides and naming the sprite.
TEST_F(DrawTest, PixelsFilledAreCountedByLayerAndSprite) {
  const Sprite square = Sprite::Find("ui_square");
  list.SetLayer("world");
  list.AddRect({0, 0, 100, 100}, {0, 0, 0, 1}, {0, 0, 0, 1});
  list.PushClip({0, 0, 50, 100});
  list.AddSprite(square, Affine{}, {0, 0, 100, 20});
  list.PopClip();
  list.AddRect({10, 60, 10, 10}, {1, 0, 0, 1}, {1, 0, 0, 1});
  list.SetLayer("panel");
  list.AddRect({0, 50, 100, 50}, {1, 1, 1, 1}, {1, 1, 1, 1});
  list.AddOccluder({0, 50, 100, 50});
  list.SetLayer("world");
  list.AddRect({10, 10, 10, 10}, {1, 0, 0, 1}, {1, 0, 0, 1});
  std::map<std::pair<std::string, std::string>, double> filled;
  for (const engine::LayerFill& row : engine::FillByLayer(list)) filled[{row.layer, row.sprite}] = row.screens;
  const std::map<std::pair<std::string, std::string>, double> expected{
      {{"world", ""}, 1.01}, {{"world", "ui_square"}, 0.1}, {{"panel", ""}, 0.5}};
  ASSERT_EQ(filled.size(), expected.size());
  for (const auto& [key, screens] : expected) EXPECT_NEAR(filled[key], screens, 1e-4) << key.first << key.second;
  EXPECT_NEAR(engine::PixelsFilled(list), 16100, 1);
}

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

// An opaque body hides the middle of its shadow only while the shadow is not dropped out from under it.
TEST_F(DrawTest, AShadowDroppedBelowAnOpaqueBodyShowsBeneathIt) {
  list.Begin({200, 200});
  const PanelStyle style{.top = {1, 1, 1, 1},
                         .bottom = {1, 1, 1, 1},
                         .radius = 4,
                         .shadow_blur = 2,
                         .shadow_drop = 40,
                         .shadow_color = {1, 0, 0, 1}};
  DrawPanel(list, {}, {50, 20, 100, 100}, style);
  const engine::Bitmap picture = Render();
  EXPECT_EQ(picture.At(100, 70), (Pixel{255, 255, 255, 255}));
  EXPECT_EQ(picture.At(100, 140), (Pixel{255, 0, 0, 255})) << "the middle of the shadow, below the body";
}

// An opaque panel hides what was drawn before it inside its body, away from its corners; that is left out. What
// reaches out from under it, and what comes after it, is drawn.
TEST_F(DrawTest, AnOpaquePanelLeavesOutWhatItHides) {
  const Sprite square = Sprite::Find("ui_square");
  const PanelStyle opaque{.top = {0, 0, 1, 1}, .bottom = {0, 0, 1, 1}, .radius = 8};
  const auto scene = [&](bool with_hidden) {
    list.Begin({200, 200});
    if (with_hidden) list.AddSprite(square, {}, {60, 60, 40, 40}, {.tint = {1, 0, 0, 1}});
    list.AddSprite(square, {}, {10, 90, 60, 20}, {.tint = {0, 1, 0, 1}});
    DrawPanel(list, {}, {50, 50, 100, 100}, opaque);
    list.AddSprite(square, {}, {110, 110, 20, 20}, {.tint = {1, 1, 0, 1}});
    return std::pair(list.vertices().size(), Render());
  };
  const auto [with_vertices, with_hidden] = scene(true);
  const auto [without_vertices, without_hidden] = scene(false);
  EXPECT_EQ(with_vertices, without_vertices);
  EXPECT_EQ(with_hidden.pixels, without_hidden.pixels);
  EXPECT_EQ(with_hidden.At(30, 100), (Pixel{0, 255, 0, 255}));
  EXPECT_EQ(with_hidden.At(60, 100), (Pixel{0, 0, 255, 255}));
  EXPECT_EQ(with_hidden.At(120, 120), (Pixel{255, 255, 0, 255}));
}

// The clear rows and columns around what a sprite shows are not drawn at all, also on a quad that is no
// parallelogram, whose two triangles map the picture each in its own way.
TEST_F(DrawTest, ASpriteLeavesOutItsClearMarginsAndLooksTheSame) {
  const Sprite streak = Sprite::Find("fx_streak");
  ASSERT_TRUE(streak);
  const Affine transform = Affine::Moved({100, 100}) * Affine::Turned(17);
  const Rect rect{-90, -90, 180, 180};
  struct Case {
    Rect part;
    Blend blend;
    // Moves the third corner, which makes a quad of no parallelogram.
    Vec2 skew;
  };
  for (const Case& drawn :
       {Case{{0, 0, 1, 1}, Blend::Normal, {0, 0}}, Case{{0.3f, 0.2f, 0.7f, 0.5f}, Blend::Additive, {0, 0}},
        Case{{0, 0, 1, 1}, Blend::Normal, {-40, 25}}, Case{{0.1f, 0.3f, 0.8f, 0.6f}, Blend::Normal, {30, -50}}}) {
    DrawList::Quad corners = DrawList::Corners(transform, PartOf(rect, drawn.part));
    corners[2] = corners[2] + drawn.skew;
    const Color tint{0.5f, 1, 0.8f, 0.9f};
    list.Begin({200, 200});
    list.AddSprite(streak, corners, {.tint = tint, .blend = drawn.blend}, drawn.part);
    const double shown = engine::PixelsFilled(list);
    const engine::Bitmap picture = Render();

    list.Begin({200, 200});
    const engine::Atlas::Region whole = list.SpriteRegion(streak, 180, engine::Atlas::Kind::Sprite);
    ASSERT_EQ(whole.part, (Rect{0, 0, 1, 1}));
    list.AddTextured(whole.page, corners, PartOf(whole.uv, drawn.part), DrawList::Pack(tint), drawn.blend);
    const double drawn_whole = engine::PixelsFilled(list);
    const engine::Bitmap expected = Render();

    EXPECT_LT(shown, drawn_whole / 2) << "the streak is thin";
    // Texture coordinates worked out another way round off another way.
    for (size_t i = 0; i < expected.pixels.size(); ++i) {
      const Pixel a = picture.pixels[i], b = expected.pixels[i];
      ASSERT_LE(std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}), 2)
          << "pixel " << i % 200 << ", " << i / 200 << " of the quad skewed by " << drawn.skew.x;
    }
  }
}

// A page keeps its texels exactly wherever they fall on its tiles, and the clear room around a small picture, as
// between the sprites of a page, takes next to no memory.
TEST(TiledPageTest, KeepsEveryTexelAndLittleOfTheClearRoomAround) {
  constexpr int kSide = 400, kPatch = 40, kLeft = 37, kTop = 21;
  engine::Bitmap picture(kSide, kSide, {0, 0, 0, 0});
  for (int y = 0; y < kPatch; ++y) {
    for (int x = 0; x < kPatch; ++x) {
      picture.At(180 + x, 180 + y) = {static_cast<uint8_t>(x * 6), static_cast<uint8_t>(y * 6), 99, 255};
    }
  }
  engine::TiledPage page;
  page.Write(kLeft, kTop, picture);
  EXPECT_EQ(page.height(), kTop + kSide);
  EXPECT_LE(page.held_texels(), 3 * kPatch * kPatch);

  std::vector<Pixel> row(kSide), room(kSide);
  for (int y = 0; y < kSide; ++y) {
    page.CopyRow(kLeft, kTop + y, kSide, row.data());
    const Pixel* direct = page.Row(kLeft + 170, kTop + y, 60, room.data());
    for (int x = 0; x < kSide; ++x) {
      ASSERT_EQ(page.At(kLeft + x, kTop + y), picture.At(x, y)) << x << ", " << y;
      ASSERT_EQ(row[x], picture.At(x, y)) << x << ", " << y;
      if (x >= 170 && x < 230) {
        ASSERT_EQ(direct[x - 170], picture.At(x, y)) << x << ", " << y;
      }
      if (x + 1 < kSide && y + 1 < kSide) {
        const Pixel* square[4];
        page.Square(kLeft + x, kTop + y, square);
        ASSERT_EQ(*square[0], picture.At(x, y));
        ASSERT_EQ(*square[1], picture.At(x + 1, y));
        ASSERT_EQ(*square[2], picture.At(x, y + 1));
        ASSERT_EQ(*square[3], picture.At(x + 1, y + 1));
      }
    }
  }
}

TEST(TiledPageTest, EveryTileReadsItsTexelsAfterItsTexelsChange) {
  constexpr int kTile = engine::TiledPage::kTileSize;
  engine::TiledPage page;
  // Detailed tiles, then some of them painted over in one colour, which leaves them keeping only that one, then
  // cleared again.
  engine::Bitmap detailed(5 * kTile, 3 * kTile);
  for (int y = 0; y < detailed.height; ++y) {
    for (int x = 0; x < detailed.width; ++x)
      detailed.At(x, y) = {static_cast<uint8_t>(x), static_cast<uint8_t>(y), 7, 200};
  }
  const engine::Bitmap plain(3 * kTile + 1, 2 * kTile + 1, {10, 20, 30, 255});
  const engine::Bitmap clear(kTile + 1, kTile + 1, {0, 0, 0, 0});
  const auto read_alike = [&](const char* after) {
    for (int y = 0; y < 4 * kTile; ++y) {
      for (int x = 0; x < 6 * kTile; ++x) {
        const Pixel* tile = page.tile_texels()[(y / kTile) * engine::TiledPage::kTilesAcross + x / kTile];
        ASSERT_EQ(tile[engine::TiledPage::Within(x, y)], page.At(x, y)) << after << ": " << x << ", " << y;
        ASSERT_EQ(tile[engine::TiledPage::Within(x, y) + 1], page.At(x + 1, y)) << after << ": " << x << ", " << y;
        ASSERT_EQ(tile[engine::TiledPage::Within(x, y) + engine::TiledPage::kTileStride], page.At(x, y + 1))
            << after << ": " << x << ", " << y;
      }
    }
  };
  read_alike("nothing written");
  page.Write(0, 0, detailed);
  read_alike("detailed");
  page.Write(kTile, 0, plain);
  EXPECT_EQ(page.At(2 * kTile, kTile), (Pixel{10, 20, 30, 255}));
  read_alike("painted over");
  page.Write(2 * kTile, kTile, clear);
  read_alike("cleared");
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

TEST_F(DrawTest, APageOverTheBudgetIsEmptiedOnceIdle) {
  std::map<uint32_t, int> rasterised;
  const auto draw = [&](std::initializer_list<uint32_t> ids) {
    list.Begin({100, 100});
    for (const uint32_t id : ids) {
      list.atlas().Get({engine::Atlas::Kind::Sprite, id, 0, 0}, [&] {
        ++rasterised[id];
        return engine::Stamp{{engine::Atlas::kLargestBitmap, engine::Atlas::kLargestBitmap}};
      });
    }
    list.atlas().TakeUploads();
  };
  // Two pictures fill a page, so this frame needs three.
  draw({0, 1, 2, 3, 4});
  ASSERT_EQ(list.atlas().page_count(), engine::Atlas::kPageBudget + 1);
  for (int frame = 0; frame <= engine::Atlas::kIdleFrames; ++frame) draw({0, 2});
  draw({4});
  EXPECT_EQ(rasterised, (std::map<uint32_t, int>{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 2}}))
      << "only the page past the budget was emptied";
  EXPECT_EQ(list.atlas().page_count(), engine::Atlas::kPageBudget + 1) << "and it serves again";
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

TEST(AtlasTest, AnotherSizeStandsInWhileWorkersRasterise) {
  engine::Atlas atlas;
  const auto square = [](int side) {
    return [side] { return engine::Stamp{engine::Bitmap(side, side, {255, 255, 255, 255}), {-side / 2.f, 0}}; };
  };
  const auto glyph = [](uint16_t size, uint16_t outline) {
    return engine::Atlas::Key{engine::Atlas::Kind::Glyph, 7, size, outline};
  };
  atlas.BeginFrame();
  EXPECT_EQ(atlas.Request(glyph(20, 4), square(20), 1).size.x, 0) << "nothing to stand in yet";
  EXPECT_TRUE(atlas.AwaitRasters());
  atlas.BeginFrame();
  EXPECT_EQ(atlas.Request(glyph(20, 4), square(20), 1).size, (Vec2{20, 20}));
  EXPECT_FALSE(atlas.AwaitRasters());

  // Twice the size with an outline twice as wide is the same picture; a plain one is not.
  const engine::Atlas::Region stand_in = atlas.Request(glyph(40, 8), square(40), 1);
  EXPECT_EQ(stand_in.size, (Vec2{40, 40}));
  EXPECT_EQ(stand_in.offset, (Vec2{-20, 0}));
  EXPECT_EQ(atlas.Request(glyph(40, 0), square(40), 1).size.x, 0);
  EXPECT_EQ(atlas.Request(glyph(40, 2), square(40), 1).size.x, 0);
  EXPECT_TRUE(atlas.AwaitRasters());
  atlas.BeginFrame();
  EXPECT_NE(atlas.Request(glyph(40, 8), square(40), 1).uv, stand_in.uv);
  EXPECT_FALSE(atlas.AwaitRasters());
}

TEST(AtlasTest, AFailedRasterLeavesAnEmptyRegionAndEndsTheWait) {
  std::vector<std::string> faults;
  const ScopedLogSink sink([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Fault) faults.emplace_back(line);
  });
  engine::Atlas atlas;
  atlas.BeginFrame();
  const engine::Atlas::Key key{engine::Atlas::Kind::Sprite, 1, 16, 0};
  atlas.Request(
      key, []() -> engine::Stamp { throw std::runtime_error("no such file"); }, 1);
  EXPECT_TRUE(atlas.AwaitRasters());
  atlas.BeginFrame();
  EXPECT_EQ(atlas
                .Request(
                    key,
                    [] {
                      return engine::Stamp{{4, 4}};
                    },
                    1)
                .size.x,
            0);
  EXPECT_FALSE(atlas.AwaitRasters()) << "it is not asked for again";
  EXPECT_EQ(faults.size(), 1u);
}

// The plain definition: every pixel is the most that any pixel of the shape gives it through the disc.
engine::Bitmap ThickenedOneByOne(const engine::Bitmap& shape, float radius) {
  const int reach = static_cast<int>(std::ceil(radius));
  engine::Bitmap result(shape.width + 2 * reach, shape.height + 2 * reach, engine::kClearWhite);
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      const float cover = std::min(radius + 1 - std::hypot(static_cast<float>(dx), static_cast<float>(dy)), 1.f);
      if (cover <= 0) continue;
      for (int y = 0; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) {
          uint8_t& alpha = result.At(x + reach + dx, y + reach + dy).a;
          alpha = std::max(alpha, static_cast<uint8_t>(shape.At(x, y).a * cover));
        }
      }
    }
  }
  return result;
}

TEST(BitmapTest, ThickeningGrowsTheShapeByADiscWithASoftRim) {
  engine::Bitmap shape(23, 17);
  uint32_t seed = 3;
  for (engine::Pixel& pixel : shape.pixels) {
    seed = seed * 1664525 + 1013904223;
    pixel = {10, 20, 30, static_cast<uint8_t>(seed >> 24 < 40 ? seed >> 16 : 0)};
  }
  for (const float radius : {0.f, 0.4f, 1.f, 2.5f, 3.75f, 7.f}) {
    const engine::Bitmap thick = shape.Thickened(radius);
    EXPECT_TRUE(thick.pixels == ThickenedOneByOne(shape, radius).pixels) << radius;
  }
}

// The share of the pixels that either picture shows which differ in some channel by more than `by`.
float ShareDiffering(const engine::Bitmap& one, const engine::Bitmap& other, int by) {
  int shown = 0, differing = 0;
  for (size_t i = 0; i < one.pixels.size(); ++i) {
    const Pixel a = one.pixels[i], b = other.pixels[i];
    if (a.a == 0 && b.a == 0) continue;
    ++shown;
    differing += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)}) > by;
  }
  return static_cast<float>(differing) / std::max(shown, 1);
}

// Bands differ from the whole only where the rasteriser's stepping along an edge drifts by a fraction of a pixel.
TEST(DrawingTest, ALargeRasterMadeInBandsJoinsWithoutSeams) {
  const TemporaryDirectory folder;
  const std::filesystem::path tall = folder.path() / "tall.svg";
  WriteFileAtomically(tall, R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="100" viewBox="10 5 20 50">
  <defs><linearGradient id="g" gradientUnits="userSpaceOnUse" x1="10" y1="0" x2="30" y2="0">
    <stop offset="0" stop-color="#f00"/><stop offset="1" stop-color="#00f" stop-opacity="0.5"/></linearGradient></defs>
  <path d="M12 8 L28 20 L14 52 Z" fill="url(#g)" stroke="#000" stroke-width="1.5"/></svg>)svg");
  for (const std::filesystem::path& file : {SourceDirectory() / "content/art/title/title_logo.svg", tall}) {
    const engine::Drawing drawing(0, file, "");
    const engine::Bitmap whole = drawing.RasteriseInBands(600, 1);
    const engine::Bitmap banded = drawing.RasteriseInBands(600, 5);
    ASSERT_EQ(std::pair(whole.width, whole.height), std::pair(banded.width, banded.height)) << file;
    EXPECT_LT(ShareDiffering(whole, banded, 8), 0.02f) << file;
    EXPECT_EQ(ShareDiffering(whole, banded, 160), 0) << file;
  }
}

// Pictures on both atlas pages and plain colour, with both blends and a few clips, many of them overlapping.
void DrawScene(DrawList& list, const std::array<engine::Atlas::Region, 2>& pictures, bool in_strict_order) {
  uint32_t seed = 11;
  const auto next = [&](int below) { return static_cast<int>((seed = seed * 1664525 + 1013904223) >> 8) % below; };
  int clips = 0;
  for (int i = 0; i < 400; ++i) {
    if (next(20) == 0) {
      if (clips > 0 && next(2) == 0) {
        list.PopClip();
        --clips;
      } else {
        list.PushClip({static_cast<float>(next(60)), static_cast<float>(next(60)), 140, 140});
        ++clips;
      }
    }
    const Blend blend = next(6) == 0 ? Blend::Additive : Blend::Normal;
    if (in_strict_order) {
      // Nothing can pass a clear cover of the whole frame with the other blend.
      const Color clear{1, 1, 1, 0};
      list.AddQuad(DrawList::Corners({}, {-1, -1, 202, 202}), {clear, clear, clear, clear},
                   blend == Blend::Normal ? Blend::Additive : Blend::Normal);
    }
    const float x = static_cast<float>(next(190)), y = static_cast<float>(next(190));
    const float width = static_cast<float>(4 + next(20)), height = static_cast<float>(4 + next(20));
    const DrawList::Quad corners = DrawList::Corners(Affine::Turned(next(4) == 0 ? 0.5f : 0), {x, y, width, height});
    const Color colour{next(256) / 255.f, next(256) / 255.f, next(256) / 255.f, (64 + next(192)) / 255.f};
    const int kind = next(3);
    if (kind == 2) {
      list.AddQuad(corners, {colour, colour, colour, colour}, blend);
    } else {
      list.AddTextured(pictures[kind].page, corners, pictures[kind].uv, DrawList::Pack(colour), blend);
    }
  }
  while (clips-- > 0) list.PopClip();
}

TEST_F(DrawTest, JoiningEarlierBatchesNeverChangesThePicture) {
  list.Begin({200, 200});
  const auto picture = [&](uint32_t id, int side, Pixel pixel) {
    return list.atlas().Get({engine::Atlas::Kind::Sprite, id, 0, 0}, [&] {
      engine::Bitmap bitmap(side, side, pixel);
      for (int y = 0; y < side; ++y) bitmap.At(y, y) = bitmap.At(side - 1 - y, y) = {0, 0, 0, 255};
      return engine::Stamp{bitmap};
    });
  };
  const engine::Atlas::Region first = picture(1, 16, {255, 200, 0, 200});
  for (uint32_t filler = 2; filler < 4; ++filler) picture(filler, engine::Atlas::kLargestBitmap, {});
  const engine::Atlas::Region second = picture(4, 100, {0, 128, 255, 255});
  ASSERT_EQ(first.page, 0);
  ASSERT_EQ(second.page, 1);

  DrawScene(list, {first, second}, false);
  const size_t joined_batches = list.batches().size();
  const engine::Bitmap joined = Render();
  list.Begin({200, 200});
  DrawScene(list, {first, second}, true);
  const size_t strict_batches = list.batches().size();
  const engine::Bitmap strict = Render();

  EXPECT_GT(strict_batches, 400u);
  EXPECT_LT(joined_batches * 4, strict_batches) << "most draws join an earlier batch";
  int differing = 0;
  for (size_t i = 0; i < strict.pixels.size(); ++i) differing += strict.pixels[i] != joined.pixels[i];
  EXPECT_EQ(differing, 0);
}

// A square picture crossed by both diagonals in black, with a clear line a third of the way down.
engine::Atlas::Region CrossedPicture(DrawList& list, uint32_t id, int side, Pixel pixel) {
  return list.atlas().Get({engine::Atlas::Kind::Sprite, id, 0, 0}, [&] {
    engine::Bitmap bitmap(side, side, pixel);
    for (int y = 0; y < side; ++y) bitmap.At(y, y) = bitmap.At(side - 1 - y, y) = {0, 0, 0, 255};
    for (int x = 0; x < side; ++x) bitmap.At(x, side / 3) = {255, 0, 0, 0};
    return engine::Stamp{bitmap};
  });
}

// A window's quick filtering covers the same pixels as the exact one and strays from it by a shade at most, on
// turned, stretched, tinted, shaded, translucent, added and clipped pictures.
TEST(QuickFilteringTest, PaintsThePictureThatExactFilteringPaints) {
  const auto paint = [](engine::OffscreenRenderer::Filtering filtering) {
    DrawList list;
    BeginAtOnce(list, {200, 200});
    const engine::Atlas::Region small = CrossedPicture(list, 1, 16, {255, 200, 0, 200});
    const engine::Atlas::Region large = CrossedPicture(list, 2, 100, {0, 128, 255, 255});
    list.AddRect({0, 0, 200, 200}, {0.2f, 0.4f, 0.9f, 1}, {0.9f, 0.3f, 0.1f, 0.6f});
    list.AddTextured(large.page, DrawList::Corners(Affine::Turned(17), {20, -10, 170, 150}), large.uv,
                     DrawList::Pack({1, 1, 1, 0.8f}));
    list.AddTextured(small.page, DrawList::Corners({}, {5, 120, 190, 70}), small.uv, DrawList::Pack({1, 1, 1, 1}));
    DrawScene(list, {small, large}, false);
    return engine::OffscreenRenderer().Render(list, filtering);
  };
  const engine::Bitmap exact = paint(engine::OffscreenRenderer::Filtering::Exact);
  const engine::Bitmap quick = paint(engine::OffscreenRenderer::Filtering::Quick);
  ASSERT_EQ(exact.pixels.size(), quick.pixels.size());
  int most = 0, differing = 0;
  for (size_t i = 0; i < exact.pixels.size(); ++i) {
    const Pixel a = exact.pixels[i], b = quick.pixels[i];
    const int apart = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
    most = std::max(most, apart);
    differing += apart > 0;
  }
  EXPECT_LE(most, 3);
  EXPECT_GT(differing, 0) << "the two must really be painted apart";
}

// How a list painted with quick filtering stands to the same list painted exactly, over a black picture: the pixels
// covered, those that only one of the two covers (beyond a level, which rounding of a nearly clear texel gives), and
// the most that a channel strays.
struct Painted {
  int covered = 0, covered_apart = 0, most_apart = 0;
};

template <class Paint>
Painted PaintBothWays(const Paint& paint) {
  const engine::Bitmap exact = paint(engine::OffscreenRenderer::Filtering::Exact);
  const engine::Bitmap quick = paint(engine::OffscreenRenderer::Filtering::Quick);
  EXPECT_EQ(exact.pixels.size(), quick.pixels.size());
  const Pixel black{0, 0, 0, 255};
  Painted painted;
  for (size_t i = 0; i < std::min(exact.pixels.size(), quick.pixels.size()); ++i) {
    const Pixel a = exact.pixels[i], b = quick.pixels[i];
    const int apart = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
    painted.covered += a != black;
    painted.covered_apart += (a != black) != (b != black) && apart > 1;
    painted.most_apart = std::max(painted.most_apart, apart);
  }
  return painted;
}

// A picture kept from frame to frame starts each frame black again, in every row, however many threads paint it.
TEST(QuickFilteringTest, AKeptPictureStartsEachFrameBlack) {
  DrawList list;
  BeginAtOnce(list, {300, 300});
  list.AddRect({0, 0, 300, 300}, {1, 0, 0, 1}, {1, 0, 0, 1});
  engine::OffscreenRenderer renderer;
  engine::Bitmap picture;
  renderer.RenderInto(picture, list, engine::OffscreenRenderer::Filtering::Quick);
  ASSERT_EQ(picture.At(150, 299), (Pixel{255, 0, 0, 255}));
  list.Begin({300, 300});
  list.AddRect({0, 0, 10, 10}, {1, 0, 0, 1}, {1, 0, 0, 1});
  renderer.RenderInto(picture, list, engine::OffscreenRenderer::Filtering::Quick);
  EXPECT_EQ(std::ranges::count(picture.pixels, Pixel{0, 0, 0, 255}), 300 * 300 - 100);
}

// Painted onto rows that something else holds, farther apart than the picture is wide, a list gives the pixels that
// it gives a picture of its own, from the first frame on and again over a frame before, and leaves the rest alone.
TEST(QuickFilteringTest, PaintsOntoRowsHeldElsewhereAsIntoItsOwnPicture) {
  constexpr int kWidth = 150, kHeight = 90, kStride = kWidth + 7;
  constexpr Pixel kBeside{9, 8, 7, 6};
  std::vector<Pixel> held(static_cast<size_t>(kStride) * kHeight, kBeside);
  const engine::PixelRows rows(held.data(), kWidth, kHeight, kStride);
  engine::OffscreenRenderer onto, into;
  engine::Bitmap own;
  // Each renderer takes the atlas's uploads, so each gets a list of its own.
  DrawList onto_list, into_list;
  for (const float shift : {0.f, 30.f}) {
    for (DrawList* list : {&onto_list, &into_list}) {
      BeginAtOnce(*list, {kWidth, kHeight});
      list->AddRect({shift, 10, 100, 60}, {1, 0.5f, 0, 1}, {0, 0.5f, 1, 0.5f});
      const std::array<Vec2, 3> corners{Vec2{5, 5}, Vec2{140 - shift, 20}, Vec2{60, 85}};
      list->AddPolygon(corners, {0.2f, 0.9f, 0.3f, 0.7f});
    }
    onto.RenderOnto(rows, onto_list, {});
    into.RenderInto(own, into_list, engine::OffscreenRenderer::Filtering::Quick);
    int differing = 0, beside_changed = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kStride; ++x) {
        const Pixel held_pixel = held[static_cast<size_t>(y) * kStride + x];
        if (x < kWidth) {
          differing += held_pixel != own.At(x, y);
        } else {
          beside_changed += held_pixel != kBeside;
        }
      }
    }
    EXPECT_EQ(differing, 0) << shift;
    EXPECT_EQ(beside_changed, 0) << shift;
  }
}

// Filled several pixels at a store, a run of any length and place sets its own pixels and none around it.
TEST(QuickFilteringTest, FillingSetsTheRunAndNothingAroundIt) {
  constexpr Pixel kBefore{1, 2, 3, 4}, kValue{200, 100, 50, 255};
  for (int from = 0; from < 4; ++from) {
    for (int count = 0; count <= 13; ++count) {
      std::array<Pixel, 24> pixels;
      pixels.fill(kBefore);
      engine::FillPixels(pixels.data() + from, count, kValue);
      for (int i = 0; i < std::ssize(pixels); ++i) {
        ASSERT_EQ(pixels[i], i >= from && i < from + count ? kValue : kBefore) << from << " " << count << " " << i;
      }
    }
  }
}

// A rectangle is painted as one rather than as its two triangles: it must cover exactly their pixels wherever its
// sides fall between pixel centres, whichever way it is mirrored, and filter within a shade of them.
TEST(QuickFilteringTest, RectanglesCoverWhatTheirTrianglesCover) {
  const auto paint = [](engine::OffscreenRenderer::Filtering filtering) {
    DrawList list;
    BeginAtOnce(list, {130, 130});
    engine::Bitmap bitmap(16, 16);
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 16; ++x) bitmap.At(x, y) = {uint8_t(40 + 12 * x), uint8_t(40 + 12 * y), 200, 255};
    }
    const engine::Atlas::Region region = SpriteOf(list, 3, bitmap);
    int i = 0;
    for (const float offset : {0.f, 0.25f, 0.5f, 0.75f}) {
      for (const float size : {1.f, 7.5f, 16.f, 23.25f}) {
        const float x = 2 + static_cast<float>(i % 4) * 32 + offset, y = 2 + static_cast<float>(i / 4) * 32 + offset;
        DrawList::Quad corners = DrawList::Corners({}, {x, y, size, size});
        if (i % 3 == 1) corners = {corners[1], corners[0], corners[3], corners[2]};
        if (i % 3 == 2) corners = {corners[3], corners[2], corners[1], corners[0]};
        list.AddTextured(region.page, corners, region.uv, DrawList::Pack({1, 1, 1, i % 2 ? 1.f : 0.6f}),
                         i % 5 == 4 ? Blend::Additive : Blend::Normal);
        ++i;
      }
    }
    return engine::OffscreenRenderer().Render(list, filtering);
  };
  const Painted painted = PaintBothWays(paint);
  EXPECT_GT(painted.covered, 3000);
  EXPECT_EQ(painted.covered_apart, 0);
  EXPECT_LE(painted.most_apart, 3);
}

// A rectangle whose texels change only down it, as a gradient does, or only along its rows, as a stretched border
// does, is painted a row at a time from one texel or one filtered row: it must look as its triangles do, tinted from
// its top colour to its bottom one, laid over what is below, and added.
TEST(QuickFilteringTest, RectanglesWhoseTexelsRunOneWayLookAsTheirTrianglesDo) {
  const auto paint = [](engine::OffscreenRenderer::Filtering filtering) {
    DrawList list;
    BeginAtOnce(list, {200, 140});
    list.AddRect({0, 0, 200, 140}, {0.2f, 0.5f, 0.3f, 1}, {0.6f, 0.1f, 0.4f, 1});
    engine::Bitmap bitmap(16, 16);
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 16; ++x) bitmap.At(x, y) = {uint8_t(20 + 14 * x), uint8_t(230 - 13 * y), 90, uint8_t(x * y)};
    }
    const engine::Atlas::Region region = SpriteOf(list, 7, bitmap);
    const Pixel top = DrawList::Pack({1, 1, 1, 1}), bottom = DrawList::Pack({0.3f, 0.6f, 1, 0.5f});
    const float u = region.uv.x + region.uv.width * 0.37f, v = region.uv.y + region.uv.height * 0.61f;
    int i = 0;
    for (const bool down : {true, false}) {
      for (const Blend blend : {Blend::Normal, Blend::Additive}) {
        for (const Pixel far : {top, bottom}) {
          const float x = 4.25f + static_cast<float>(i % 4) * 49, y = 3.5f + static_cast<float>(i / 4) * 68;
          const float left = down ? u : region.uv.x, right = down ? u : region.uv.x + region.uv.width;
          const float upper = down ? region.uv.y : v, lower = down ? region.uv.y + region.uv.height : v;
          const std::array<DrawList::Vertex, 4> corners{{{{x, y}, far, {left, upper}},
                                                         {{x + 41.5f, y}, far, {right, upper}},
                                                         {{x + 41.5f, y + 60.75f}, bottom, {right, lower}},
                                                         {{x, y + 60.75f}, bottom, {left, lower}}}};
          list.AddMesh(region.page, corners, std::array{0, 1, 2, 0, 2, 3}, blend);
          ++i;
        }
      }
    }
    return engine::OffscreenRenderer().Render(list, filtering);
  };
  const Painted painted = PaintBothWays(paint);
  EXPECT_EQ(painted.covered_apart, 0);
  EXPECT_LE(painted.most_apart, 3);
}

// Sprites lying on the ground, seen from above at a slant, are painted as skewed triangles whose rows are filtered
// several pixels at a time: they must cover exactly the pixels of the exact triangles, filter within a shade of
// them, across the edges of the page's tiles, in texels wholly clear and in texels that fill a whole tile alike, and
// turned or mirrored, so that the texels run backwards or down a row of pixels, and enlarged.
TEST(QuickFilteringTest, SlantedTrianglesCoverAndSampleAsExactOnes) {
  const auto paint = [](engine::OffscreenRenderer::Filtering filtering) {
    DrawList list;
    BeginAtOnce(list, {240, 320});
    engine::Bitmap bitmap(150, 150);
    for (int y = 0; y < 150; ++y) {
      for (int x = 0; x < 150; ++x) {
        // Clear bands, a solid block and a gradient whose alpha runs from clear to opaque.
        const bool clear = (x / 10) % 4 == 0 || y < 12;
        const bool solid = x >= 70 && y >= 70;
        bitmap.At(x, y) = clear   ? Pixel{255, 255, 255, 0}
                          : solid ? Pixel{30, 160, 90, 255}
                                  : Pixel{uint8_t(x * 17), uint8_t(y * 5), uint8_t(x ^ y), uint8_t(x + y)};
      }
    }
    const engine::Atlas::Region region = SpriteOf(list, 5, bitmap);
    int i = 0;
    // Trapezoids, narrow at the top as floor plates far off, at a few sizes and slants, tinted or not.
    for (const float spread : {0.f, 13.3f, 41.f}) {
      for (const float height : {37.f, 70.5f, 150.f}) {
        const float x = 8 + static_cast<float>(i % 3) * 78, y = 4 + static_cast<float>(i / 3) * 50;
        const float width = 60;
        const DrawList::Quad corners{Vec2{x + spread * 0.5f, y}, Vec2{x + width - spread * 0.25f, y + 0.3f},
                                     Vec2{x + width + spread * 0.1f, y + height * 0.3f},
                                     Vec2{x - spread * 0.2f, y + height * 0.31f}};
        list.AddTextured(region.page, corners, region.uv,
                         DrawList::Pack({1, i % 2 ? 1.f : 0.7f, 1, i % 4 == 3 ? 0.5f : 1.f}),
                         i % 5 == 4 ? Blend::Additive : Blend::Normal);
        ++i;
      }
    }
    // Mirrored, upside down and turned a quarter.
    for (int turn = 0; turn < 3; ++turn) {
      const float x = 8 + static_cast<float>(turn) * 78, y = 158;
      DrawList::Quad corners{Vec2{x + 9, y}, Vec2{x + 61.5f, y + 4.3f}, Vec2{x + 70, y + 57}, Vec2{x - 2, y + 50.2f}};
      if (turn == 0) corners = {corners[1], corners[0], corners[3], corners[2]};
      if (turn == 1) corners = {corners[3], corners[2], corners[1], corners[0]};
      if (turn == 2) corners = {corners[1], corners[2], corners[3], corners[0]};
      list.AddTextured(region.page, corners, region.uv, DrawList::Pack({1, 1, 1, 1}));
    }
    // Enlarged, so that a row stays in one tile's columns or rows for long.
    engine::Bitmap small(24, 24);
    for (int y = 0; y < 24; ++y) {
      for (int x = 0; x < 24; ++x)
        small.At(x, y) = x < 12 ? Pixel{200, 40, 90, 255} : Pixel{uint8_t(x * 9), 90, 30, 160};
    }
    const engine::Atlas::Region enlarged = SpriteOf(list, 7, small);
    list.AddTextured(enlarged.page, {Vec2{40, 224}, Vec2{126, 230.5f}, Vec2{120, 316}, Vec2{36, 305}}, enlarged.uv,
                     DrawList::Pack({1, 1, 1, 1}));
    return engine::OffscreenRenderer().Render(list, filtering);
  };
  const Painted painted = PaintBothWays(paint);
  EXPECT_GT(painted.covered, 15000);
  EXPECT_EQ(painted.covered_apart, 0);
  EXPECT_LE(painted.most_apart, 3);
}

// Shrunk far below its size, four neighbouring pixels of a picture fall in tiles of the page several apart: where the
// outer ones hold nothing, what the middle ones hold is painted all the same.
TEST(QuickFilteringTest, AShrunkPictureShowsWhatLiesBetweenClearTiles) {
  const auto paint = [](engine::OffscreenRenderer::Filtering filtering) {
    DrawList list;
    BeginAtOnce(list, {64, 24});
    engine::Bitmap bitmap(256, 16, {0, 0, 0, 0});
    for (int y = 0; y < 16; ++y) {
      for (int x = 40; x < 90; ++x) bitmap.At(x, y) = {200, 60, 30, 255};
    }
    const engine::Atlas::Region region = SpriteOf(list, 6, bitmap);
    // Eight pixels across, a little askew so that it is painted as triangles.
    list.AddTextured(region.page, {Vec2{10, 4}, Vec2{18, 4.2f}, Vec2{18, 20}, Vec2{10, 19.8f}}, region.uv,
                     DrawList::Pack({1, 1, 1, 1}));
    return engine::OffscreenRenderer().Render(list, filtering);
  };
  const Painted painted = PaintBothWays(paint);
  EXPECT_GT(painted.covered, 16);
  EXPECT_EQ(painted.covered_apart, 0);
}

TEST_F(DrawTest, ADrawPassesOnlyWhatItDoesNotOverlap) {
  const Sprite square = Sprite::Find("ui_square");
  const auto rect = [&](float x, const Color& colour) {
    list.AddQuad(DrawList::Corners({}, {x, 0, 10, 10}), {colour, colour, colour, colour});
  };
  rect(0, {0.5f, 0.5f, 0.5f, 1});
  list.AddSprite(square, {}, {20, 0, 10, 10}, {.blend = Blend::Additive});
  rect(40, {0.5f, 0.5f, 0.5f, 1});
  EXPECT_EQ(list.batches().size(), 2u) << "apart, the third joins the first";
  rect(25, {1, 0, 0, 1});
  EXPECT_EQ(list.batches().size(), 3u);
  const engine::Bitmap picture = Render();
  EXPECT_EQ(picture.At(5, 5), (Pixel{128, 128, 128, 255}));
  EXPECT_EQ(picture.At(22, 5), (Pixel{255, 255, 255, 255}));
  EXPECT_EQ(picture.At(27, 5), (Pixel{255, 0, 0, 255})) << "over the sprite";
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

// What lies over the world, kept in a layer of its own and laid over it at the end, as a window paints it. A renderer
// takes its list's atlas pages, so each renderer paints a list of its own.
class OverlayTest : public testing::Test {
 protected:
  struct Painter {
    Painter() {
      BeginAtOnce(list, {200, 200});
      pictures = {CrossedPicture(list, 1, 16, {255, 200, 0, 200}), CrossedPicture(list, 2, 100, {0, 128, 255, 255})};
    }

    // The world, then over it what `over` draws, marked as lying over it where `marked` says.
    void Draw(const Color& ground, bool marked, const std::function<void(Painter&)>& over) {
      list.Begin({200, 200});
      list.AddRect({0, 0, 200, 200}, ground, {0.9f, 0.3f, 0.1f, 1});
      list.AddTextured(pictures[1].page, DrawList::Corners(Affine::Turned(17), {20, -10, 170, 150}), pictures[1].uv,
                       DrawList::Pack({1, 1, 1, 0.8f}));
      if (marked) list.MarkOverlay();
      over(*this);
    }
    engine::Bitmap Quick() {
      renderer.RenderInto(picture, list, engine::OffscreenRenderer::Filtering::Quick);
      return picture;
    }
    int TilesRepainted() const { return static_cast<int>(std::ranges::count(renderer.repainted().tiles, 1)); }

    DrawList list;
    engine::OffscreenRenderer renderer;
    std::array<engine::Atlas::Region, 2> pictures;
    engine::Bitmap picture;
  };

  // A few panels and a number, as a screen over the world has them.
  static void Screen(Painter& painter, float number_x, const Color& number) {
    DrawList& list = painter.list;
    list.AddRect({10, 10, 180, 40}, {0.1f, 0.1f, 0.2f, 0.7f}, {0.1f, 0.1f, 0.2f, 0.9f});
    list.AddTextured(painter.pictures[0].page, DrawList::Corners({}, {150, 150, 40, 40}), painter.pictures[0].uv,
                     DrawList::Pack({1, 1, 1, 1}));
    list.AddQuad(DrawList::Corners({}, {number_x, 4, 12, 12}), {number, number, number, number});
  }
  static int MostApart(const engine::Bitmap& a, const engine::Bitmap& b) {
    EXPECT_EQ(a.pixels.size(), b.pixels.size());
    int most = 0;
    for (size_t i = 0; i < std::min(a.pixels.size(), b.pixels.size()); ++i) {
      const Pixel p = a.pixels[i], q = b.pixels[i];
      most = std::max({most, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)});
    }
    return most;
  }
};

// Laid over the world at the end, the many overlapping draws of a busy screen (translucent, added, turned, tinted and
// clipped) look as they do painted over it one after another, within a shade or two.
TEST_F(OverlayTest, LooksAsIfPaintedOverTheWorldInOrder) {
  Painter in_order, laid_over;
  const auto scene = [](Painter& painter) { DrawScene(painter.list, painter.pictures, false); };
  in_order.Draw({0.2f, 0.4f, 0.9f, 1}, false, scene);
  laid_over.Draw({0.2f, 0.4f, 0.9f, 1}, true, scene);
  const engine::Bitmap one_by_one = in_order.Quick(), laid = laid_over.Quick();
  // Light added over bright pixels stops at white each time it is painted in order, but only once laid over, so
  // where something translucent then covers it the two part by more; a few pixels of this scene are so.
  int apart = 0;
  for (size_t i = 0; i < laid.pixels.size(); ++i) {
    const Pixel p = one_by_one.pixels[i], q = laid.pixels[i];
    apart += std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)}) > 2;
  }
  EXPECT_LT(apart, std::ssize(laid.pixels) / 100);
  EXPECT_FALSE(in_order.renderer.repainted().laid_over);
  EXPECT_TRUE(laid_over.renderer.repainted().laid_over);
}

// However many threads paint a window's frames, as the count follows what they cost, the frames look the same.
TEST_F(OverlayTest, FramesLookTheSameWhileTheThreadsThatPaintThemChange) {
  Painter painter;
  const auto screen = [](Painter& painter) { Screen(painter, 20, {1, 1, 1, 1}); };
  EXPECT_EQ(painter.renderer.quick_threads(), 0);
  painter.Draw({0.2f, 0.4f, 0.9f, 1}, true, screen);
  const engine::Bitmap first = painter.Quick();
  for (int frame = 0; frame < 5; ++frame) {
    painter.Draw({0.2f, 0.4f, 0.9f, 1}, true, screen);
    EXPECT_EQ(MostApart(painter.Quick(), first), 0);
  }
  EXPECT_GE(painter.renderer.quick_threads(), 1);
}

TEST(PaintingThreadsTest, RunEachIndexOnceOnAThreadOfItsOwnWhileTheCountChanges) {
  engine::PaintingThreads threads;
  for (const int count : {3, 1, 8, 2, 8, 5}) {
    std::mutex mutex;
    std::vector<int> indices;
    std::set<std::thread::id> ran_on;
    threads.Run(count, [&](int index) {
      const std::lock_guard lock(mutex);
      indices.push_back(index);
      ran_on.insert(std::this_thread::get_id());
    });
    std::ranges::sort(indices);
    std::vector<int> each(count);
    std::iota(each.begin(), each.end(), 0);
    EXPECT_EQ(indices, each) << count;
    EXPECT_EQ(std::ssize(ran_on), count) << count;
    EXPECT_FALSE(ran_on.contains(std::this_thread::get_id()));
  }
}

TEST(QuickThreadsTest, WorkAfterAFrameCoversEveryRowOnceInRunsOfTheirOwn) {
  engine::OffscreenRenderer renderer;
  DrawList list;
  BeginAtOnce(list, {64, 600});
  engine::Bitmap picture;
  renderer.RenderInto(picture, list, engine::OffscreenRenderer::Filtering::Quick);
  ASSERT_GT(renderer.quick_threads(), 0);
  for (const int rows : {600, 5, 1}) {
    std::mutex mutex;
    std::vector<std::pair<int, int>> runs;
    std::set<std::thread::id> ran_on;
    renderer.RunOnThreads(rows, [&](int top, int bottom) {
      const std::lock_guard lock(mutex);
      runs.emplace_back(top, bottom);
      ran_on.insert(std::this_thread::get_id());
    });
    std::ranges::sort(runs);
    int next = 0;
    for (const auto& [top, bottom] : runs) {
      EXPECT_EQ(top, next) << rows;
      EXPECT_GT(bottom, top) << rows;
      next = bottom;
    }
    EXPECT_EQ(next, rows);
    EXPECT_EQ(std::ssize(runs), std::min(renderer.quick_threads(), rows)) << rows;
    EXPECT_FALSE(ran_on.contains(std::this_thread::get_id()));
  }
}

TEST(QuickThreadsTest, FollowWhatTheFramesCost) {
  using engine::OffscreenRenderer;
  const float budget = OffscreenRenderer::kQuickPaintMilliseconds;
  struct Case {
    int threads;
    float work;
    int most;
    int next;
  };
  const Case cases[] = {
      {8, budget, 8, 7},         // light work needs fewer
      {1, budget * 0.5f, 8, 1},  // never none
      {3, budget * 3.5f, 8, 4},  // each thread was busy too long
      {8, budget * 9, 8, 8},     // no more than the rows allow
      {3, budget * 2, 8, 3},     // two would be done only just in time
      {3, budget * 1.7f, 8, 2},  // two would be done well in time
      {6, budget * 2, 4, 4},     // the rows allow fewer now
  };
  for (const Case& test : cases) {
    EXPECT_EQ(OffscreenRenderer::ThreadsAfter(test.threads, test.work, test.most), test.next)
        << test.threads << " threads, " << test.work << " ms";
  }
}

// Only the tiles that a changed draw reaches are painted again, and none is left as it was: a moved and recoloured
// number and a changed world must look as a renderer that paints everything anew paints them.
TEST_F(OverlayTest, PaintsAgainOnlyTheTilesThatChanged) {
  Painter kept;
  const Color ground{0.2f, 0.4f, 0.9f, 1}, white{1, 1, 1, 1};
  const auto frame = [&](const Color& world, float number_x, const Color& number) {
    const auto screen = [&](Painter& painter) { Screen(painter, number_x, number); };
    Painter anew;
    kept.Draw(world, true, screen);
    anew.Draw(world, true, screen);
    EXPECT_EQ(MostApart(kept.Quick(), anew.Quick()), 0);
  };
  frame(ground, 20, white);
  EXPECT_EQ(kept.TilesRepainted(), 49);

  frame(ground, 20, white);
  EXPECT_EQ(kept.TilesRepainted(), 0);
  // The world's pixels, and once more those of the tiles where the two are laid together: twelve under the panel and
  // the number, four under the picture.
  Painter world;
  world.Draw(ground, false, [](Painter&) {});
  EXPECT_NEAR(engine::PixelsFilled(kept.list, kept.renderer.repainted()),
              engine::PixelsFilled(world.list) +
                  16 * engine::OffscreenRenderer::kKeptTile * engine::OffscreenRenderer::kKeptTile,
              1);

  // From the first two tiles of the first row (a pixel to spare either side) to the third.
  frame(ground, 80, {1, 0, 0, 1});
  EXPECT_EQ(kept.TilesRepainted(), 3);
  EXPECT_EQ(kept.renderer.repainted().tiles[4 * 7 + 4], 0);

  frame({0.8f, 0.8f, 0.1f, 1}, 80, {1, 0, 0, 1});
  EXPECT_EQ(kept.TilesRepainted(), 0);
}

// A glow that changes under an opaque panel, of plain colour or rounded, is painted again only in the tiles where it
// shows beside the panel, and the picture is as a renderer that paints everything anew paints it.
TEST_F(OverlayTest, PaintsAgainNoTileWhereAChangeIsHiddenWholly) {
  const auto rounded = [](float radius) {
    return [radius](DrawList& list) {
      DrawPanel(list, {}, {14, 44, 142, 102},
                {.top = {0.4f, 0.3f, 0.1f, 1},
                 .bottom = {0.2f, 0.1f, 0.05f, 1},
                 .radius = radius,
                 .border = 2,
                 .border_top = {1, 0.9f, 0.6f, 1},
                 .border_bottom = {0.8f, 0.6f, 0.2f, 1}});
    };
  };
  struct Case {
    std::function<void(DrawList&)> panel;
    // The tiles that it hides wholly, and a shade of those around them.
    int left, right, top, bottom;
  };
  const Case cases[] = {
      {[](DrawList& list) {
         list.AddRect({20, 50, 130, 90}, {0.4f, 0.3f, 0.1f, 1}, {0.2f, 0.1f, 0.05f, 1});
       },
       1, 3, 2, 3},
      {rounded(6), 1, 3, 2, 3},
      // Away from its wider rounded corners it hides four tiles, where the rectangle of its middle alone hides none.
      {rounded(20), 2, 3, 2, 3},
  };
  for (const Case& one : cases) {
    Painter kept;
    const auto frame = [&](float glow) {
      const auto screen = [&](Painter& painter) {
        painter.list.AddRect({10, 40, 150, 110}, {1, 0.8f, 0.3f, glow}, {1, 0.8f, 0.3f, glow});
        one.panel(painter.list);
        painter.list.AddRect({40, 70, 50, 20}, {1, 1, 1, 0.5f}, {1, 1, 1, 0.5f});
      };
      Painter anew;
      kept.Draw({0.2f, 0.4f, 0.9f, 1}, true, screen);
      anew.Draw({0.2f, 0.4f, 0.9f, 1}, true, screen);
      EXPECT_EQ(MostApart(kept.Quick(), anew.Quick()), 0) << glow;
    };
    frame(0.3f);
    frame(0.6f);
    // The glow's tiles, 0 to 5 across and 1 to 4 down, but those that the panel hides.
    const int hidden = (one.right - one.left + 1) * (one.bottom - one.top + 1);
    EXPECT_EQ(kept.TilesRepainted(), 6 * 4 - hidden) << one.left;
    for (int column = one.left; column <= one.right; ++column) {
      for (int row = one.top; row <= one.bottom; ++row) {
        EXPECT_EQ(kept.renderer.repainted().tiles[row * 7 + column], 0) << column << row;
      }
    }
  }
}

// The world is not painted under the tiles that an opaque panel over it hides wholly, nor counted there, and the
// picture is as it would be.
TEST_F(OverlayTest, LeavesOutTheWorldUnderWhatHidesIt) {
  Painter in_order, laid_over;
  // Rows 64 to 160: the third to fifth rows of tiles, and a shade of the sixth.
  const auto panel = [](Painter& painter) {
    painter.list.AddRect({0, 64, 200, 100}, {0.3f, 0.3f, 0.4f, 1}, {0.3f, 0.3f, 0.4f, 1});
    Screen(painter, 20, {1, 1, 1, 1});
  };
  in_order.Draw({0.2f, 0.4f, 0.9f, 1}, false, panel);
  laid_over.Draw({0.2f, 0.4f, 0.9f, 1}, true, panel);
  const Pixel black{0, 0, 0, 255};
  // Told on the painting threads.
  std::atomic<int> world_under_panel = 0;
  laid_over.renderer.RenderInto(laid_over.picture, laid_over.list, engine::OffscreenRenderer::Filtering::Quick,
                                [&](const engine::PixelRows& world, const engine::Bitmap* over, int top, int bottom) {
                                  ASSERT_NE(over, nullptr);
                                  for (int y = std::max(top, 64); y < std::min(bottom, 160); ++y) {
                                    for (int x = 0; x < world.width; ++x) world_under_panel += world.At(x, y) != black;
                                  }
                                });
  EXPECT_EQ(world_under_panel, 0);
  EXPECT_EQ(std::ranges::count(laid_over.renderer.repainted().covered, 1), 3 * 7);
  // Everything drawn, and once more the tiles that hold something (all but the lowest row of them, and the last
  // beside the top two rows), less the ground and some of the picture on it under the panel.
  const double filled = engine::PixelsFilled(laid_over.list, laid_over.renderer.repainted());
  const double all = engine::PixelsFilled(in_order.list) + 200 * 200 - 200 * 8 - 8 * 64 - 200 * 96;
  EXPECT_LE(filled, all + 1);
  EXPECT_GE(filled, all - 170 * 96);
  // Laid together where the window would be.
  EXPECT_LE(MostApart(in_order.Quick(), laid_over.Quick()), 1);
}

// However long a row, each pixel is laid over the world as it would be alone, and shown with red and blue swapped.
TEST(ComposeTest, ARowIsLaidOverAsItsPixelsAreOneByOne) {
  constexpr int kCount = 45;
  std::vector<Pixel> below(kCount), over(kCount), laid(kCount);
  std::vector<uint32_t> shown(kCount);
  for (int i = 0; i < kCount; ++i) {
    below[i] = {uint8_t(i * 37), uint8_t(255 - i * 11), uint8_t(i * 5), 255};
    // Runs of clear, opaque and translucent pixels, each premultiplied by its alpha.
    const uint8_t alpha = i < 8 ? 0 : i < 16 ? 255 : uint8_t(i * 23);
    over[i] = {uint8_t(alpha * (i % 3) / 2), uint8_t(alpha / 3), uint8_t(alpha * (i % 2)), alpha};
  }
  for (int count = 0; count <= kCount; ++count) {
    engine::LayOver(below.data(), over.data(), count, laid.data());
    engine::LayOverSwapped(below.data(), over.data(), count, shown.data());
    for (int i = 0; i < count; ++i) {
      Pixel alone;
      engine::LayOver(&below[i], &over[i], 1, &alone);
      ASSERT_EQ(laid[i], alone) << i << " of " << count;
      ASSERT_EQ(shown[i],
                uint32_t{alone.b} | uint32_t{alone.g} << 8 | uint32_t{alone.r} << 16 | uint32_t{alone.a} << 24)
          << i << " of " << count;
    }
  }
}
