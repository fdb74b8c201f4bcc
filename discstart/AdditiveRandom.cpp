/*
 * Draws 31-bit pseudorandom numbers by adding table words that two pointers, front and rear, pass
 * over in step. One static state, s, points into the default table or into a buffer the caller
 * supplied and must keep alive. The word before the table records type and rear position when
 * states are switched, so a sequence can be left and resumed.
 */
#include "discstart/AdditiveRandom.h"
#include "common/Random.h"

#include <cstdio>

namespace {
struct Type {
  int degree, separation;
};
const Type kTypes[5] = {{0, 0}, {7, 3}, {15, 1}, {31, 3}, {63, 1}};
const int kMaxTypes = 5;

// The published type-3 table, behind the word that records type and position.
uint32_t defaultState[32] = {
    3, // type 3, rear at word 0
    0x9a319039, 0x32d9c024, 0x9b663182, 0x5da1f342, 0xde3b81e0, 0xdf0a6fb5, 0xf103bc02, 0x48f340fb,
    0x7449e56b, 0xbeb1dbb0, 0xab5c5918, 0x946554fd, 0x8c2e680f, 0xeb3d799f, 0xb11ee0b7, 0x2d436b86,
    0xda672e2a, 0x1588ca88, 0xe369735d, 0x904f35f7, 0xd7158fd6, 0x6fa6f051, 0x616e6b96, 0xac94efdc,
    0x36413f93, 0xc622c298, 0xf5a42ab8, 0x8a88d77b, 0xf5ad9d0e, 0x8999220b, 0x27fb47b9};

struct State {
  uint32_t *table = defaultState + 1;
  int type = 3, degree = 31, separation = 3;
  uint32_t *front = defaultState + 1 + 3, *rear = defaultState + 1;
  uint32_t *end = defaultState + 1 + 31;
} s;

void RecordPosition() {
  // Type and position share one word: type 3 with rear at 4 gives 5 * 4 + 3 = 23, which
  // SetAdditiveRandomState splits into 23 % 5 = 3 and 23 / 5 = 4.
  s.table[-1] = s.type == 0 ? 0u : static_cast<uint32_t>(kMaxTypes * (s.rear - s.table) + s.type);
}

uint32_t DrawSeed() { return static_cast<uint32_t>(NextAdditiveRandom()); }
const Random::RawSource kSource = {&SeedAdditiveRandom, &DrawSeed};
} // namespace

void SeedAdditiveRandom(uint32_t seed) {
  s.table[0] = seed;
  if (s.type == 0)
    return;
  for (int i = 1; i < s.degree; ++i)
    s.table[i] = s.table[i - 1] * 1103515245u + 12345u;
  s.front = s.table + s.separation;
  s.rear = s.table;
  // Ten discarded draws per table word stir the simple seeding sequence, and also bring rear round
  // to word 0 again.
  for (int i = 0; i < 10 * s.degree; ++i)
    NextAdditiveRandom();
}

int32_t NextAdditiveRandom() {
  if (s.type == 0) {
    s.table[0] = (s.table[0] * 1103515245u + 12345u) & 0x7fffffffu;
    return static_cast<int32_t>(s.table[0]);
  }
  *s.front += *s.rear;
  const int32_t result = static_cast<int32_t>(*s.front >> 1);
  // Front leads rear, so at most one pointer wraps in a draw: with 31 words, positions 30 and 27
  // become 0 and 28.
  if (++s.front >= s.end) {
    s.front = s.table;
    ++s.rear;
  } else if (++s.rear >= s.end) {
    s.rear = s.table;
  }
  return result;
}

uint32_t *InitAdditiveRandomState(uint32_t seed, uint32_t *buffer, size_t size) {
  uint32_t *previous = s.table - 1;
  RecordPosition();
  if (size < 8) {
    std::fprintf(stderr, "random: not enough state (%d bytes); ignored.\n", static_cast<int>(size));
    return nullptr;
  }
  // The size must cover the table and the word before it: 128 bytes are 32 words, enough for the
  // 31 of type 3.
  s.type = size < 32 ? 0 : size < 64 ? 1 : size < 128 ? 2 : size < 256 ? 3 : 4;
  s.degree = kTypes[s.type].degree;
  s.separation = kTypes[s.type].separation;
  s.table = buffer + 1;
  s.end = s.table + s.degree;
  SeedAdditiveRandom(seed);
  RecordPosition();
  return previous;
}

uint32_t *SetAdditiveRandomState(uint32_t *buffer) {
  uint32_t *previous = s.table - 1;
  // Must come before buffer[0] is read: the buffer may be the state in use, whose word is only now
  // brought up to date.
  RecordPosition();
  const uint32_t type = buffer[0] % kMaxTypes, rear = buffer[0] / kMaxTypes;
  // A rear index outside the table would point past the state: refused as corrupt.
  const bool known = type < kMaxTypes && (type == 0 || rear < static_cast<uint32_t>(kTypes[type].degree));
  if (!known) {
    std::fprintf(stderr, "random: state info corrupted; not changed.\n");
    return previous;
  }
  s.type = static_cast<int>(type);
  s.degree = kTypes[type].degree;
  s.separation = kTypes[type].separation;
  s.table = buffer + 1;
  // Type 0 has degree 0, so it must not reach the modulo; its draws use neither pointer.
  if (s.type != 0) {
    s.rear = s.table + rear;
    s.front = s.table + (rear + s.separation) % s.degree;
  }
  s.end = s.table + s.degree;
  return previous;
}

void UseAdditiveRandomForFramework() { Random::SetRawSource(&kSource); }
