#include "foundation/number_text.h"

#include "base/numbers.h"

namespace {

constexpr int kLetters = 26;
constexpr int kUnitCount = 104;
constexpr int kDigitsPerUnit = 3;
constexpr int kFirstUnitValue = 1000;

std::string Unit_Text(int unit) {
  std::string text;
  if (unit >= kLetters) text += static_cast<char>('A' + unit / kLetters - 1);
  return text + static_cast<char>('A' + unit % kLetters);
}

// For a value of at least a thousand.
std::string WithUnit(const BigInteger& value, size_t decimals) {
  const std::string digits = value.ToString();
  const int unit = (CountOf(digits) - 1) / kDigitsPerUnit - 1;
  if (unit >= kUnitCount) return digits;
  const size_t whole_digits = digits.size() - static_cast<size_t>((unit + 1) * kDigitsPerUnit);
  std::string text = digits.substr(0, whole_digits);
  if (decimals > 0) text += '.' + digits.substr(whole_digits, decimals);
  return text + Unit_Text(unit);
}

}  // namespace

std::string BigInteger_Script::WithDecimals(const BigInteger& value, size_t decimals) {
  return value < kFirstUnitValue ? value.ToString() : WithUnit(value, decimals);
}

std::string BigInteger_Script::BigInteger_Text_1(const BigInteger& Big_Integer_Value) {
  return WithDecimals(Big_Integer_Value, 1);
}

std::string BigInteger_Script::BigInteger_Text_3(const BigInteger& Big_Integer_Value) {
  return Big_Integer_Value < kFirstUnitValue ? FormatValue(Big_Integer_Value, "N0") : WithUnit(Big_Integer_Value, 0);
}

std::string String_Script::Format(STRING_FORMAT String_Format, const FormatArg& Num) {
  constexpr const char* kFormats[] = {"{0:N0}", "{0:D2}", "{0:D3}", "{0:0.0}", "{0:0.00}", "{0:00.00}"};
  const int index = ToInt(String_Format);
  return IsIndexOf(kFormats, index) ? ::Format(kFormats[index], Num) : "Empty";
}

std::string String_Script::Grouped(int64_t value) { return Format(STRING_FORMAT::INTEGER_1, value); }
