/*
 * Converts the settings block and the saved game between fixed byte offsets and structs. Settings
 * are repaired on reading, by clamping each option into its range, while a saved game is refused
 * as a whole when a check fails. The Count functions change only the struct, so a caller reads the
 * block, counts and writes it back.
 */
#include "mastermatch/rules/MasterRecords.h"
#include "common/AverageAsRead.h"
#include "common/LittleEndian.h"
#include "common/SaturatingAdd.h"

#include <algorithm>
#include <cstring>

namespace {
int32_t Get32(const uint8_t *p) { return static_cast<int32_t>(GetLE32(p)); }
void Put32(uint8_t *p, int32_t v) { PutLE32(p, static_cast<uint32_t>(v)); }
bool IsFlag(int v) { return v == 0 || v == 1; }
// -1 is an empty hole, and 0 to 7 cover the largest colour count of 8.
bool IsPeg(int8_t v) { return v >= -1 && v <= 7; }

// A board takes 96 bytes: 5 of code, 75 of guesses, the code flag and 15 row flags. ReadBoard uses
// the same offsets.
void WriteBoard(const MasterBoard &b, uint8_t *p) {
  std::memcpy(p, b.code, 5);
  std::memcpy(p + 5, b.guess, 75);
  p[80] = b.codeSet;
  std::memcpy(p + 81, b.rowScored, 15);
}

bool ReadBoard(const uint8_t *p, MasterBoard &b) {
  std::memcpy(b.code, p, 5);
  std::memcpy(b.guess, p + 5, 75);
  b.codeSet = p[80];
  std::memcpy(b.rowScored, p + 81, 15);
  if (!IsFlag(b.codeSet))
    return false;
  for (int i = 0; i < 5; ++i)
    if (!IsPeg(b.code[i]))
      return false;
  // Rows are guessed and handed in one after another: the handed-in rows come first, then at
  // most the row being filled; the rows after it are empty.
  int scored = 0;
  // With row flags 1, 1, 0, the count reaches 2 after row 1; row 2 may then hold pegs, but a peg
  // in row 3 or a flag on it fails.
  for (int r = 0; r < 15; ++r) {
    if (!IsFlag(b.rowScored[r]) || (b.rowScored[r] && scored != r))
      return false;
    scored += b.rowScored[r];
    for (int i = 0; i < 5; ++i)
      if (!IsPeg(b.guess[r][i]) || (r > scored && b.guess[r][i] != -1))
        return false;
  }
  // Guesses follow a handed-over code of 3 to 5 pegs, in its positions only; a handed-in row
  // fills every one of them.
  bool guessed = false;
  for (const auto &row : b.guess)
    for (int8_t peg : row)
      guessed = guessed || peg >= 0;
  // Before the first guess the code may still be in the making, so gaps in it are accepted.
  if (!guessed)
    return true;
  // The saved board has no peg count of its own, so the filled positions at the front of the code
  // give it: 2, 5, 0, -1, -1 means 3 pegs, and a peg after the gap fails.
  int pegs = 0;
  while (pegs < 5 && b.code[pegs] >= 0)
    ++pegs;
  if (!b.codeSet || pegs < 3)
    return false;
  for (int i = pegs; i < 5; ++i)
    if (b.code[i] >= 0)
      return false;
  for (int r = 0; r < 15; ++r)
    for (int i = 0; i < 5; ++i)
      if ((i >= pegs && b.guess[r][i] >= 0) || (i < pegs && b.rowScored[r] && b.guess[r][i] < 0))
        return false;
  return true;
}
} // namespace

// A null block gives the defaults. The upper limits of 5 pegs, 15 rows and 8 colours are also the
// sizes of the arrays the rules index, so the clamping keeps those loops in bounds.
MasterSettings ReadMasterSettings(const uint8_t *block) {
  MasterSettings s;
  if (!block)
    return s;
  s.boardCount = static_cast<uint8_t>(std::clamp<int>(block[0], 1, 2));
  s.pegCount = static_cast<uint8_t>(std::clamp<int>(block[1], 3, 5));
  s.rowCount = std::clamp(Get32(block + 4), 5, 15);
  s.colorCount = std::clamp(Get32(block + 8), 4, 8);
  s.skill = std::clamp(Get32(block + 12), 1, 3);
  const int32_t points = Get32(block + 16);
  // Zero or less turns the points game off; other values are pulled into the range, so 10 becomes
  // 20 and 60 becomes 50.
  s.pointsToWin = points <= 0 ? 0 : std::clamp(points, 20, 50);
  s.noDuplicates = block[20] ? 1 : 0;
  s.gamesPlayed = Get32(block + 24);
  s.gameWins = Get32(block + 28);
  s.gamesDrawn = Get32(block + 32);
  s.boardsPlayed = Get32(block + 36);
  std::memcpy(&s.averageGuesses, block + 40, 4);
  s.averageGuesses = AverageAsRead(s.averageGuesses);
  return s;
}

// Bytes 2, 3 and 21 to 23 belong to no field and are not touched.
void WriteMasterSettings(const MasterSettings &s, uint8_t *block) {
  if (!block)
    return;
  block[0] = s.boardCount;
  block[1] = s.pegCount;
  Put32(block + 4, s.rowCount);
  Put32(block + 8, s.colorCount);
  Put32(block + 12, s.skill);
  Put32(block + 16, s.pointsToWin);
  block[20] = s.noDuplicates;
  Put32(block + 24, s.gamesPlayed);
  Put32(block + 28, s.gameWins);
  Put32(block + 32, s.gamesDrawn);
  Put32(block + 36, s.boardsPlayed);
  uint32_t bits;
  std::memcpy(&bits, &s.averageGuesses, 4);
  PutLE32(block + 40, bits);
}

// A draw outranks a win, so a game adds to one of the two counters at most.
void CountMasterGame(MasterSettings &s, bool won, bool drawn) {
  CountUp(s.gamesPlayed);
  CountUp(s.gamesDrawn, drawn);
  CountUp(s.gameWins, won && !drawn);
}

void CountMasterBoard(MasterSettings &s, int guesses, bool finished) {
  // The mean over the boards counted before this one: a count read below 0 counts none.
  const double before = s.boardsPlayed > 0 ? s.boardsPlayed : 0;
  // The mean is updated before the count goes up, as it needs the old count as its weight: 4
  // boards at 6.0 and a new one of 11 guesses give (24 + 11) / 5 = 7.0.
  if (finished)
    s.averageGuesses = static_cast<float>((before * s.averageGuesses + guesses) / (before + 1));
  CountUp(s.boardsPlayed);
}

void WriteMasterDefaults(uint8_t *block) {
  if (!block)
    return;
  // Zeroed first because WriteMasterSettings skips the padding, which would otherwise keep
  // whatever the buffer held.
  std::memset(block, 0, kMasterBlockSize);
  WriteMasterSettings(MasterSettings{}, block);
}

void CopyMasterOptions(const uint8_t *from, uint8_t *to) {
  if (!from || !to)
    return;
  const MasterSettings saved = ReadMasterSettings(from);
  MasterSettings s = ReadMasterSettings(to);
  s.boardCount = saved.boardCount;
  s.pegCount = saved.pegCount;
  s.rowCount = saved.rowCount;
  s.colorCount = saved.colorCount;
  s.skill = saved.skill;
  s.pointsToWin = saved.pointsToWin;
  s.noDuplicates = saved.noDuplicates;
  WriteMasterSettings(s, to);
}

// The blob must have room for 232 bytes. The boards lie at 8 and 104, and the last 3 bytes stay 0.
void WriteMasterSnapshot(const MasterSnapshot &s, uint8_t *blob) {
  std::memset(blob, 0, kMasterSnapshotSize);
  Put32(blob, s.gameCount);
  Put32(blob + 4, s.starter);
  WriteBoard(s.boards[0], blob + 8);
  WriteBoard(s.boards[1], blob + 104);
  Put32(blob + 200, s.points[0]);
  Put32(blob + 204, s.points[1]);
  Put32(blob + 208, s.pendingEvent);
  Put32(blob + 212, s.eventPlayer);
  blob[216] = s.humanMoved;
  blob[217] = s.gameEndStarted;
  blob[218] = s.codePauseDone;
  std::memcpy(blob + 219, s.computerGuess, 5);
  Put32(blob + 224, s.nextGuessPeg);
  blob[228] = s.lookAwayShown;
}

// Everything is read into a local copy and handed over only after the last check. Bytes beyond the
// first 232 are ignored.
bool ReadMasterSnapshot(const uint8_t *blob, size_t size, MasterSnapshot &snapshot) {
  if (!blob || size < static_cast<size_t>(kMasterSnapshotSize))
    return false;
  MasterSnapshot s;
  s.gameCount = Get32(blob);
  s.starter = Get32(blob + 4);
  if (!ReadBoard(blob + 8, s.boards[0]) || !ReadBoard(blob + 104, s.boards[1]))
    return false;
  s.points[0] = Get32(blob + 200);
  s.points[1] = Get32(blob + 204);
  s.pendingEvent = Get32(blob + 208);
  s.eventPlayer = Get32(blob + 212);
  s.humanMoved = blob[216];
  s.gameEndStarted = blob[217];
  s.codePauseDone = blob[218];
  std::memcpy(s.computerGuess, blob + 219, 5);
  s.nextGuessPeg = Get32(blob + 224);
  s.lookAwayShown = blob[228];
  // The room starts its first game as it opens; points are only ever added.
  if (s.gameCount < 1 || s.points[0] < 0 || s.points[1] < 0 || !IsFlag(s.starter) || s.pendingEvent < -1 || s.pendingEvent > 9 || s.eventPlayer < -1 || s.eventPlayer > 1 ||
      !IsFlag(s.humanMoved) || !IsFlag(s.gameEndStarted) || !IsFlag(s.codePauseDone) || !IsFlag(s.lookAwayShown) ||
      s.nextGuessPeg < -1 || s.nextGuessPeg > 5 || (s.pendingEvent != -1 && s.eventPlayer == -1))
    return false;
  // A computer guess being played holds its pegs.
  for (int i = 0; i < 3 && i < s.nextGuessPeg; ++i)
    if (s.computerGuess[i] < 0)
      return false;
  // Any place may be -1 as far as this check goes; the loop above asks for pegs only in the first
  // three places, since a guess may have as few as 3 pegs.
  for (int8_t peg : s.computerGuess)
    if (!IsPeg(peg))
      return false;
  snapshot = s;
  return true;
}
