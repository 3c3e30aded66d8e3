#pragma once

#include "base/big_integer.h"

// The stats' fixed point: a factor counts to five decimals, cut in its own precision, so 1.3f is 1.29999.
namespace stats {

// A factor of exactly 0 means that there is none, unless `equation` is set.
BigInteger Multiply_Solution(const BigInteger& value, float factor, bool equation = false);
BigInteger Multiply_Solution(const BigInteger& value, const BigInteger& factor);

// A divisor that comes to 0 leaves the value as it is.
BigInteger Divide_Solution(const BigInteger& value, float divisor);
BigInteger Divide_Solution(const BigInteger& value, double divisor);

}  // namespace stats
