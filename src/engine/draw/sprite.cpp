#include "engine/draw/sprite.h"

#include <algorithm>
#include <deque>
#include <map>

#include "base/files.h"
#include "base/log.h"
#include "base/strings.h"
#include "engine/draw/font.h"
#include "engine/draw/sprite_source.h"
#include "engine/resources.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kEmojiPrefix = "emoji:";
constexpr std::string_view kSheetSuffix = ".sprites.csv";

template <class Value>
using ByName = std::map<std::string, Value, std::less<>>;

// Every sprite name there is. Art does not change while the program runs, so all runs share one.
class SpriteLibrary {
 public:
  SpriteLibrary() {
    for (const fs::path& root : Resources::Roots()) Scan(root / "art");
  }

  const SpriteSource* Find(std::string_view name) {
    if (const auto known = sources_.find(name); known != sources_.end()) return &known->second;
    // Taking the row out first ends a chain of aliases that leads back to itself.
    if (const auto row = aliases_.find(name); row != aliases_.end()) {
      const Alias alias = aliases_.extract(row).mapped();
      const SpriteSource* source = Find(alias.source);
      return source ? Add(name, source->drawing, source->tint * alias.tint) : nullptr;
    }
    return name.starts_with(kEmojiPrefix) ? AddEmoji(name) : nullptr;
  }

 private:
  struct Alias {
    std::string source;
    Color tint;
  };

  void Scan(const fs::path& folder) {
    std::error_code no_folder;
    std::vector<fs::path> files(fs::recursive_directory_iterator(folder, no_folder), {});
    std::ranges::sort(files);
    for (fs::path& file : files) {
      if (file.native().ends_with(kSheetSuffix)) ReadSheet(file);
      if (file.extension() != ".svg") continue;
      const Drawing* drawing = &drawings_.emplace_back(drawings_.size(), file, "");
      Add(file.stem().native(), drawing, colors::kWhite);
      Add(file.replace_extension().native().substr(folder.native().size() + 1), drawing, colors::kWhite);
    }
  }

  void ReadSheet(const fs::path& file) {
    const std::string sheet = ReadFile(file).value_or("");
    for (const std::string_view line : Split(sheet, '\n')) {
      const std::vector<std::string_view> cells = Split(line, ',');
      if (cells.size() < 2 || line.starts_with('#') || line.starts_with("name,")) continue;
      const std::string_view tint = cells.size() > 2 ? Trim(cells[2]) : "";
      aliases_.emplace(Trim(cells[0]), Alias{std::string(Trim(cells[1])), Color::Parse(tint).value_or(colors::kWhite)});
    }
  }

  const SpriteSource* AddEmoji(std::string_view name) {
    const std::string_view emoji = name.substr(kEmojiPrefix.size());
    if (emoji.empty() || !font::HasEmoji(DecodeUtf8(emoji).front())) return nullptr;
    return Add(name, &drawings_.emplace_back(drawings_.size(), fs::path(), std::string(emoji)), colors::kWhite);
  }

  const SpriteSource* Add(std::string_view name, const Drawing* drawing, const Color& tint) {
    return &sources_.emplace(name, SpriteSource{std::string(name), drawing, tint}).first->second;
  }

  std::deque<Drawing> drawings_;
  ByName<SpriteSource> sources_;
  ByName<Alias> aliases_;
};

}  // namespace
}  // namespace engine

Sprite Sprite::Find(std::string_view name) {
  static engine::SpriteLibrary library;
  return Sprite(library.Find(name));
}

Sprite Sprite::Load(std::string_view name) {
  if (name.empty()) return {};
  const Sprite sprite = Find(name);
  if (!sprite) ReportFault("Missing sprite: " + std::string(name));
  return sprite;
}

const std::string& Sprite::name() const {
  static const std::string kNone;
  return source_ ? source_->name : kNone;
}

Vec2 Sprite::size() const { return source_ ? source_->drawing->Size() : Vec2{0, 0}; }
