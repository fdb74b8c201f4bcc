/*
 * Checks big integer arithmetic against results computed by Python and against hand-picked edge
 * cases. The fixture tests read one case per line, run the operation it names and compare
 * hexadecimal text. The other tests cover what random cases may miss: signs, zero, byte
 * conversion, size limits, aliased arguments and the thresholds between algorithms.
 */
#include "ZANAPI/BigInteger.h"
#include "ZANAPI/MontgomeryPower.h"
#include "ZANAPI/RandomGenerator.h"
#include "TestUtil.h"

#include <gtest/gtest.h>

using namespace ZANAPI;
using zanapi_test::Hex;
using zanapi_test::Number;
using zanapi_test::NumberHex;

namespace {

// Returns the text of the exception, or a fixed phrase when nothing is thrown, so a missing
// exception shows up as a plain mismatch. Other exception types pass through and fail the test.
std::string ThrownMessage(const std::function<void()> &operation) {
  try {
    operation();
  } catch (const ArithmeticException &e) {
    return e.message;
  }
  return "(nothing thrown)";
}

std::string Binary(const BigInteger &value) {
  std::string bytes;
  value.toBinary(bytes);
  return Hex(bytes);
}

// A value of exactly the given number of 32-bit words, all bits of each word busy.
BigInteger Words(size_t count, const std::string &seed) {
  std::string bytes(4 * count, '\0');
  RandomGenerator(seed).GetBytes(bytes);
  // Setting the top bit stops leading zeros from making the number shorter than the given number
  // of words.
  bytes[0] = char(uint8_t(bytes[0]) | 0x80);
  return BigInteger(bytes);
}

} // namespace

// Every case of the generated file, each answered by Python's integers.
TEST(BigInteger, AgreesWithPythonIntegers) {
  auto cases = zanapi_test::FixtureLines("bigint_cases.txt");
  // With an empty list the loop below would check nothing and still pass, so the count is required
  // first.
  ASSERT_GE(cases.size(), 1000u) << "fixture missing: built by tests/ZANAPI/bigint_cases.py";
  std::map<std::string, int> seen;
  for (const auto &c : cases) {
    const std::string &op = c[0];
    ++seen[op];
    BigInteger a = Number(c[1]), b = Number(c[2]), r, q;
    // Names the case in a failure message; the operands are cut to 40 digits, as they can be very
    // long.
    std::string where = op + " " + c[1].substr(0, 40) + " " + c[2].substr(0, 40);
    if (op == "mul") {
      BigInteger::mul(r, a, b);
      EXPECT_EQ(NumberHex(r), c[3]) << where;
      // Both ways of multiplying must give the one expected product.
      BigInteger::mulKaratsuba(r, a, b);
      EXPECT_EQ(NumberHex(r), c[3]) << where;
    } else if (op == "add") {
      EXPECT_EQ(NumberHex(a.add(b)), c[3]) << where;
      EXPECT_EQ(NumberHex(a.sub(b)), c[4]) << where;
    } else if (op == "divmod") {
      BigInteger::div(&q, &r, a, b);
      EXPECT_EQ(NumberHex(q), c[3]) << where;
      EXPECT_EQ(NumberHex(r), c[4]) << where;
      EXPECT_EQ(NumberHex(a.div(b)), c[3]) << where;
    } else if (op == "mod") {
      EXPECT_EQ(NumberHex(a.mod(b)), c[3]) << where;
    } else if (op == "powmod") {
      BigInteger m = Number(c[3]), reciprocal;
      // The reciprocal and the bit count belong to this modulus and must be computed anew for each
      // m before modExp.
      int bits = BigInteger::recip(reciprocal, m);
      BigInteger::modExp(r, a, b, m, reciprocal, bits);
      EXPECT_EQ(NumberHex(r), c[4]) << where;
    } else if (op == "inverse") {
      EXPECT_EQ(NumberHex(a.inverseModN(b)), c[3]) << where;
    } else if (op == "gcd") {
      // Asked in both orders, as the result must not depend on which number is larger.
      EXPECT_EQ(NumberHex(a.gcd(b)), c[3]) << where;
      EXPECT_EQ(NumberHex(b.gcd(a)), c[3]) << where;
    } else {
      ADD_FAILURE() << "unknown case " << op;
    }
  }
  // Makes sure that each kind of operation really occurred in the fixture.
  for (const char *op : {"mul", "add", "divmod", "mod", "powmod", "inverse", "gcd"})
    EXPECT_GT(seen[op], 0) << op;
}

// Windowed Montgomery powers (odd moduli) and the even-modulus path, 512 to 4096 bits,
// with bases beyond the modulus, exponents 0 and 1 and moduli 1 and 2; on the plain
// product rows and on the processor's where it has them.
TEST(BigInteger, ModularPowersAgreeWithPython) {
  auto cases = zanapi_test::FixtureLines("powmod_cases.txt");
  ASSERT_GE(cases.size(), 100u) << "fixture missing: built by tests/ZANAPI/powmod_cases.py";
  for (bool plain : {true, false}) {
    // The return value tells which rows are really in use, and it serves just for the failure
    // message. Without processor support both passes use the plain ones.
    const bool wide = UseMontgomeryPlainRows(plain);
    for (const auto &c : cases) {
      BigInteger a = Number(c[1]), e = Number(c[2]), m = Number(c[3]), reciprocal, r;
      int bits = BigInteger::recip(reciprocal, m);
      BigInteger::modExp(r, a, e, m, reciprocal, bits);
      EXPECT_EQ(NumberHex(r), c[4]) << (wide ? "wide rows: " : "plain rows: ") << c[1].substr(0, 40) << " ^ "
                                    << c[2].substr(0, 40) << " mod " << c[3].substr(0, 40);
    }
  }
  UseMontgomeryPlainRows(false);
}

TEST(BigInteger, ConvertsToAndFromBigEndianBytes) {
  struct {
    int value;
    // The first byte carries the sign bit, so 255 needs a zero byte in front and 127 doesn't. The
    // sign itself is not written: -300 gives the bytes of 300, 0x012c.
    const char *bytes;
  } const cases[] = {{0, "00"}, {255, "00ff"}, {256, "0100"}, {127, "7f"}, {-300, "012c"}};
  for (auto c : cases)
    EXPECT_EQ(Binary(BigInteger(c.value)), c.bytes) << c.value;
  std::string bytes;
  EXPECT_EQ(BigInteger(255).toBinary(bytes), 1); // the sign byte is not counted
  EXPECT_EQ(BigInteger(std::string("\0\0\x01", 3)), BigInteger(1));
  // Bytes are read as a magnitude, so a set top bit doesn't make the number negative.
  EXPECT_FALSE(BigInteger(std::string("\xff", 1)).isNegative());
  EXPECT_EQ(BigInteger(std::string()), BigInteger(0));
}

TEST(BigInteger, RandomNumbersStayBelowTheirBitLength) {
  RandomGenerator random(std::string("bits"));
  bool sawTopBit = false;
  for (int i = 0; i < 200; ++i) {
    BigInteger n(9, random);
    // Nine bits reach at most 511.
    EXPECT_LT(n, BigInteger(512));
    // Bit 8 is the highest of the nine. Seeing it at least once shows that the range is used up to
    // its top and not cut a bit short.
    sawTopBit |= n.testBit(8);
  }
  EXPECT_TRUE(sawTopBit);
  EXPECT_EQ(BigInteger(0, random), BigInteger(0));
}

TEST(BigInteger, BitsAndLengths) {
  BigInteger n = Number("100000000"); // 2^32
  // 2^32 is a 1 followed by 32 zero bits: 33 bits, which take 5 bytes.
  EXPECT_EQ(n.bitLength(), 33);
  EXPECT_EQ(n.byteLength(), 5);
  EXPECT_TRUE(n.testBit(32));
  EXPECT_FALSE(n.testBit(31));
  // Testing a bit far beyond the length gives false and must not read outside the number.
  EXPECT_FALSE(n.testBit(5000));
  n.setBit(0);
  EXPECT_EQ(n, Number("100000001"));
  n.setBit(64); // beyond the length: unchanged
  EXPECT_EQ(n, Number("100000001"));
  EXPECT_EQ(BigInteger(0).bitLength(), 0);
}

TEST(BigInteger, RemaindersOfNegativeNumbersArePositive) {
  struct {
    // The C++ remainder of -7 and 5 is -2, and adding 5 gives 3. Multiples such as -10 must give 0
    // and not 5, so the modulus may be added just when the remainder isn't zero.
    int m, n, expected;
  } const cases[] = {{-7, 5, 3}, {12, 5, 2}, {-10, 5, 0}, {-5, 5, 0}, {-3, 5, 2}, {4, 5, 4}, {0, 5, 0}};
  for (auto c : cases)
    EXPECT_EQ(BigInteger(c.m).mod(BigInteger(c.n)), BigInteger(c.expected)) << c.m << " mod " << c.n;
}

TEST(BigInteger, ModularPowerEdgeCases) {
  BigInteger m(1000003), reciprocal, r;
  int bits = BigInteger::recip(reciprocal, m);
  // 1000003 lies below 2^20 = 1048576 and has 20 bits; the reciprocal works with one more.
  EXPECT_EQ(bits, 21);
  BigInteger::modExp(r, BigInteger(12345), BigInteger(0), m, reciprocal, bits);
  EXPECT_EQ(r, BigInteger(1));
  // A negative exponent: the inverse of a^|e|.
  BigInteger::modExp(r, BigInteger(3), BigInteger(-5), m, reciprocal, bits);
  // Here r is the inverse of 3^5, so multiplying it by 3^5 must leave 1.
  EXPECT_EQ(BigInteger(3).modExp(BigInteger(5), m).mul(r).mod(m), BigInteger(1));
  // (-2)^3 is -8, and -8 + 2 * 7 = 6.
  EXPECT_EQ(BigInteger(-2).modExp(BigInteger(3), BigInteger(7)), BigInteger(6));
}

TEST(BigInteger, MisuseThrowsWithItsMessage) {
  BigInteger a(5), b(7), zero;
  // The result must be a separate object, since writing it would change an operand that is still
  // being read.
  EXPECT_EQ(ThrownMessage([&] { BigInteger::mul(a, a, b); }), "Result must not be either Parameter (a or b)");
  EXPECT_EQ(ThrownMessage([&] { BigInteger::mulKaratsuba(b, a, b); }), "Result must not be either Parameter (a or b)");
  EXPECT_EQ(ThrownMessage([&] { BigInteger::mod(a, a, b); }), "Result must not be the same object as m");
  EXPECT_EQ(ThrownMessage([&] { BigInteger::div(&a, nullptr, b, zero); }), "div: Divide by zero");
  // A negative number is refused, and so is a negative modulus in the next check.
  EXPECT_EQ(ThrownMessage([&] { BigInteger(-3).inverseModN(b); }), "inverseModN");
  EXPECT_EQ(ThrownMessage([&] { BigInteger(3).inverseModN(BigInteger(-7)); }), "inverseModN");
  // Operands far above the modulus need more than three corrections.
  BigInteger m(1000003), reciprocal, big = Number("10000000000"), r;
  int bits = BigInteger::recip(reciprocal, m);
  EXPECT_EQ(ThrownMessage([&] { BigInteger::modMulRecip(r, big, big, m, reciprocal, bits); }), "modMulRecip");
}

// 3 * 5 = 15 = 2 * 7 + 1.
TEST(BigInteger, InverseOfThreeModSevenIsFive) { EXPECT_EQ(BigInteger(3).inverseModN(BigInteger(7)), BigInteger(5)); }

TEST(BigInteger, SchoolbookAndKaratsubaAgreeAroundTheThreshold) {
  // Sizes just below, at and above powers of two, paired unevenly as well, so that splitting into
  // halves meets odd lengths and operands of very different size.
  for (size_t la : {15u, 16u, 17u, 33u, 64u, 65u})
    for (size_t lb : {1u, 8u, 16u, 17u, 32u, 65u}) {
      BigInteger a = Words(la, "a" + std::to_string(la)), b = Words(lb, "b" + std::to_string(lb)), s, k;
      BigInteger::mul(s, a, b);
      BigInteger::mulKaratsuba(k, a, b);
      EXPECT_EQ(s, k) << la << " x " << lb << " words";
      // Both top bits are set, so the product is at least 2^(32 * (la + lb) - 2) and has at most
      // one bit less than the full width.
      EXPECT_EQ(s.bitLength() >= int(32 * (la + lb) - 1), true);
    }
}

TEST(BigInteger, GcdWithZeroEnds) {
  EXPECT_EQ(BigInteger(0).gcd(BigInteger(12)), BigInteger(12));
  EXPECT_EQ(BigInteger(12).gcd(BigInteger(0)), BigInteger(12));
  EXPECT_EQ(BigInteger(0).gcd(BigInteger(0)), BigInteger(0));
  // The sign is ignored, and the result is not negative.
  EXPECT_EQ(BigInteger(-12).gcd(BigInteger(18)), BigInteger(6));
}

TEST(BigInteger, NumbersBeyondSixtyFiveThousandWordsAreRefused) {
  BigInteger one(1), r;
  // Shifting 1 by 65534 words gives a number of 65535 words, which is still accepted. One word
  // more is refused.
  EXPECT_NO_THROW(BigInteger::shiftLeft(r, one, 65534 * 32));
  EXPECT_EQ(r.bitLength(), 65534 * 32 + 1);
  EXPECT_EQ(ThrownMessage([&] { BigInteger::shiftLeft(r, one, 65535 * 32); }), "BigInteger too large");
}

TEST(BigInteger, CopiesAndMovesKeepValues) {
  BigInteger small(42), big = Words(40, "copy");
  BigInteger copy(big), moved(std::move(copy)), assigned;
  assigned = small;
  EXPECT_EQ(moved, big);
  EXPECT_EQ(assigned, small);
  // The target holds a one-word value and takes over one of 40 words.
  assigned = std::move(moved);
  EXPECT_EQ(assigned, big);
  // Assigning an object to itself must not release the value before it has been copied.
  assigned = assigned;
  EXPECT_EQ(assigned, big);
  BigInteger inlineMove(std::move(small));
  EXPECT_EQ(inlineMove, BigInteger(42));
}
