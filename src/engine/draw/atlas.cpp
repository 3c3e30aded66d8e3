#include "engine/draw/atlas.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kWhiteSize = 4;
constexpr int kShelfStep = 8;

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
  if (std::exchange(fresh_, false)) page_budget_ = std::max(page_count_, 1);
  if (page_count_ > 0 && page_count_ <= page_budget_) return;
  regions_.clear();
  shelves_.clear();
  uploads_.clear();
  page_count_ = 0;
  fresh_ = true;
  AddPage();
}

const Atlas::Region& Atlas::Add(const Key& key, const Stamp& stamp) {
  Region& region = regions_[key];
  const Bitmap& bitmap = stamp.bitmap;
  if (bitmap.empty() || std::max(bitmap.width, bitmap.height) > kLargestBitmap) return region;

  Shelf& shelf = FindShelf(bitmap.width + 2, bitmap.height + 2);
  region.page = shelf.page;
  region.size = {static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
  region.offset = stamp.offset;
  region.uv = {(shelf.used + 1.f) / kPageWidth, (shelf.top + 1.f) / kPageHeight, region.size.x / kPageWidth,
               region.size.y / kPageHeight};
  uploads_.push_back({shelf.page, shelf.used, shelf.top, WithGutter(bitmap)});
  shelf.used += bitmap.width + 2;
  return region;
}

Atlas::Shelf& Atlas::FindShelf(int width, int height) {
  const int shelf_height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : shelves_) {
    const bool suits = shelf.height >= height && shelf.height <= shelf_height * 3 / 2;
    if (suits && shelf.used + width <= kPageWidth) return shelf;
  }
  if (next_shelf_top_ + shelf_height > kPageHeight) AddPage();
  shelves_.push_back({page_count_ - 1, next_shelf_top_, shelf_height, 0});
  next_shelf_top_ += shelf_height;
  return shelves_.back();
}

void Atlas::AddPage() {
  uploads_.push_back({page_count_++, 0, 0, Bitmap(kWhiteSize, kWhiteSize, {255, 255, 255, 255})});
  next_shelf_top_ = kWhiteSize;
}

}  // namespace engine
