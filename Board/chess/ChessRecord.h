// The 176-byte position record of a chess game (the saved game's blob and the set-up
// position): the board as letters, the last move, the side to move, castled flags, en
// passant, captured pieces, seats and colours. Reserved bytes are written as zero and
// never read.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int kChessRecordSize = 176;

struct ChessRecord {
  int32_t board[64] = {};       // piece codes, square 0 = a8
  int32_t lastFrom = -1, lastTo = -1;
  uint8_t sideToMove = 0;       // 0 White, 1 Black
  uint8_t castled[4] = {};      // White king side, White queen side, Black king side, Black queen side
  int8_t epSquare = -1;
  // White's pieces lost: pawn, knight, rook, bishop, queen. A set-up with more pieces of a
  // kind than the start's counts that kind below 0.
  int8_t whiteCaptured[5] = {};
  int8_t blackCaptured[5] = {};
  uint8_t personIsBlack = 0;
  int32_t gamesFinished = 0;     // stored whole in its 4 bytes
  uint8_t currentSeat = 0;
  uint8_t gameOver = 0;
  uint8_t seatColour[2] = {0, 1};
};

// The record's letter of a piece code (' ' empty, lower case White), 0 for a bad code.
char ChessRecordLetter(int32_t code);
// The piece code of a letter; false for a letter outside the thirteen.
bool ChessRecordCode(char letter, int32_t &code);

void WriteChessRecord(const ChessRecord &record, uint8_t *blob);
// False, leaving `record` alone and naming the first bad field in `field`, unless the
// blob is whole with known letters, one king and at most 16 pieces a side within the
// set-up limits (8 pawns and promoted pieces), no pawn on rank 1 or 8, squares and
// side in range, an en passant square on rank 3 or 6, captures -8..15 (pawns 0..15), a
// finished-games count of 0 or more, seats and colours.
bool ReadChessRecord(const uint8_t *blob, size_t size, ChessRecord &record, const char **field);
// A record read whole, checked further as a saved game: false, naming the field, unless a
// game reaches it: the last move's square empty and its piece on its target (of the side
// that moved), the side that moved not in check, no side castled both ways, an en passant
// square behind a pawn of the side that moved, pushed two squares by the last move, the
// pieces on the board and those lost no more than a side's sixteen (promoted pawns counted
// as pawns), and the current seat the one whose colour is to move.
bool CheckChessSave(const ChessRecord &record, const char **field);
