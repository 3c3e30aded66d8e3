/*
 * Shows a string, given directly or looked up by a key, and wraps or shrinks it to fit its box.
 * Three cached layouts serve measuring and painting: the natural one on unwrapped lines, the
 * height at a wrapped width, and the one fitted to a room. Changes to the string or font drop them
 * and make the layout stale, while colours and outlines touch neither. Keyed strings are looked up
 * lazily, so text() has to run before a cached layout is used.
 */
#include "engine/widgets/text.h"

#include <algorithm>

#include "engine/draw/screen.h"
#include "engine/templates/template_library.h"
#include "engine/widgets/attribute_choice.h"

namespace {

constexpr Color kOutlineColor{0.04f, 0.04f, 0.09f, 1};
constexpr float kShrinkStep = 0.93f;
// Letters do not fill their line, so a line may be this much taller than its room.
constexpr float kLineSlack = 0.2f;

// Only ever grows, so it can serve one run after another.
int language_version = 1;

}  // namespace

void Text::Configure(const Attributes& attributes) {
  Graphic::Configure(attributes);
  ReadAsLabel(attributes);
}

void Text::ReadAsLabel(const Attributes& attributes) {
  text_ = attributes.GetString("text");
  key_ = attributes.GetString("key");
  SetColor(attributes.GetColor("text-color", color()));
  ReadOutline(attributes);
  options_.size = attributes.GetFloat("font-size", options_.size);
  options_.line_spacing = attributes.GetFloat("line-spacing", 1);
  options_.rich = !attributes.GetBool("literal");
  wraps_ = attributes.GetBool("wrap");
  // The floor of 0.1 keeps the font size in FittedTo from shrinking towards nothing.
  least_scale_ = std::max(attributes.GetFloat("shrink", least_scale_), 0.1f);
  alignment_.x = engine::Choice(attributes, "text-align", alignment_.x, {{"left", 0}, {"center", 0.5f}, {"right", 1}});
  alignment_.y = engine::Choice(attributes, "text-valign", alignment_.y, {{"top", 0}, {"center", 0.5f}, {"bottom", 1}});
  Changed();
}

void Text::ReadOutline(const Attributes& attributes) {
  paint_.outline = attributes.GetFloat("outline");
  paint_.outline_color = attributes.GetColor("outline-color", kOutlineColor);
  paint_.shadow = attributes.GetFloat("text-shadow");
}

void Text::CopyFrom(const Component& original) {
  Graphic::CopyFrom(original);
  const auto& text = static_cast<const Text&>(original);
  text_ = text.text_;
  key_ = text.key_;
  options_ = text.options_;
  paint_ = text.paint_;
  alignment_ = text.alignment_;
  Changed();
}

void Text::SetStyle(std::string_view style) {
  const Attributes& attributes = engine::TemplateLibrary::Current().Style(style);
  SetColor(attributes.GetColor("text-color", attributes.GetColor("color")));
  ReadOutline(attributes);
}

// Looks a keyed string up again only when the language version has moved on since the last time.
// The key is split at its first colon, so "menu:play" passes "menu" and "play".
const std::string& Text::text() const {
  if (key_.empty() || key_version_ == language_version) return text_;
  key_version_ = language_version;
  const std::string_view key = key_;
  const size_t colon = key.find(':');
  text_ = engine::hooks::LocalizedText(key.substr(0, colon), key.substr(colon + 1));
  // Only the caches of this text are dropped. This can run in the middle of measuring, and SetKey
  // and RefreshKeys have already made the layout stale.
  DropLayouts();
  return text_;
}

void Text::SetText(std::string text) {
  // Cleared even when the string is unchanged, or the next change of language would replace it.
  key_.clear();
  if (text_ == text) return;
  text_ = std::move(text);
  Changed();
}

void Text::SetKey(std::string key) {
  key_ = std::move(key);
  // Language versions start at 1 and only grow, so 0 never matches and forces a lookup.
  key_version_ = 0;
  UiRect::InvalidateLayout();
}

void Text::RefreshKeys() {
  // Keyed texts are not visited here; each one notices the new version when its string is next
  // asked for.
  ++language_version;
  UiRect::InvalidateLayout();
}

void Text::SetFontSize(float size) {
  if (std::exchange(options_.size, size) != size) Changed();
}

void Text::SetLiteral(bool literal) {
  // The old rich flag equals the new literal flag exactly when the setting has flipped.
  if (std::exchange(options_.rich, !literal) == literal) Changed();
}

void Text::Changed() {
  DropLayouts();
  UiRect::InvalidateLayout();
}

void Text::DropLayouts() const {
  natural_.reset();
  wrapped_size_.reset();
  fitted_.reset();
}

const TextLayout& Text::Natural() const {
  // Has to come before the test below, since a fresh lookup drops natural_.
  const std::string& shown = text();
  if (!natural_) natural_.emplace(shown, options_);
  return *natural_;
}

float Text::ContentWidth() const { return Natural().size().x; }

float Text::ContentHeight(float width) const {
  const Vec2 natural = Natural().size();
  // Text that fits on its natural lines needs no wrapped layout, whatever the wrap setting.
  if (!wraps_ || natural.x <= width) return natural.y;
  if (!wrapped_size_ || wrapped_size_->x != width) {
    TextLayout::Options options = options_;
    options.wrap_width = width;
    // Stores the width that was asked for, not the width of the wrapped lines, as it is the key of
    // this cache.
    wrapped_size_ = Vec2{width, TextLayout(text_, options).size().y};
  }
  return wrapped_size_->y;
}

float Text::preferred_height() const { return ContentHeight(Box(rect()->size()).width); }

Rect Text::Box(Vec2 size) const {
  const Insets& padding = rect()->layout().padding;
  return {padding.left, padding.top, size.x - padding.left - padding.right, size.y - padding.top - padding.bottom};
}

// The slack comes from the full font size, even for a shrunken layout: at size 40 the text may be
// 8 taller than its room.
bool Text::Fits(const TextLayout& layout, Vec2 room) const {
  return layout.size().x <= room.x + 0.5f && layout.size().y <= room.y + options_.size * kLineSlack;
}

const TextLayout& Text::FittedTo(Vec2 room) const {
  // The natural layout is tried first, so text with enough room is neither wrapped nor shrunk.
  if (Fits(Natural(), room)) return *natural_;
  if (fitted_ && fitted_->room == room) return fitted_->layout;
  TextLayout::Options options = options_;
  if (wraps_) options.wrap_width = room.x;
  const float least = options_.size * least_scale_;
  fitted_ = {room, TextLayout(text_, options)};
  while (!Fits(fitted_->layout, room) && options.size > least) {
    // Stops exactly at the least size. Text that is still too big there is returned as it is,
    // which is what Overflows detects.
    options.size = std::max(options.size * kShrinkStep, least);
    fitted_->layout = TextLayout(text_, options);
  }
  return fitted_->layout;
}

bool Text::Overflows() const {
  const Rect box = Box(rect()->size());
  return !text().empty() && !Fits(FittedTo({box.width, box.height}), {box.width, box.height});
}

void Text::Paint(const PaintContext& context) const {
  if (text().empty()) return;
  const Rect box = Box(context.size);
  TextPaint paint = paint_;
  paint.color = Shown(color(), context) * context.tint;
  paint.outline_color = Shown(paint.outline_color, context);
  // A text near its resting scale keeps its glyphs while a popup or a button bounces.
  const float resting = Screen::Get().CanvasScale();
  // With a canvas scale of 2, a transform scale of 2.2 gives 1.1 and passes the resting scale of
  // 2, while 3 gives 1.5 and passes 0.
  const float scale = context.transform.Scale().y / resting;
  FittedTo({box.width, box.height})
      .Draw(context.list, context.transform, box, alignment_, paint, scale > 0.6f && scale < 1.2f ? resting : 0);
}
