#pragma once

#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/draw/draw_list.h"

// How laid-out text is coloured. Lengths are in the text's own units.
struct TextPaint {
  Color color{1, 1, 1, 1};
  float outline = 0;
  Color outline_color{0, 0, 0, 1};
  // Repeats the outline (or the letters) this far below, in the outline's colour.
  float shadow = 0;
};

// A text broken into lines, measured and ready to draw. Latin, Hangul and emoji can be mixed.
class TextLayout {
 public:
  static constexpr float kNoWrap = std::numeric_limits<float>::infinity();

  struct Options {
    float size = 30;
    float wrap_width = kNoWrap;
    float line_spacing = 1;
    // Reads <color=...> tags; otherwise they are shown as they stand.
    bool rich = true;
  };

  TextLayout() = default;
  TextLayout(std::string_view text, const Options& options);

  Vec2 size() const { return size_; }
  int line_count() const { return static_cast<int>(lines_.size()); }

  // Draws the text into `box` (y down). `align` runs from (0, 0), top left, to (1, 1), bottom right; an empty box
  // with (0.5, 0.5) centres the text on a point. `pixels_per_unit` is the scale to rasterise for: pass the resting
  // scale of a text that is being animated, or 0 to follow the transform.
  void Draw(DrawList& list, const Affine& transform, const Rect& box, Vec2 align, const TextPaint& paint,
            float pixels_per_unit = 0) const;

 private:
  struct Letter {
    char32_t code;
    float advance;
    std::optional<Color> color;
  };
  struct Line {
    int begin;
    int end;
    float width;
  };

  void Read(std::string_view text, bool rich);
  void BreakLines(float wrap_width);
  void AddLine(int begin, int end);

  std::vector<Letter> letters_;
  std::vector<Line> lines_;
  Vec2 size_{0, 0};
  float font_size_ = 0;
  float line_step_ = 0;
};
