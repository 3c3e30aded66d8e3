#pragma once

#include "engine/draw/draw_list.h"

// A rounded rectangle: a soft shadow, a body that fades from one colour to another, and a border.
struct PanelStyle {
  Color top{0, 0, 0, 0};
  Color bottom{0, 0, 0, 0};
  // Fades from left to right instead.
  bool sideways = false;
  float radius = 0;
  float border = 0;
  Color border_top{0, 0, 0, 0};
  Color border_bottom{0, 0, 0, 0};
  float shadow_blur = 0;
  float shadow_drop = 0;
  Color shadow_color{0, 0, 0, 0};
};

// `rect` has y down, in the coordinates that `transform` turns into pixels. The tint colours body and border; the
// shadow takes only its alpha.
void DrawPanel(DrawList& list, const Affine& transform, const Rect& rect, const PanelStyle& style,
               const Color& tint = {1, 1, 1, 1});

// Stretches the middle of a sprite and keeps a rim of `inset` units of the drawing as it is.
void DrawSliced(DrawList& list, Sprite sprite, const Affine& transform, const Rect& rect, float inset,
                const Color& tint);

// Shows the sector of a sprite that starts at twelve o'clock and runs clockwise over `amount` of a full turn.
void DrawSector(DrawList& list, Sprite sprite, const Affine& transform, const Rect& rect, float amount,
                const Color& tint);
