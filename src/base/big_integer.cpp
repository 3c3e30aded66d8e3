/*
 * Does big-number arithmetic by handing each operation to GMP and guarding the inputs that GMP
 * can't take: non-finite reals, zero divisors and malformed text. The compound operators work in
 * place, while results that need a new object start from a default-constructed zero. Conversions
 * to machine types check the range first, so that they end at a limit or at infinity.
 */
#include "base/big_integer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <stdexcept>

#include "base/strings.h"

namespace {

template <class Real>
Real MakeFinite(Real value) {
  constexpr Real kLargest = std::numeric_limits<Real>::max();
  return std::isnan(value) ? 0 : std::clamp(value, -kLargest, kLargest);
}

// GMP raises an arithmetic trap on a zero divisor, which can't be caught as an exception. As the
// throw comes before the division, the dividend keeps its value.
void RequireDivisor(const BigInteger& divisor) {
  if (divisor.IsZero()) throw std::domain_error("BigInteger divided by zero");
}

}  // namespace

BigInteger::BigInteger(float value) { mpz_init_set_d(value_, MakeFinite(value)); }

BigInteger::BigInteger(double value) { mpz_init_set_d(value_, MakeFinite(value)); }

BigInteger& BigInteger::operator=(const BigInteger& other) {
  mpz_set(value_, other.value_);
  return *this;
}

// The other object is left with this one's former value, which its destructor frees.
BigInteger& BigInteger::operator=(BigInteger&& other) noexcept {
  mpz_swap(value_, other.value_);
  return *this;
}

std::optional<BigInteger> BigInteger::Parse(std::string_view text) {
  text = Trim(text);
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  // This check can't be left to mpz_set_str, which would accept spaces between digits. A sign
  // alone or a second sign fails here too.
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  BigInteger result;
  mpz_set_str(result.value_, std::string(text).c_str(), 10);
  return negative ? -result : result;
}

BigInteger BigInteger::Pow(const BigInteger& base, unsigned exponent) {
  BigInteger result;
  mpz_pow_ui(result.value_, base.value_, exponent);
  return result;
}

std::string BigInteger::ToString() const {
  // mpz_sizeinbase counts neither the sign nor the terminator, hence the 2 extra. It may also be
  // one too high, hence the cut at the first zero byte.
  std::string digits(mpz_sizeinbase(value_, 10) + 2, '\0');
  mpz_get_str(digits.data(), 10, value_);
  digits.resize(digits.find('\0'));
  return digits;
}

int32_t BigInteger::ToInt32() const {
  return static_cast<int32_t>(std::clamp<int64_t>(ToInt64(), INT32_MIN, INT32_MAX));
}

int64_t BigInteger::ToInt64() const {
  if (mpz_fits_slong_p(value_)) return mpz_get_si(value_);
  return Sign() < 0 ? INT64_MIN : INT64_MAX;
}

double BigInteger::ToDouble() const {
  // 2^1024 needs 1025 bits and gives infinity. Anything of 1024 bits or fewer stays finite, as
  // mpz_get_d truncates.
  const bool fits = mpz_sizeinbase(value_, 2) <= std::numeric_limits<double>::max_exponent;
  return fits ? mpz_get_d(value_) : Sign() * std::numeric_limits<double>::infinity();
}

float BigInteger::ToFloat() const { return static_cast<float>(ToDouble()); }

BigInteger& BigInteger::operator+=(const BigInteger& other) {
  mpz_add(value_, value_, other.value_);
  return *this;
}

BigInteger& BigInteger::operator-=(const BigInteger& other) {
  mpz_sub(value_, value_, other.value_);
  return *this;
}

BigInteger& BigInteger::operator*=(const BigInteger& other) {
  mpz_mul(value_, value_, other.value_);
  return *this;
}

BigInteger& BigInteger::operator/=(const BigInteger& other) {
  RequireDivisor(other);
  mpz_tdiv_q(value_, value_, other.value_);
  return *this;
}

BigInteger& BigInteger::operator%=(const BigInteger& other) {
  RequireDivisor(other);
  mpz_tdiv_r(value_, value_, other.value_);
  return *this;
}

BigInteger BigInteger::operator-() const {
  BigInteger result;
  mpz_neg(result.value_, value_);
  return result;
}

std::ostream& operator<<(std::ostream& stream, const BigInteger& value) { return stream << value.ToString(); }
