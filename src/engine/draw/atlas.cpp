#include "engine/draw/atlas.h"

#include <algorithm>
#include <optional>

namespace engine {
namespace {

constexpr int kWhiteSize = 4;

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
  ++frame_;
  if (page_count_ == 0) AddPage();
}

const Atlas::Region& Atlas::Add(const Key& key, const Stamp& stamp) {
  const Bitmap& bitmap = stamp.bitmap;
  if (bitmap.empty() || std::max(bitmap.width, bitmap.height) > kLargestBitmap) return regions_[key];

  // Placing may empty a page, so the region is made afterwards.
  const Spot spot = Place(bitmap.width + 2, bitmap.height + 2);
  Region& region = regions_[key];
  region.page = spot.page;
  region.size = {static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
  region.offset = stamp.offset;
  region.uv = {(spot.x + 1.f) / kPageWidth, (spot.y + 1.f) / kPageHeight, region.size.x / kPageWidth,
               region.size.y / kPageHeight};
  uploads_.push_back({spot.page, spot.x, spot.y, WithGutter(bitmap)});
  last_used_[spot.page] = frame_;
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
  if (!best) best = Spot{FreshPage(), 0, kWhiteSize};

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

// The page that was drawn from longest ago, emptied; a new page while under budget or when every page is in use.
int Atlas::FreshPage() {
  const auto oldest = std::ranges::min_element(last_used_);
  if (page_count_ < kPageBudget || oldest == last_used_.end() || *oldest == frame_) {
    AddPage();
    return page_count_ - 1;
  }
  const auto page = static_cast<int>(oldest - last_used_.begin());
  std::erase_if(regions_, [&](const auto& entry) { return entry.second.page == page; });
  StartPage(page);
  return page;
}

void Atlas::AddPage() {
  skylines_.emplace_back();
  last_used_.push_back(frame_);
  StartPage(page_count_++);
}

void Atlas::StartPage(int page) {
  uploads_.push_back({page, 0, 0, Bitmap(kWhiteSize, kWhiteSize, {255, 255, 255, 255})});
  skylines_[page] = {{0, kWhiteSize, kPageWidth}};
}

}  // namespace engine
