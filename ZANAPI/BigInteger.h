// Arbitrary-precision signed integers (sign and magnitude, 32-bit words, at most
// 65535 words) for the public-key cipher: Karatsuba products, Barrett reduction,
// modular power (Montgomery for odd moduli) and inverse, Stein's gcd, big-endian byte strings.
#pragma once
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

namespace ZANAPI {

class RandomGenerator;

// Misuse and arithmetic failures. The text is in message; what() keeps the
// standard library's default.
class ArithmeticException : public std::exception {
public:
  explicit ArithmeticException(std::string text) : message(std::move(text)) {}
  std::string message;
};

class BigInteger {
public:
  // Scratch words for products, reused across calls to save allocations.
  using Workspace = std::vector<uint32_t>;

  BigInteger() = default;
  BigInteger(const BigInteger &other);
  BigInteger(BigInteger &&other) noexcept;
  BigInteger(int value);
  // Big-endian, unsigned; leading zero bytes are allowed.
  explicit BigInteger(const std::string &bytes);
  // Below 2^bits, from (bits + 7) / 8 bytes of the generator.
  BigInteger(int bits, RandomGenerator &random);
  ~BigInteger();
  BigInteger &operator=(const BigInteger &other);
  BigInteger &operator=(BigInteger &&other) noexcept;

  // Magnitude big-endian without leading zeros (zero is one 0 byte), with a
  // leading 0 byte when the top bit is set; returns the count without that byte.
  int toBinary(std::string &out) const;
  void fromBinary(const std::string &bytes) { fromBinary(reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size()); }
  void fromBinary(const uint8_t *bytes, size_t count);

  int bitLength() const;
  int byteLength() const { return (bitLength() + 7) / 8; }
  bool testBit(int n) const;
  void setBit(int n); // only inside the current length
  bool isZero() const { return length_ == 0; }
  bool isNegative() const { return negative_; }
  bool isOdd() const { return length_ && (words_[0] & 1); }

  static void add(BigInteger &r, const BigInteger &a, const BigInteger &b);
  static void sub(BigInteger &r, const BigInteger &a, const BigInteger &b);
  static int compare(const BigInteger &a, const BigInteger &b);
  static void shiftLeft(BigInteger &r, const BigInteger &a, int n);
  static void shiftRight(BigInteger &r, const BigInteger &a, int n);
  static void mul(BigInteger &r, const BigInteger &a, const BigInteger &b);
  static void mulKaratsuba(BigInteger &r, const BigInteger &a, const BigInteger &b, Workspace *workspace = nullptr);
  static void mod(BigInteger &r, const BigInteger &m, const BigInteger &n);
  // Truncating division; either output may be null.
  static void div(BigInteger *quotient, BigInteger *remainder, const BigInteger &a, const BigInteger &d);
  static void gcd(BigInteger &r, const BigInteger &a, const BigInteger &b);
  // r = floor(2^(2k) / m), k = bitLength(m); returns k + 1 for modMulRecip.
  static int recip(BigInteger &r, const BigInteger &m);
  static void modMulRecip(BigInteger &r, const BigInteger &a, const BigInteger &b, const BigInteger &m,
                          const BigInteger &reciprocal, int bits, Workspace *workspace = nullptr);
  // a^e mod m; a negative e gives the inverse of a^|e|.
  static void modExp(BigInteger &r, const BigInteger &a, const BigInteger &e, const BigInteger &m,
                     const BigInteger &reciprocal, int bits);
  static void inverseModN(BigInteger &r, const BigInteger &a, const BigInteger &n);

  BigInteger add(const BigInteger &b) const;
  BigInteger sub(const BigInteger &b) const;
  BigInteger mul(const BigInteger &b) const;
  BigInteger mod(const BigInteger &n) const;
  BigInteger div(const BigInteger &d) const;
  BigInteger gcd(const BigInteger &b) const;
  BigInteger shiftLeft(int n) const;
  void shiftRight(int n) { shiftRight(*this, *this, n); }
  BigInteger modExp(const BigInteger &e, const BigInteger &m) const;
  BigInteger inverseModN(const BigInteger &n) const;

  bool operator==(const BigInteger &other) const { return compare(*this, other) == 0; }
  bool operator<(const BigInteger &other) const { return compare(*this, other) < 0; }

private:
  static void modExpBarrett(BigInteger &result, const BigInteger &base, const BigInteger &e, const BigInteger &m,
                            const BigInteger &reciprocal, int bits);
  void reserveWords(size_t n, bool keep);
  void setWords(const uint32_t *words, size_t count, bool negative);
  void trim();
  void release();

  uint32_t inline_[4] = {};
  uint32_t *words_ = inline_;
  uint16_t capacity_ = 4;
  uint16_t length_ = 0;
  bool negative_ = false;

  friend struct BigIntegerAccess;
};

} // namespace ZANAPI
