/*
 * Draws a bar as layered upright rectangles: background, trail, then gauge. The gauge jumps to the
 * value it is given, while updates ease the trail toward it, so a loss shows as a shrinking pale
 * strip.
 */
#include "battle/fighters/core/hp_bar.h"

#include "engine/templates/attributes.h"
#include "engine/world/painter.h"

namespace {

constexpr Rect kBar{-0.7f, -0.07f, 1.4f, 0.14f};
constexpr float kRim = 0.04f;
constexpr Color kBackground{0.08f, 0.06f, 0.14f, 0.9f};
constexpr Color kTrail{1, 0.93f, 0.7f, 1};
constexpr float kTrailRate = 2;
// Over every figure and effect.
constexpr float kDepth = 0;

// The left edge stays put: a share of 0.5 gives x -0.7 and width 0.7.
Rect Filled(float share) { return {kBar.x, kBar.y, kBar.width * share, kBar.height}; }

}  // namespace

REGISTER_COMPONENT(CHAR_HP_UI_Script);

void CHAR_HP_UI_Script::Configure(const Attributes& attributes) { color_ = attributes.GetColor("color", colors::kVov); }

// With a Delta of 0.1 the factor is 0.2, so a trail at 1 over a gauge of 0.5 moves to 0.9.
void CHAR_HP_UI_Script::OnUpdate() { trail_ = Lerp(trail_, gauge_, kTrailRate * Clock::Delta()); }

void CHAR_HP_UI_Script::Paint(Painter& painter, const Placement& placement) const {
  if (!painter.projection().IsInFront(placement.position)) return;
  const Sprite block = Sprite::Load("ui_square");
  const Projection& view = painter.projection();
  const Vec3 sized_as = keeps_screen_size ? view.Focus() : placement.position;
  const Affine plane = view.Billboard(placement.position, sized_as) * Affine::Scaled({size, size});
  const auto paint = [&](const Rect& area, const Color& color) {
    painter.AddUpright(kDepth, block, DrawList::Corners(plane, area), {.tint = color * tint});
  };
  paint({kBar.x - kRim, kBar.y - kRim, kBar.width + 2 * kRim, kBar.height + 2 * kRim}, kBackground);
  paint(Filled(trail_), kTrail);
  paint(Filled(gauge_), color_);
}
