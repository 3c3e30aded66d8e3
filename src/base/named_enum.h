#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

// Declares, at namespace scope, a 32-bit scoped enumeration that knows its members' names. A member's value may be an
// integer literal or an earlier member. Any other 32-bit value can still be held.
#define NAMED_ENUM(Name, ...)                \
  enum class Name : int32_t { __VA_ARGS__ }; \
  constexpr const char* EnumDeclaration(Name) { return #__VA_ARGS__; }

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
  EnumDeclaration(value);
};

// The names and values of one enumeration.
class EnumInfo {
 public:
  struct Member {
    std::string_view name;
    int32_t value;
  };

  explicit EnumInfo(std::string_view declaration);

  const std::vector<Member>& members() const { return members_; }
  bool Has(int32_t value) const { return names_.contains(value); }
  // The first member with that value, or else the value in digits.
  std::string NameOf(int32_t value) const;
  std::optional<int32_t> ValueOf(std::string_view name) const;

 private:
  std::vector<Member> members_;
  std::unordered_map<int32_t, std::string_view> names_;
  std::unordered_map<std::string_view, int32_t> values_;
};

template <NamedEnum E>
const EnumInfo& EnumInfoOf() {
  static const EnumInfo info(EnumDeclaration(E{}));
  return info;
}

template <class E>
requires std::is_enum_v<E>
constexpr int32_t ToInt(E value) { return static_cast<int32_t>(value); }

// The value `steps` after `first`, for enumerations that number a run of items.
template <class E>
requires std::is_enum_v<E>
constexpr E EnumOffset(E first, int32_t steps) { return static_cast<E>(ToInt(first) + steps); }

template <NamedEnum E>
std::string EnumName(E value) {
  return EnumInfoOf<E>().NameOf(ToInt(value));
}

template <NamedEnum E>
bool IsEnumMember(E value) {
  return EnumInfoOf<E>().Has(ToInt(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  const std::optional<int32_t> value = EnumInfoOf<E>().ValueOf(name);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

// Every member, in declaration order.
template <NamedEnum E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const EnumInfo::Member& member : EnumInfoOf<E>().members()) values.push_back(static_cast<E>(member.value));
  return values;
}
