#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/draw/bitmap.h"
#include "engine/math.h"

namespace engine {

// A bitmap and where its top left corner lies relative to the point it is drawn at.
struct Stamp {
  Bitmap bitmap;
  Vec2 offset{0, 0};
  // The piece of the whole picture that the bitmap holds, in fractions of it from its top left corner.
  Rect part{0, 0, 1, 1};
};

// Packs everything that is drawn (sprites, glyphs, panel corners) into large shared pages, so that a frame needs few
// batches. It keeps no pixels: the renderer collects them as uploads. Once it outgrows its budget, the page least
// recently drawn from is emptied and reused, and what is still in use is rasterised again.
//
// Sprites and glyphs are rasterised by workers while frames go on, and placed at the start of a later frame.
class Atlas {
 public:
  static constexpr int kPageWidth = 4096;
  static constexpr int kPageHeight = 2048;
  // Pages kept before the one least recently drawn from is emptied for reuse. A frame that needs more gets more, until
  // the extra page has lain idle for kIdleFrames.
  static constexpr int kPageBudget = 2;
  static constexpr int kIdleFrames = 120;
  static constexpr int kLargestBitmap = 2000;
  // Every page is opaque white here.
  static constexpr Vec2 kWhite{2.f / kPageWidth, 2.f / kPageHeight};

  enum class Kind : uint8_t { Sprite, Silhouette, Grey, Glyph, Corner };
  struct Key {
    Kind kind;
    uint32_t id;
    uint16_t size;
    uint16_t detail;
    // Keeps only the part of the picture that can be seen, and what filtering reaches around it.
    bool trimmed = false;

    bool operator==(const Key&) const = default;
  };
  struct Region {
    int page = 0;
    Rect uv{0, 0, 0, 0};
    Vec2 size{0, 0};
    Vec2 offset{0, 0};
    // The piece of the whole picture that `uv` shows.
    Rect part{0, 0, 1, 1};
  };
  struct Upload {
    int page;
    int x;
    int y;
    Bitmap bitmap;
  };

  using Rasterise = std::function<Stamp()>;

  Atlas();
  Atlas(const Atlas&) = delete;
  ~Atlas();

  // Places what the workers have finished.
  void BeginFrame();

  // The region stays valid until the next BeginFrame. `make` gives the Stamp at once when the key is new.
  template <class Make>
  const Region& Get(const Key& key, Make&& make) {
    if (const Region* found = Find(key)) return *found;
    return Add(key, make());
  }

  enum class Rasterising : uint8_t {
    // While a worker rasterises a new key, the nearest size of the same picture stands in for it.
    Behind,
    // A request that another size could stand in for waits for its own stamp; the others are left out, and the frame
    // must be drawn again once they are done (see AwaitRasters). What is drawn is the same in every run.
    Exact,
    // The caller rasterises each request on the spot, for drawing a list once and looking at it.
    AtOnce,
  };
  Rasterising rasterising() const { return rasterising_; }
  void set_rasterising(Rasterising rasterising) { rasterising_ = rasterising; }

  // The region of the key, whose stamp a worker makes (`cost` orders the work) when the key is new. A stand-in is
  // stretched to the size asked for; with nothing to stand in, the region is empty.
  Region Request(const Key& key, Rasterise rasterise, int64_t cost);
  // Waits for the workers to finish all that was requested, and tells whether the frame since BeginFrame left out
  // or stood in for anything. Such a frame must be drawn again to be complete.
  bool AwaitRasters();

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

  // What the workers hand back; it outlives the atlas while they still hold jobs for it.
  struct Inbox {
    struct Done {
      uint64_t order;
      Key key;
      // With its gutter; empty when there is nothing to place.
      Bitmap framed;
      Vec2 offset;
      Rect part;
    };
    std::mutex mutex;
    std::condition_variable finished;
    std::vector<Done> done;
    int outstanding = 0;
  };

  const Region* Find(const Key& key);
  std::optional<Region> Nearest(const Key& key);
  void Submit(const Key& key, Rasterise rasterise, int64_t cost);
  Region AwaitOne(const Key& key);
  const Region& Add(const Key& key, const Stamp& stamp);
  const Region& AddFramed(const Key& key, Bitmap framed, Vec2 offset, const Rect& part);
  void PlaceFinished();
  void Forget(int page);
  Spot Place(int width, int height);
  int FreshPage();
  void SpareIdlePage();
  void AddPage();
  void StartPage(int page);

  std::unordered_map<Key, Region, KeyHash> regions_;
  // The sizes and details placed of each kind and id.
  std::unordered_map<uint64_t, std::vector<Key>> families_;
  std::unordered_set<Key, KeyHash> pending_;
  std::shared_ptr<Inbox> inbox_ = std::make_shared<Inbox>();
  uint64_t requested_ = 0;
  bool stood_in_ = false;
  Rasterising rasterising_ = Rasterising::Behind;
  std::vector<Skyline> skylines_;
  std::vector<Upload> uploads_;
  // The frame in which each page was last drawn from.
  std::vector<int64_t> last_used_;
  // Pages past the budget that were emptied once idle; they take nothing until a frame needs a fresh page.
  std::vector<bool> spare_;
  int64_t frame_ = 0;
  int page_count_ = 0;
};

}  // namespace engine
