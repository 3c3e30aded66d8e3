#include "engine/draw/atlas.h"

#include <algorithm>
#include <optional>

#include "base/log.h"
#include "engine/draw/raster_workers.h"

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

uint64_t FamilyOf(const Atlas::Key& key) { return uint64_t{static_cast<uint8_t>(key.kind)} << 32 | key.id; }

// Whether `other` shows what `key` asks for at another size: a detail such as an outline grows with the size.
bool SameButForSize(const Atlas::Key& key, const Atlas::Key& other) {
  if ((key.detail == 0) != (other.detail == 0) || key.trimmed != other.trimmed) return false;
  const int64_t apart = int64_t{other.detail} * key.size - int64_t{key.detail} * other.size;
  return std::abs(apart) <= other.size;
}

// How far apart two sizes are, as a ratio of at least one.
float Apart(int size, int other) {
  return static_cast<float>(std::max(size, other)) / static_cast<float>(std::max(std::min(size, other), 1));
}

}  // namespace

size_t Atlas::KeyHash::operator()(const Key& key) const {
  const uint64_t packed = uint64_t{key.id} << 32 | uint64_t{key.size} << 16 | key.detail;
  return (packed * 5 + static_cast<uint64_t>(key.kind)) * 2 + key.trimmed;
}

Atlas::Atlas() = default;

// The workers may still hold jobs for this atlas: they hand their stamps to the inbox, which outlives it.
Atlas::~Atlas() = default;

void Atlas::BeginFrame() {
  ++frame_;
  stood_in_ = false;
  if (page_count_ == 0) AddPage();
  SpareIdlePage();
  PlaceFinished();
}

// A frame that drew from every page and needed room got one past the budget. Once the least used page has lain idle
// for a while, it is emptied and kept aside, so that the budget holds again until a frame needs more.
void Atlas::SpareIdlePage() {
  if (std::ranges::count(spare_, false) <= kPageBudget) return;
  int idle = -1;
  for (int page = 0; page < page_count_; ++page) {
    if (!spare_[page] && (idle < 0 || last_used_[page] < last_used_[idle])) idle = page;
  }
  if (frame_ - last_used_[idle] <= kIdleFrames) return;
  Forget(idle);
  StartPage(idle);
  spare_[idle] = true;
}

const Atlas::Region* Atlas::Find(const Key& key) {
  const auto found = regions_.find(key);
  if (found == regions_.end()) return nullptr;
  last_used_[found->second.page] = frame_;
  return &found->second;
}

Atlas::Region Atlas::Request(const Key& key, Rasterise rasterise, int64_t cost) {
  if (const Region* found = Find(key)) return *found;
  if (rasterising_ == Rasterising::AtOnce) return Add(key, rasterise());
  if (pending_.insert(key).second) Submit(key, std::move(rasterise), cost);
  const std::optional<Region> stand_in = Nearest(key);
  if (rasterising_ == Rasterising::Exact && stand_in) return AwaitOne(key);
  stood_in_ = true;
  return stand_in.value_or(Region{});
}

void Atlas::Submit(const Key& key, Rasterise rasterise, int64_t cost) {
  const std::lock_guard lock(inbox_->mutex);
  ++inbox_->outstanding;
  RasterWorkers::Shared().Submit(
      [inbox = inbox_, key, order = requested_++, rasterise = std::move(rasterise)] {
        Stamp stamp;
        try {
          stamp = rasterise();
        } catch (const std::exception& error) {
          ReportException("rasterising", error);
        } catch (...) {
          ReportFault("rasterising threw");
        }
        const Bitmap& bitmap = stamp.bitmap;
        Bitmap framed =
            bitmap.empty() || std::max(bitmap.width, bitmap.height) > kLargestBitmap ? Bitmap{} : WithGutter(bitmap);
        const std::lock_guard lock(inbox->mutex);
        inbox->done.push_back({order, key, std::move(framed), stamp.offset, stamp.part});
        --inbox->outstanding;
        inbox->finished.notify_all();
      },
      cost);
}

// Places the key's stamp as soon as it is done, and only that, so that the order of placing does not depend on time.
Atlas::Region Atlas::AwaitOne(const Key& key) {
  Inbox::Done done;
  {
    std::unique_lock lock(inbox_->mutex);
    std::vector<Inbox::Done>& finished = inbox_->done;
    auto found = finished.end();
    inbox_->finished.wait(lock, [&] {
      found = std::ranges::find(finished, key, &Inbox::Done::key);
      return found != finished.end();
    });
    done = std::move(*found);
    finished.erase(found);
  }
  pending_.erase(key);
  return AddFramed(key, std::move(done.framed), done.offset, done.part);
}

// A stand-in, stretched to the size asked for.
std::optional<Atlas::Region> Atlas::Nearest(const Key& key) {
  const auto family = families_.find(FamilyOf(key));
  if (family == families_.end()) return std::nullopt;
  const Key* best = nullptr;
  for (const Key& other : family->second) {
    if (other.kind != key.kind || !SameButForSize(key, other)) continue;
    const float apart = Apart(key.size, other.size);
    const float best_apart = best ? Apart(key.size, best->size) : 0;
    // Between two as far apart, the larger one loses less detail.
    if (!best || apart < best_apart || (apart == best_apart && other.size > best->size)) best = &other;
  }
  if (!best) return std::nullopt;
  Region stand_in = *Find(*best);
  if (key.size > 0 && best->size > 0) {
    const float stretch = static_cast<float>(key.size) / best->size;
    stand_in.size = stand_in.size * stretch;
    stand_in.offset = stand_in.offset * stretch;
  }
  return stand_in;
}

bool Atlas::AwaitRasters() {
  std::unique_lock lock(inbox_->mutex);
  inbox_->finished.wait(lock, [&] { return inbox_->outstanding == 0; });
  return std::exchange(stood_in_, false);
}

// In the order of the requests, so that a picture drawn after waiting is the same every time.
void Atlas::PlaceFinished() {
  std::vector<Inbox::Done> done;
  {
    const std::lock_guard lock(inbox_->mutex);
    done = std::exchange(inbox_->done, {});
  }
  std::ranges::sort(done, {}, &Inbox::Done::order);
  for (Inbox::Done& finished : done) {
    pending_.erase(finished.key);
    if (!regions_.contains(finished.key)) {
      AddFramed(finished.key, std::move(finished.framed), finished.offset, finished.part);
    }
  }
}

const Atlas::Region& Atlas::Add(const Key& key, const Stamp& stamp) {
  const Bitmap& bitmap = stamp.bitmap;
  if (bitmap.empty() || std::max(bitmap.width, bitmap.height) > kLargestBitmap) return regions_[key];
  return AddFramed(key, WithGutter(bitmap), stamp.offset, stamp.part);
}

const Atlas::Region& Atlas::AddFramed(const Key& key, Bitmap framed, Vec2 offset, const Rect& part) {
  if (framed.empty()) return regions_[key];
  // Placing may empty a page, so the region is made afterwards.
  const Spot spot = Place(framed.width, framed.height);
  Region& region = regions_[key];
  region.page = spot.page;
  region.size = {framed.width - 2.f, framed.height - 2.f};
  region.offset = offset;
  region.part = part;
  region.uv = {(spot.x + 1.f) / kPageWidth, (spot.y + 1.f) / kPageHeight, region.size.x / kPageWidth,
               region.size.y / kPageHeight};
  families_[FamilyOf(key)].push_back(key);
  uploads_.push_back({spot.page, spot.x, spot.y, std::move(framed)});
  last_used_[spot.page] = frame_;
  return region;
}

// The lowest place on any page, leftmost among equals; a new page when none has room.
Atlas::Spot Atlas::Place(int width, int height) {
  std::optional<Spot> best;
  for (int page = 0; page < page_count_; ++page) {
    if (spare_[page]) continue;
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
  if (const auto spare = std::ranges::find(spare_, true); spare != spare_.end()) {
    *spare = false;
    const auto page = static_cast<int>(spare - spare_.begin());
    last_used_[page] = frame_;
    return page;
  }
  const auto oldest = std::ranges::min_element(last_used_);
  if (page_count_ < kPageBudget || oldest == last_used_.end() || *oldest == frame_) {
    AddPage();
    return page_count_ - 1;
  }
  const auto page = static_cast<int>(oldest - last_used_.begin());
  Forget(page);
  StartPage(page);
  return page;
}

void Atlas::Forget(int page) {
  std::erase_if(regions_, [&](const auto& entry) { return entry.second.page == page; });
  for (auto& [family, keys] : families_) std::erase_if(keys, [&](const Key& key) { return !regions_.contains(key); });
}

void Atlas::AddPage() {
  skylines_.emplace_back();
  last_used_.push_back(frame_);
  spare_.push_back(false);
  StartPage(page_count_++);
}

void Atlas::StartPage(int page) {
  uploads_.push_back({page, 0, 0, Bitmap(kWhiteSize, kWhiteSize, {255, 255, 255, 255})});
  skylines_[page] = {{0, kWhiteSize, kPageWidth}};
}

}  // namespace engine
