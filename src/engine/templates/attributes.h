#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/named_enum.h"
#include "engine/math.h"
#include "engine/scene/curve.h"

// The attributes of one template element, its styles included. A value that does not parse is a fault that names
// file and line, and gives the fallback. So is an attribute on the element itself that nothing reads.
class Attributes {
 public:
  struct Entry {
    std::string name;
    std::string value;
    bool from_style = false;
    mutable bool read = false;
  };

  Attributes() = default;
  explicit Attributes(std::string where) : where_(std::move(where)) {}

  bool Has(std::string_view name) const { return Find(name).has_value(); }
  std::optional<std::string_view> Find(std::string_view name) const;

  std::string GetString(std::string_view name, std::string_view fallback = {}) const;
  bool GetBool(std::string_view name, bool fallback = false) const;
  int GetInt(std::string_view name, int fallback = 0) const;
  float GetFloat(std::string_view name, float fallback = 0) const;
  // Values divided by blanks; none if the attribute is absent.
  std::vector<std::string_view> GetWords(std::string_view name) const;
  std::vector<float> GetFloats(std::string_view name) const;
  // One number stands for all components.
  Vec2 GetVec2(std::string_view name, Vec2 fallback = {}) const;
  Vec3 GetVec3(std::string_view name, Vec3 fallback = {}) const;
  Color GetColor(std::string_view name, Color fallback = {}) const;
  Curve GetCurve(std::string_view name, const Curve& fallback = {}) const;
  template <NamedEnum E>
  E GetEnum(std::string_view name, E fallback = {}) const {
    return Parsed(name, fallback, &ParseEnum<E>);
  }

  // "file:line".
  const std::string& where() const { return where_; }
  // Reports a fault at this element.
  void Fail(std::string_view message) const;
  void FailValue(std::string_view name) const;

  const std::vector<Entry>& entries() const { return entries_; }
  // Replaces an earlier value.
  void Set(std::string_view name, std::string_view value, bool from_style = false);
  // Gives back the room that setting one value after another left over, for attributes that are kept.
  void Compact() { entries_.shrink_to_fit(); }
  void ReportUnread() const;

 private:
  template <class T, class Parser>
  T Parsed(std::string_view name, const T& fallback, Parser parse) const {
    const std::optional<std::string_view> text = Find(name);
    if (!text) return fallback;
    const std::optional<T> value = parse(*text);
    if (!value) FailValue(name);
    return value.value_or(fallback);
  }

  std::string where_;
  std::vector<Entry> entries_;
};
