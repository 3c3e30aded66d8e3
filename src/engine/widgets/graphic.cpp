/*
 * Holds what graphics have in common: their colour, whether they stop taps, and how colours turn
 * grey inside a disabled button.
 */
#include "engine/widgets/graphic.h"

#include "engine/templates/attributes.h"

void Graphic::Configure(const Attributes& attributes) {
  // The current values serve as fallbacks, so defaults set before Configure survive missing
  // attributes.
  color_ = attributes.GetColor("color", color_);
  blocks_ = attributes.GetBool("blocks", blocks_);
}

void Graphic::CopyFrom(const Component& original) {
  const auto& graphic = static_cast<const Graphic&>(original);
  color_ = graphic.color_;
  blocks_ = graphic.blocks_;
}

Color Graphic::Shown(const Color& color, const PaintContext& context) {
  if (!context.grey) return color;
  // Weighs the channels by perceived brightness, then tints slightly blue: white becomes 0.72,
  // 0.74, 0.82. Alpha stays as it was.
  const float grey = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
  return {grey * 0.72f, grey * 0.74f, grey * 0.82f, color.a};
}
