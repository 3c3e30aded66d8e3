/*
 * Multiplies and divides big integers by fractions, by turning the fraction into a whole count of
 * hundred-thousandths first.
 */
#include "stats/core/fixed_point.h"

namespace stats {
namespace {

constexpr int kScale = 100'000;

BigInteger DivideByScaled(const BigInteger& value, const BigInteger& scaled) {
  // Scaling up before the division keeps the digits: 1000 by 2.5 is 100,000,000 / 250,000 = 400. A
  // divisor under 0.00001 is cut to zero and so leaves the value alone.
  return scaled.IsZero() ? value : value * kScale / scaled;
}

}  // namespace

BigInteger Multiply_Solution(const BigInteger& value, float factor, bool equation) {
  static const BigInteger scale = kScale;
  return factor == 0 && !equation ? value : BigInteger(factor * kScale) * value / scale;
}

BigInteger Multiply_Solution(const BigInteger& value, const BigInteger& factor) {
  return factor.IsZero() ? value : value * factor;
}

BigInteger Divide_Solution(const BigInteger& value, float divisor) {
  return DivideByScaled(value, BigInteger(divisor * kScale));
}

BigInteger Divide_Solution(const BigInteger& value, double divisor) {
  return DivideByScaled(value, BigInteger(divisor * kScale));
}

}  // namespace stats
