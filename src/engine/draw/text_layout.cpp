/*
 * Lays a text out once and then draws it any number of times. The constructor turns the text into
 * letters, each with its advance and colour, and splits them into lines, which are index ranges
 * into the letters; reading has to come before breaking, and the size follows from both. Drawing
 * changes none of this: it places the lines in a box and walks the letters once each for the
 * shadow, the outline and the fill.
 */
#include "engine/draw/text_layout.h"

#include <algorithm>
#include <cmath>

#include "base/strings.h"
#include "engine/draw/font.h"

using engine::Atlas;
namespace font = engine::font;

namespace {

constexpr std::string_view kColorOpen = "<color=";
constexpr std::string_view kColorClose = "</color>";
constexpr int kLargestGlyph = 256;
constexpr float kOutlineSteps = 2;
// Rounding must not wrap a text that was given exactly its own width.
constexpr float kWrapSlack = 0.01f;

// Control characters, the emoji variation selector and the zero-width joiner take no room and are
// dropped. A line ending of "\r\n" thus leaves just the newline.
bool IsInvisible(char32_t code) { return (code < U' ' && code != U'\n') || code == 0xFE0F || code == 0x200D; }

// Follows the colour tag at the start of `text` and removes it; false when there is none.
bool TakeColorTag(std::string_view& text, std::vector<std::optional<Color>>& colors) {
  if (text.starts_with(kColorClose)) {
    if (colors.size() > 1) colors.pop_back();
    text.remove_prefix(kColorClose.size());
    return true;
  }
  if (!text.starts_with(kColorOpen)) return false;
  const size_t end = text.find('>');
  if (end == std::string_view::npos) return false;
  std::string name(text.substr(kColorOpen.size(), end - kColorOpen.size()));
  std::erase(name, '"');
  // A colour that cannot be parsed is pushed as none, so its letters take the paint's colour and
  // its closing tag still removes its own entry. The bottom entry is never popped, which keeps
  // back() valid in Read.
  colors.push_back(Color::Parse(name));
  text.remove_prefix(end + 1);
  return true;
}

// Puts single glyphs of one size on the list.
class GlyphPainter {
 public:
  // Size 20 at 1.5 pixels per unit is rasterised at 30 pixels, each 0.667 units wide. Text is
  // crisp when it is upright and its size on screen is within rounding of the raster's. The
  // transform is kept by reference and must outlive the painter.
  GlyphPainter(DrawList& list, const Affine& transform, float font_size, float pixels_per_unit)
      : list_(list),
        transform_(transform),
        font_size_(font_size),
        pixel_size_(std::clamp<int>(std::lround(font_size * pixels_per_unit), 1, kLargestGlyph)),
        unit_(font_size / pixel_size_),
        crisp_(transform.x_axis.y == 0 && transform.y_axis.x == 0 &&
               std::abs(transform.x_axis.x * font_size - pixel_size_) <= 0.51f &&
               std::abs(transform.y_axis.y * font_size - pixel_size_) <= 0.51f) {}

  void Glyph(char32_t code, Vec2 pen, float outline, engine::Pixel color) const {
    // The outline is counted in half pixels of the raster, rounded up: 1.5 units at 0.667 units
    // per pixel are 2.25 pixels, which makes 5 steps or 2.5 pixels. Close widths so share one
    // glyph, and colour is no part of the key.
    const auto steps = static_cast<uint16_t>(std::ceil(outline / unit_ * kOutlineSteps));
    const int size = pixel_size_;
    const Atlas::Region region = list_.atlas().Request(
        {Atlas::Kind::Glyph, code, static_cast<uint16_t>(size), steps},
        [code, size, steps] { return font::RasteriseGlyph(code, size, steps / kOutlineSteps); },
        int64_t{size} * size * (1 + steps));
    if (region.size.x <= 0) return;
    const Rect rect{region.offset.x, region.offset.y, region.size.x, region.size.y};
    list_.AddTextured(region.page, DrawList::Corners(At(pen), rect), region.uv, color);
  }

  void Emoji(char32_t code, Vec2 pen, float alpha) const {
    const float side = font::Advance(code) * font_size_;
    list_.AddSprite(Sprite::Find("emoji:" + EncodeUtf8({&code, 1})), transform_,
                    {pen.x, pen.y - font::kBaseline * font_size_, side, side}, {.tint = {1, 1, 1, alpha}});
  }

 private:
  // From a glyph's pixels to the screen's; one to one where the text is neither turned nor stretched.
  Affine At(Vec2 pen) const {
    const Vec2 point = transform_(pen);
    // Starting on a whole pixel keeps the glyph's pixels on the screen's, so they are not blurred.
    if (crisp_) return Affine::Moved({std::round(point.x), std::round(point.y)});
    return {transform_.Direction({unit_, 0}), transform_.Direction({0, unit_}), point};
  }

  DrawList& list_;
  const Affine& transform_;
  float font_size_;
  int pixel_size_;
  float unit_;
  bool crisp_;
};

// Few sizes serve a text that grows or shrinks.
float SteppedScale(const Affine& transform, float font_size) {
  // Rounds up to three sizes per doubling, such as 16, 20.2, 25.4 and 32 pixels, so 17 and 20 both
  // use 20.2. The floor of 1 keeps the logarithm from going below zero.
  const float pixels = std::max(transform.Scale().y * font_size, 1.f);
  return std::exp2(std::ceil(std::log2(pixels) * 3) / 3) / font_size;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const Options& options)
    : font_size_(options.size), line_step_(options.size * font::kLineHeight * options.line_spacing) {
  Read(text, options.rich);
  BreakLines(options.wrap_width + kWrapSlack);
  // Line spacing counts between lines only. An empty text still has one line, and so one line's
  // height.
  size_.y = font_size_ * font::kLineHeight + line_step_ * (line_count() - 1);
}

void TextLayout::Read(std::string_view text, bool rich) {
  std::vector<std::optional<Color>> colors{std::nullopt};
  letters_.reserve(text.size());
  while (!text.empty()) {
    if (rich && text.front() == '<' && TakeColorTag(text, colors)) continue;
    size_t length = 0;
    const char32_t code = NextCodePoint(text, length);
    text.remove_prefix(length);
    if (IsInvisible(code)) continue;
    letters_.push_back({code, code == U'\n' ? 0 : font::Advance(code) * font_size_, colors.back()});
  }
}

// Breaks at spaces, and inside a word only when it is longer than a line.
void TextLayout::BreakLines(float wrap_width) {
  int begin = 0;
  int last_space = -1;
  float width = 0;
  for (int i = 0; i < std::ssize(letters_); ++i) {
    const char32_t code = letters_[i].code;
    width += letters_[i].advance;
    if (code == U' ') last_space = i;
    // A space may hang over the edge, and a line takes at least one letter however narrow the
    // width, so the loop always advances.
    const bool overflows = width > wrap_width && code != U' ' && i > begin;
    if (code != U'\n' && !overflows) continue;
    // With advances of 10 and a width of 35, "aa bb" overflows at the first b and breaks at the
    // space, which belongs to neither line; "aaaa" has no space, so its last letter starts the
    // next line. A space that opens a line is no place to break, as it would leave the line empty.
    const int end = code != U'\n' && last_space > begin ? last_space : i;
    AddLine(begin, end);
    begin = end < i || code == U'\n' ? end + 1 : end;
    // Letters after the break were already added to the width, so measuring starts again from the
    // new line's first letter.
    i = begin - 1;
    width = 0;
    last_space = -1;
  }
  AddLine(begin, static_cast<int>(letters_.size()));
}

void TextLayout::AddLine(int begin, int end) {
  float width = 0;
  for (int i = begin; i < end; ++i) width += letters_[i].advance;
  lines_.push_back({begin, end, width});
  size_.x = std::max(size_.x, width);
}

void TextLayout::Draw(DrawList& list, const Affine& transform, const Rect& box, Vec2 align, const TextPaint& paint,
                      float pixels_per_unit) const {
  const float top = box.y + (box.height - size_.y) * align.y;
  const Rect bounds{box.x + (box.width - size_.x) * align.x, top, size_.x, size_.y};
  // The size check also protects the division and the logarithm in the scale worked out below.
  if (letters_.empty() || font_size_ <= 0 || paint.color.a <= 0 || !list.IsVisible(transform.Bounds(bounds))) return;

  const GlyphPainter painter(list, transform, font_size_,
                             pixels_per_unit > 0 ? pixels_per_unit : SteppedScale(transform, font_size_));
  const auto for_each_letter = [&](float drop, auto&& draw) {
    Vec2 pen{0, top + font::kBaseline * font_size_ + drop};
    for (const Line& line : lines_) {
      pen.x = box.x + (box.width - line.width) * align.x;
      for (int i = line.begin; i < line.end; pen.x += letters_[i++].advance) {
        if (letters_[i].code != U' ') draw(letters_[i], pen);
      }
      pen.y += line_step_;
    }
  };

  // The text's alpha is squared here, so edges fade faster than the letters over them: at 0.5 they
  // keep a quarter.
  const engine::Pixel edge = DrawList::Pack(paint.outline_color * Color{1, 1, 1, paint.color.a * paint.color.a});
  const auto draw_edge = [&](const Letter& letter, Vec2 pen) { painter.Glyph(letter.code, pen, paint.outline, edge); };
  // The shadow is the outlined glyph moved down. Each pass covers the whole text, so that no
  // letter's edge is put over a neighbour's fill.
  if (paint.shadow != 0) for_each_letter(paint.shadow, draw_edge);
  if (paint.outline > 0) for_each_letter(0, draw_edge);

  const engine::Pixel plain = DrawList::Pack(paint.color);
  for_each_letter(0, [&](const Letter& letter, Vec2 pen) {
    if (font::IsEmoji(letter.code)) return painter.Emoji(letter.code, pen, paint.color.a);
    painter.Glyph(letter.code, pen, 0,
                  letter.color ? DrawList::Pack(*letter.color * Color{1, 1, 1, paint.color.a}) : plain);
  });
}
