#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/draw/bitmap.h"
#include "engine/math.h"

namespace engine {

// A bitmap and where its top left corner lies relative to the point it is drawn at.
struct Stamp {
  Bitmap bitmap;
  Vec2 offset{0, 0};
};

// Packs everything that is drawn (sprites, glyphs, panel corners) into large shared pages, so that a frame needs few
// batches. It keeps no pixels: the renderer collects them as uploads. Once it outgrows its budget, the page least
// recently drawn from is emptied and reused, and what is still in use is rasterised again.
class Atlas {
 public:
  static constexpr int kPageWidth = 4096;
  static constexpr int kPageHeight = 2048;
  // Pages kept before the one least recently drawn from is emptied for reuse. A frame that needs more gets more.
  static constexpr int kPageBudget = 2;
  static constexpr int kLargestBitmap = 2000;
  // Every page is opaque white here.
  static constexpr Vec2 kWhite{2.f / kPageWidth, 2.f / kPageHeight};

  enum class Kind : uint8_t { Sprite, Silhouette, Grey, Glyph, Corner };
  struct Key {
    Kind kind;
    uint32_t id;
    uint16_t size;
    uint16_t detail;

    bool operator==(const Key&) const = default;
  };
  struct Region {
    int page = 0;
    Rect uv{0, 0, 0, 0};
    Vec2 size{0, 0};
    Vec2 offset{0, 0};
  };
  struct Upload {
    int page;
    int x;
    int y;
    Bitmap bitmap;
  };

  void BeginFrame();

  // The region stays valid until the next BeginFrame. `make` gives the Stamp when the key is new.
  template <class Make>
  const Region& Get(const Key& key, Make&& make) {
    const auto found = regions_.find(key);
    if (found == regions_.end()) return Add(key, make());
    last_used_[found->second.page] = frame_;
    return found->second;
  }

  std::vector<Upload> TakeUploads() { return std::exchange(uploads_, {}); }
  int page_count() const { return page_count_; }

 private:
  struct KeyHash {
    size_t operator()(const Key& key) const;
  };
  // A page is filled from the top, and its skyline is the lowest free row of each run of columns, left to right.
  struct Segment {
    int x;
    int y;
    int width;
  };
  using Skyline = std::vector<Segment>;
  struct Spot {
    int page;
    int x;
    int y;
  };

  const Region& Add(const Key& key, const Stamp& stamp);
  Spot Place(int width, int height);
  int FreshPage();
  void AddPage();
  void StartPage(int page);

  std::unordered_map<Key, Region, KeyHash> regions_;
  std::vector<Skyline> skylines_;
  std::vector<Upload> uploads_;
  // The frame in which each page was last drawn from.
  std::vector<int64_t> last_used_;
  int64_t frame_ = 0;
  int page_count_ = 0;
};

}  // namespace engine
