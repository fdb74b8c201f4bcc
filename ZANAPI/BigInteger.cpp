#include "ZANAPI/BigInteger.h"

#include "ZANAPI/MontgomeryPower.h"
#include "ZANAPI/RandomGenerator.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace ZANAPI {

using Word = uint32_t;

namespace {

constexpr size_t kMaxWords = 65535;
constexpr size_t kSpareWords = 16;
constexpr size_t kKaratsubaThreshold = 16;
constexpr int kMaxBarrettCorrections = 3;

int CompareWords(const Word *a, size_t la, const Word *b, size_t lb) {
  if (la != lb)
    return la < lb ? -1 : 1;
  for (size_t i = la; i-- > 0;)
    if (a[i] != b[i])
      return a[i] < b[i] ? -1 : 1;
  return 0;
}

// r[0..la] = a + b with la >= lb; r may be a.
void AddWords(Word *r, const Word *a, size_t la, const Word *b, size_t lb) {
  uint64_t carry = 0;
  for (size_t i = 0; i < la; ++i) {
    carry += uint64_t(a[i]) + (i < lb ? b[i] : 0);
    r[i] = Word(carry);
    carry >>= 32;
  }
  r[la] = Word(carry);
}

// r[0..la) = a - b with a >= b; r may be a.
void SubWords(Word *r, const Word *a, size_t la, const Word *b, size_t lb) {
  uint64_t borrow = 0;
  for (size_t i = 0; i < la; ++i) {
    uint64_t d = uint64_t(a[i]) - (i < lb ? b[i] : 0) - borrow;
    r[i] = Word(d);
    borrow = d >> 63;
  }
}

// Runs a carry up from dst[i] while it lasts, within room words.
void PropagateCarry(Word *dst, size_t i, size_t room, uint64_t carry) {
  for (; carry && i < room; ++i) {
    carry += dst[i];
    dst[i] = Word(carry);
    carry >>= 32;
  }
}

// dst[0..room) += w * src[0..len); the sum must fit in room words.
void AddMulWord(Word *dst, size_t room, const Word *src, size_t len, Word w) {
  uint64_t carry = 0;
  for (size_t i = 0; i < len; ++i) {
    carry += uint64_t(w) * src[i] + dst[i];
    dst[i] = Word(carry);
    carry >>= 32;
  }
  PropagateCarry(dst, len, room, carry);
}

// dst[0..room) += src[0..len), len <= room; the sum must fit.
void AddInto(Word *dst, size_t room, const Word *src, size_t len) {
  uint64_t carry = 0;
  for (size_t i = 0; i < len; ++i) {
    carry += uint64_t(dst[i]) + src[i];
    dst[i] = Word(carry);
    carry >>= 32;
  }
  PropagateCarry(dst, len, room, carry);
}

// r[0..la+lb) = a * b; r is neither operand.
void MulSchoolbook(Word *r, const Word *a, size_t la, const Word *b, size_t lb) {
  std::fill(r, r + la + lb, 0);
  for (size_t i = 0; i < la; ++i) {
    Word ai = a[i];
    if (!ai)
      continue;
    uint64_t carry = 0;
    for (size_t j = 0; j < lb; ++j) {
      carry += uint64_t(ai) * b[j] + r[i + j];
      r[i + j] = Word(carry);
      carry >>= 32;
    }
    r[i + lb] = Word(carry);
  }
}

size_t KaratsubaWorkspace(size_t n) {
  if (n <= kKaratsubaThreshold)
    return 0;
  if (n % 2)
    return KaratsubaWorkspace(n - 1);
  return std::max(2 * n + KaratsubaWorkspace(n / 2), 3 * n + 1);
}

// r[0..2n) = a * b, both n words.
void Karatsuba(Word *r, const Word *a, const Word *b, size_t n, Word *ws) {
  if (n <= kKaratsubaThreshold) {
    MulSchoolbook(r, a, n, b, n);
    return;
  }
  if (n % 2) { // the top words by single-word products
    size_t m = n - 1;
    Karatsuba(r, a, b, m, ws);
    r[2 * m] = r[2 * m + 1] = 0;
    AddMulWord(r + m, n + 1, b, n, a[m]);
    AddMulWord(r + m, n + 1, a, m, b[m]);
    return;
  }
  size_t h = n / 2;
  Karatsuba(r, a, b, h, ws);
  Karatsuba(r + n, a + h, b + h, h, ws);
  Word *da = ws, *db = ws + h, *z1 = ws + n, *middle = ws + 2 * n;
  bool aLowSmaller = CompareWords(a, h, a + h, h) < 0;
  bool bLowSmaller = CompareWords(b, h, b + h, h) < 0;
  aLowSmaller ? SubWords(da, a + h, h, a, h) : SubWords(da, a, h, a + h, h);
  bLowSmaller ? SubWords(db, b + h, h, b, h) : SubWords(db, b, h, b + h, h);
  Karatsuba(z1, da, db, h, ws + 2 * n);
  // a_low*b_high + a_high*b_low = z0 + z2 -/+ |a_low-a_high|*|b_low-b_high|
  AddWords(middle, r, n, r + n, n);
  if (aLowSmaller == bLowSmaller)
    SubWords(middle, middle, n + 1, z1, n);
  else
    AddInto(middle, n + 1, z1, n);
  AddInto(r + h, 3 * h, middle, n + 1);
}

// r[0..la+lb) = a * b by the fastest fitting method.
void MulWords(Word *r, const Word *a, size_t la, const Word *b, size_t lb, BigInteger::Workspace &ws) {
  if (la < lb) {
    std::swap(a, b);
    std::swap(la, lb);
  }
  if (la <= kKaratsubaThreshold || lb == 0) {
    MulSchoolbook(r, a, la, b, lb);
    return;
  }
  size_t h = la / 2;
  if (lb <= h) { // a short b: two products, a_high*b and a_low*b
    std::vector<Word> high(la - h + lb);
    MulWords(r, a, h, b, lb, ws);
    std::fill(r + h + lb, r + la + lb, 0);
    MulWords(high.data(), a + h, la - h, b, lb, ws);
    AddInto(r + h, la + lb - h, high.data(), high.size());
    return;
  }
  size_t need = KaratsubaWorkspace(la);
  if (ws.size() < need)
    ws.resize(need);
  if (la == lb) {
    Karatsuba(r, a, b, la, ws.data());
    return;
  }
  std::vector<Word> padded(b, b + lb), product(2 * la);
  padded.resize(la, 0);
  Karatsuba(product.data(), a, padded.data(), la, ws.data());
  std::copy(product.begin(), product.begin() + long(la + lb), r);
}

int WordBits(Word w) { return w ? 32 - __builtin_clz(w) : 0; }

} // namespace

// Helpers of the .cpp that reach the words.
struct BigIntegerAccess {
  static Word *Words(BigInteger &x) { return x.words_; }
  static const Word *Words(const BigInteger &x) { return x.words_; }
  static size_t Length(const BigInteger &x) { return x.length_; }
  static void SetNegative(BigInteger &x, bool negative) { x.negative_ = negative && x.length_; }
  // Room for n zeroed words, length n; the value is lost.
  static Word *Resize(BigInteger &x, size_t n) {
    x.reserveWords(n, false);
    std::fill(x.words_, x.words_ + n, 0);
    x.length_ = uint16_t(n);
    return x.words_;
  }
  static void Trim(BigInteger &x) { x.trim(); }
  static BigInteger Magnitude(const BigInteger &x) {
    BigInteger m(x);
    m.negative_ = false;
    return m;
  }

  // |a| + |b| or |a| - |b| (|a| >= |b|) into r with the given sign.
  static void AddMagnitudes(BigInteger &r, const BigInteger &a, const BigInteger &b, bool negative) {
    const BigInteger &big = a.length_ >= b.length_ ? a : b;
    const BigInteger &small = a.length_ >= b.length_ ? b : a;
    BigInteger result;
    Resize(result, size_t(big.length_) + 1);
    AddWords(result.words_, big.words_, big.length_, small.words_, small.length_);
    result.trim();
    SetNegative(result, negative);
    r = std::move(result);
  }
  static void SubMagnitudes(BigInteger &r, const BigInteger &a, const BigInteger &b, bool negative) {
    BigInteger result;
    Resize(result, a.length_);
    SubWords(result.words_, a.words_, a.length_, b.words_, b.length_);
    result.trim();
    SetNegative(result, negative);
    r = std::move(result);
  }
  static int CompareMagnitudes(const BigInteger &a, const BigInteger &b) {
    return CompareWords(a.words_, a.length_, b.words_, b.length_);
  }

  // Signed sum a + (negateB ? -b : b).
  static void SignedAdd(BigInteger &r, const BigInteger &a, const BigInteger &b, bool negateB) {
    bool bNegative = b.negative_ != negateB;
    if (a.negative_ == bNegative) {
      AddMagnitudes(r, a, b, a.negative_);
    } else if (CompareMagnitudes(a, b) >= 0) {
      SubMagnitudes(r, a, b, a.negative_);
    } else {
      SubMagnitudes(r, b, a, bNegative);
    }
  }

  static void ShiftRightOneInPlace(BigInteger &x) {
    for (size_t i = 0; i < x.length_; ++i)
      x.words_[i] = (x.words_[i] >> 1) | (i + 1 < x.length_ ? x.words_[i + 1] << 31 : 0);
    x.trim();
  }

  // Bitwise long division of magnitudes: |a| = q * |d| + rem, with |a| >= |d| > 0.
  static void DivideMagnitudes(const BigInteger &a, const BigInteger &d, BigInteger *quotient, BigInteger &rem) {
    int steps = a.bitLength() - d.bitLength();
    BigInteger shifted;
    BigInteger::shiftLeft(shifted, Magnitude(d), steps);
    rem = Magnitude(a);
    BigInteger q;
    if (quotient)
      Resize(q, size_t(steps) / 32 + 1);
    for (int i = steps; i >= 0; --i) {
      if (CompareMagnitudes(rem, shifted) >= 0) {
        SubWords(rem.words_, rem.words_, rem.length_, shifted.words_, shifted.length_);
        rem.trim();
        if (quotient)
          q.words_[i / 32] |= Word(1) << (i % 32);
      }
      ShiftRightOneInPlace(shifted);
    }
    if (quotient) {
      q.trim();
      *quotient = std::move(q);
    }
  }
};

using Access = BigIntegerAccess;

// Storage.

BigInteger::BigInteger(const BigInteger &other) { setWords(other.words_, other.length_, other.negative_); }

BigInteger::BigInteger(BigInteger &&other) noexcept { *this = std::move(other); }

BigInteger::BigInteger(int value) {
  if (value) {
    Word magnitude = value < 0 ? Word(0) - Word(value) : Word(value);
    setWords(&magnitude, 1, value < 0);
  }
}

BigInteger::BigInteger(const std::string &bytes) { fromBinary(bytes); }

BigInteger::BigInteger(int bits, RandomGenerator &random) {
  if (bits <= 0)
    return;
  std::string bytes(size_t(bits + 7) / 8, '\0');
  random.GetBytes(bytes);
  int topBits = bits - 8 * int(bytes.size() - 1);
  bytes[0] = char(uint8_t(bytes[0]) & ((1u << topBits) - 1));
  fromBinary(bytes);
}

BigInteger::~BigInteger() { release(); }

BigInteger &BigInteger::operator=(const BigInteger &other) {
  if (this != &other)
    setWords(other.words_, other.length_, other.negative_);
  return *this;
}

BigInteger &BigInteger::operator=(BigInteger &&other) noexcept {
  if (this == &other)
    return *this;
  if (other.words_ == other.inline_) {
    std::memcpy(inline_, other.inline_, sizeof inline_);
    release();
    words_ = inline_;
    capacity_ = 4;
  } else {
    release();
    words_ = other.words_;
    capacity_ = other.capacity_;
    other.words_ = other.inline_;
    other.capacity_ = 4;
  }
  length_ = other.length_;
  negative_ = other.negative_;
  other.length_ = 0;
  other.negative_ = false;
  return *this;
}

void BigInteger::release() {
  if (words_ != inline_)
    delete[] words_;
  words_ = inline_;
  capacity_ = 4;
}

void BigInteger::reserveWords(size_t n, bool keep) {
  if (n <= capacity_)
    return;
  // The 16-bit length would wrap: refuse rather than corrupt.
  if (n > kMaxWords)
    throw ArithmeticException("BigInteger too large");
  size_t capacity = std::min(n + kSpareWords, kMaxWords);
  Word *grown = new Word[capacity]();
  if (keep)
    std::copy(words_, words_ + length_, grown);
  uint16_t length = length_;
  release();
  words_ = grown;
  capacity_ = uint16_t(capacity);
  length_ = keep ? length : 0;
}

void BigInteger::setWords(const Word *words, size_t count, bool negative) {
  if (words == words_)
    return;
  reserveWords(count, false);
  std::copy(words, words + count, words_);
  length_ = uint16_t(count);
  negative_ = negative;
  trim();
}

void BigInteger::trim() {
  while (length_ && !words_[length_ - 1])
    --length_;
  if (!length_)
    negative_ = false;
}

// Bytes.

void BigInteger::fromBinary(const uint8_t *bytes, size_t count) {
  while (count && !*bytes) {
    ++bytes;
    --count;
  }
  size_t words = (count + 3) / 4;
  Access::Resize(*this, words);
  for (size_t i = 0; i < count; ++i)
    words_[i / 4] |= Word(bytes[count - 1 - i]) << (8 * (i % 4));
  negative_ = false;
  trim();
}

int BigInteger::toBinary(std::string &out) const {
  int count = length_ ? byteLength() : 1;
  out.assign(size_t(count), '\0');
  for (int i = 0; i < count && length_; ++i)
    out[size_t(count - 1 - i)] = char(uint8_t(words_[i / 4] >> (8 * (i % 4))));
  if (uint8_t(out[0]) & 0x80)
    out.insert(out.begin(), '\0');
  return count;
}

int BigInteger::bitLength() const { return length_ ? 32 * (length_ - 1) + WordBits(words_[length_ - 1]) : 0; }

bool BigInteger::testBit(int n) const {
  if (n < 0 || size_t(n) / 32 >= length_)
    return false;
  return (words_[n / 32] >> (n % 32)) & 1;
}

void BigInteger::setBit(int n) {
  if (n >= 0 && size_t(n) / 32 < length_)
    words_[n / 32] |= Word(1) << (n % 32);
}

// Arithmetic.

void BigInteger::add(BigInteger &r, const BigInteger &a, const BigInteger &b) { Access::SignedAdd(r, a, b, false); }

void BigInteger::sub(BigInteger &r, const BigInteger &a, const BigInteger &b) { Access::SignedAdd(r, a, b, true); }

int BigInteger::compare(const BigInteger &a, const BigInteger &b) {
  if (a.negative_ != b.negative_)
    return a.negative_ ? -1 : 1;
  int magnitude = Access::CompareMagnitudes(a, b);
  return a.negative_ ? -magnitude : magnitude;
}

void BigInteger::shiftLeft(BigInteger &r, const BigInteger &a, int n) {
  bool sign = r.negative_;
  if (n < 0 || a.isZero()) {
    r = a;
    r.negative_ = sign && r.length_;
    return;
  }
  size_t wordShift = size_t(n) / 32, bitShift = size_t(n) % 32;
  BigInteger result;
  size_t count = (size_t(a.bitLength()) + size_t(n) + 31) / 32;
  Word *out = Access::Resize(result, count);
  for (size_t i = 0; i < a.length_; ++i) {
    uint64_t moved = uint64_t(a.words_[i]) << bitShift;
    out[i + wordShift] |= Word(moved);
    if (i + wordShift + 1 < count)
      out[i + wordShift + 1] |= Word(moved >> 32);
  }
  result.trim();
  result.negative_ = sign && result.length_;
  r = std::move(result);
}

void BigInteger::shiftRight(BigInteger &r, const BigInteger &a, int n) {
  bool sign = r.negative_;
  if (n <= 0) {
    r = a;
    r.negative_ = sign && r.length_;
    return;
  }
  size_t wordShift = size_t(n) / 32, bitShift = size_t(n) % 32;
  BigInteger result;
  if (wordShift < a.length_) {
    size_t count = a.length_ - wordShift;
    Word *out = Access::Resize(result, count);
    for (size_t i = 0; i < count; ++i) {
      uint64_t pair = a.words_[i + wordShift] | (i + wordShift + 1 < a.length_ ? uint64_t(a.words_[i + wordShift + 1]) << 32 : 0);
      out[i] = Word(pair >> bitShift);
    }
    result.trim();
  }
  result.negative_ = sign && result.length_;
  r = std::move(result);
}

void BigInteger::mul(BigInteger &r, const BigInteger &a, const BigInteger &b) {
  if (&r == &a || &r == &b)
    throw ArithmeticException("Result must not be either Parameter (a or b)");
  Access::Resize(r, size_t(a.length_) + b.length_);
  MulSchoolbook(r.words_, a.words_, a.length_, b.words_, b.length_);
  r.trim();
  Access::SetNegative(r, a.negative_ != b.negative_);
}

void BigInteger::mulKaratsuba(BigInteger &r, const BigInteger &a, const BigInteger &b, Workspace *workspace) {
  if (&r == &a || &r == &b)
    throw ArithmeticException("Result must not be either Parameter (a or b)");
  Workspace local;
  Access::Resize(r, size_t(a.length_) + b.length_);
  MulWords(r.words_, a.words_, a.length_, b.words_, b.length_, workspace ? *workspace : local);
  r.trim();
  Access::SetNegative(r, a.negative_ != b.negative_);
}

void BigInteger::mod(BigInteger &r, const BigInteger &m, const BigInteger &n) {
  if (&r == &m)
    throw ArithmeticException("Result must not be the same object as m");
  if (Access::CompareMagnitudes(m, n) < 0) {
    if (m.negative_)
      add(r, n, m);
    else
      r = m;
    return;
  }
  BigInteger rem;
  if (n.isZero())
    rem = Access::Magnitude(m);
  else
    Access::DivideMagnitudes(m, n, nullptr, rem);
  // A negative m whose remainder is 0 is a multiple of n: the answer is 0, not n.
  if (m.negative_ && !rem.isZero())
    sub(r, n, rem);
  else
    r = std::move(rem);
}

void BigInteger::div(BigInteger *quotient, BigInteger *remainder, const BigInteger &a, const BigInteger &d) {
  if (d.isZero())
    throw ArithmeticException("div: Divide by zero");
  BigInteger q, rem;
  if (Access::CompareMagnitudes(a, d) < 0)
    rem = a;
  else {
    Access::DivideMagnitudes(a, d, &q, rem);
    Access::SetNegative(q, a.negative_ != d.negative_);
    Access::SetNegative(rem, a.negative_);
  }
  if (quotient)
    *quotient = std::move(q);
  if (remainder)
    *remainder = std::move(rem);
}

void BigInteger::gcd(BigInteger &r, const BigInteger &a, const BigInteger &b) {
  BigInteger u = Access::Magnitude(a), v = Access::Magnitude(b);
  // Stein's loop never ends on a zero operand.
  if (u.isZero() || v.isZero()) {
    r = u.isZero() ? v : u;
    return;
  }
  if (Access::CompareMagnitudes(u, v) < 0)
    std::swap(u, v);
  int common = 0;
  while (!u.isOdd() && !v.isOdd()) {
    Access::ShiftRightOneInPlace(u);
    Access::ShiftRightOneInPlace(v);
    ++common;
  }
  while (!u.isZero() && !v.isZero()) {
    if (!u.isOdd())
      Access::ShiftRightOneInPlace(u);
    else if (!v.isOdd())
      Access::ShiftRightOneInPlace(v);
    else {
      if (Access::CompareMagnitudes(u, v) < 0)
        std::swap(u, v);
      sub(u, u, v);
      Access::ShiftRightOneInPlace(u);
    }
  }
  BigInteger survivor = u.isZero() ? v : u;
  BigInteger result;
  shiftLeft(result, survivor, common);
  r = std::move(result);
}

int BigInteger::recip(BigInteger &r, const BigInteger &m) {
  int k = m.bitLength();
  BigInteger power;
  Access::Resize(power, size_t(2 * k) / 32 + 1);
  power.words_[(2 * k) / 32] = Word(1) << ((2 * k) % 32);
  div(&r, nullptr, power, m);
  return k + 1;
}

void BigInteger::modMulRecip(BigInteger &r, const BigInteger &a, const BigInteger &b, const BigInteger &m,
                             const BigInteger &reciprocal, int bits, Workspace *workspace) {
  int k = bits - 1;
  BigInteger x, estimate, product;
  mulKaratsuba(x, a, b, workspace);
  shiftRight(estimate, x, k);
  mulKaratsuba(product, estimate, reciprocal, workspace);
  shiftRight(estimate, product, k);
  mulKaratsuba(product, estimate, m, workspace);
  sub(x, x, product);
  if (x.negative_)
    throw ArithmeticException("modMulRecip");
  for (int corrections = 0; compare(x, m) >= 0; ++corrections) {
    if (corrections == kMaxBarrettCorrections)
      throw ArithmeticException("modMulRecip");
    sub(x, x, m);
  }
  r = std::move(x);
}

void BigInteger::modExp(BigInteger &r, const BigInteger &a, const BigInteger &e, const BigInteger &m,
                        const BigInteger &reciprocal, int bits) {
  BigInteger t;
  mod(t, a, m);
  BigInteger result;
  bool montgomery = !m.negative_ && m.isOdd() && m.bitLength() > 1 && !e.isZero() && !t.negative_ &&
                    Access::CompareMagnitudes(t, m) < 0;
  if (montgomery) {
    std::vector<Word> words = MontgomeryPower(t.words_, t.length_, e.words_, e.length_, m.words_, m.length_);
    result.setWords(words.data(), words.size(), false);
  } else {
    modExpBarrett(result, t, e, m, reciprocal, bits);
  }
  if (e.negative_) {
    BigInteger inverse;
    inverseModN(inverse, result, m);
    result = std::move(inverse);
  }
  r = std::move(result);
}

// Square and multiply, one exponent bit at a time: for even moduli and the trivial cases.
void BigInteger::modExpBarrett(BigInteger &result, const BigInteger &base, const BigInteger &e, const BigInteger &m,
                               const BigInteger &reciprocal, int bits) {
  Workspace workspace(6 * size_t(m.length_) + KaratsubaWorkspace(m.length_));
  BigInteger t = base;
  if (e.isOdd())
    result = t;
  else
    mod(result, BigInteger(1), m);
  int length = e.bitLength();
  for (int i = 1; i < length; ++i) {
    modMulRecip(t, t, t, m, reciprocal, bits, &workspace);
    if (e.testBit(i))
      modMulRecip(result, result, t, m, reciprocal, bits, &workspace);
  }
}

void BigInteger::inverseModN(BigInteger &r, const BigInteger &a, const BigInteger &n) {
  if (a.negative_ || n.negative_)
    throw ArithmeticException("inverseModN");
  BigInteger oldRem = a, rem = n, oldCoef(1), coef, q, product, next;
  while (!rem.isZero()) {
    div(&q, nullptr, oldRem, rem);
    mul(product, q, rem);
    sub(next, oldRem, product);
    oldRem = std::move(rem);
    rem = std::move(next);
    mul(product, q, coef);
    sub(next, oldCoef, product);
    oldCoef = std::move(coef);
    coef = std::move(next);
  }
  if (oldCoef.negative_)
    add(oldCoef, oldCoef, n);
  r = std::move(oldCoef);
}

// Member forms: new values, operands untouched.

namespace {
using StaticForm = void (*)(BigInteger &, const BigInteger &, const BigInteger &);

BigInteger Apply(StaticForm form, const BigInteger &a, const BigInteger &b) {
  BigInteger r;
  form(r, a, b);
  return r;
}
} // namespace

BigInteger BigInteger::add(const BigInteger &b) const { return Apply(&BigInteger::add, *this, b); }

BigInteger BigInteger::sub(const BigInteger &b) const { return Apply(&BigInteger::sub, *this, b); }

BigInteger BigInteger::mul(const BigInteger &b) const {
  return Apply([](BigInteger &r, const BigInteger &x, const BigInteger &y) { mulKaratsuba(r, x, y); }, *this, b);
}

BigInteger BigInteger::mod(const BigInteger &n) const { return Apply(&BigInteger::mod, *this, n); }

BigInteger BigInteger::div(const BigInteger &d) const {
  return Apply([](BigInteger &q, const BigInteger &x, const BigInteger &y) { div(&q, nullptr, x, y); }, *this, d);
}

BigInteger BigInteger::gcd(const BigInteger &b) const {
  BigInteger r;
  if (Access::CompareMagnitudes(*this, b) >= 0)
    gcd(r, *this, b);
  else
    gcd(r, b, *this);
  return r;
}

BigInteger BigInteger::shiftLeft(int n) const {
  BigInteger r;
  shiftLeft(r, *this, n);
  return r;
}

BigInteger BigInteger::modExp(const BigInteger &e, const BigInteger &m) const {
  BigInteger reciprocal, r;
  int bits = recip(reciprocal, m);
  modExp(r, *this, e, m, reciprocal, bits);
  return r;
}

BigInteger BigInteger::inverseModN(const BigInteger &n) const { return Apply(&BigInteger::inverseModN, *this, n); }

} // namespace ZANAPI
