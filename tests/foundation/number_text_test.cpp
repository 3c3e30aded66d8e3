/*
 * Compares number texts with expected ones: big integers shortened to a unit of letters, with one
 * decimal or none, and the formats chosen by STRING_FORMAT.
 */
#include "foundation/number_text.h"

#include <gtest/gtest.h>

namespace {

TEST(NumberText, BigNumbersAreCutToTheirUnit) {
  const auto power = [](unsigned exponent) { return BigInteger::Pow(10, exponent); };
  const std::string past_the_units = "1" + std::string(315, '0');
  // A unit stands for each further factor of 1000: A is 10^3, Z is 10^78, AA is 10^81 and CZ, the
  // 104th, is 10^312. From 10^315 on the digits are written out. Digits are cut and not rounded,
  // so 1299 gives 1.2A and 10^81 - 1 stays at 999.9Z. The negative number is not shortened at all.
  const std::tuple<BigInteger, std::string, std::string> cases[] = {{-25000, "-25000", "-25,000"},
                                                                    {999, "999", "999"},
                                                                    {1000, "1.0A", "1A"},
                                                                    {1299, "1.2A", "1A"},
                                                                    {999'999, "999.9A", "999A"},
                                                                    {123'456'789, "123.4B", "123B"},
                                                                    {power(81) - 1, "999.9Z", "999Z"},
                                                                    {power(81), "1.0AA", "1AA"},
                                                                    {power(159), "1.0BA", "1BA"},
                                                                    {power(312), "1.0CZ", "1CZ"},
                                                                    {power(315), past_the_units, past_the_units}};
  for (const auto& [value, with_tenths, whole] : cases) {
    EXPECT_EQ(BigInteger_Script::BigInteger_Text_1(value), with_tenths);
    EXPECT_EQ(BigInteger_Script::BigInteger_Text_3(value), whole);
  }
}

TEST(NumberText, FixedFormats) {
  EXPECT_EQ(String_Script::Format(STRING_FORMAT::INTEGER_1, 12345), "12,345");
  EXPECT_EQ(String_Script::Format(STRING_FORMAT::INTEGER_2, 123), "123");
  // The whole part is padded to two digits, so 5.26 gets a leading zero.
  EXPECT_EQ(String_Script::Format(STRING_FORMAT::FLOAT_3, 5.26f), "05.26");
  EXPECT_EQ(String_Script::Format(static_cast<STRING_FORMAT>(6), 1), "Empty");
}

}  // namespace
