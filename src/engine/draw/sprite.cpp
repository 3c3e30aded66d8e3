/*
 * Maps sprite names to drawings and tints, and hands them out as handles that hold a single
 * pointer. The first lookup builds the library by scanning the art folder of each resource root:
 * drawings are entered at once, while sheet rows wait as aliases. A lookup tries the entered
 * names, then the aliases, then the emoji prefix, and enters what it finds under the name asked
 * for. Entries are never removed, so that handles can keep pointing at them.
 */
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
constexpr std::string_view kDrawingSuffix = ".svg";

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
      // The recursive call looks up a view of this copy's source name. The row stays out even when
      // nothing is found. Tints multiply along a chain, so 0.5 over 0.5 gives 0.25.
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
    // Each file under a key that sorts as its path does, folder by folder: the separator comes first.
    std::vector<std::pair<std::string, std::string>> files;
    // Taking an error code makes the walk of a folder that does not exist empty instead of
    // throwing.
    std::error_code no_folder;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, no_folder)) {
      const std::string& file = entry.path().native();
      if (!IsDrawing(file) && !file.ends_with(kSheetSuffix)) continue;
      std::string key = file.substr(folder.native().size());
      std::ranges::replace(key, '/', '\1');
      files.emplace_back(std::move(key), file);
    }
    // The order of a directory walk is unspecified, and the first drawing to enter a name keeps
    // it, so sorting settles which of two files called alike gets the bare name.
    std::ranges::sort(files);
    for (const auto& [key, file] : files) {
      if (!IsDrawing(file)) {
        ReadSheet(file);
        continue;
      }
      const std::string_view unsuffixed = std::string_view(file).substr(0, file.size() - kDrawingSuffix.size());
      const Drawing* drawing = &drawings_.emplace_back(drawings_.size(), file, "");
      // The drawing ui/icon.svg is entered as "icon" and as "ui/icon".
      Add(unsuffixed.substr(unsuffixed.rfind('/') + 1), drawing, colors::kWhite);
      Add(unsuffixed.substr(folder.native().size() + 1), drawing, colors::kWhite);
    }
  }

  // A file named ".svg" alone has no extension.
  static bool IsDrawing(std::string_view file) {
    return file.ends_with(kDrawingSuffix) && file.size() > kDrawingSuffix.size() &&
           file[file.size() - kDrawingSuffix.size() - 1] != '/';
  }

  void ReadSheet(const fs::path& file) {
    const std::string sheet = ReadFile(file).value_or("");
    for (const std::string_view line : Split(sheet, '\n')) {
      const std::vector<std::string_view> cells = Split(line, ',');
      if (cells.size() < 2 || line.starts_with('#') || line.starts_with("name,")) continue;
      const std::string_view tint = cells.size() > 2 ? Trim(cells[2]) : "";
      // A tint that is absent or cannot be parsed becomes white, and the first row of a name wins.
      // Rows named like a drawing are not reached, as lookups try drawings first.
      aliases_.emplace(Trim(cells[0]), Alias{std::string(Trim(cells[1])), Color::Parse(tint).value_or(colors::kWhite)});
    }
  }

  const SpriteSource* AddEmoji(std::string_view name) {
    const std::string_view emoji = name.substr(kEmojiPrefix.size());
    if (emoji.empty() || !font::HasEmoji(DecodeUtf8(emoji).front())) return nullptr;
    return Add(name, &drawings_.emplace_back(drawings_.size(), fs::path(), std::string(emoji)), colors::kWhite);
  }

  // When the name is taken, the entry already there is returned unchanged.
  const SpriteSource* Add(std::string_view name, const Drawing* drawing, const Color& tint) {
    return &sources_.emplace(name, SpriteSource{std::string(name), drawing, tint}).first->second;
  }

  // Sources point into this deque, which keeps its elements in place as emoji are appended. A
  // drawing's id is its index here.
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
