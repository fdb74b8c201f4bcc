/*
 * Finds the captures of both rows at once, one pit to a byte lane, using SSSE3 instructions.
 * ScanRows marks the capturing pits and their victims; OpenTerm reduces that to one number for the
 * evaluation, and OpenCaptures spreads it into two lists for move ordering. Callers must ask
 * UsesWideScan first, because the scans themselves do not check the processor.
 */
#include "mancala/rules/MancalaWideScan.h"

#include <immintrin.h>

#include <algorithm>

#define VOK_SSSE3 __attribute__((target("ssse3")))

namespace mancala {
namespace {
bool Supported() {
  // This runs while globals are being initialised, so the processor data is set up explicitly
  // before it is queried.
  __builtin_cpu_init();
  return __builtin_cpu_supports("ssse3");
}
bool gWide = Supported();

// Lanes 0-5 and 7-12 are the row pits; the stores' lanes and 14-15 never capture.
struct Scan {
  // A capturing lane is all ones or all zeros, so it serves directly as a mask; victims is zero
  // wherever the pit does not capture.
  __m128i count, landing, capturing, victims;
};

VOK_SSSE3 inline Scan ScanRows(const MancalaSnapshot &s) {
  const __m128i lane = _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
  // A pit's row as the landings it accepts (above low, below high), and its store.
  const __m128i low = _mm_setr_epi8(-1, -1, -1, -1, -1, -1, 127, 6, 6, 6, 6, 6, 6, 127, 127, 127);
  // No signed byte is above 127 or below -128, so the unused lanes fail both tests.
  const __m128i high = _mm_setr_epi8(6, 6, 6, 6, 6, 6, -128, 13, 13, 13, 13, 13, 13, -128, -128, -128);
  const __m128i store = _mm_setr_epi8(6, 6, 6, 6, 6, 6, 6, 13, 13, 13, 13, 13, 13, 13, 13, 13);
  Scan r;
  // Bytes 0-15 and 13-28 of the snapshot: counts (two landings after), landings (the turn after).
  r.count = _mm_loadu_si128(reinterpret_cast<const __m128i *>(s.count));
  // The snapshot is 29 bytes, so a 16-byte load from 13 ends exactly at its end, where one from
  // the landings would run a byte past. The shift then drops the last count and puts pit 0's
  // landing in lane 0.
  r.landing = _mm_srli_si128(_mm_loadu_si128(reinterpret_cast<const __m128i *>(s.count + 13)), 1);
  const __m128i l = r.landing, c = r.count;
  const __m128i stones = _mm_and_si128(_mm_cmpgt_epi8(c, _mm_setzero_si128()), _mm_cmpgt_epi8(_mm_set1_epi8(14), c));
  const __m128i inRow = _mm_and_si128(_mm_cmpgt_epi8(l, low), _mm_cmpgt_epi8(high, l));
  const __m128i there = _mm_shuffle_epi8(c, l); // NO_LANDING has its top bit: 0
  const __m128i empty = _mm_cmpeq_epi8(there, _mm_setzero_si128());
  const __m128i itself = _mm_cmpeq_epi8(l, lane);
  // With pit 1 landing on pit 4, pit 4 must hold 6 - 4 = 2 stones. The landing must lie further
  // on, as sowing an earlier pit into the store would drop a stone on this one and move its
  // landing.
  const __m128i firstToStore =
      _mm_and_si128(_mm_cmpeq_epi8(there, _mm_sub_epi8(store, l)), _mm_cmpgt_epi8(l, lane));
  r.capturing = _mm_and_si128(_mm_and_si128(stones, inRow), _mm_or_si128(_mm_or_si128(empty, itself), firstToStore));
  // The opposite pit is 12 minus the landing, so 4 takes from 8. Other lanes pick up stray counts,
  // which the mask clears.
  r.victims = _mm_and_si128(_mm_shuffle_epi8(c, _mm_sub_epi8(_mm_set1_epi8(12), l)), r.capturing);
  return r;
}

VOK_SSSE3 inline __m128i Row(int seat) {
  return seat == 0 ? _mm_setr_epi8(-1, -1, -1, -1, -1, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)
                   : _mm_setr_epi8(0, 0, 0, 0, 0, 0, 0, -1, -1, -1, -1, -1, -1, 0, 0, 0);
}

// The capturing pits whose landing no earlier pit of the row shares (rows never share one).
VOK_SSSE3 inline __m128i FirstOfEachLanding(const Scan &r) {
  // Adding 1 keeps a landing on pit 0 distinct from none. Shifts of 1 to 5 lanes reach every
  // earlier pit of a row: if 7 and 9 both land on 11, the shift by 2 drops 9.
  const __m128i m = _mm_and_si128(_mm_add_epi8(r.landing, _mm_set1_epi8(1)), r.capturing); // 0: none
  __m128i seen = _mm_cmpeq_epi8(_mm_slli_si128(m, 1), m);
  seen = _mm_or_si128(seen, _mm_cmpeq_epi8(_mm_slli_si128(m, 2), m));
  seen = _mm_or_si128(seen, _mm_cmpeq_epi8(_mm_slli_si128(m, 3), m));
  seen = _mm_or_si128(seen, _mm_cmpeq_epi8(_mm_slli_si128(m, 4), m));
  seen = _mm_or_si128(seen, _mm_cmpeq_epi8(_mm_slli_si128(m, 5), m));
  return _mm_andnot_si128(seen, r.capturing);
}

VOK_SSSE3 inline int Sum(__m128i bytes) {
  // Adds each group of eight bytes; the upper sum sits in word 4.
  const __m128i halves = _mm_sad_epu8(bytes, _mm_setzero_si128());
  return _mm_cvtsi128_si32(halves) + _mm_extract_epi16(halves, 4);
}

VOK_SSSE3 int OpenTerm(const MancalaSnapshot &s) {
  const int mover = s.turn & 1;
  const Scan r = ScanRows(s);
  const int taken = Sum(_mm_and_si128(r.victims, Row(mover)));
  // A victim can be lost only once, however many pits threaten it. Taking 5 and risking 3 gives 40
  // - 12 = 28.
  const int lost = Sum(_mm_and_si128(_mm_and_si128(r.victims, FirstOfEachLanding(r)), Row(1 - mover)));
  return 8 * taken - 4 * lost;
}

VOK_SSSE3 void OpenCaptures(const MancalaSnapshot &s, int16_t threats[6], int16_t captures[6]) {
  const int mover = s.turn & 1, base = mover == 0 ? 0 : 7;
  const Scan r = ScanRows(s);
  alignas(16) int8_t victims[16], landing[16];
  _mm_store_si128(reinterpret_cast<__m128i *>(victims), r.victims);
  _mm_store_si128(reinterpret_cast<__m128i *>(landing), r.landing);
  for (int i = 0; i < 6; ++i)
    captures[i] = victims[base + i];
  std::fill(threats, threats + 6, int16_t{0});
  // The victim of a landing L is pit 12 - L, in the mover's row.
  unsigned theirs = static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(r.capturing, Row(1 - mover))));
  for (; theirs != 0; theirs &= theirs - 1) {
    // Landing 9 threatens pit 3, place 3 of the lower row. Pits sharing a landing write the same
    // number again.
    const int p = __builtin_ctz(theirs), victim = 12 - landing[p];
    threats[victim - base] = victims[p];
  }
}
} // namespace

bool UsesWideScan() { return gWide; }
// Asking for the wide scan has no effect on a processor without SSSE3.
void UseWideScan(bool on) { gWide = on && Supported(); }
int WideOpenTerm(const MancalaSnapshot &s) { return OpenTerm(s); }
void WideOpenCaptures(const MancalaSnapshot &s, int16_t threats[6], int16_t captures[6]) {
  OpenCaptures(s, threats, captures);
}
} // namespace mancala
