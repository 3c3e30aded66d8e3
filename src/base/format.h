#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "base/big_integer.h"
#include "base/date_time.h"
#include "base/named_enum.h"

// One argument of a composite format. It refers to strings and big integers, so it must not outlive them.
class FormatArg {
 public:
  FormatArg() : value_(std::string_view()) {}
  template <std::signed_integral Integer>
  FormatArg(Integer value) : value_(static_cast<int64_t>(value)) {}
  template <std::unsigned_integral Integer>
  FormatArg(Integer value) : value_(static_cast<uint64_t>(value)) {}
  template <class Enum>
  requires std::is_enum_v<Enum> FormatArg(Enum value) : value_(EnumValue{nullptr, ToInt(value)}) {
    if constexpr (NamedEnum<Enum>) std::get<EnumValue>(value_).info = &EnumInfoOf<Enum>();
  }
  FormatArg(bool value) : value_(std::string_view(value ? "True" : "False")) {}
  FormatArg(float value) : value_(value) {}
  FormatArg(double value) : value_(value) {}
  FormatArg(const char* value) : value_(std::string_view(value)) {}
  FormatArg(std::string_view value) : value_(value) {}
  FormatArg(const std::string& value) : value_(std::string_view(value)) {}
  FormatArg(const BigInteger& value) : value_(&value) {}
  FormatArg(DateTime value) : value_(value) {}
  FormatArg(TimeSpan value) : value_(value) {}

  // For numbers `style` is empty, a letter with a digit count (N0, F2, D3, P1) or a picture ("0.00", "#,##0.##").
  // Halves round away from zero. For times it is their own pattern.
  std::string ToString(std::string_view style = {}) const;

 private:
  struct EnumValue {
    const EnumInfo* info;
    int32_t value;
  };
  std::variant<int64_t, uint64_t, float, double, std::string_view, const BigInteger*, DateTime, TimeSpan, EnumValue>
      value_;
};

// Fills the placeholders "{index[,width][:style]}" of `format`; "{{" and "}}" stand for braces. A placeholder that
// is malformed or has no argument stays as it is written.
std::string FormatList(std::string_view format, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  const FormatArg list[] = {FormatArg(args)..., FormatArg()};
  return FormatList(format, std::span(list, sizeof...(Args)));
}

// One value in one style: FormatValue(1234, "N0") is "1,234".
inline std::string FormatValue(const FormatArg& value, std::string_view style = {}) { return value.ToString(style); }
