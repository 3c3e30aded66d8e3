/*
 * Looks attributes up by name and turns their text into typed values. The getters all go through
 * Find, which marks the entry as read, and ReportUnread reports what nothing has asked for. It
 * therefore has to run after everything that may read the element. A value that does not parse
 * goes through FailValue to Fail, which adds the element's place.
 */
#include "engine/templates/attributes.h"

#include "base/format.h"
#include "base/log.h"
#include "base/strings.h"

std::optional<std::string_view> Attributes::Find(std::string_view name) const {
  const auto entry = std::ranges::find(entries_, name, &Entry::name);
  if (entry == entries_.end()) return std::nullopt;
  entry->read = true;
  return entry->value;
}

std::string Attributes::GetString(std::string_view name, std::string_view fallback) const {
  return std::string(Find(name).value_or(fallback));
}

bool Attributes::GetBool(std::string_view name, bool fallback) const {
  return Parsed(name, fallback, [](std::string_view text) {
    return text == "true" || text == "false" ? std::optional(text == "true") : std::nullopt;
  });
}

int Attributes::GetInt(std::string_view name, int fallback) const { return Parsed(name, fallback, &ParseNumber<int>); }

float Attributes::GetFloat(std::string_view name, float fallback) const {
  return Parsed(name, fallback, &ParseNumber<float>);
}

// The words are views into the stored value, so they must not be used after a Set on this object.
std::vector<std::string_view> Attributes::GetWords(std::string_view name) const {
  const std::optional<std::string_view> text = Find(name);
  if (!text) return {};
  std::vector<std::string_view> words = Split(*text, ' ');
  std::erase(words, "");
  return words;
}

std::vector<float> Attributes::GetFloats(std::string_view name) const {
  std::vector<float> numbers;
  for (const std::string_view word : GetWords(name)) {
    const std::optional<float> number = ParseNumber<float>(word);
    // A bad word is reported and counts as 0, so the numbers after it keep their places: "1 x 3"
    // gives 1, 0, 3.
    if (!number) FailValue(name);
    numbers.push_back(number.value_or(0));
  }
  return numbers;
}

Vec2 Attributes::GetVec2(std::string_view name, Vec2 fallback) const {
  const std::vector<float> numbers = GetFloats(name);
  if (numbers.size() == 1 || numbers.size() == 2) return {numbers.front(), numbers.back()};
  if (!numbers.empty()) FailValue(name);
  return fallback;
}

Vec3 Attributes::GetVec3(std::string_view name, Vec3 fallback) const {
  const std::vector<float> numbers = GetFloats(name);
  // With one number the index 1 / 2 is 0, so all components get it; with three, 3 / 2 picks the
  // middle one.
  if (numbers.size() == 1 || numbers.size() == 3) return {numbers.front(), numbers[numbers.size() / 2], numbers.back()};
  if (!numbers.empty()) FailValue(name);
  return fallback;
}

Color Attributes::GetColor(std::string_view name, Color fallback) const {
  return Parsed(name, fallback, &Color::Parse);
}

Curve Attributes::GetCurve(std::string_view name, const Curve& fallback) const {
  return Parsed(name, fallback, &Curve::Parse);
}

void Attributes::Fail(std::string_view message) const { ReportFault(Format("{0}: {1}", where_, message)); }

void Attributes::FailValue(std::string_view name) const {
  Fail(Format("{0}=\"{1}\" is not a valid value", name, GetString(name)));
}

void Attributes::Set(std::string_view name, std::string_view value, bool from_style) {
  // Copied before the erase, since `name` and `value` may point into the entry being replaced. The
  // new entry goes to the end and starts unread.
  Entry entry{std::string(name), std::string(value), from_style};
  std::erase_if(entries_, [&](const Entry& old) { return old.name == entry.name; });
  entries_.push_back(std::move(entry));
}

void Attributes::ReportUnread() const {
  for (const Entry& entry : entries_) {
    // An element can be built from many times, so the exchange marks the entry and keeps its fault
    // from being repeated.
    if (!entry.from_style && !std::exchange(entry.read, true)) Fail(Format("unknown attribute \"{0}\"", entry.name));
  }
}
