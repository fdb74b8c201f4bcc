#include "ZANAPI/MontgomeryPower.h"

#include <algorithm>
#include <atomic>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <cpuid.h>
#endif

namespace ZANAPI {

namespace {

using Limb = uint64_t;
using Wide = unsigned __int128;

std::vector<Limb> ToLimbs(const uint32_t *words, size_t count, size_t limbs) {
  std::vector<Limb> out(limbs, 0);
  for (size_t i = 0; i < count; ++i)
    out[i / 2] |= Limb(words[i]) << (32 * (i % 2));
  return out;
}

// -m^-1 mod 2^64 by Newton's iteration (an odd m is its own inverse mod 8).
Limb NegatedInverse(Limb m0) {
  Limb x = m0;
  for (int i = 0; i < 5; ++i)
    x *= 2 - m0 * x;
  return Limb(0) - x;
}

int Compare(const Limb *a, const Limb *b, size_t n) {
  for (size_t i = n; i-- > 0;)
    if (a[i] != b[i])
      return a[i] < b[i] ? -1 : 1;
  return 0;
}

// a -= b over n limbs; returns the borrow.
Limb SubtractInPlace(Limb *a, const Limb *b, size_t n) {
  Limb borrow = 0;
  for (size_t i = 0; i < n; ++i) {
    Limb d = a[i] - b[i];
    Limb out = d - borrow;
    borrow = Limb(a[i] < b[i]) | Limb(d < borrow);
    a[i] = out;
  }
  return borrow;
}

// t[0..n) += q * m[0..n); returns the limb carried out. n >= 1.
Limb AddMulRowPlain(Limb *t, const Limb *m, size_t n, Limb q) {
  Limb carry = 0;
  for (size_t j = 0; j < n; ++j) {
    Wide s = Wide(q) * m[j] + t[j] + carry;
    t[j] = Limb(s);
    carry = Limb(s >> 64);
  }
  return carry;
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// The same with two carry chains at once (adcx adds the low halves, adox the high halves
// of the products before), on processors that have mulx, adcx and adox.
__attribute__((target("bmi2,adx"))) Limb AddMulRowWide(Limb *t, const Limb *m, size_t n, Limb q) {
  Limb high = 0, low, next, zero = 0;
  __asm__ volatile("xor %%eax, %%eax\n\t" // clears CF and OF
                   "1:\n\t"
                   "mulx (%[m]), %[low], %[next]\n\t"
                   "adcx (%[t]), %[low]\n\t"
                   "adox %[high], %[low]\n\t"
                   "mov %[low], (%[t])\n\t"
                   "mov %[next], %[high]\n\t"
                   "lea 8(%[m]), %[m]\n\t"
                   "lea 8(%[t]), %[t]\n\t"
                   "lea -1(%[n]), %[n]\n\t"
                   "jrcxz 2f\n\t"
                   "jmp 1b\n\t"
                   "2:\n\t"
                   "adcx %[zero], %[high]\n\t"
                   "adox %[zero], %[high]\n\t"
                   : [high] "+&r"(high), [low] "=&r"(low), [next] "=&r"(next), [m] "+&r"(m), [t] "+&r"(t), [n] "+&c"(n)
                   : "d"(q), [zero] "r"(zero)
                   : "rax", "cc", "memory");
  return high;
}

// CPUID leaf 7: bmi2 is bit 8 of ebx, adx bit 19.
bool HasWideRows() {
  unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
  return __get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx) && (ebx >> 8 & 1) && (ebx >> 19 & 1);
}
#else
Limb AddMulRowWide(Limb *t, const Limb *m, size_t n, Limb q) { return AddMulRowPlain(t, m, n, q); }
bool HasWideRows() { return false; }
#endif

using RowFunction = Limb (*)(Limb *, const Limb *, size_t, Limb);
Limb FirstAddMulRow(Limb *t, const Limb *m, size_t n, Limb q);
// Constant-initialised, so a power during another unit's start-up finds it set; the first
// row asks the processor and puts the chosen routine in its place.
std::atomic<RowFunction> rowFunction{FirstAddMulRow};

Limb FirstAddMulRow(Limb *t, const Limb *m, size_t n, Limb q) {
  const RowFunction chosen = HasWideRows() ? AddMulRowWide : AddMulRowPlain;
  rowFunction.store(chosen, std::memory_order_relaxed);
  return chosen(t, m, n, q);
}

// The routine for this power's rows, taken once per power.
RowFunction RowRoutine() {
  const RowFunction row = rowFunction.load(std::memory_order_relaxed);
  if (row != FirstAddMulRow)
    return row;
  const RowFunction chosen = HasWideRows() ? AddMulRowWide : AddMulRowPlain;
  rowFunction.store(chosen, std::memory_order_relaxed);
  return chosen;
}

// N limbs fixed at compile time (the common key sizes, whose loops the compiler can lay
// out in full), or 0 for a count known only at run time.
template <size_t N> class Montgomery {
public:
  Montgomery(const uint32_t *modulus, size_t words)
      : n_(N ? N : (words + 1) / 2), m_(ToLimbs(modulus, words, n_)), inverse_(NegatedInverse(m_[0])), t_(2 * n_ + 1),
        AddMulRow(RowRoutine()) {}

  size_t Limbs() const { return N ? N : n_; }

  // r = a * b / R mod m; r may be a or b.
  void Multiply(Limb *r, const Limb *a, const Limb *b) {
    const size_t n = Limbs();
    Limb *t = t_.data();
    for (size_t j = 0; j < n; ++j)
      t[j] = 0;
    for (size_t i = 0; i < n; ++i)
      t[i + n] = AddMulRow(t + i, b, n, a[i]);
    Reduce(r);
  }

  // r = a * a / R mod m; r may be a.
  void Square(Limb *r, const Limb *a) {
    const size_t n = Limbs();
    Limb *t = t_.data();
    std::fill(t, t + 2 * n, 0);
    for (size_t i = 0; i + 1 < n; ++i) // the products below the diagonal, once
      t[i + n] = AddMulRow(t + 2 * i + 1, a + i + 1, n - i - 1, a[i]);
    Limb high = 0; // twice them, plus the squares on the diagonal
    Limb carry = 0;
    for (size_t i = 0; i < n; ++i) {
      Limb lo = t[2 * i], hi = t[2 * i + 1];
      Limb doubledLo = (lo << 1) | high;
      Limb doubledHi = (hi << 1) | (lo >> 63);
      high = hi >> 63;
      Wide square = Wide(a[i]) * a[i];
      Wide s = Wide(doubledLo) + Limb(square) + carry;
      t[2 * i] = Limb(s);
      s = Wide(doubledHi) + Limb(square >> 64) + Limb(s >> 64);
      t[2 * i + 1] = Limb(s);
      carry = Limb(s >> 64);
    }
    Reduce(r);
  }

  // x = 2x mod m, x < m.
  void Double(Limb *x) {
    const size_t n = Limbs();
    Limb top = x[n - 1] >> 63;
    for (size_t i = n; i-- > 1;)
      x[i] = (x[i] << 1) | (x[i - 1] >> 63);
    x[0] <<= 1;
    if (top || Compare(x, m_.data(), n) >= 0)
      SubtractInPlace(x, m_.data(), n);
  }

  // R^2 mod m, R = 2^(64n): R mod m by doubling, then Montgomery squares double the exponent.
  std::vector<Limb> RSquared(size_t modulusBits) {
    const size_t n = Limbs();
    std::vector<Limb> x(n, 0);
    x[(modulusBits - 1) / 64] = Limb(1) << ((modulusBits - 1) % 64);
    for (size_t i = modulusBits - 1; i < 64 * n; ++i)
      Double(x.data());
    size_t odd = 64 * n, squarings = 0; // 64n = odd * 2^squarings
    while (odd % 2 == 0) {
      odd /= 2;
      ++squarings;
    }
    for (size_t i = 0; i < odd; ++i)
      Double(x.data());
    for (size_t i = 0; i < squarings; ++i)
      Square(x.data(), x.data());
    return x;
  }

private:
  // r = t / R mod m for the 2n limbs of t_.
  void Reduce(Limb *r) {
    const size_t n = Limbs();
    Limb *t = t_.data();
    Limb overflow = 0;
    for (size_t i = 0; i < n; ++i) {
      const Limb carry = AddMulRow(t + i, m_.data(), n, t[i] * inverse_);
      Wide s = Wide(t[i + n]) + carry + overflow;
      t[i + n] = Limb(s);
      overflow = Limb(s >> 64);
    }
    Limb *upper = t + n;
    if (overflow || Compare(upper, m_.data(), n) >= 0)
      SubtractInPlace(upper, m_.data(), n);
    std::copy(upper, upper + n, r);
  }

  size_t n_;
  std::vector<Limb> m_;
  Limb inverse_;
  std::vector<Limb> t_;
  const RowFunction AddMulRow;
};

int BitLength(const uint32_t *words, size_t count) {
  while (count && !words[count - 1])
    --count;
  return count ? int(32 * count) - __builtin_clz(words[count - 1]) : 0;
}

int WindowBits(int exponentBits) {
  if (exponentBits >= 512)
    return 5;
  if (exponentBits >= 96)
    return 4;
  return exponentBits >= 24 ? 3 : 1;
}


template <size_t N>
std::vector<uint32_t> PowerIn(const uint32_t *base, size_t baseWords, const uint32_t *exponent, size_t exponentWords,
                              const uint32_t *modulus, size_t modulusWords) {
  Montgomery<N> space(modulus, modulusWords);
  const size_t n = space.Limbs();
  const int modulusBits = BitLength(modulus, modulusWords);
  const int bits = BitLength(exponent, exponentWords);
  auto bit = [&](int i) { return (exponent[i / 32] >> (i % 32)) & 1; };

  std::vector<Limb> rSquared = space.RSquared(size_t(modulusBits));
  std::vector<Limb> result(n, 0);
  result[0] = 1;
  space.Multiply(result.data(), result.data(), rSquared.data()); // 1 in Montgomery form
  if (bits > 0) {
    // The odd powers base^1, base^3, ... up to the window's width.
    const int window = WindowBits(bits);
    std::vector<Limb> powers(n << (window - 1));
    std::vector<Limb> squared(n);
    Limb *first = powers.data();
    std::vector<Limb> plain = ToLimbs(base, baseWords, n);
    space.Multiply(first, plain.data(), rSquared.data());
    space.Square(squared.data(), first);
    for (size_t k = 1; k < (size_t(1) << (window - 1)); ++k)
      space.Multiply(first + k * n, first + (k - 1) * n, squared.data());

    bool started = false;
    for (int i = bits - 1; i >= 0;) {
      if (!bit(i)) {
        space.Square(result.data(), result.data());
        --i;
        continue;
      }
      int low = std::max(i - window + 1, 0);
      while (!bit(low))
        ++low;
      unsigned value = 0;
      for (int k = i; k >= low; --k)
        value = (value << 1) | bit(k);
      const Limb *power = first + (value >> 1) * n;
      if (!started) {
        std::copy(power, power + n, result.data());
        started = true;
      } else {
        for (int k = i; k >= low; --k)
          space.Square(result.data(), result.data());
        space.Multiply(result.data(), result.data(), power);
      }
      i = low - 1;
    }
  }
  std::vector<Limb> one(n, 0);
  one[0] = 1;
  space.Multiply(result.data(), result.data(), one.data()); // out of Montgomery form

  std::vector<uint32_t> words(2 * n);
  for (size_t i = 0; i < n; ++i) {
    words[2 * i] = uint32_t(result[i]);
    words[2 * i + 1] = uint32_t(result[i] >> 32);
  }
  while (!words.empty() && !words.back())
    words.pop_back();
  return words;
}

} // namespace

bool UseMontgomeryPlainRows(bool plain) {
  const RowFunction chosen = plain || !HasWideRows() ? AddMulRowPlain : AddMulRowWide;
  rowFunction.store(chosen, std::memory_order_relaxed);
  return chosen == AddMulRowWide;
}

std::vector<uint32_t> MontgomeryPower(const uint32_t *base, size_t baseWords, const uint32_t *exponent,
                                      size_t exponentWords, const uint32_t *modulus, size_t modulusWords) {
  switch ((modulusWords + 1) / 2) {
  case 8:
    return PowerIn<8>(base, baseWords, exponent, exponentWords, modulus, modulusWords);
  case 16:
    return PowerIn<16>(base, baseWords, exponent, exponentWords, modulus, modulusWords);
  case 32:
    return PowerIn<32>(base, baseWords, exponent, exponentWords, modulus, modulusWords);
  default:
    return PowerIn<0>(base, baseWords, exponent, exponentWords, modulus, modulusWords);
  }
}

} // namespace ZANAPI
