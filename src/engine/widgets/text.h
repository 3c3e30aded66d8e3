#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/callback.h"
#include "base/hook.h"
#include "engine/draw/text_layout.h"
#include "engine/widgets/graphic.h"

namespace engine::hooks {
// Gives the text of a template's key="TABLE:KEY" in the present language.
inline Hook<std::string(std::string_view table, std::string_view key)> LocalizedText{"engine.LocalizedText"};
}  // namespace engine::hooks

// One line or a paragraph. It shrinks to fit its rectangle and reads <color=...> tags unless it is literal.
class Text : public Graphic {
 public:
  void Configure(const Attributes& attributes) override;
  void CopyFrom(const Component& original) override;

  // For the label of a panel, whose `color` is the panel's own.
  void ReadAsLabel(const Attributes& attributes);

  const std::string& text() const;
  // Takes the place of the key, if there was one.
  void SetText(std::string text);
  // Shows the text of "TABLE:KEY", and follows changes of language.
  void SetKey(std::string key);
  // To be called when the language or the text tables have changed.
  static void RefreshKeys();

  // The size it has where there is room.
  float font_size() const { return options_.size; }
  void SetFontSize(float size);
  // For what players have typed.
  void SetLiteral(bool literal);
  // (0, 0) is top left and (1, 1) bottom right.
  void SetAlignment(Vec2 alignment) { alignment_ = alignment; }
  // Takes the colour and outline of a style of the theme.
  void SetStyle(std::string_view style);

  // Unshrunk: the width without wrapping, and the height at the rectangle's width.
  float preferred_width() const { return ContentWidth(); }
  float preferred_height() const;
  // Whether it spills out of its rectangle even at its smallest size.
  bool Overflows() const;

  void Paint(const PaintContext& context) const override;
  float ContentWidth() const override;
  float ContentHeight(float width) const override;

 private:
  // A layout and the room it was made for.
  struct Fitted {
    Vec2 room;
    TextLayout layout;
  };

  void ReadOutline(const Attributes& attributes);
  void Changed();
  void DropLayouts() const;
  Rect Box(Vec2 size) const;
  const TextLayout& Natural() const;
  bool Fits(const TextLayout& layout, Vec2 room) const;
  const TextLayout& FittedTo(Vec2 room) const;

  std::string key_;
  TextLayout::Options options_;
  TextPaint paint_;
  Vec2 alignment_{0, 0.5f};
  bool wraps_ = false;
  // The least share of its size that it may shrink to.
  float least_scale_ = 0.5f;

  mutable std::string text_;
  mutable int key_version_ = 0;
  mutable std::optional<TextLayout> natural_;
  // The width last asked about, and the height at it.
  mutable std::optional<Vec2> wrapped_size_;
  mutable std::optional<Fitted> fitted_;
};
