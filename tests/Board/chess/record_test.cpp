// The 176-byte position record and the 28-byte settings block: round trips, the record's
// checks field by field, and the skill levels.
#include "chess/ChessRecord.h"
#include "chess/ChessSettings.h"
#include "chess/ChessPosition.h"
#include "common/LittleEndian.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

namespace {
// Gives fields values that differ from their neighbours where it can, so a swapped offset shows.
// It isn't a position from a real game: the board is still at the start while the last move says
// e2-e4. ReadChessRecord accepts that, as it doesn't compare the last move with the board.
ChessRecord StartRecord() {
  ChessRecord r;
  std::memcpy(r.board, initialBoard, sizeof r.board);
  r.lastFrom = 52;
  r.lastTo = 36;
  r.sideToMove = 1;
  r.castled[2] = 1;
  r.epSquare = 44;
  r.whiteCaptured[0] = 2;
  r.blackCaptured[4] = 1;
  r.personIsBlack = 1;
  // 300 is 0x012C, so a count cut to one byte would come back as 44.
  r.gamesFinished = 300; // kept whole, not as its low byte
  r.currentSeat = 1;
  r.gameOver = 0;
  r.seatColour[0] = 1;
  r.seatColour[1] = 0;
  return r;
}
} // namespace

TEST(ChessRecord, RoundTripsEveryFieldAndTheLettersOfTheBoard) {
  uint8_t blob[kChessRecordSize];
  WriteChessRecord(StartRecord(), blob);
  // The letters begin at byte 52 with a8, capitals for Black and small letters for White. Byte 100
  // is 52 + 48, which is a2.
  EXPECT_EQ(std::string(reinterpret_cast<const char *>(blob + 52), 16), "RNBQKBNRPPPPPPPP");
  EXPECT_EQ(std::string(reinterpret_cast<const char *>(blob + 100), 16), "pppppppprnbqkbnr");
  EXPECT_EQ(blob[12], 0xFF);
  EXPECT_EQ(static_cast<int32_t>(GetLE32(blob + 168)), 300);
  ChessRecord back;
  const char *field = nullptr;
  ASSERT_TRUE(ReadChessRecord(blob, sizeof blob, back, &field)) << field;
  const ChessRecord want = StartRecord();
  EXPECT_EQ(0, std::memcmp(back.board, want.board, sizeof back.board));
  EXPECT_EQ(back.lastFrom, 52);
  EXPECT_EQ(back.lastTo, 36);
  EXPECT_EQ(back.sideToMove, 1);
  EXPECT_EQ(back.castled[2], 1);
  EXPECT_EQ(back.epSquare, 44);
  EXPECT_EQ(back.whiteCaptured[0], 2);
  EXPECT_EQ(back.blackCaptured[4], 1);
  EXPECT_EQ(back.personIsBlack, 1);
  EXPECT_EQ(back.gamesFinished, 300);
  EXPECT_EQ(back.currentSeat, 1);
  EXPECT_EQ(back.seatColour[0], 1);
  EXPECT_EQ(back.seatColour[1], 0);
}

TEST(ChessRecord, ADamagedRecordIsRefusedNamingTheField) {
  // Each case spoils one byte of a record that otherwise passes. Byte 52 + 4 is e8, so a blank
  // there removes Black's king. Byte 171 is the top byte of the little-endian count at 168, and
  // 0x80 makes that count negative. Byte 174 set to 0 gives both seats the same colour, while 3 in
  // byte 175 is no colour at all.
  struct Case {
    int offset;
    uint8_t value;
    const char *field;
  } cases[] = {
      {52, 'x', "board letters"},             {52 + 4, ' ', "pieces of a side"}, // no black king
      {52 + 16, 'Q', "pieces of a side"},     // a second queen beside eight pawns
      {52 + 0, 'P', "pawn on the first or last rank"},
      {140, 64, "last move"},                 {148, 2, "side to move"},
      {150, 7, "castled flags"},              {153, 30, "en passant square"},
      {154, 16, "captured pieces"},           {164, 2, "person's side"},
      {171, 0x80, "finished games"},          {172, 2, "current seat"},               {173, 9, "game over"},
      {174, 0, "seat colours"},               {175, 3, "seat colours"},
  };
  for (const Case &c : cases) {
    uint8_t blob[kChessRecordSize];
    WriteChessRecord(StartRecord(), blob);
    blob[c.offset] = c.value;
    ChessRecord r = StartRecord();
    // The blob holds 52 here, so a reader that stored fields before finishing its checks would
    // overwrite the 7.
    r.lastFrom = 7;
    const char *field = nullptr;
    EXPECT_FALSE(ReadChessRecord(blob, sizeof blob, r, &field)) << c.field;
    EXPECT_STREQ(field, c.field) << c.offset;
    EXPECT_EQ(r.lastFrom, 7) << "a refused record changes nothing";
  }
  uint8_t blob[kChessRecordSize];
  WriteChessRecord(StartRecord(), blob);
  ChessRecord r;
  const char *field = nullptr;
  // One byte short is refused by size, before any field is looked at by name.
  EXPECT_FALSE(ReadChessRecord(blob, kChessRecordSize - 1, r, &field));
  EXPECT_STREQ(field, "size");
  EXPECT_FALSE(ReadChessRecord(nullptr, kChessRecordSize, r, &field));
}

TEST(ChessRecord, TheSetUpLimitsAllowPromotedPiecesInPlaceOfPawns) {
  // Every piece beyond the starting number uses up one of eight pawns. Nine queens are 1 + 8
  // promoted and pass, ten don't; knights start with two, so ten pass and eleven don't.
  struct Case {
    const char *extraWhite; // letters over a8.. after the kings
    bool accepted;
  } cases[] = {{"qqqqqqqqq", true}, {"qqqqqqqqqq", false}, {"pppppppp", true}, {"ppppppppp", false},
               {"nnnnnnnnnn", true}, {"nnnnnnnnnnn", false}};
  for (const Case &c : cases) {
    ChessRecord r = StartRecord();
    std::memset(r.board, 0, sizeof r.board);
    r.board[4] = BKING;
    r.board[60] = WKING;
    // Filling starts at square 16, which is a6. Even eleven pieces end at square 26, so pawns
    // never reach the first or last rank and only the piece limits decide.
    for (int i = 0; c.extraWhite[i]; ++i)
      r.board[16 + i] = c.extraWhite[i] == 'q' ? WQUEEN : c.extraWhite[i] == 'n' ? WKNIGHT : WPAWN;
    uint8_t blob[kChessRecordSize];
    WriteChessRecord(r, blob);
    ChessRecord back;
    // The field pointer may be null when the caller doesn't need the reason.
    EXPECT_EQ(ReadChessRecord(blob, sizeof blob, back, nullptr), c.accepted) << c.extraWhite;
  }
}

TEST(ChessSettings, DefaultsStatisticsAndLevelsOfTheBlock) {
  uint8_t block[kChessSettingsSize];
  // The fill pattern makes bytes that the defaults don't write recognisable afterwards.
  std::memset(block, 0xAB, sizeof block);
  WriteChessOptionDefaults(block);
  ChessSettings s = ReadChessSettings(block);
  EXPECT_EQ(s.reserved, 2u);
  EXPECT_EQ(s.board2D, 0);
  EXPECT_EQ(s.woodBoard, 0);
  EXPECT_EQ(s.playerIsWhite, 1);
  EXPECT_EQ(s.alternateColors, 1);
  EXPECT_EQ(s.skillLevel, 2);
  EXPECT_EQ(static_cast<uint32_t>(s.gamesPlayed), 0xABABABABu) << "defaults leave the statistics";
  s.gamesPlayed = 7;
  s.gamesWon = 0x12345678; // stored whole in its 4 bytes
  WriteChessSettings(s, block);
  EXPECT_EQ(GetLE32(block + 16), 0x12345678u);
  ClearChessStatistics(block);
  s = ReadChessSettings(block);
  EXPECT_EQ(s.gamesPlayed + s.gamesWon + s.gamesLost + s.gamesDrawn, 0);
  EXPECT_EQ(s.skillLevel, 2) << "clearing leaves the options";
  // Skills 1 to 3 become levels 0 to 2; any other value, negative ones included, becomes the
  // middle level 1.
  const int levels[][2] = {{1, 0}, {2, 1}, {3, 2}, {0, 1}, {4, 1}, {-7, 1}};
  for (const auto &l : levels)
    EXPECT_EQ(ChessLevelOfSkill(l[0]), l[1]) << l[0];
}

namespace {
// The record of a game after 1. e4: Black to move, e3 the en passant square.
ChessRecord AfterE4() {
  ChessRecord r;
  std::memcpy(r.board, initialBoard, sizeof r.board);
  // Plays the pawn from e2 to e4 on the board, because CheckChessSave compares the last move and
  // the en passant square with what stands there.
  r.board[36] = r.board[52];
  r.board[52] = EMPTY;
  r.lastFrom = 52;
  r.lastTo = 36;
  r.sideToMove = CHSBLACK;
  r.epSquare = 44;
  // Seat 1 holds Black, the side to move; a current seat of the other colour is refused.
  r.currentSeat = 1;
  r.seatColour[0] = CHSWHITE;
  r.seatColour[1] = CHSBLACK;
  return r;
}
} // namespace

// A saved game is one a game reaches: each case changes one thing of a record that passes,
// and the check names what it refuses.
TEST(ChessRecord, ASavedGameNoGameReachesIsRefused) {
  const char *field = nullptr;
  ASSERT_TRUE(CheckChessSave(AfterE4(), &field)) << field;
  // Set up with three White knights: the knights' lost count is -1, as the set-up derives it.
  ChessRecord setUp = AfterE4();
  std::memset(setUp.board, 0, sizeof setUp.board);
  setUp.board[4] = BKING, setUp.board[60] = WKING, setUp.board[41] = WKNIGHT, setUp.board[42] = WKNIGHT,
  setUp.board[43] = WKNIGHT, setUp.board[50] = WPAWN;
  // The board was emptied and refilled, so the old last move and en passant square would no longer
  // fit; -1 stands for none.
  setUp.lastFrom = setUp.lastTo = -1;
  setUp.epSquare = -1;
  const int8_t whiteLost[5] = {6, -1, 2, 2, 1}; // pawns 8 - 1 - 1, knights 2 - 3
  std::memcpy(setUp.whiteCaptured, whiteLost, 5);
  setUp.sideToMove = CHSWHITE;
  setUp.currentSeat = 0;
  ASSERT_TRUE(CheckChessSave(setUp, &field)) << field;
  uint8_t blob[kChessRecordSize];
  WriteChessRecord(setUp, blob);
  ChessRecord back;
  ASSERT_TRUE(ReadChessRecord(blob, sizeof blob, back, &field)) << "a count below 0 is read back: " << field;
  // The count is a signed byte, so -1 must not come back as 255.
  EXPECT_EQ(back.whiteCaptured[1], -1);

  // Some cases in squares: 51 is d2, where a pawn still stands; 12 is e7, a piece of Black, who is
  // to move. A knight on 43 (d3) checks the king on e1. En passant on 20 (e6) lies on the wrong
  // side for Black to move, and 42 (c3) has no pawn in front. In the promoted queen's case seven
  // pawns plus one lost make eight, which leaves no pawn that could have become the second queen.
  const struct {
    const char *what, *field;
    std::function<void(ChessRecord &)> change;
  } cases[] = {
      {"a last move onto its own square", "last move", [](ChessRecord &r) { r.lastFrom = 36; }},
      {"the last move's square still held", "last move", [](ChessRecord &r) { r.lastFrom = 51; }},
      {"the last move's piece the side's to move", "last move", [](ChessRecord &r) { r.lastTo = 12; }},
      {"the side that moved in check", "the side that moved in check",
       [](ChessRecord &r) { r.board[1] = EMPTY, r.board[43] = BKNIGHT; }},
      {"castled on both wings", "castled flags", [](ChessRecord &r) { r.castled[0] = r.castled[1] = 1; }},
      {"en passant behind the side to move", "en passant square", [](ChessRecord &r) { r.epSquare = 20; }},
      {"en passant behind no pawn", "en passant square", [](ChessRecord &r) { r.epSquare = 42; }},
      {"en passant after another last move", "en passant square",
       [](ChessRecord &r) { r.board[45] = r.board[62], r.board[62] = EMPTY, r.lastFrom = 62, r.lastTo = 45; }},
      {"a pawn lost beside eight", "captured pieces", [](ChessRecord &r) { r.whiteCaptured[0] = 1; }},
      {"a promoted queen's pawn still on the board", "captured pieces",
       [](ChessRecord &r) { r.board[40] = WQUEEN, r.board[48] = EMPTY, r.whiteCaptured[0] = 1; }},
      {"the current seat the side's that moved", "current seat", [](ChessRecord &r) { r.currentSeat = 0; }},
  };
  for (const auto &c : cases) {
    // A fresh record for each case keeps one change from hiding behind another.
    ChessRecord r = AfterE4();
    c.change(r);
    // Cleared so that a name left from the previous case can't satisfy the comparison.
    field = nullptr;
    EXPECT_FALSE(CheckChessSave(r, &field)) << c.what;
    EXPECT_STREQ(field, c.field) << c.what;
  }
}
