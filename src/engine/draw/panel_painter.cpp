/*
 * Turns rounded panels, stretched sprites and clock-like sectors of sprites into textured meshes
 * on a draw list. The shadow, body and border of a panel are each a nine-piece mesh over one
 * corner stamp, which the atlas is asked for by key and which is mirrored into the other three
 * corners. Rectangles stay in the caller's units while stamps are measured in pixels, so the scale
 * of the transform links the two. Sprites cut into nine share the same mesh builder, and sectors
 * are built as triangles around the centre.
 */
#include "engine/draw/panel_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/sprite_source.h"

using engine::Atlas;

namespace {

constexpr int kLargestCorner = 200;
constexpr float kBorderSteps = 4;

// The lines that cut a rectangle and its picture into nine pieces.
struct Slices {
  std::array<float, 4> x, y, u, v;
};

struct Fade {
  Color from;
  Color to;
  bool sideways = false;

  Color At(float t) const { return Mix(from, to, t); }
};

// The centre comes last, so that a border can leave it out.
constexpr std::array<int, 54> kSliceIndices = [] {
  std::array<int, 54> indices{};
  size_t next = 0;
  // Each number is the top left vertex of a piece in a grid of 4 by 4 vertices, so 3 and 7, in the
  // last column, start none. Piece 5, the centre, gives the triangles 5, 6, 10 and 5, 10, 9.
  for (const int corner : {0, 1, 2, 4, 6, 8, 9, 10, 5}) {
    for (const int step : {0, 1, 5, 0, 5, 4}) indices[next++] = corner + step;
  }
  return indices;
}();

// The rim is held to half the length, so the cuts never cross: a length of 10 with a rim of 8
// gives 0, 5, 5, 10.
std::array<float, 4> Cuts(float start, float length, float rim) {
  rim = std::min(rim, length / 2);
  return {start, start + rim, start + length - rim, start + length};
}

void AddSlices(DrawList& list, int page, const Affine& transform, const Slices& slices, const Fade& fade, bool hollow) {
  const std::array<float, 4>& along = fade.sideways ? slices.x : slices.y;
  std::array<engine::Pixel, 4> colors;
  // Each cut takes the colour of its place along the whole length, so the fade runs on evenly
  // across the pieces. Callers must turn away empty rectangles first, or this divides by zero.
  for (int i = 0; i < 4; ++i) colors[i] = DrawList::Pack(fade.At((along[i] - along[0]) / (along[3] - along[0])));

  std::array<DrawList::Vertex, 16> vertices;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      vertices[row * 4 + column] = {transform({slices.x[column], slices.y[row]}),
                                    colors[fade.sideways ? column : row],
                                    {slices.u[column], slices.v[row]}};
    }
  }
  list.AddMesh(page, vertices, std::span(kSliceIndices).first(kSliceIndices.size() - (hollow ? 6 : 0)));
}

// A rounded corner, measured in pixels. Without a border it is filled.
struct Corner {
  int radius;
  int blur;
  float border;

  // A blur reaches as far outside the edge as inside it, hence the second addition: radius 10 with
  // blur 6 needs 16 pixels.
  int Extent() const { return std::max({radius, blur, static_cast<int>(std::ceil(border))}) + blur; }

  // The top left quarter of the shape with two more rows and columns to stretch; the other corners mirror it.
  engine::Stamp Rasterise() const {
    const int size = Extent() + 2;
    engine::Stamp stamp{engine::Bitmap(size, size, engine::kClearWhite)};
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) stamp.bitmap.At(x, y).a = std::lround(255 * Cover(x + 0.5f, y + 0.5f));
    }
    return stamp;
  }

  float Cover(float x, float y) const {
    const float dx = blur + radius - x;
    const float dy = blur + radius - y;
    // The signed distance inside the edge, negative outside. Beyond the corner's centre on both
    // axes the hypotenuse is 0 and the last term adds the distance to the nearer side. With radius
    // 10 and no blur, the pixel at (0.5, 20.5) has depth 0.5, and the one at (0.5, 0.5) about
    // -3.4.
    const float depth = radius - std::hypot(std::max(dx, 0.f), std::max(dy, 0.f)) - std::min(std::max(dx, dy), 0.f);
    if (blur > 0) {
      // The shadow rises smoothly from nothing at `blur` pixels outside the edge to full at `blur`
      // pixels inside, with one half on the edge itself.
      const float t = std::clamp((depth + blur) / (2 * blur), 0.f, 1.f);
      return t * t * (3 - 2 * t);
    }
    const float inside = std::clamp(depth + 0.5f, 0.f, 1.f);
    // A border is the shape less the same shape moved inwards. At 1.25 pixels wide, depth 0.5 is
    // covered fully, depth 1.5 by a quarter and depth 2.5 not at all.
    return border > 0 ? inside - std::clamp(depth - border + 0.5f, 0.f, 1.f) : inside;
  }
};

// A border, or a shadow that lies under an opaque body, leaves out its middle.
void AddRounded(DrawList& list, const Affine& transform, float scale, const Rect& rect, const Corner& corner,
                const Fade& fade, bool hollow = false) {
  if (fade.from.a <= 0 && fade.to.a <= 0) return;
  // The key has to tell apart whatever Rasterise reads, or unlike corners would share a stamp. The
  // border fits an integer because DrawPanel has rounded it to quarters.
  const Atlas::Key key{Atlas::Kind::Corner, static_cast<uint32_t>(corner.blur), static_cast<uint16_t>(corner.radius),
                       static_cast<uint16_t>(corner.border * kBorderSteps)};
  const Atlas::Region& region = list.atlas().Get(key, [&] { return corner.Rasterise(); });
  // The half lands on the centre of a pixel in the stamp's spare columns: radius 10 makes a stamp
  // of 12 and samples at 10.5. Both inner cuts use that one coordinate, so the middle stretches a
  // single even value.
  const float extent = corner.Extent() + 0.5f;
  const float spread = corner.blur / scale;
  const float u = region.uv.x + extent / Atlas::kPageWidth;
  const float v = region.uv.y + extent / Atlas::kPageHeight;
  const Slices slices{Cuts(rect.x - spread, rect.width + 2 * spread, extent / scale),
                      Cuts(rect.y - spread, rect.height + 2 * spread, extent / scale),
                      {region.uv.x, u, u, region.uv.x},
                      {region.uv.y, v, v, region.uv.y}};
  AddSlices(list, region.page, transform, slices, fade, hollow || corner.border > 0);
}

// Moves the edges of an upright rectangle onto whole pixels, which keeps thin borders crisp.
Rect Snapped(const Affine& transform, const Rect& rect) {
  if (transform.x_axis.y != 0 || transform.y_axis.x != 0) return rect;
  const auto snap = [](float value, float scale, float origin) {
    return (std::round(value * scale + origin) - origin) / scale;
  };
  const float left = snap(rect.x, transform.x_axis.x, transform.origin.x);
  const float top = snap(rect.y, transform.y_axis.y, transform.origin.y);
  // The size is the difference of two snapped edges, so it can become 0: at scale 1, edges at 2.6
  // and 2.9 both land on 3. DrawPanel therefore checks for an empty body after snapping.
  return {left, top, snap(rect.x + rect.width, transform.x_axis.x, transform.origin.x) - left,
          snap(rect.y + rect.height, transform.y_axis.y, transform.origin.y) - top};
}

}  // namespace

void DrawPanel(DrawList& list, const Affine& transform, const Rect& rect, const PanelStyle& style, const Color& tint) {
  if (tint.a <= 0 || transform.Determinant() == 0) return;
  const float reach = style.shadow_blur + std::abs(style.shadow_drop);
  if (!list.IsVisible(
          transform.Bounds({rect.x - reach, rect.y - reach, rect.width + 2 * reach, rect.height + 2 * reach}))) {
    return;
  }
  const Rect body = Snapped(transform, rect);
  if (body.width <= 0 || body.height <= 0) return;

  // Under an uneven transform this is the geometric mean of the stretches: 2 by 8 gives 4.
  const float scale = std::sqrt(std::abs(transform.Determinant()));
  const auto pixels = [&](float units) {
    // The cast rounds down, so the small addition keeps a product such as 7.999 from losing a
    // whole pixel.
    return static_cast<int>(std::min<float>(units * scale + 0.01f, kLargestCorner));
  };
  const int radius = pixels(std::min({style.radius, body.width / 2, body.height / 2}));

  const Color shadow = style.shadow_color * Color{1, 1, 1, tint.a};
  const Fade fill{style.top * tint, style.bottom * tint, style.sideways};
  const Corner shadow_corner{radius, pixels(style.shadow_blur), 0};
  // The middle of the shadow stops short of its edges by the larger of its radius and blur, so an opaque body covers
  // it unless the drop, and a pixel of soft edge, take it that far.
  const bool shadow_covered = fill.from.a >= 1 && fill.to.a >= 1 &&
                              std::abs(style.shadow_drop * scale) + 1 <= std::max(radius, shadow_corner.blur);
  AddRounded(list, transform, scale, {body.x, body.y + style.shadow_drop, body.width, body.height}, shadow_corner,
             {shadow, shadow}, shadow_covered);
  AddRounded(list, transform, scale, body, {radius, 0, 0}, fill);
  // What lies under an opaque body, away from its rounded corners, need not be drawn.
  const bool upright = transform.x_axis.y == 0 && transform.y_axis.x == 0;
  if (fill.from.a >= 1 && fill.to.a >= 1 && upright) {
    const float rim = radius / scale;
    // Two overlapping bands leave out the corners: a body of 100 by 40 with a rim of 8 gives 84 by
    // 40 and 100 by 24. A turned body is excluded because its bounds would reach past its edges.
    list.AddOccluder(transform.Bounds({body.x + rim, body.y, body.width - 2 * rim, body.height}));
    list.AddOccluder(transform.Bounds({body.x, body.y + rim, body.width, body.height - 2 * rim}));
  }
  if (style.border <= 0) return;
  // At least one pixel wide, so that a border survives a small scale, then rounded to quarters:
  // 1.3 becomes 1.25, stored as 5 in the key.
  const float border =
      std::round(std::clamp<float>(style.border * scale, 1, kLargestCorner) * kBorderSteps) / kBorderSteps;
  AddRounded(list, transform, scale, body, {radius, 0, border},
             {style.border_top * tint, style.border_bottom * tint, style.sideways});
}

void DrawSliced(DrawList& list, Sprite sprite, const Affine& transform, const Rect& rect, float inset,
                const Color& tint) {
  if (!sprite || rect.width <= 0 || rect.height <= 0 || !list.IsVisible(transform.Bounds(rect))) return;
  const Vec2 size = sprite.size();
  const Atlas::Region& region =
      list.SpriteRegion(sprite, std::max(size.x, size.y) * transform.Scale().x, Atlas::Kind::Sprite);
  if (region.size.x <= 0) return;
  const Rect& uv = region.uv;
  // The inset is in the sprite's own units, so in the atlas it becomes a share of the region: 12
  // of a width of 48 is a quarter. In a rectangle narrower than two insets the rims are squeezed,
  // not cropped.
  const Slices slices{Cuts(rect.x, rect.width, inset), Cuts(rect.y, rect.height, inset),
                      Cuts(uv.x, uv.width, uv.width * inset / size.x),
                      Cuts(uv.y, uv.height, uv.height * inset / size.y)};
  const Color color = tint * sprite.source()->tint;
  AddSlices(list, region.page, transform, slices, {color, color}, false);
}

void DrawSector(DrawList& list, Sprite sprite, const Affine& transform, const Rect& rect, float amount,
                const Color& tint) {
  const Rect bounds = transform.Bounds(rect);
  if (!sprite || amount <= 0 || !list.IsVisible(bounds)) return;
  const Atlas::Region& region = list.SpriteRegion(sprite, std::max(bounds.width, bounds.height), Atlas::Kind::Sprite);
  if (region.size.x <= 0) return;

  const engine::Pixel color = DrawList::Pack(tint * sprite.source()->tint);
  const auto vertex = [&](float x, float y) {
    return DrawList::Vertex{transform({rect.x + x * rect.width, rect.y + y * rect.height}),
                            color,
                            {region.uv.x + x * region.uv.width, region.uv.y + y * region.uv.height}};
  };
  const auto on_edge = [&](float turns) {
    const float x = std::sin(turns * 2 * kPi);
    const float y = -std::cos(turns * 2 * kPi);
    // Dividing by twice the larger part pushes the direction out to the square's outline: 0 turns
    // gives (0.5, 0), an eighth the corner (1, 0) and a quarter (1, 0.5).
    const float reach = 2 * std::max(std::abs(x), std::abs(y));
    return vertex(0.5f + x / reach, 0.5f + y / reach);
  };
  constexpr float kEighth = 0.125f;
  constexpr std::array<int, 3> kTriangle{0, 1, 2};
  // The corners of the square lie at odd eighths, so no wedge cuts across one. An amount of 0.3
  // gives two full wedges and one from 0.25 to 0.3; above 1 the loop stops after eight.
  for (float from = 0; from < std::min(amount, 1.f); from += kEighth) {
    const std::array wedge{vertex(0.5f, 0.5f), on_edge(from), on_edge(std::min(from + kEighth, amount))};
    list.AddMesh(region.page, wedge, kTriangle);
  }
}
