#include "engine/draw/font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "base/log.h"

namespace engine::font {
namespace {

const std::filesystem::path kFontFolder = "/usr/share/fonts/truetype";
// Advances are read once at a large size and scaled, so a text's width does not depend on the window.
constexpr int kMeasuringSize = 256;
// The only size the emoji font has.
constexpr int kEmojiFontSize = 109;
constexpr float kEmojiAdvance = 1.2f;
// Even the bold face is light for a game, so strokes grow by this share of the size on each side.
constexpr float kExtraWeight = 0.016f;
constexpr char32_t kFirstSymbol = 0x231A;
constexpr char32_t kFirstPictograph = 0x1F000;

// FreeType's library is shared by every face, so faces are opened and closed one at a time.
std::mutex opening_mutex;
// Guards the characters looked up so far.
std::mutex looking_mutex;

// A font file that is opened on first use.
class Face {
 public:
  Face(const char* file, int size) : file_(file), size_(size) {}
  Face(const Face&) = delete;
  ~Face() {
    const std::lock_guard lock(opening_mutex);
    if (font_) TTF_CloseFont(font_);
  }

  TTF_Font* Get() {
    if (std::exchange(tried_, true)) return font_;
    {
      const std::lock_guard lock(opening_mutex);
      if (TTF_WasInit() || TTF_Init() == 0) font_ = TTF_OpenFont((kFontFolder / file_).c_str(), size_);
    }
    if (font_) {
      TTF_SetFontHinting(font_, TTF_HINTING_LIGHT);
    } else {
      ReportFault(std::string("Cannot open the font ") + file_ + ": " + TTF_GetError());
    }
    return font_;
  }

  TTF_Font* AtSize(int size) {
    if (Get() && std::exchange(size_, size) != size) TTF_SetFontSize(font_, size);
    return font_;
  }

  bool Has(char32_t code) { return Get() && TTF_GlyphIsProvided32(font_, code); }

 private:
  const char* file_;
  int size_;
  bool tried_ = false;
  TTF_Font* font_ = nullptr;
};

enum class FaceId : uint8_t { Main, AllHangul, Symbols };

// A face serves one thread at a time, so each thread that measures or rasterises has its own.
struct Fonts {
  Face main{"nanum/NanumSquareRoundB.ttf", kMeasuringSize};
  // The main face has only the common Hangul syllables.
  Face all_hangul{"nanum/NanumBarunGothicBold.ttf", kMeasuringSize};
  Face symbols{"dejavu/DejaVuSans-Bold.ttf", kMeasuringSize};
  Face emoji{"noto/NotoColorEmoji.ttf", kEmojiFontSize};

  Face& operator[](FaceId id) { return id == FaceId::Main ? main : id == FaceId::AllHangul ? all_hangul : symbols; }
};

Fonts& OwnFonts() {
  thread_local Fonts fonts;
  return fonts;
}

struct Character {
  // None for an emoji.
  std::optional<FaceId> face;
  float advance = 0;
};

// A face may list a character and still have nothing to draw for it.
std::optional<Character> Measure(FaceId id, char32_t code) {
  Face& face = OwnFonts()[id];
  int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
  if (!face.Has(code)) return std::nullopt;
  TTF_GlyphMetrics32(face.AtSize(kMeasuringSize), code, &left, &right, &bottom, &top, &advance);
  if (code != U' ' && code != U'\u00A0' && right - left <= 1) return std::nullopt;
  return Character{id, static_cast<float>(advance) / kMeasuringSize};
}

Character Choose(char32_t code) {
  if (code < kFirstPictograph) {
    if (const auto character = Measure(FaceId::Main, code)) return *character;
  }
  if (code >= kFirstSymbol && OwnFonts().emoji.Has(code)) return {std::nullopt, kEmojiAdvance};
  for (const FaceId face : {FaceId::AllHangul, FaceId::Symbols}) {
    if (const auto character = Measure(face, code)) return *character;
  }
  return {FaceId::Main, 0.5f};
}

Character Look(char32_t code) {
  // Never destroyed, since a worker may still rasterise while the process ends.
  static auto& known = *new std::unordered_map<char32_t, Character>;
  const std::lock_guard lock(looking_mutex);
  const auto found = known.find(code);
  return found != known.end() ? found->second : known.emplace(code, Choose(code)).first->second;
}

Stamp Trimmed(const Bitmap& bitmap, Vec2 offset) {
  int left = bitmap.width, top = bitmap.height, right = 0, bottom = 0;
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      if (bitmap.At(x, y).a == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = std::max(bottom, y + 1);
    }
  }
  if (right <= left) return {};
  Stamp stamp{bitmap.Cropped(left, top, right - left, bottom - top), {offset.x + left, offset.y + top}};
  for (Pixel& pixel : stamp.bitmap.pixels) pixel = {255, 255, 255, pixel.a};
  return stamp;
}

}  // namespace

float Advance(char32_t code) { return Look(code).advance; }

bool IsEmoji(char32_t code) { return code >= kFirstSymbol && !Look(code).face; }

bool HasEmoji(char32_t code) { return OwnFonts().emoji.Has(code); }

Stamp RasteriseGlyph(char32_t code, int pixel_size, float outline) {
  const std::optional<FaceId> face = Look(code).face;
  TTF_Font* font = face ? OwnFonts()[*face].AtSize(pixel_size) : nullptr;
  if (!font) return {};
  int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
  TTF_GlyphMetrics32(font, code, &left, &right, &bottom, &top, &advance);
  const Vec2 corner{static_cast<float>(std::min(left, 0)), -static_cast<float>(std::max(TTF_FontAscent(font), top))};
  Stamp stamp = Trimmed(Bitmap::Take(TTF_RenderGlyph32_Blended(font, code, {255, 255, 255, 255})), corner);
  if (stamp.bitmap.empty()) return stamp;
  const float radius = outline + pixel_size * kExtraWeight;
  const float reach = std::ceil(radius);
  return {stamp.bitmap.Thickened(radius), {stamp.offset.x - reach, stamp.offset.y - reach}};
}

Bitmap RasteriseEmoji(const std::string& emoji, int pixel_size) {
  TTF_Font* font = OwnFonts().emoji.Get();
  if (!font) return {};
  const Bitmap glyph = Bitmap::Take(TTF_RenderUTF8_Blended(font, emoji.c_str(), {255, 255, 255, 255}));
  Bitmap square(kEmojiSize, kEmojiSize);
  const int rows = std::min(glyph.height, kEmojiSize);
  for (int y = 0; y < rows; ++y) {
    std::copy_n(&glyph.At(0, y), std::min(glyph.width, kEmojiSize), &square.At(0, y + (kEmojiSize - rows) / 2));
  }
  return pixel_size < kEmojiSize ? square.Shrunk(pixel_size, pixel_size) : square;
}

}  // namespace engine::font
