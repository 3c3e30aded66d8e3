/*
 * Draws a rounded panel, a sprite or both into a rectangle, and tells layout how much room the
 * sprite asks for. Attributes fill in the panel style, the sprite and the fill settings, and
 * painting only reads them. Paint puts the panel down first and the sprite over it, and a fill
 * amount of 0 hides both. A sprite of another size makes the layout stale, while a new panel does
 * not, since it adds nothing to the content size.
 */
#include "engine/widgets/image.h"

#include <algorithm>
#include <tuple>

#include "engine/templates/template_library.h"
#include "engine/widgets/attribute_choice.h"

namespace {

constexpr Color kShadowColor{0, 0, 0, 0.45f};

// One colour, or the two ends of a fade.
std::pair<Color, Color> ReadFade(const Attributes& attributes, std::string_view name, Color fallback) {
  // A single word is both front and back, which gives a flat colour. Of three or more words only
  // the first and last count.
  const std::vector<std::string_view> words = attributes.GetWords(name);
  if (words.empty()) return {fallback, fallback};
  const std::optional<Color> from = Color::Parse(words.front());
  const std::optional<Color> to = Color::Parse(words.back());
  if (!from || !to) attributes.FailValue(name);
  // Should FailValue return, an end that did not parse takes the fallback and the other keeps its
  // colour.
  return {from.value_or(fallback), to.value_or(fallback)};
}

PanelStyle ReadPanel(const Attributes& attributes) {
  PanelStyle panel;
  std::tie(panel.top, panel.bottom) = ReadFade(attributes, "fill", colors::kClear);
  std::tie(panel.border_top, panel.border_bottom) = ReadFade(attributes, "border-color", colors::kWhite);
  panel.sideways = attributes.GetBool("sideways");
  panel.radius = attributes.GetFloat("radius");
  panel.border = attributes.GetFloat("border");
  const Vec2 shadow = attributes.GetVec2("shadow");
  panel.shadow_blur = shadow.x;
  panel.shadow_drop = shadow.y;
  // With no shadow set the default colour is clear, but a shadow-color that is given still wins.
  panel.shadow_color = attributes.GetColor("shadow-color", shadow == Vec2{} ? colors::kClear : kShadowColor);
  return panel;
}

}  // namespace

void Image::Configure(const Attributes& attributes) {
  using enum FillFrom;
  Graphic::Configure(attributes);
  panel_ = ReadPanel(attributes);
  SetSprite(attributes.GetString("sprite"));
  SetFillAmount(attributes.GetFloat("amount", 1));
  fill_from_ = engine::Choice(attributes, "fill-from", Left,
                              {{"left", Left}, {"right", Right}, {"bottom", Bottom}, {"top", Top}, {"clock", Clock}});
  scaling_ = engine::Choice(attributes, "scaling", Scaling::Contain,
                            {{"contain", Scaling::Contain}, {"cover", Scaling::Cover}, {"stretch", Scaling::Stretch}});
  slice_ = attributes.GetFloat("slice");
  blend_ = attributes.GetBool("additive") ? Blend::Additive : Blend::Normal;
  grey_ = attributes.GetBool("grey");
}

void Image::CopyFrom(const Component& original) {
  Graphic::CopyFrom(original);
  const auto& image = static_cast<const Image&>(original);
  panel_ = image.panel_;
  SetSprite(image.sprite_);
  fill_amount_ = image.fill_amount_;
  grey_ = image.grey_;
}

// Replaces the whole panel, so whatever the style leaves out goes back to the defaults of
// ReadPanel instead of keeping its present value.
void Image::SetStyle(std::string_view style) { panel_ = ReadPanel(engine::TemplateLibrary::Current().Style(style)); }

void Image::SetSprite(Sprite sprite) {
  // The exchange stores the new sprite and yields the old one. Swapping sprites of equal size, as
  // an animation might, therefore costs no new layout.
  if (std::exchange(sprite_, sprite).size() != sprite.size()) UiRect::InvalidateLayout();
}

float Image::ContentWidth() const { return slice_ > 0 ? 0 : sprite_.size().x; }

// Shrinks with the width but never grows past the natural size: a 200 by 100 sprite is 50 high at
// width 100, and 100 high at width 400.
float Image::ContentHeight(float width) const {
  const Vec2 size = sprite_.size();
  return !sprite_ || slice_ > 0 ? 0 : size.y * std::min(width / size.x, 1.f);
}

void Image::Paint(const PaintContext& context) const {
  if (fill_amount_ <= 0) return;
  if (panel_.top.a > 0 || panel_.bottom.a > 0 || panel_.border > 0) PaintPanel(context);
  if (sprite_) PaintSprite(context);
}

// In fractions of the whole.
Rect Image::FilledPart() const {
  switch (fill_from_) {
    case FillFrom::Left:
      return {0, 0, fill_amount_, 1};
    case FillFrom::Right:
      return {1 - fill_amount_, 0, fill_amount_, 1};
    case FillFrom::Bottom:
      // Box coordinates run downwards, so an amount of 0.25 covers y from 0.75 to 1.
      return {0, 1 - fill_amount_, 1, fill_amount_};
    case FillFrom::Top:
      return {0, 0, 1, fill_amount_};
    case FillFrom::Clock:
      // The whole box is returned because DrawSector takes the fill amount itself.
      break;
  }
  return {0, 0, 1, 1};
}

void Image::PaintPanel(const PaintContext& context) const {
  PaintContext own = context;
  own.grey |= grey_;
  PanelStyle style = panel_;
  for (Color* part : {&style.top, &style.bottom, &style.border_top, &style.border_bottom}) {
    *part = Shown(*part * color(), own);
  }
  style.shadow_color.a *= alpha();
  const Rect part = FilledPart();
  const Vec2 size = context.size;
  DrawPanel(context.list, context.transform,
            {part.x * size.x, part.y * size.y, part.width * size.x, part.height * size.y}, style, context.tint);
}

void Image::PaintSprite(const PaintContext& context) const {
  const Insets& padding = rect()->layout().padding;
  Rect box{padding.left, padding.top, context.size.x - padding.left - padding.right,
           context.size.y - padding.top - padding.bottom};
  // Padding can use up the whole box; stopping here also keeps the divisions by its width and
  // height below from dividing by zero.
  if (box.width <= 0 || box.height <= 0) return;
  const Color tint = Shown(color(), context) * context.tint;
  if (slice_ > 0) return DrawSliced(context.list, sprite_, context.transform, box, slice_, tint);

  // The share of the box that the sprite covers on each axis when its shape is kept.
  const Vec2 natural = sprite_.size();
  // For a 100 by 100 sprite in a 200 by 100 box the scale is min(2, 1) = 1 and the share {0.5, 1}.
  // The axis that limits the scale has a share of 1.
  const float scale = std::min(box.width / natural.x, box.height / natural.y);
  const Vec2 share{natural.x * scale / box.width, natural.y * scale / box.height};
  Rect source{0, 0, 1, 1};
  if (scaling_ == Scaling::Contain) {
    box = PartOf(box, {(1 - share.x) / 2, (1 - share.y) / 2, share.x, share.y});
  } else if (scaling_ == Scaling::Cover) {
    // The shares change places on purpose. With the share {0.5, 1} the source is {0, 0.25, 1,
    // 0.5}: the full width and the middle half of the height, which has the 2:1 shape of the box.
    source = {(1 - share.y) / 2, (1 - share.x) / 2, share.y, share.x};
  }

  if (fill_from_ == FillFrom::Clock)
    return DrawSector(context.list, sprite_, context.transform, box, fill_amount_, tint);
  // Box and source are cut by the same part, so a growing fill uncovers the sprite instead of
  // squeezing it.
  context.list.AddSprite(sprite_, DrawList::Corners(context.transform, PartOf(box, FilledPart())),
                         {.tint = tint, .blend = blend_, .grey = grey_ || context.grey}, PartOf(source, FilledPart()));
}
