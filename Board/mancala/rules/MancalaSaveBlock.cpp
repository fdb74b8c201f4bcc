/*
 * Converts a saved game to and from its blob field by field at fixed offsets, so the struct's
 * padding and the machine's byte order play no part; writer and reader must use the same offsets.
 */
#include "mancala/rules/MancalaSaveBlock.h"
#include "common/LittleEndian.h"

#include <cstring>

void WriteMancalaSaveBlock(const MancalaSaveBlock &b, uint8_t *blob) {
  if (!blob)
    return;
  std::memset(blob, 0, kMancalaSaveSize);
  blob[0] = b.fresh;
  PutLE32(blob + 4, b.seed);
  PutLE16(blob + 8, static_cast<uint16_t>(b.humanMayAct));
  PutLE16(blob + 10, static_cast<uint16_t>(b.count));
  // A count of 3 writes entries 0 to 3, a negative one none, and 1000 or more stops at 1000. The
  // count itself is stored unclamped, and unwritten entries read back as 0.
  const int entries = b.count < 0 ? 0 : b.count >= kMancalaMaxMoves ? kMancalaMaxMoves : b.count + 1;
  for (int i = 0; i < entries; ++i)
    PutLE16(blob + 12 + 2 * i, static_cast<uint16_t>(b.moves[i]));
  PutLE16(blob + 2012, static_cast<uint16_t>(b.stonesPerPit));
  PutLE16(blob + 2014, static_cast<uint16_t>(b.startingOption));
}

MancalaSaveBlock ReadMancalaSaveBlock(const uint8_t *blob) {
  MancalaSaveBlock b;
  if (!blob)
    return b;
  b.fresh = blob[0];
  b.seed = GetLE32(blob + 4);
  b.humanMayAct = static_cast<int16_t>(GetLE16(blob + 8));
  b.count = static_cast<int16_t>(GetLE16(blob + 10));
  for (int i = 0; i < kMancalaMaxMoves; ++i)
    b.moves[i] = static_cast<int16_t>(GetLE16(blob + 12 + 2 * i));
  b.stonesPerPit = static_cast<int16_t>(GetLE16(blob + 2012));
  b.startingOption = static_cast<int16_t>(GetLE16(blob + 2014));
  return b;
}
