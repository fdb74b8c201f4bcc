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
// (d * (256 - w) + s * w + 255) >> 8 byte by byte in 16-bit lanes, for eight pixels: the
// source's share (s * w + 255) and the destination's weight are worked out once for all
// the rows they land on. The sum stays within 16 bits for weights up to 255; a weight
// byte of 0 (each pixel's fourth) keeps the destination's byte.
struct Mixer {
  __m256i keepLo, keepHi, shareLo, shareHi;
};

// Eight source pixels and one weight (0 to 255) a pixel, in 32-bit lanes.
VOK_AVX2 inline Mixer MakeMixer(__m256i s, __m256i w) {
  const __m256i zero = _mm256_setzero_si256(), full = _mm256_set1_epi16(256), round = _mm256_set1_epi16(255);
  const __m256i wb = _mm256_or_si256(w, _mm256_or_si256(_mm256_slli_epi32(w, 8), _mm256_slli_epi32(w, 16)));
  const __m256i wLo = _mm256_unpacklo_epi8(wb, zero), wHi = _mm256_unpackhi_epi8(wb, zero);
  return {_mm256_sub_epi16(full, wLo), _mm256_sub_epi16(full, wHi),
          _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(s, zero), wLo), round),
          _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(s, zero), wHi), round)};
}

VOK_AVX2 inline __m256i Apply(const Mixer &m, __m256i d) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i lo = _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), m.keepLo), m.shareLo), 8);
  const __m256i hi = _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), m.keepHi), m.shareHi), 8);
  return _mm256_packus_epi16(lo, hi);
}

VOK_AVX2 inline __m256i Load(const uint32_t *p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p)); }
VOK_AVX2 inline void Store(uint32_t *p, __m256i v) { _mm256_storeu_si256(reinterpret_cast<__m256i *>(p), v); }

// The mix into eight destination pixels here and, when not null, as many in the row below.
VOK_AVX2 inline void MixInto(uint32_t *p, uint32_t *below, const Mixer &m) {
  Store(p, Apply(m, Load(p)));
  if (below)
    Store(below, Apply(m, Load(below)));
}

// x / 255 for x = a * v up to 255 * 255, as the alpha table has it.
VOK_AVX2 inline __m256i Scaled(__m256i a, __m256i v) {
  const __m256i x = _mm256_mullo_epi16(a, v); // both below 256 in 32-bit lanes: the product fits the low half
  return _mm256_srli_epi32(_mm256_add_epi32(_mm256_add_epi32(x, _mm256_set1_epi32(1)), _mm256_srli_epi32(x, 8)), 8);
}

template <MixWeight From>
VOK_AVX2 int MixDecoded8(uint32_t *dest, uint32_t *below, const uint32_t *source, int m, int n, uint32_t w) {
  const __m256i packet = _mm256_set1_epi32(static_cast<int>(w));
  const __m256i firstHalf = _mm256_setr_epi32(0, 0, 1, 1, 2, 2, 3, 3);
  const __m256i secondHalf = _mm256_setr_epi32(4, 4, 5, 5, 6, 6, 7, 7);
  int k = 0;
  for (; k + 8 <= m; k += 8) {
    const __m256i s = Load(source + k);
    __m256i weight = packet;
    if constexpr (From != MixWeight::kPacket)
      weight = _mm256_srli_epi32(s, 24);
    if constexpr (From == MixWeight::kTable)
      weight = Scaled(weight, packet);
    if (n == 1) {
      MixInto(dest + k, below ? below + k : nullptr, MakeMixer(s, weight));
      continue;
    }
    const Mixer first = MakeMixer(_mm256_permutevar8x32_epi32(s, firstHalf), _mm256_permutevar8x32_epi32(weight, firstHalf));
    const Mixer second = MakeMixer(_mm256_permutevar8x32_epi32(s, secondHalf), _mm256_permutevar8x32_epi32(weight, secondHalf));
    MixInto(dest + 2 * k, below ? below + 2 * k : nullptr, first);
    MixInto(dest + 2 * k + 8, below ? below + 2 * k + 8 : nullptr, second);
  }
  return k;
}

// One pixel at one weight over a run.
VOK_AVX2 int MixPixelRun8(uint32_t *dest, uint32_t *below, int count, uint32_t pixel, uint32_t w) {
  const Mixer mixer = MakeMixer(_mm256_set1_epi32(static_cast<int>(pixel)), _mm256_set1_epi32(static_cast<int>(w)));
  int k = 0;
  for (; k + 8 <= count; k += 8)
    MixInto(dest + k, below ? below + k : nullptr, mixer);
  return k;
}
#endif
} // namespace

bool WideBlitKernels() { return WideSwitch(); }

void UseWideBlitKernels(bool on) { WideSwitch() = on && ProcessorHasWideUnit(); }

int WideMixDecoded(uint32_t *dest, uint32_t *below, const uint32_t *source, int m, int n, uint32_t w, MixWeight from) {
#if VOK_WIDE
  if (WideSwitch() && (n == 1 || n == 2) && (from == MixWeight::kOwn || w <= 255)) {
    switch (from) {
    case MixWeight::kPacket:
      return MixDecoded8<MixWeight::kPacket>(dest, below, source, m, n, w);
    case MixWeight::kOwn:
      return MixDecoded8<MixWeight::kOwn>(dest, below, source, m, n, w);
    case MixWeight::kTable:
      return MixDecoded8<MixWeight::kTable>(dest, below, source, m, n, w);
    }
  }
#endif
  (void)dest, (void)below, (void)source, (void)m, (void)n, (void)w, (void)from;
  return 0;
}

int WideMixPixelRun(uint32_t *dest, uint32_t *below, int count, uint32_t pixel, uint32_t w) {
#if VOK_WIDE
  if (WideSwitch() && w <= 255)
    return MixPixelRun8(dest, below, count, pixel, w);
#endif
  (void)dest, (void)below, (void)count, (void)pixel, (void)w;
  return 0;
}
