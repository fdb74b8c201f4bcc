#include "platform/blitkernels.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define VOK_WIDE 1
#define VOK_AVX2 __attribute__((target("avx2")))
#else
#define VOK_WIDE 0
#endif

namespace {
bool ProcessorHasWideUnit() {
#if VOK_WIDE
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2");
#else
  return false;
#endif
}

bool &WideSwitch() {
  static bool on = ProcessorHasWideUnit();
  return on;
}

#if VOK_WIDE
// (d * (256 - w) + s * w + 255) >> 8 byte by byte, eight pixels at a time; the fourth byte
// of each pixel keeps the destination's. The sum equals d - ((d - s) * w >> 8), which in
// signed 16-bit lanes is the high half of 2 (d - s) times 128 w (both fit); the even and
// the odd bytes are worked in place, in the low halves of the lanes. Two weights
// have shorter forms: at 255 the sum is s, plus one where d > s; at 128 it is the mean of
// d and s rounded up.
VOK_AVX2 inline __m256i Load(const uint32_t *p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p)); }
VOK_AVX2 inline void Store(uint32_t *p, __m256i v) { _mm256_storeu_si256(reinterpret_cast<__m256i *>(p), v); }

VOK_AVX2 inline __m256i KeepFourth(__m256i mixed, __m256i d) {
  return _mm256_blendv_epi8(mixed, d, _mm256_set1_epi32(static_cast<int>(0xFF000000u)));
}

enum class Weight { k255, k128, kAny };

// 128 w in the 16-bit lanes of a pixel's bytes taken in place: `even` for blue and red (the
// low byte of each lane), `odd` for green and the fourth byte, whose weight is 0.
struct Weights {
  __m256i even, odd;
};

VOK_AVX2 inline Weights OneWeight(uint32_t w) {
  const uint32_t lane = w << 7;
  return {_mm256_set1_epi32(static_cast<int>(lane | lane << 16)), _mm256_set1_epi32(static_cast<int>(lane))};
}

// Each pixel's weight from byte `Byte` of the same pixel of `carrier`; the odd lanes' are the
// even ones' with the fourth byte's cleared (one shuffle and one shift, the scarcer units).
template <int Byte> VOK_AVX2 inline Weights PixelWeights(__m256i carrier) {
  constexpr char z = char(0x80), a = Byte, b = Byte + 4, c = Byte + 8, d = Byte + 12;
  const __m256i spread = _mm256_setr_epi8(z, a, z, a, z, b, z, b, z, c, z, c, z, d, z, d, //
                                          z, a, z, a, z, b, z, b, z, c, z, c, z, d, z, d);
  const __m256i even = _mm256_srli_epi16(_mm256_shuffle_epi8(carrier, spread), 1);
  return {even, _mm256_and_si256(even, _mm256_set1_epi32(0xFFFF))};
}

VOK_AVX2 inline __m256i MixLanes(__m256i d, __m256i s, __m256i w) {
  const __m256i difference = _mm256_sub_epi16(d, s);
  return _mm256_sub_epi16(d, _mm256_mulhi_epi16(_mm256_add_epi16(difference, difference), w));
}

template <Weight W> VOK_AVX2 inline __m256i Mix(__m256i d, __m256i s, const Weights &w) {
  if constexpr (W == Weight::k255)
    return KeepFourth(_mm256_add_epi8(s, _mm256_min_epu8(_mm256_subs_epu8(d, s), _mm256_set1_epi8(1))), d);
  else if constexpr (W == Weight::k128)
    return KeepFourth(_mm256_avg_epu8(d, s), d);
  const __m256i low = _mm256_set1_epi16(0xFF);
  const __m256i even = MixLanes(_mm256_and_si256(d, low), _mm256_and_si256(s, low), w.even);
  const __m256i odd = MixLanes(_mm256_srli_epi16(d, 8), _mm256_srli_epi16(s, 8), w.odd);
  return _mm256_or_si256(even, _mm256_slli_epi16(odd, 8));
}

// Eight source pixels into the eight destination pixels at `at` and, for two rows, as
// many below.
template <Weight W, int Rows>
VOK_AVX2 inline void Put(uint32_t *dest, uint32_t *below, int at, __m256i s, const Weights &w) {
  Store(dest + at, Mix<W>(Load(dest + at), s, w));
  if constexpr (Rows == 2)
    Store(below + at, Mix<W>(Load(below + at), s, w));
}

VOK_AVX2 inline __m256i FirstHalfTwice(__m256i v) {
  return _mm256_permutevar8x32_epi32(v, _mm256_setr_epi32(0, 0, 1, 1, 2, 2, 3, 3));
}
VOK_AVX2 inline __m256i SecondHalfTwice(__m256i v) {
  return _mm256_permutevar8x32_epi32(v, _mm256_setr_epi32(4, 4, 5, 5, 6, 6, 7, 7));
}

// x / 255 for x = a * v up to 255 * 255, as the alpha table has it, in byte 0 of each pixel.
VOK_AVX2 inline __m256i Scaled(__m256i a, __m256i v) {
  const __m256i x = _mm256_mullo_epi16(a, v); // both below 256 in 32-bit lanes: the product fits the low half
  return _mm256_srli_epi32(_mm256_add_epi32(_mm256_add_epi32(x, _mm256_set1_epi32(1)), _mm256_srli_epi32(x, 8)), 8);
}

// Decoded pixels at one weight for the packet, each N times.
template <Weight W, int N, int Rows>
VOK_AVX2 int MixAtOneWeight(uint32_t *dest, uint32_t *below, const uint32_t *source, int m, uint32_t w) {
  const Weights weights = OneWeight(w);
  int k = 0;
  for (; k + 8 <= m; k += 8) {
    const __m256i s = Load(source + k);
    if constexpr (N == 1) {
      Put<W, Rows>(dest, below, k, s, weights);
    } else {
      Put<W, Rows>(dest, below, 2 * k, FirstHalfTwice(s), weights);
      Put<W, Rows>(dest, below, 2 * k + 8, SecondHalfTwice(s), weights);
    }
  }
  return k;
}

// Decoded pixels at their own alpha bytes, or those scaled by the view alpha `v`.
template <bool ByView, int N, int Rows>
VOK_AVX2 int MixAtOwnWeights(uint32_t *dest, uint32_t *below, const uint32_t *source, int m, uint32_t v) {
  const __m256i view = _mm256_set1_epi32(static_cast<int>(v));
  constexpr int kByte = ByView ? 0 : 3;
  int k = 0;
  for (; k + 8 <= m; k += 8) {
    const __m256i s = Load(source + k);
    const __m256i carrier = ByView ? Scaled(_mm256_srli_epi32(s, 24), view) : s;
    if constexpr (N == 1) {
      Put<Weight::kAny, Rows>(dest, below, k, s, PixelWeights<kByte>(carrier));
    } else {
      Put<Weight::kAny, Rows>(dest, below, 2 * k, FirstHalfTwice(s), PixelWeights<kByte>(FirstHalfTwice(carrier)));
      Put<Weight::kAny, Rows>(dest, below, 2 * k + 8, SecondHalfTwice(s),
                              PixelWeights<kByte>(SecondHalfTwice(carrier)));
    }
  }
  return k;
}

// One pixel at one weight: its share, s * w + 255, is worked out once, and each byte is
// (d * (256 - w) + share) >> 8 in its 16-bit lane (the fourth byte at weight 0 keeps d).
struct Share {
  __m256i keepEven, keepOdd, even, odd;
};

VOK_AVX2 inline Share MakeShare(uint32_t pixel, uint32_t w) {
  const uint32_t keep = 256 - w;
  const uint32_t b = pixel & 0xFF, g = pixel >> 8 & 0xFF, r = pixel >> 16 & 0xFF;
  return {_mm256_set1_epi32(static_cast<int>(keep | keep << 16)), _mm256_set1_epi32(static_cast<int>(keep | 256u << 16)),
          _mm256_set1_epi32(static_cast<int>((b * w + 255) | (r * w + 255) << 16)),
          _mm256_set1_epi32(static_cast<int>((g * w + 255) | 255u << 16))};
}

VOK_AVX2 inline __m256i MixShare(__m256i d, const Share &share) {
  const __m256i even = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_and_si256(d, _mm256_set1_epi16(0xFF)), share.keepEven), share.even);
  const __m256i odd = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_srli_epi16(d, 8), share.keepOdd), share.odd);
  return _mm256_or_si256(_mm256_srli_epi16(even, 8), _mm256_and_si256(odd, _mm256_set1_epi16(static_cast<short>(0xFF00))));
}

template <Weight W, int Rows> VOK_AVX2 int MixPixelRunAt(uint32_t *dest, uint32_t *below, int count, uint32_t pixel, uint32_t w) {
  const Weights weights = OneWeight(w);
  const Share share = MakeShare(pixel, w);
  const __m256i s = _mm256_set1_epi32(static_cast<int>(pixel));
  int k = 0;
  for (; k + 8 <= count; k += 8) {
    if constexpr (W == Weight::kAny) {
      Store(dest + k, MixShare(Load(dest + k), share));
      if constexpr (Rows == 2)
        Store(below + k, MixShare(Load(below + k), share));
    } else {
      Put<W, Rows>(dest, below, k, s, weights);
    }
  }
  return k;
}

// The loops above for the shape of the draw: one pixel or two for each, one row or two.
template <template <int, int> class Loop, typename... Args> int ByShape(int n, bool twoRows, Args... args) {
  if (n == 1)
    return twoRows ? Loop<1, 2>::Run(args...) : Loop<1, 1>::Run(args...);
  return twoRows ? Loop<2, 2>::Run(args...) : Loop<2, 1>::Run(args...);
}

template <Weight W> struct AtOneWeight {
  template <int N, int Rows> struct Loop {
    static int Run(uint32_t *d, uint32_t *b, const uint32_t *s, int m, uint32_t w) {
      return MixAtOneWeight<W, N, Rows>(d, b, s, m, w);
    }
  };
};
template <bool ByView> struct AtOwnWeights {
  template <int N, int Rows> struct Loop {
    static int Run(uint32_t *d, uint32_t *b, const uint32_t *s, int m, uint32_t v) {
      return MixAtOwnWeights<ByView, N, Rows>(d, b, s, m, v);
    }
  };
};
#endif
} // namespace

bool WideBlitKernels() { return WideSwitch(); }

void UseWideBlitKernels(bool on) { WideSwitch() = on && ProcessorHasWideUnit(); }

int WideMixDecoded(uint32_t *dest, uint32_t *below, const uint32_t *source, int m, int n, uint32_t w, MixWeight from) {
#if VOK_WIDE
  if (WideSwitch() && (n == 1 || n == 2) && (from == MixWeight::kOwn || w <= 255)) {
    const bool two = below != nullptr;
    if (from == MixWeight::kPacket)
      return w == 255   ? ByShape<AtOneWeight<Weight::k255>::Loop>(n, two, dest, below, source, m, w)
             : w == 128 ? ByShape<AtOneWeight<Weight::k128>::Loop>(n, two, dest, below, source, m, w)
                        : ByShape<AtOneWeight<Weight::kAny>::Loop>(n, two, dest, below, source, m, w);
    // At a view alpha of 255 the table gives each alpha byte itself.
    if (from == MixWeight::kOwn || w == 255)
      return ByShape<AtOwnWeights<false>::Loop>(n, two, dest, below, source, m, w);
    return ByShape<AtOwnWeights<true>::Loop>(n, two, dest, below, source, m, w);
  }
#endif
  (void)dest, (void)below, (void)source, (void)m, (void)n, (void)w, (void)from;
  return 0;
}

int WideMixOwnAlpha(uint32_t *dest, const uint32_t *source, int m) {
#if VOK_WIDE
  if (WideSwitch())
    return MixAtOwnWeights<false, 1, 1>(dest, nullptr, source, m, 0);
#endif
  (void)dest, (void)source, (void)m;
  return 0;
}

int WideMixPixelRun(uint32_t *dest, uint32_t *below, int count, uint32_t pixel, uint32_t w) {
#if VOK_WIDE
  if (WideSwitch() && w <= 255) {
    if (below)
      return w == 255   ? MixPixelRunAt<Weight::k255, 2>(dest, below, count, pixel, w)
             : w == 128 ? MixPixelRunAt<Weight::k128, 2>(dest, below, count, pixel, w)
                        : MixPixelRunAt<Weight::kAny, 2>(dest, below, count, pixel, w);
    return w == 255   ? MixPixelRunAt<Weight::k255, 1>(dest, below, count, pixel, w)
           : w == 128 ? MixPixelRunAt<Weight::k128, 1>(dest, below, count, pixel, w)
                      : MixPixelRunAt<Weight::kAny, 1>(dest, below, count, pixel, w);
  }
#endif
  (void)dest, (void)below, (void)count, (void)pixel, (void)w;
  return 0;
}
