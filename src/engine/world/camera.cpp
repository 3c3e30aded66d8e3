#include "engine/world/camera.h"

#include <algorithm>
#include <vector>

#include "engine/draw/draw_list.h"
#include "engine/draw/screen.h"
#include "engine/draw/sprite_source.h"
#include "engine/scene/engine.h"
#include "engine/templates/templates.h"
#include "engine/world/painter.h"
#include "engine/world/visual.h"

REGISTER_ELEMENT(
    "camera", +[](Node& node, const Attributes& attributes) { node.Add<Camera>()->Configure(attributes); });

namespace {

// Bands that the clear middle of the vignette is cut into, and texels kept from its edge.
constexpr int kBands = 16;
constexpr int kMargin = 3;

// The pieces of a picture, in fractions of it, that together hold all of it but a clear middle, which is left out:
// a row of pieces above and below the middle, and one on either side of it in each band between. Texels count as
// clear only far enough from colour that filtering at any size near this one reads none.
std::vector<Rect> AroundClearMiddle(const engine::Bitmap& bitmap) {
  const int width = bitmap.width, height = bitmap.height;
  // Where each row's clear run around the middle column begins and ends; empty rows have none.
  std::vector<int> left(height, width / 2), right(height, width / 2);
  const auto clear = [&](int x, int y) {
    for (int row = std::max(y - kMargin, 0); row <= std::min(y + kMargin, height - 1); ++row) {
      for (int column = std::max(x - kMargin, 0); column <= std::min(x + kMargin, width - 1); ++column) {
        if (bitmap.At(column, row).a != 0) return false;
      }
    }
    return x >= kMargin && y >= kMargin && x < width - kMargin && y < height - kMargin;
  };
  int top = height, bottom = -1;
  for (int y = 0; y < height; ++y) {
    if (!clear(width / 2, y)) continue;
    while (left[y] > 0 && clear(left[y] - 1, y)) --left[y];
    while (right[y] < width && clear(right[y], y)) ++right[y];
    top = std::min(top, y), bottom = std::max(bottom, y + 1);
  }
  if (bottom - top < kBands) return {{0, 0, 1, 1}};
  // Clear rows lie together around the middle of a picture that darkens towards its edges.
  const auto w = static_cast<float>(width), h = static_cast<float>(height);
  std::vector<Rect> pieces{{0, 0, 1, top / h}, {0, bottom / h, 1, (height - bottom) / h}};
  for (int band = 0; band < kBands; ++band) {
    const int from = top + (bottom - top) * band / kBands, to = top + (bottom - top) * (band + 1) / kBands;
    int band_left = 0, band_right = width;
    for (int y = from; y < to; ++y) {
      if (left[y] == right[y]) return {{0, 0, 1, 1}};
      band_left = std::max(band_left, left[y]), band_right = std::min(band_right, right[y]);
    }
    if (band_left >= band_right) band_left = band_right = width / 2;
    pieces.push_back({0, from / h, band_left / w, (to - from) / h});
    pieces.push_back({band_right / w, from / h, (width - band_right) / w, (to - from) / h});
  }
  return pieces;
}

}  // namespace

void Camera::Configure(const Attributes& attributes) {
  field_of_view = attributes.GetFloat("fov", field_of_view);
  background_ = attributes.GetColor("background", background_);
  vignette_ = attributes.GetColor("vignette", vignette_);
}

Projection Camera::projection() const {
  return Projection::Perspective(node()->position(), node()->rotation(), field_of_view, Screen::Get().size);
}

void Camera::OnEnable() {
  Screen::Get().draw_world.Add(this, [this](DrawList& list) { Draw(list); });
}

void Camera::OnDisable() { Screen::Get().draw_world.Remove(this); }

void Camera::Draw(DrawList& list) const {
  const Rect screen{0, 0, list.size().x, list.size().y};
  // The frame starts black, so black would change no pixel.
  if (background_.r > 0 || background_.g > 0 || background_.b > 0) list.AddRect(screen, background_, background_);
  Painter painter(list, projection());
  Visual::PaintAll(*Engine::Current().root(), painter);
  painter.Finish();
  static const Sprite kVignette = Sprite::Load("fx_vignette");
  static const std::vector<Rect> kPieces = [] {
    if (!kVignette) return std::vector<Rect>{};
    const engine::Drawing& drawing = *kVignette.source()->drawing;
    return AroundClearMiddle(drawing.Rasterise(drawing.LargestSize()));
  }();
  list.SetLayer("vignette");
  list.MarkOverlay();
  for (const Rect& piece : kPieces) {
    list.AddSprite(kVignette, DrawList::Corners({}, PartOf(screen, piece)), {.tint = vignette_}, piece);
  }
}
