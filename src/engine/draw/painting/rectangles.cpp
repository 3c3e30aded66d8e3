#include "engine/draw/painting/filling.h"

#include <algorithm>
#include <array>
#include <bit>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace engine::painting {

#ifdef __SSE2__
namespace {

int64_t FloorDivide(int64_t value, int64_t by) { return value >= 0 ? value / by : -((-value + by - 1) / by); }

// The pixels of a row or column whose centres lie on the inner side of a straight side of a rectangle, where `along`
// is how the side's Side() grows with the centre's position `at`: `along` * (at - edge) >= least.
void Bound(int64_t along, int64_t edge, int64_t least, int64_t& first, int64_t& last) {
  if (along > 0) {
    first = std::max(first, -FloorDivide(-(edge + least - kSubpixels / 2), kSubpixels));
  } else if (along < 0) {
    last = std::min(last, FloorDivide(edge - least - kSubpixels / 2, kSubpixels));
  }
}

}  // namespace

bool FillRect(const PixelRows& target, const TiledPage& page, const DrawList::Batch& batch, const Vertex& a,
              const Vertex& b, const Vertex& c, const Vertex& d, Rows rows, Scratch& scratch) {
  const Point pa = Fixed(a.position), pb = Fixed(b.position), pc = Fixed(c.position), pd = Fixed(d.position);
  if (pa.y != pb.y || pc.y != pd.y || pa.x != pd.x || pb.x != pc.x) return false;
  // Most rectangles lie wholly in other threads' rows.
  const auto [highest, lowest] = std::minmax(pa.y, pd.y);
  if (rows.From(static_cast<int>(std::clamp<int64_t>(highest / kSubpixels, 0, target.height))) >
      lowest / kSubpixels + 1)
    return true;
  if (a.uv.y != b.uv.y || c.uv.y != d.uv.y || a.uv.x != d.uv.x || b.uv.x != c.uv.x) return false;
  if (a.color != b.color || c.color != d.color) return false;
  if (pa.x == pb.x || pa.y == pd.y) return true;

  int64_t left = std::max<int64_t>(static_cast<int64_t>(batch.clip.x), 0);
  int64_t right = std::min<int64_t>(static_cast<int64_t>(batch.clip.x + batch.clip.width), target.width) - 1;
  int64_t top = std::max<int64_t>(static_cast<int64_t>(batch.clip.y), 0);
  int64_t bottom = std::min<int64_t>(static_cast<int64_t>(batch.clip.y + batch.clip.height), target.height) - 1;
  // The outer sides, turned as the triangles are once they are wound the positive way.
  std::array<Point, 4> corners{pa, pb, pc, pd};
  if (Side(pa, pb, pc) < 0) corners = {pd, pc, pb, pa};
  for (int side = 0; side < 4; ++side) {
    const Point from = corners[side], to = corners[(side + 1) % 4];
    const int64_t least = LeastInside(from, to);
    if (from.y == to.y) {
      Bound(to.x - from.x, from.y, least, top, bottom);
    } else {
      Bound(-(to.y - from.y), from.x, least, left, right);
    }
  }
  if (left > right || top > bottom) return true;

  // Texel positions in 1/65536ths at the first pixel of a row or column, and from one pixel to the next.
  constexpr double kOne = 1 << 16;
  const double across_per_subpixel = (double{b.uv.x} - a.uv.x) * Atlas::kPageWidth / static_cast<double>(pb.x - pa.x);
  const double down_per_subpixel = (double{d.uv.y} - a.uv.y) * Atlas::kPageHeight / static_cast<double>(pd.y - pa.y);
  const auto texel_x = [&](int64_t x) {
    return (a.uv.x * double{Atlas::kPageWidth} - 0.5 +
            across_per_subpixel * static_cast<double>(x * kSubpixels + kSubpixels / 2 - pa.x)) *
           kOne;
  };
  const auto texel_y = [&](int64_t y) {
    return (a.uv.y * double{Atlas::kPageHeight} - 0.5 +
            down_per_subpixel * static_cast<double>(y * kSubpixels + kSubpixels / 2 - pa.y)) *
           kOne;
  };
  // Filtering weighs texels in 1/256ths, so positions are rounded to those, and a row that starts a hair short of
  // a whole texel starts on it.
  const auto rounded = [](double position) { return Rounded(position / 256) * 256; };
  const int64_t first_x = rounded(texel_x(left)), step_x = Rounded(across_per_subpixel * kSubpixels * kOne);
  const int64_t last_x = first_x + step_x * (right - left);
  const int64_t first_y = rounded(texel_y(top)), last_y = rounded(texel_y(bottom));
  const auto inside = [](int64_t from, int64_t to, int most) {
    return std::min(from, to) >= 0 && (std::max(from, to) >> 16) <= most;
  };
  if (!inside(first_x, last_x, Atlas::kPageWidth - 2) || !inside(first_y, last_y, page.height() - 2)) return false;

  const int count = static_cast<int>(right - left + 1);
  const int texel_left = static_cast<int>(std::min(first_x, last_x) >> 16);
  const int texels = static_cast<int>(std::max(first_x, last_x) >> 16) - texel_left + 2;
  scratch.pixels.resize(static_cast<size_t>(texels) * 2 + count + 4);
  Pixel* const upper = scratch.pixels.data();
  Pixel* const stepped = upper + texels;
  Pixel* const filtered = stepped + texels;
  // A row of pixels that lands on whole texels one for one copies them as they are.
  const bool one_for_one = step_x == 1 << 16 && (first_x & 0xff00) == 0;
  // Where the texels do not change along a row, as for a gradient running down, each row is one texel laid across;
  // where they do not change down the rectangle, its rows are all filtered alike.
  const bool plain = step_x == 0;
  const bool same_rows = a.uv.y == d.uv.y;
  bool filtered_once = false;
  const bool additive = batch.blend == Blend::Additive;
  const __m128i zero = _mm_setzero_si128();

  Across& across = scratch.across;
  across.columns.clear();
  for (int y = rows.From(static_cast<int>(top)); y <= bottom; y = rows.After(y)) {
    const int64_t at_y = rounded(texel_y(y));
    const int texel_top = static_cast<int>(at_y >> 16);
    const uint32_t down = static_cast<uint32_t>(at_y >> 8) & 255;
    Pixel color = a.color;
    if (a.color != d.color) {
      const float weight = static_cast<float>(y * kSubpixels + kSubpixels / 2 - pa.y) / static_cast<float>(pd.y - pa.y);
      const Lanes mixed = LanesOf(a.color) + (LanesOf(d.color) - LanesOf(a.color)) * weight + 0.5f;
      const WholeLanes channels = __builtin_convertvector(mixed, WholeLanes);
      color = {static_cast<uint8_t>(channels[0]), static_cast<uint8_t>(channels[1]), static_cast<uint8_t>(channels[2]),
               static_cast<uint8_t>(channels[3])};
    }
    if (color.a == 0) continue;
    const Laying laying{_mm_unpacklo_epi8(_mm_set1_epi32(std::bit_cast<int>(color)), zero),
                        color == Pixel{255, 255, 255, 255}, additive};
    Pixel* const row = &target.At(static_cast<int>(left), y);

    if (filtered_once) {
      LayRow(row, filtered, count, laying);
      continue;
    }
    // The row of texels, blended between the two rows it falls between.
    const int wanted = plain ? 2 : texels;
    const Pixel* texel_row = stepped;
    if (down != 0) {
      BlendDownInPage(page, texel_left, texel_top, wanted, down, stepped);
    } else {
      texel_row = page.Row(texel_left, texel_top, wanted, upper);
    }
    if (plain) {
      const uint32_t across = static_cast<uint32_t>(first_x >> 8) & 255;
      const Pixel texel = std::bit_cast<Pixel>(
          Between(std::bit_cast<uint32_t>(texel_row[0]), std::bit_cast<uint32_t>(texel_row[1]), across));
      LayPlainRow(row, count, Modulated(texel, color), additive);
      continue;
    }
    if (one_for_one) {
      LayRow(row, texel_row + ((first_x >> 16) - texel_left), count, laying);
      continue;
    }
    if (std::ssize(across.columns) != count) {
      // The same for every row of the rectangle.
      across.columns.resize(count);
      across.weights.resize(count);
      int64_t x = first_x - (int64_t{texel_left} << 16);
      for (int i = 0; i < count; ++i, x += step_x) {
        const auto weight = static_cast<short>((x >> 8) & 255), kept = static_cast<short>(256 - weight);
        across.columns[i] = static_cast<int>(x >> 16);
        across.weights[i] = {{kept, kept, kept, kept, weight, weight, weight, weight}};
      }
    }
    StepAcross(texel_row, across, count, filtered);
    filtered_once = same_rows;
    LayRow(row, filtered, count, laying);
  }
  return true;
}
#endif

void PaintDraw(const PixelRows& target, const TiledPage& page, const DrawList::Batch& batch, const Vertex* vertices,
               const int* index, bool pair, Room& room) {
  const Rows all{0, 1};
#ifdef __SSE2__
  if (pair && FillRect(target, page, batch, vertices[index[0]], vertices[index[1]], vertices[index[2]],
                       vertices[index[5]], all, room.scratch)) {
    return;
  }
#endif
  FillTriangle(target, page, batch, vertices + index[0], vertices + index[1], vertices + index[2], all, true,
               room.rows);
  if (pair) {
    FillTriangle(target, page, batch, vertices + index[3], vertices + index[4], vertices + index[5], all, true,
                 room.rows);
  }
}

}  // namespace engine::painting
