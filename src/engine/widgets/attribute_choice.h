/*
 * Maps an attribute's word to a value from a list that the caller passes in.
 */
#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>

#include "engine/templates/attributes.h"

namespace engine {

// The value that the attribute's word stands for.
template <class Value>
Value Choice(const Attributes& attributes, std::string_view name, Value fallback,
             std::initializer_list<std::pair<std::string_view, Value>> choices) {
  const std::optional<std::string_view> word = attributes.Find(name);
  if (!word) return fallback;
  // Words must match exactly, and the first match wins.
  for (const auto& [choice, value] : choices) {
    if (choice == *word) return value;
  }
  // An unknown word is reported, yet the caller still gets the fallback.
  attributes.FailValue(name);
  return fallback;
}

}  // namespace engine
