#pragma once

#include <cstdint>
#include <string>

#include "base/big_integer.h"
#include "base/format.h"

// Big numbers with a unit: A is a thousand, B a million, and so on through Z and AA to CZ. The digits are cut,
// not rounded. A value below the first unit or past the last is written out.
namespace BigInteger_Script {
// With up to three decimals.
std::string WithDecimals(const BigInteger& value, size_t decimals);
// 1299 gives "1.2A".
std::string BigInteger_Text_1(const BigInteger& Big_Integer_Value);
// 12345 gives "12A".
std::string BigInteger_Text_3(const BigInteger& Big_Integer_Value);
}  // namespace BigInteger_Script

enum class STRING_FORMAT {
  INTEGER_1,  // 12,345
  INTEGER_2,  // 05
  INTEGER_3,  // 005
  FLOAT_1,    // 5.3
  FLOAT_2,    // 5.26
  FLOAT_3,    // 05.26
};

namespace String_Script {
std::string Format(STRING_FORMAT String_Format, const FormatArg& Num);
// 12345 gives "12,345".
std::string Grouped(int64_t value);
}  // namespace String_Script
