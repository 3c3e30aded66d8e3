#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/reflection.h"

// Records are objects by field name, enumerations numbers, and times and big integers strings.
// `indent` below 0 gives one line.
std::string WriteJson(FieldRef value, int indent = -1);
// As WriteJson, with enumerations as their members' names.
std::string WriteJsonWithEnumNames(FieldRef value);

// Reads into `value`: fields that are absent or null keep what they hold, and unknown ones are skipped. Gives the
// reason when the text is malformed or does not fit the type, and `value` may then be partly filled.
std::optional<std::string> ReadJson(std::string_view text, FieldRef value);

// One line "path: a != b" for each place where two values of one type differ.
std::vector<std::string> ListDifferences(FieldRef a, FieldRef b);

template <class T>
std::string ToJson(const T& value, int indent = -1) {
  return WriteJson(FieldRef::Of(value), indent);
}

template <class T>
std::optional<T> FromJson(std::string_view text) {
  T value{};
  if (ReadJson(text, FieldRef::Of(value))) return std::nullopt;
  return value;
}

template <class T>
std::vector<std::string> Differences(const T& a, const T& b) {
  return ListDifferences(FieldRef::Of(a), FieldRef::Of(b));
}
