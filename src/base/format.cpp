/*
 * Fills numbered placeholders such as {0,8:N2} in a format text. FormatList scans the text and
 * hands each placeholder to FillPlaceholder, which picks the argument, has FormatArg::ToString
 * write it and pads the outcome. Numbers become strings of decimal digits, and with a style or a
 * real value they go through Write, which rounds, pads and groups them as the parsed NumberStyle
 * says. Big integers thus keep all their digits.
 */
#include "base/format.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "base/strings.h"

namespace {

constexpr int kMaxWidth = 99;

// A number as decimal digits, which is the form in which it is rounded.
struct Decimal {
  bool negative = false;
  std::string whole;
  std::string fraction;

  static Decimal FromDigits(std::string_view digits) {
    const bool negative = digits.starts_with('-');
    return {negative, std::string(digits.substr(negative)), ""};
  }

  static Decimal FromReal(double value, int significant_digits) {
    // Scientific form puts one digit before the point: 1234.5 at 7 digits is 1.234500e+03, taken
    // apart into 1 and 234500, and the shift by 3 makes that 1234 and 500000. At least 2
    // significant digits are needed, or there would be no point to skip.
    const std::string text = fmt::format("{:.{}e}", std::abs(value), significant_digits - 1);
    Decimal result{value < 0, text.substr(0, 1), text.substr(2, significant_digits - 1)};
    result.ShiftPoint(*ParseNumber<int>(text.substr(text.find('e') + 1)));
    return result;
  }

  // Multiplies by ten to the power of `places`.
  void ShiftPoint(int places) {
    // The zeros make sure there are digits to move across: 5.0 shifted by -2 becomes 0050, split
    // into 0 and 050.
    const std::string padding(std::abs(places), '0');
    const std::string digits = places < 0 ? padding + whole + fraction : whole + fraction + padding;
    const size_t point = whole.size() + std::max(places, 0);
    whole = digits.substr(0, point);
    fraction = digits.substr(point);
  }

  // Rounds halves away from zero, as the sign is kept apart. For 9.996 to two decimals, the 6
  // starts a carry, 99 turns to 00 and 9 to 0, and the carry left over puts a 1 in front: 10.00.
  void Round(size_t decimals) {
    bool carry = fraction.size() > decimals && fraction[decimals] >= '5';
    fraction.resize(decimals, '0');
    for (std::string* digits : {&fraction, &whole}) {
      for (auto digit = digits->rbegin(); carry && digit != digits->rend(); ++digit) {
        carry = *digit == '9';
        *digit = carry ? '0' : static_cast<char>(*digit + 1);
      }
    }
    if (carry) whole.insert(0, "1");
  }
};

struct NumberStyle {
  size_t least_whole = 1;
  size_t least_decimals = 0;
  size_t most_decimals = 0;
  bool grouped = false;
  // Prefix and suffix may be views into the style text, so a style must not outlive it.
  std::string_view prefix;
  std::string_view suffix;
};

// A 0 demands a digit and a # allows one: $#,##0.0# means prefix $, grouping, at least one whole
// digit and one or two decimals. With no 0 among the decimals, rfind gives npos, and adding 1
// wraps it to 0.
NumberStyle ParsePicture(std::string_view picture) {
  const size_t first = std::min(picture.find_first_of("0#."), picture.size());
  const size_t end = std::min(picture.find_first_not_of("0#.,", first), picture.size());
  const std::string_view digits = picture.substr(first, end - first);
  const std::string_view whole = digits.substr(0, digits.find('.'));
  const std::string_view decimals = digits.substr(std::min(whole.size() + 1, digits.size()));
  return {.least_whole = static_cast<size_t>(std::ranges::count(whole, '0')),
          .least_decimals = decimals.rfind('0') + 1,
          .most_decimals = decimals.size(),
          .grouped = Contains(whole, ","),
          .prefix = picture.substr(0, first),
          .suffix = picture.substr(end)};
}

NumberStyle ParseStyle(std::string_view style) {
  if (style.empty()) return {.most_decimals = kMaxWidth};
  const std::optional<uint8_t> count = ParseNumber<uint8_t>(style.substr(1));
  // F2 has a count after its letter and F alone takes the default of 2; a longer text whose rest
  // is no number, such as 0.00, is a picture.
  if (!count && style.size() > 1) return ParsePicture(style);
  const size_t decimals = count.value_or(2);
  switch (ToUpper(style)[0]) {
    case 'D':
      return {.least_whole = std::max<size_t>(count.value_or(1), 1)};
    case 'F':
      return {1, decimals, decimals};
    case 'N':
      return {1, decimals, decimals, true};
    case 'P':
      return {1, decimals, decimals, true, "", "%"};
    default:
      return ParsePicture(style);
  }
}

std::string Write(Decimal number, std::string_view style_text) {
  const NumberStyle style = ParseStyle(style_text);
  // Shifted before rounding, so that 0.1234 in P1 becomes 12.34 and then 12.3%.
  if (Contains(style.suffix, "%")) number.ShiftPoint(2);
  number.Round(style.most_decimals);

  auto& [negative, whole, fraction] = number;
  whole.erase(0, whole.find_first_not_of('0'));
  fraction.erase(fraction.find_last_not_of('0') + 1);
  // With the outer zeros stripped, a zero is two empty strings, so -0.004 in F2 prints as 0.00
  // without a sign. This has to be settled before the padding puts zeros back.
  const bool has_sign = negative && !(whole.empty() && fraction.empty());
  if (whole.size() < style.least_whole) whole.insert(0, style.least_whole - whole.size(), '0');
  if (fraction.size() < style.least_decimals) fraction.resize(style.least_decimals, '0');
  // Goes from the right, so that an inserted comma doesn't move the places still to come: 1234567
  // gets one at 4, then one at 1.
  for (int at = CountOf(whole) - 3; style.grouped && at > 0; at -= 3) whole.insert(at, ",");

  std::string result = has_sign ? "-" : "";
  result.append(style.prefix).append(whole);
  if (!fraction.empty()) result.append(".").append(fraction);
  return result.append(style.suffix);
}

std::string WriteInteger(std::string digits, std::string_view style) {
  return style.empty() ? digits : Write(Decimal::FromDigits(digits), style);
}

std::string WriteReal(double value, int significant_digits, std::string_view style) {
  // NaN and the infinities have no digits for FromReal to take apart.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  return Write(Decimal::FromReal(value, significant_digits), style);
}

std::optional<std::string> FillPlaceholder(std::string_view inside, std::span<const FormatArg> args) {
  // Just the first colon divides, so a style such as HH:mm can hold more of them.
  const std::string_view head = inside.substr(0, inside.find(':'));
  const size_t comma = head.find(',');
  const std::optional<size_t> index = ParseNumber<size_t>(head.substr(0, comma));
  const std::optional<int> width = comma == std::string_view::npos ? 0 : ParseNumber<int>(head.substr(comma + 1));
  if (!index || *index >= args.size() || !width) return std::nullopt;

  const std::string text = args[*index].ToString(inside.substr(std::min(head.size() + 1, inside.size())));
  // A negative width pads on the right. Text longer than the width is not cut.
  const std::string padding(std::max(std::abs(std::clamp(*width, -kMaxWidth, kMaxWidth)) - Utf16Length(text), 0), ' ');
  return *width < 0 ? text + padding : padding + text;
}

}  // namespace

std::string FormatArg::ToString(std::string_view style) const {
  struct Writer {
    std::string_view style;
    std::string operator()(int64_t value) const { return WriteInteger(std::to_string(value), style); }
    std::string operator()(uint64_t value) const { return WriteInteger(std::to_string(value), style); }
    std::string operator()(const BigInteger* value) const { return WriteInteger(value->ToString(), style); }
    std::string operator()(float value) const { return WriteReal(value, 7, style); }
    std::string operator()(double value) const { return WriteReal(value, 15, style); }
    std::string operator()(std::string_view value) const { return std::string(value); }
    std::string operator()(DateTime value) const { return style.empty() ? value.ToString() : value.ToString(style); }
    std::string operator()(TimeSpan value) const { return style.empty() ? value.ToString() : value.ToString(style); }
    std::string operator()(EnumValue member) const {
      // An enum value prints as a number when it has a style or lacks its info.
      return member.info && style.empty() ? member.info->NameOf(member.value) : (*this)(int64_t{member.value});
    }
  };
  return std::visit(Writer{style}, value_);
}

std::string FormatList(std::string_view format, std::span<const FormatArg> args) {
  std::string result;
  while (!format.empty()) {
    const size_t close = format[0] == '{' ? format.find('}') : std::string_view::npos;
    // Tested before the placeholder, so {{0}} comes out as {0}.
    if (format.starts_with("{{") || format.starts_with("}}")) {
      result += format[0];
      format.remove_prefix(2);
    } else if (close != std::string_view::npos) {
      const std::optional<std::string> filled = FillPlaceholder(format.substr(1, close - 1), args);
      // A placeholder that can't be filled stays as written. Filled text goes straight to the
      // result, so braces inside an argument are not expanded.
      result += filled ? *filled : format.substr(0, close + 1);
      format.remove_prefix(close + 1);
    } else {
      result += format[0];
      format.remove_prefix(1);
    }
  }
  return result;
}
