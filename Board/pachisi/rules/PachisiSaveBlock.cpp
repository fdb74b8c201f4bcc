/*
 * Turns a PachisiSaveBlock into 92 bytes and back, one field at a time at fixed offsets. The bytes
 * don't depend on the struct's padding or on the machine's byte order. Writer and reader must
 * agree on each offset and width, so a change to one needs the same change in the other. The
 * reader does no range checks, so the values come back just as they were stored.
 */
#include "pachisi/rules/PachisiSaveBlock.h"
#include "common/LittleEndian.h"

#include <cstring>

namespace {
// The casts keep the sign: -1 is stored as FF FF and comes back as -1.
int16_t Get16(const uint8_t *p) { return int16_t(GetLE16(p)); }
void Put16(uint8_t *p, int16_t v) { PutLE16(p, uint16_t(v)); }
} // namespace

void WritePachisiSaveBlock(const PachisiSaveBlock &b, uint8_t *p) {
  // Clears the gaps that no field covers (bytes 1 to 3, 58 to 59, 66 to 67 and 80 to 81), so equal
  // states give equal bytes.
  std::memset(p, 0, 92);
  p[0] = b.freshGame;
  Put16(p + 4, b.currentPlayer);
  Put16(p + 6, b.inputState);
  for (int i = 0; i < 4; ++i)
    Put16(p + 8 + 2 * i, b.startRollValue[i]);
  Put16(p + 16, b.die1);
  Put16(p + 18, b.die2);
  Put16(p + 20, b.rollCounter);
  for (int i = 0; i < 16; ++i)
    Put16(p + 22 + 2 * i, b.squares[i]);
  Put16(p + 54, b.splitPartner);
  Put16(p + 56, b.splitDestination);
  PutLE32(p + 60, b.undoPiece);
  Put16(p + 64, b.undoFrom);
  PutLE32(p + 68, b.undoCaptured);
  Put16(p + 72, b.undoDie1Before);
  Put16(p + 74, b.undoDie2Before);
  Put16(p + 76, b.undoSplitPartner);
  Put16(p + 78, b.undoSplitDestination);
  Put16(p + 82, b.firstFinisher);
  for (int i = 0; i < 4; ++i)
    Put16(p + 84 + 2 * i, b.finishingOrder[i]);
}

PachisiSaveBlock ReadPachisiSaveBlock(const uint8_t *p) {
  PachisiSaveBlock b;
  b.freshGame = p[0];
  b.currentPlayer = Get16(p + 4);
  b.inputState = Get16(p + 6);
  for (int i = 0; i < 4; ++i)
    b.startRollValue[i] = Get16(p + 8 + 2 * i);
  b.die1 = Get16(p + 16);
  b.die2 = Get16(p + 18);
  b.rollCounter = Get16(p + 20);
  for (int i = 0; i < 16; ++i)
    b.squares[i] = Get16(p + 22 + 2 * i);
  b.splitPartner = Get16(p + 54);
  b.splitDestination = Get16(p + 56);
  b.undoPiece = GetLE32(p + 60);
  b.undoFrom = Get16(p + 64);
  b.undoCaptured = GetLE32(p + 68);
  b.undoDie1Before = Get16(p + 72);
  b.undoDie2Before = Get16(p + 74);
  b.undoSplitPartner = Get16(p + 76);
  b.undoSplitDestination = Get16(p + 78);
  b.firstFinisher = Get16(p + 82);
  for (int i = 0; i < 4; ++i)
    b.finishingOrder[i] = Get16(p + 84 + 2 * i);
  return b;
}
