#include "engine/draw/atlas.h"

#include <algorithm>
#include <optional>

namespace engine {
namespace {

constexpr int kWhiteSize = 4;
// Pages kept beyond what one frame needs, so that what comes and goes over a few seconds does not start the atlas
// afresh again and again.
constexpr int kSparePages = 1;

// Surrounds the bitmap with one clear pixel of its edge's colour, so that filtering never reaches a neighbour.
Bitmap WithGutter(const Bitmap& bitmap) {
  Bitmap result(bitmap.width + 2, bitmap.height + 2);
  for (int y = 0; y < result.height; ++y) {
    const Pixel* from = &bitmap.At(0, std::clamp(y - 1, 0, bitmap.height - 1));
    Pixel* row = &result.At(0, y);
    std::copy_n(from, bitmap.width, row + 1);
    row[0] = from[0];
    row[result.width - 1] = from[bitmap.width - 1];
    row[0].a = row[result.width - 1].a = 0;
  }
  for (int x = 0; x < result.width; ++x) result.At(x, 0).a = result.At(x, result.height - 1).a = 0;
  return result;
}

}  // namespace

size_t Atlas::KeyHash::operator()(const Key& key) const {
  const uint64_t packed = uint64_t{key.id} << 32 | uint64_t{key.size} << 16 | key.detail;
  return packed * 5 + static_cast<uint64_t>(key.kind);
}

void Atlas::BeginFrame() {
  // What a single frame needs is never too much, or every frame would rasterise everything again.
  if (std::exchange(fresh_, false)) page_budget_ = std::max(page_count_, 1) + kSparePages;
  if (page_count_ > 0 && page_count_ <= page_budget_) return;
  regions_.clear();
  skylines_.clear();
  uploads_.clear();
  page_count_ = 0;
  fresh_ = true;
  AddPage();
}

const Atlas::Region& Atlas::Add(const Key& key, const Stamp& stamp) {
  Region& region = regions_[key];
  const Bitmap& bitmap = stamp.bitmap;
  if (bitmap.empty() || std::max(bitmap.width, bitmap.height) > kLargestBitmap) return region;

  const Spot spot = Place(bitmap.width + 2, bitmap.height + 2);
  region.page = spot.page;
  region.size = {static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
  region.offset = stamp.offset;
  region.uv = {(spot.x + 1.f) / kPageWidth, (spot.y + 1.f) / kPageHeight, region.size.x / kPageWidth,
               region.size.y / kPageHeight};
  uploads_.push_back({spot.page, spot.x, spot.y, WithGutter(bitmap)});
  return region;
}

// The lowest place on any page, leftmost among equals; a new page when none has room.
Atlas::Spot Atlas::Place(int width, int height) {
  std::optional<Spot> best;
  for (int page = 0; page < page_count_; ++page) {
    const Skyline& skyline = skylines_[page];
    for (size_t first = 0; first < skyline.size() && skyline[first].x + width <= kPageWidth; ++first) {
      int top = 0;
      for (size_t i = first; i < skyline.size() && skyline[i].x < skyline[first].x + width; ++i) {
        top = std::max(top, skyline[i].y);
      }
      if (top + height <= kPageHeight && (!best || top < best->y)) best = Spot{page, skyline[first].x, top};
    }
    if (best) break;
  }
  if (!best) {
    AddPage();
    best = Spot{page_count_ - 1, 0, kWhiteSize};
  }

  // Raises the skyline over the columns taken.
  Skyline& skyline = skylines_[best->page];
  const int right = best->x + width;
  Skyline raised;
  for (const Segment& segment : skyline) {
    const int end = segment.x + segment.width;
    if (end <= best->x || segment.x >= right) {
      raised.push_back(segment);
      continue;
    }
    if (segment.x < best->x) raised.push_back({segment.x, segment.y, best->x - segment.x});
    if (segment.x <= best->x) raised.push_back({best->x, best->y + height, width});
    if (end > right) raised.push_back({right, segment.y, end - right});
  }
  skyline.clear();
  for (const Segment& segment : raised) {
    if (!skyline.empty() && skyline.back().y == segment.y) {
      skyline.back().width += segment.width;
    } else {
      skyline.push_back(segment);
    }
  }
  return *best;
}

void Atlas::AddPage() {
  uploads_.push_back({page_count_++, 0, 0, Bitmap(kWhiteSize, kWhiteSize, {255, 255, 255, 255})});
  skylines_.push_back({{0, kWhiteSize, kPageWidth}});
}

}  // namespace engine
