// How a rectangle reads its template element.

#include "base/strings.h"
#include "engine/widgets/attribute_choice.h"
#include "engine/widgets/ui_rect.h"

namespace {

// A place to anchor to, as fractions of the parent. Equal corners make a point, and different ones
// stretch the rectangle between them. The name is empty when the corners were given as numbers.
struct Anchors {
  std::string_view name;
  Vec2 min;
  Vec2 max;
};

// y counts upwards, so "top" has y = 1. The names ending in "-fill" span the parent along one
// edge.
constexpr Anchors kPresets[] = {
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}}, {"top", {0.5f, 1}, {0.5f, 1}},   {"bottom", {0.5f, 0}, {0.5f, 0}},
    {"left", {0, 0.5f}, {0, 0.5f}},         {"right", {1, 0.5f}, {1, 0.5f}}, {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},          {"bottom-left", {0, 0}, {0, 0}}, {"bottom-right", {1, 0}, {1, 0}},
    {"top-fill", {0, 1}, {1, 1}},           {"bottom-fill", {0, 0}, {1, 0}}, {"left-fill", {0, 0}, {0, 1}},
    {"right-fill", {1, 0}, {1, 1}},         {"fill", {0, 0}, {1, 1}}};

// "none" takes back the anchor of a style.
std::optional<Anchors> ReadAnchors(const Attributes& attributes) {
  const std::string_view name = attributes.Find("anchor").value_or("none");
  if (name == "none") return std::nullopt;
  if (const auto preset = std::ranges::find(kPresets, name, &Anchors::name); preset != std::end(kPresets))
    return *preset;
  const std::vector<float> n = attributes.GetFloats("anchor");
  // Two numbers make a point, since n[n.size() - 2] is then n[0]: "0.5 1" gives both corners {0.5,
  // 1}. Four numbers give min and then max.
  if (n.size() == 2 || n.size() == 4) return Anchors{{}, {n[0], n[1]}, {n[n.size() - 2], n.back()}};
  attributes.FailValue("anchor");
  return std::nullopt;
}

// Takes top, right, bottom, left, and fills in missing sides from the opposite ones: "4 8" gives 4
// above and below and 8 at the sides, and "4 8 2" changes only the bottom to 2. An empty list
// gives no insets.
Insets ReadInsets(const Attributes& attributes, std::string_view name) {
  const std::vector<float> n = attributes.GetFloats(name);
  if (n.empty()) return {};
  if (n.size() > 4) attributes.FailValue(name);
  const float right = n.size() > 1 ? n[1] : n[0];
  return {n[0], right, n.size() > 2 ? n[2] : n[0], n.size() > 3 ? n[3] : right};
}

}  // namespace

void UiRect::ReadPlace(const Attributes& attributes) {
  if (const std::optional<Anchors> anchors = ReadAnchors(attributes)) {
    SetAnchors(anchors->min, anchors->max);
    // The pivot follows the anchors unless "pivot" says otherwise: "top-left" gives {0, 1} and
    // "left-fill" gives {0, 0.5}. The anchors must also be set before the lengths, because
    // ReadLength looks at whether they stretch.
    pivot_ = (anchors->min + anchors->max) / 2;
  }
  pivot_ = attributes.GetVec2("pivot", pivot_);
  SetAnchoredPosition(attributes.GetVec2("pos", anchored_position()));
  margin_ = ReadInsets(attributes, "margin");
  grow_ = attributes.GetFloat("grow");
  clips_ = attributes.GetBool("clip", clips_);

  // In their order, so that an element's `size` holds over a style's `height`.
  for (const Attributes::Entry& entry : attributes.entries()) {
    if (entry.name == "size" || entry.name == "width") ReadLength(attributes, entry.name, kAcross);
    if (entry.name == "size" || entry.name == "height") ReadLength(attributes, entry.name, kDown);
  }
  sizing_[kAcross].min = attributes.GetFloat("min-width");
  // Falls back on the present value, which starts at infinity and so sets no ceiling.
  sizing_[kAcross].max = attributes.GetFloat("max-width", sizing_[kAcross].max);
  sizing_[kDown].min = attributes.GetFloat("min-height");
  sizing_[kDown].max = attributes.GetFloat("max-height", sizing_[kDown].max);
  InvalidateLayout();
}

void UiRect::ReadLength(const Attributes& attributes, std::string_view name, Axis axis) {
  const std::vector<std::string_view> words = attributes.GetWords(name);
  if (words.empty()) return attributes.FailValue(name);
  // One word serves both axes, while "200 40" gives 200 across and 40 down.
  const std::string_view word = axis == kAcross ? words.front() : words.back();
  const std::optional<float> length = ParseNumber<float>(word);
  if (!length && word != "fit" && word != "fill") attributes.FailValue(name);
  const bool stretched = axis == kAcross ? anchor_min_.x != anchor_max_.x : anchor_min_.y != anchor_max_.y;
  // A stretched axis takes its length from the anchors, so a number there is dropped. Elsewhere
  // the anchors span 0, and the number can be stored as it is. "fill" leaves both the length and
  // `fit` unset, which means taking the room on offer.
  sizing_[axis].length = stretched ? std::nullopt : length;
  sizing_[axis].fit = word == "fit";
}

// `layout` comes in holding the defaults. Kind, gap, justify and align keep theirs when the
// attribute is absent; padding, columns and cell are read without them.
void UiRect::ReadLayout(const Attributes& attributes, Layout layout) {
  using enum Layout::Kind;
  using engine::Choice;
  layout.kind =
      Choice(attributes, "layout", layout.kind, {{"stack", Stack}, {"row", Row}, {"column", Column}, {"grid", Grid}});
  layout.padding = ReadInsets(attributes, "padding");
  layout.gap = attributes.GetVec2("gap", layout.gap);
  layout.justify =
      Choice(attributes, "justify", layout.justify, {{"start", 0}, {"center", 0.5f}, {"end", 1}, {"spread", 0.5f}});
  // "spread" sets this flag besides the 0.5 above. Another value, or none, clears it.
  layout.spread = attributes.Find("justify") == "spread";
  layout.align = Choice(attributes, "align", layout.align, {{"start", 0}, {"center", 0.5f}, {"end", 1}});
  layout.columns = attributes.GetInt("columns");
  layout.cell = attributes.GetVec2("cell");
  // Stores the result and renews the layout; if it equals the plain stack, nothing is allocated.
  SetLayout(layout);
}
