/*
 * Wraps a GMP integer as a value type that can be copied, moved, compared and mixed with built-in
 * integers in expressions. The compound operators do the arithmetic, and the binary ones call them
 * on their own copy of the left operand. Each object owns its GMP storage from constructor to
 * destructor.
 */
#pragma once

#include <gmp.h>

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A whole number of any size. Division truncates towards zero; dividing by zero throws std::domain_error.
class BigInteger {
 public:
  BigInteger() { mpz_init(value_); }
  // Not explicit, so that the 1 in a + 1 converts by itself.
  template <std::signed_integral Integer>
  BigInteger(Integer value) {
    mpz_init_set_si(value_, value);
  }
  template <std::unsigned_integral Integer>
  BigInteger(Integer value) {
    mpz_init_set_ui(value_, value);
  }
  // These truncate. NaN gives 0, and infinity the largest finite value of the argument's type.
  explicit BigInteger(float value);
  explicit BigInteger(double value);

  BigInteger(const BigInteger& other) { mpz_init_set(value_, other.value_); }
  // Starts as zero and swaps, so the moved-from object is a valid zero.
  BigInteger(BigInteger&& other) noexcept : BigInteger() { mpz_swap(value_, other.value_); }
  BigInteger& operator=(const BigInteger& other);
  BigInteger& operator=(BigInteger&& other) noexcept;
  ~BigInteger() { mpz_clear(value_); }

  // Decimal digits with an optional sign.
  static std::optional<BigInteger> Parse(std::string_view text);
  static BigInteger Pow(const BigInteger& base, unsigned exponent);

  int Sign() const { return mpz_sgn(value_); }
  bool IsZero() const { return Sign() == 0; }
  BigInteger Abs() const { return Sign() < 0 ? -*this : *this; }

  std::string ToString() const;
  // The integer conversions saturate; the floating ones overflow to infinity.
  int32_t ToInt32() const;
  int64_t ToInt64() const;
  double ToDouble() const;
  float ToFloat() const;

  BigInteger& operator+=(const BigInteger& other);
  BigInteger& operator-=(const BigInteger& other);
  BigInteger& operator*=(const BigInteger& other);
  BigInteger& operator/=(const BigInteger& other);
  BigInteger& operator%=(const BigInteger& other);
  BigInteger operator-() const;

  // The parameter a is a copy to work in. The result of a += b is an lvalue, so without std::move
  // it would be copied once more.
  friend BigInteger operator+(BigInteger a, const BigInteger& b) { return std::move(a += b); }
  friend BigInteger operator-(BigInteger a, const BigInteger& b) { return std::move(a -= b); }
  friend BigInteger operator*(BigInteger a, const BigInteger& b) { return std::move(a *= b); }
  friend BigInteger operator/(BigInteger a, const BigInteger& b) { return std::move(a /= b); }
  friend BigInteger operator%(BigInteger a, const BigInteger& b) { return std::move(a %= b); }
  friend bool operator==(const BigInteger& a, const BigInteger& b) { return mpz_cmp(a.value_, b.value_) == 0; }
  friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
    // mpz_cmp promises just the sign of its result, not exactly -1, 0 or 1.
    return mpz_cmp(a.value_, b.value_) <=> 0;
  }
  friend std::ostream& operator<<(std::ostream& stream, const BigInteger& value);

 private:
  // Points to heap storage, so a memberwise copy would lead to freeing it twice; hence the
  // hand-written copies and moves.
  mpz_t value_;
};
