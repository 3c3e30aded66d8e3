#include "engine/draw/sprite_source.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <pugixml.hpp>

#include "base/log.h"
#include "base/strings.h"
#include "engine/draw/atlas.h"
#include "engine/draw/font.h"

namespace engine {
namespace {

constexpr float kDefaultSide = 128;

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

Bitmap Drawing::Rasterise(int longest_side) const {
  if (!emoji_.empty()) return font::RasteriseEmoji(emoji_, longest_side);
  const bool wide = Size().x >= Size().y;
  Bitmap bitmap;
  if (SDL_RWops* stream = SDL_RWFromFile(file_.c_str(), "rb")) {
    bitmap = Bitmap::Take(IMG_LoadSizedSVG_RW(stream, wide ? longest_side : 0, wide ? 0 : longest_side));
    SDL_RWclose(stream);
  }
  if (bitmap.empty()) ReportFault("Cannot draw " + file_.string() + ": " + SDL_GetError());
  return bitmap;
}

}  // namespace engine
