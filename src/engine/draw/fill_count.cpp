/*
 * Measures how much a frame fills from geometry, not from painted pixels: triangles are cut to
 * their draw's clip and the areas added, so overlapping parts count once for each triangle. The
 * sum for a renderer that keeps tiles sends runs of tiles through the same clipping, as narrower
 * clips. The figures by layer divide these areas by the list's size, and the table is built from
 * those rows alone.
 */
#include "engine/draw/fill_count.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>

#include "engine/draw/draw_list.h"
#include "engine/draw/sprite_source.h"

namespace engine {
namespace {

// The area of a triangle's part that lies inside the clip, by clipping it to each side in turn.
double ClippedArea(std::array<Vec2, 3> triangle, const Rect& clip) {
  // Counted for thousands of triangles a frame, in room kept from one to the next.
  thread_local std::vector<Vec2> polygon, next;
  polygon.assign(triangle.begin(), triangle.end());
  // Keeps the corners on the inner side and adds one where an edge crosses the line; the swap then
  // makes the result the next cut's input. A crossing is worked out only when a and b lie on
  // different sides, so its divisor is not zero. Once no corner is left, later cuts and the sum
  // have nothing to go through and the area is 0.
  const auto cut = [&](auto inside, auto crossing) {
    next.clear();
    for (size_t i = 0; i < polygon.size(); ++i) {
      const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
      if (inside(a)) next.push_back(a);
      if (inside(a) != inside(b)) next.push_back(crossing(a, b));
    }
    polygon.swap(next);
  };
  const auto at_x = [](float x) {
    return [x](Vec2 a, Vec2 b) { return Vec2{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; };
  };
  const auto at_y = [](float y) {
    return [y](Vec2 a, Vec2 b) { return Vec2{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; };
  };
  const float left = clip.x, right = clip.x + clip.width, top = clip.y, bottom = clip.y + clip.height;
  cut([left](Vec2 p) { return p.x >= left; }, at_x(left));
  cut([right](Vec2 p) { return p.x <= right; }, at_x(right));
  cut([top](Vec2 p) { return p.y >= top; }, at_y(top));
  cut([bottom](Vec2 p) { return p.y <= bottom; }, at_y(bottom));
  // The sum is twice the signed area, its sign set by the winding, hence the absolute value below.
  // The triangle (0, 0), (4, 0), (0, 4) in a clip from 0 to 2 both ways becomes a square of side
  // 2: the sum is 8, the area 4. A corner doubled by the cuts adds nothing.
  double twice = 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  return std::abs(twice) / 2;
}

double Area(const DrawList::Shown& draw) {
  double area = 0;
  for (size_t i = 0; i + 2 < draw.indices.size(); i += 3) {
    const int* corner = &draw.indices[i];
    area += ClippedArea(
        {draw.vertices[corner[0]].position, draw.vertices[corner[1]].position, draw.vertices[corner[2]].position},
        draw.clip);
  }
  return area;
}

}  // namespace

double PixelsFilled(const DrawList& list) {
  double filled = 0;
  for (const DrawList::Shown& draw : list.ShownDraws()) filled += Area(draw);
  return filled;
}

double PixelsFilled(const DrawList& list, const Repainted& repainted) {
  if (!repainted.laid_over) return PixelsFilled(list);
  // For each row of tiles, the runs [first, end) of those that `flags` marks.
  const auto runs_of = [&](const std::vector<uint8_t>& flags) {
    std::vector<std::vector<std::array<int, 2>>> runs(repainted.down);
    for (int row = 0; row < repainted.down; ++row) {
      const uint8_t* marked = &flags[static_cast<size_t>(row) * repainted.across];
      // Each pass steps over one unmarked tile or takes in a whole run: flags 0 1 1 0 1 give [1,
      // 3) and [4, 5).
      for (int x = 0; x < repainted.across;) {
        if (!marked[x]) {
          ++x;
          continue;
        }
        const int first = x;
        while (x < repainted.across && marked[x]) ++x;
        runs[row].push_back({first, x});
      }
    }
    return runs;
  };
  const auto painted_again = runs_of(repainted.tiles), covered = runs_of(repainted.covered);
  const auto tile = static_cast<float>(repainted.tile);
  // The area of the draw's triangles inside the runs.
  const auto area_in = [&](const DrawList::Shown& draw, const std::vector<std::vector<std::array<int, 2>>>& runs) {
    double area = 0;
    for (size_t i = 0; i + 2 < draw.indices.size(); i += 3) {
      const int* corner = &draw.indices[i];
      const std::array<Vec2, 3> triangle{draw.vertices[corner[0]].position, draw.vertices[corner[1]].position,
                                         draw.vertices[corner[2]].position};
      const auto [top, bottom] = std::minmax({triangle[0].y, triangle[1].y, triangle[2].y});
      // With tiles of 32, y from 40 to 70 visits rows 1 to 2. The clamps keep `runs` from being
      // indexed out of range, and a triangle above the first row or below the last leaves `from`
      // past `to`.
      const int from = std::max(static_cast<int>(std::floor(std::max(top, draw.clip.y) / tile)), 0);
      const int to = std::min(static_cast<int>(std::floor(std::min(bottom, draw.clip.y + draw.clip.height) / tile)),
                              repainted.down - 1);
      for (int row = from; row <= to; ++row) {
        for (const auto [first, end] : runs[row]) {
          area +=
              ClippedArea(triangle, Intersection(draw.clip, {first * tile, row * tile, (end - first) * tile, tile}));
        }
      }
    }
    return area;
  };
  // The tiles that hold something, where the two are laid together.
  double filled = 0;
  for (int row = 0; row < repainted.down; ++row) {
    for (int column = 0; column < repainted.across; ++column) {
      if (repainted.clear[static_cast<size_t>(row) * repainted.across + column]) continue;
      // Tiles at the right and bottom edges may reach past the picture: in a list 100 wide, the
      // tile that starts at 96 counts only 4 across.
      const Rect laid = Intersection({column * tile, row * tile, tile, tile}, {0, 0, list.size().x, list.size().y});
      filled += static_cast<double>(laid.width) * laid.height;
    }
  }
  for (const DrawList::Shown& draw : list.ShownDraws()) {
    if (draw.over) {
      filled += area_in(draw, painted_again);
    } else {
      filled += Area(draw) - (repainted.world_left_out ? area_in(draw, covered) : 0);
    }
  }
  return filled;
}

std::vector<LayerFill> FillByLayer(const DrawList& list) {
  const double screen = static_cast<double>(list.size().x) * list.size().y;
  std::map<std::pair<std::string_view, std::string_view>, double> sums;
  for (const DrawList::Shown& draw : list.ShownDraws()) {
    sums[{draw.layer, draw.source ? std::string_view(draw.source->name) : std::string_view()}] += Area(draw) / screen;
  }
  std::vector<LayerFill> rows;
  // The keys are views, so the rows take copies of their own. The map yields them by layer, then
  // sprite, an order that the stable sort keeps between equal sums.
  for (const auto& [key, screens] : sums) rows.push_back({std::string(key.first), std::string(key.second), screens});
  std::ranges::stable_sort(rows, std::greater{}, &LayerFill::screens);
  return rows;
}

std::string FillTable(const DrawList& list, double least) {
  const std::vector<LayerFill> rows = FillByLayer(list);
  std::map<std::string, double> layers;
  double total = 0;
  for (const LayerFill& row : rows) layers[row.layer] += row.screens, total += row.screens;
  std::vector<std::pair<std::string, double>> order(layers.begin(), layers.end());
  std::ranges::stable_sort(order, std::greater{}, &std::pair<std::string, double>::second);
  std::string table;
  const auto line = [&table](double screens, const std::string& text) {
    std::array<char, 32> number{};
    std::snprintf(number.data(), number.size(), "%6.3f  ", screens);
    table += number.data() + text + '\n';
  };
  line(total, "all");
  for (const auto& [layer, screens] : order) {
    line(screens, layer.empty() ? "(no layer)" : layer);
    for (const LayerFill& row : rows) {
      // `least` hides lines but leaves the sums alone: rows of 0.500 and 0.004 with a least of
      // 0.01 show a layer of 0.504 with one row under it.
      if (row.layer == layer && row.screens >= least)
        line(row.screens, "    " + (row.sprite.empty() ? "-" : row.sprite));
    }
  }
  return table;
}

}  // namespace engine
