#include "engine/draw/sprite_source.h"

#include <SDL_image.h>

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <optional>
#include <pugixml.hpp>
#include <sstream>

#include "base/files.h"
#include "base/log.h"
#include "base/strings.h"
#include "engine/draw/atlas.h"
#include "engine/draw/font.h"
#include "engine/draw/raster_workers.h"

namespace engine {
namespace {

constexpr float kDefaultSide = 128;
// The rasteriser's time grows with the area, so a large raster is made in bands on several threads, each band at
// least this many pixels.
constexpr int64_t kBandArea = 256 * 256;
// Rows rasterised beyond each end of a band, where the rasteriser looks at neighbours to colour clear pixels.
constexpr int kBandMargin = 2;

pugi::xml_node SvgRoot(pugi::xml_document& document, const std::filesystem::path& file) {
  document.load_file(file.c_str());
  return document.document_element();
}

Vec2 SvgSize(const std::filesystem::path& file) {
  pugi::xml_document document;
  const pugi::xml_node svg = SvgRoot(document, file);
  const Vec2 size{svg.attribute("width").as_float(), svg.attribute("height").as_float()};
  if (size.x > 0 && size.y > 0) return size;
  const std::vector<std::string_view> box = Split(svg.attribute("viewBox").value(), ' ');
  if (box.size() != 4) return {kDefaultSide, kDefaultSide};
  return {ParseNumber<float>(box[2]).value_or(kDefaultSide), ParseNumber<float>(box[3]).value_or(kDefaultSide)};
}

}  // namespace

Vec2 Drawing::Size() const {
  std::call_once(sized_, [&] { size_ = emoji_.empty() ? SvgSize(file_) : Vec2{kDefaultSide, kDefaultSide}; });
  return size_;
}

int Drawing::LargestSize() const {
  if (!emoji_.empty()) return font::kEmojiSize;
  std::call_once(measured_largest_, [&] {
    // A drawing may say that it gains nothing from being rasterised larger.
    pugi::xml_document document;
    const int declared = SvgRoot(document, file_).attribute("data-largest").as_int(0);
    largest_ = declared > 0 ? std::min(declared, Atlas::kLargestBitmap) : Atlas::kLargestBitmap;
  });
  return largest_;
}

namespace {

Bitmap RasteriseSvg(std::string_view text, int width, int height) {
  Bitmap bitmap;
  if (SDL_RWops* stream = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()))) {
    bitmap = Bitmap::Take(IMG_LoadSizedSVG_RW(stream, width, height));
    SDL_RWclose(stream);
  }
  return bitmap;
}

// A drawing's frame: its size, and the part of its own coordinates that fills it.
struct Frame {
  Vec2 size;
  Rect view;

  // Only a frame that scales its view evenly can be cut into bands that join without a seam.
  static std::optional<Frame> Of(const pugi::xml_node& svg) {
    const Vec2 size{svg.attribute("width").as_float(), svg.attribute("height").as_float()};
    const std::vector<std::string_view> box = Split(svg.attribute("viewBox").value(), ' ');
    if (size.x <= 0 || size.y <= 0 || box.size() != 4 || svg.attribute("preserveAspectRatio")) return std::nullopt;
    std::array<float, 4> numbers{};
    for (size_t i = 0; i < box.size(); ++i) {
      const std::optional<float> number = ParseNumber<float>(box[i]);
      if (!number) return std::nullopt;
      numbers[i] = *number;
    }
    const Frame frame{size, {numbers[0], numbers[1], numbers[2], numbers[3]}};
    if (frame.view.width <= 0 || frame.view.height <= 0 ||
        std::abs(size.x / frame.view.width - size.y / frame.view.height) > 1e-4f * size.x / frame.view.width) {
      return std::nullopt;
    }
    return frame;
  }
};

// The drawing cut down to the band of its view that starts `start` after the view's top (or left) and is `length` long.
std::string Band(const pugi::xml_node& svg, const Frame& frame, bool across_rows, float start, float length) {
  pugi::xml_document band;
  pugi::xml_node root = band.append_copy(svg);
  Rect view = frame.view;
  (across_rows ? view.y : view.x) += start;
  (across_rows ? view.height : view.width) = length;
  const float extent =
      across_rows ? length * frame.size.y / frame.view.height : length * frame.size.x / frame.view.width;
  root.attribute(across_rows ? "height" : "width").set_value(fmt::format("{:.9g}", extent).c_str());
  root.attribute("viewBox").set_value(
      fmt::format("{:.9g} {:.9g} {:.9g} {:.9g}", view.x, view.y, view.width, view.height).c_str());
  std::ostringstream written;
  band.save(written, "", pugi::format_raw | pugi::format_no_declaration);
  return std::move(written).str();
}

}  // namespace

Bitmap Drawing::Rasterise(int longest_side) const {
  if (!emoji_.empty()) return font::RasteriseEmoji(emoji_, longest_side);
  const Vec2 size = Size();
  const float scale = longest_side / std::max(size.x, size.y);
  const int64_t area =
      static_cast<int64_t>(std::ceil(size.x * scale)) * static_cast<int64_t>(std::ceil(size.y * scale));
  const int bands =
      static_cast<int>(std::clamp<int64_t>(area / kBandArea, 1, RasterWorkers::Shared().thread_count() + 1));
  return RasteriseInBands(longest_side, bands);
}

Bitmap Drawing::RasteriseInBands(int longest_side, int bands) const {
  if (!emoji_.empty()) return font::RasteriseEmoji(emoji_, longest_side);
  const std::string text = ReadFile(file_).value_or("");
  // The longest side is given, as the rasteriser takes it, and the bands cut across the other.
  const bool wide = Size().x >= Size().y;
  const int width = wide ? longest_side : 0;
  const int height = wide ? 0 : longest_side;
  pugi::xml_document document;
  const pugi::xml_node svg =
      bands > 1 && document.load_string(text.c_str()) ? document.document_element() : pugi::xml_node();
  const std::optional<Frame> frame = svg ? Frame::Of(svg) : std::nullopt;

  Bitmap bitmap;
  if (!frame) {
    bitmap = RasteriseSvg(text, width, height);
  } else {
    // As the rasteriser sizes its picture.
    const float scale = wide ? static_cast<float>(width) / frame->size.x : static_cast<float>(height) / frame->size.y;
    const int full_width = static_cast<int>(std::ceil(frame->size.x * scale));
    const int full_height = static_cast<int>(std::ceil(frame->size.y * scale));
    bitmap = Bitmap(full_width, full_height);
    std::atomic<bool> failed = false;
    const int across = wide ? full_height : full_width;
    const float view_per_pixel =
        (wide ? frame->view.height / frame->size.y : frame->view.width / frame->size.x) / scale;
    RasterWorkers::Shared().Share(
        bands,
        [&](int band) {
          const int first = across * band / bands;
          const int end = across * (band + 1) / bands;
          const int from = std::max(first - kBandMargin, 0);
          const int to = std::min(end + kBandMargin, across);
          const Bitmap part =
              RasteriseSvg(Band(svg, *frame, wide, from * view_per_pixel, (to - from) * view_per_pixel), width, height);
          if (part.empty()) failed = true;
          for (int line = first; line < end; ++line) {
            const int inside = line - from;
            if (wide && inside < part.height) {
              std::copy_n(&part.At(0, inside), std::min(part.width, full_width), &bitmap.At(0, line));
            } else if (!wide && inside < part.width) {
              for (int y = 0; y < std::min(part.height, full_height); ++y) bitmap.At(line, y) = part.At(inside, y);
            }
          }
        },
        int64_t{full_width} * full_height);
    if (failed) bitmap = {};
  }
  if (bitmap.empty()) ReportFault("Cannot draw " + file_.string() + ": " + SDL_GetError());
  return bitmap;
}

}  // namespace engine
