// The game's part of the 160-byte saved-game record, written and checked field by field.
#include "backgammon/rules/BackgammonMatch.h"

#include "common/Random.h"

#include <algorithm>
#include <cstring>

namespace backgammon {

namespace {
// Byte positions in the record. The 28 signed point counts fill 19 to 46, and the undo steps of 28
// bytes each start at 76, which leaves room for three in 160 bytes. CaptureState and
// RebuildFromState share these offsets, so moving one changes how existing saves are read.
enum Offset : int {
  kMarker = 12, kActionType = 13, kPoints = 19, kNotStarted = 47, kDiceSide = 48, kDoubles = 49, kDieOne = 50,
  kDieTwo = 51, kMovesLeft = 52, kMoverRolls = 53, kOtherRolls = 54, kCube = 55, kAutoDoubles = 57, kWhoMayDouble = 58,
  kOpeningRoll = 61, kTurnOver = 62, kMayRollAgain = 63, kGameWon = 65, kMoverTotals = 66, kOtherTotals = 70, kUndo = 76
};

int8_t Signed(const uint8_t *r, int offset) { return static_cast<int8_t>(r[offset]); }

// The bytes are joined low byte first as unsigned values, so that no shift runs into the sign bit
// of an int; four bytes of FF come back as -1.
int32_t ReadI32(const uint8_t *r, int offset) {
  return static_cast<int32_t>(static_cast<uint32_t>(r[offset]) | static_cast<uint32_t>(r[offset + 1]) << 8 |
                              static_cast<uint32_t>(r[offset + 2]) << 16 | static_cast<uint32_t>(r[offset + 3]) << 24);
}

void WriteI32(uint8_t *r, int offset, int32_t value) {
  const auto v = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) r[offset + i] = static_cast<uint8_t>(v >> (8 * i));
}

// Subtracting 1 flips the lowest set bit and those below it, so only a power of two leaves
// nothing: 8 & 7 is 0, while 6 & 5 is 4.
bool PowerOfTwoCube(int value) { return value >= 1 && value <= kMaxCube && (value & (value - 1)) == 0; }

// An undo step is unused when its first word, the destination, is -1.
bool NoUndo(const uint8_t *r) {
  for (int i = 0; i < TurnUndo::kMaxSteps; ++i)
    if (ReadI32(r, kUndo + i * 28) != -1) return false;
  return true;
}

// The fields together as play leaves them: the dice as a roll and its moves leave them, the
// opening's fields before a side holds the dice, the cube's owner and value, a game that is
// over exactly when a side has borne off all its stones or gave up, and running totals that
// both seats share.
template <typename Fail>
void CheckReachable(const uint8_t *r, const BackPosition &p, int seat, Fail &&fail) {
  const bool gameWon = r[kGameWon] != 0, mayRollAgain = r[kMayRollAgain] != 0;
  const int one = p.dieOne, two = p.dieTwo, moves = p.movesLeft;
  if (seat < 0) {
    if (p.counts != BackPosition::Initial().counts || one || two || moves || p.doubles || mayRollAgain ||
        r[kMoverRolls] || r[kOtherRolls] || !NoUndo(r))
      fail("opening");
  } else if (!gameWon) {
    // A double of 4 shows 4-4 while 4 or 3 moves are left and 0-4 for the last 2 or 1; with no
    // move left the double flag itself is refused. Otherwise two moves need two different dice,
    // and one move needs exactly one die that is not 0.
    bool dice = true;
    if (p.doubles)
      dice = moves > 2 ? one == two && one > 0 : moves > 0 && one == 0 && two > 0;
    else if (moves == 2)
      dice = one > 0 && two > 0 && one != two;
    else if (moves == 1)
      dice = (one == 0) != (two == 0);
    else // a winner of the opening who must throw again keeps the opening's dice
      dice = (one == 0 && two == 0) || (one > 0 && two > 0 && one != two);
    if (!dice) fail("dice");
    // Rolling again is open only while the whole opening roll is unplayed: two moves, the starting
    // position and no undo step.
    if (mayRollAgain && (moves != 2 || p.doubles || p.counts != BackPosition::Initial().counts || !NoUndo(r)))
      fail("may roll again");
  }
  const int cube = static_cast<int8_t>(r[kCube]), whoMay = r[kWhoMayDouble], left = r[kAutoDoubles];
  // A single owner means a double was taken, so the cube shows at least 2 and a side holds the
  // dice.
  if (whoMay != 2 && (cube < 2 || seat < 0)) fail("who may double");
  // The automatic doubles still allowed must fit under the limit of 64: a centred 4 with 4 left
  // reaches 64, with 5 left it would be 128.
  if (whoMay == 2 && left <= 6 && cube * (1 << left) > kMaxCube) fail("automatic doubles");
  if (r[kNotStarted] && cube != 1) fail("cube value");
  const int off[2] = {p.StonesOf(0, TrayOf(0)), p.StonesOf(1, TrayOf(1))};
  const int winner = p.mover;
  if (!gameWon && (off[0] == kStonesPerSide || off[1] == kStonesPerSide)) fail("game won");
  // The winner is the side to move, so the other side cannot have all its stones off.
  if (gameWon && seat >= 0 && off[OtherColour(winner)] == kStonesPerSide) fail("game won");
  // Totals kept at a byte's limit no longer add up.
  const int8_t *mover = reinterpret_cast<const int8_t *>(r + kMoverTotals);
  const int8_t *other = reinterpret_cast<const int8_t *>(r + kOtherTotals);
  const auto limit = [](int v) { return v == -128 || v == 127; };
  // Byte 2 must agree on both sides and equal the sum of the two bytes 3, while the two bytes 0
  // must cancel out: 5 with 2 and 3 passes, as does 12 with -12. A byte at its limit skips the sum
  // it enters.
  bool totals = mover[2] >= 0 && mover[3] >= 0 && other[3] >= 0 && mover[2] == other[2] && mover[3] <= mover[2] &&
                other[3] <= other[2];
  if (totals && !limit(mover[2]) && mover[3] + other[3] != mover[2]) totals = false;
  if (totals && !limit(mover[0]) && !limit(other[0]) && mover[0] + other[0] != 0) totals = false;
  if (!totals) fail("running totals");
}
} // namespace

void BackgammonMatch::CaptureState(uint8_t *record) const {
  record[kMarker] = 0xFF;
  record[kActionType] = 0;
  // Counts keep their sign, positive for colour 1 and negative for colour 0, which is how the
  // loading loop tells them apart.
  for (int point = 0; point < kPointCount; ++point)
    record[kPoints + point] = static_cast<uint8_t>(static_cast<int8_t>(position_.counts[static_cast<std::size_t>(point)]));
  const int seat = seatToMove_;
  record[kNotStarted] = notStarted_;
  record[kDiceSide] = static_cast<uint8_t>(static_cast<int8_t>(seat));
  record[kDoubles] = position_.doubles;
  record[kDieOne] = static_cast<uint8_t>(position_.dieOne);
  record[kDieTwo] = static_cast<uint8_t>(position_.dieTwo);
  record[kMovesLeft] = static_cast<uint8_t>(position_.movesLeft);
  // Roll counts that do not fit their byte keep the byte's limit.
  record[kMoverRolls] = static_cast<uint8_t>(seat >= 0 ? std::min(rolls_[seat], 255) : 0);
  record[kOtherRolls] = static_cast<uint8_t>(seat >= 0 ? std::min(rolls_[1 - seat], 255) : 0);
  record[kCube] = static_cast<uint8_t>(cube_.Value());
  record[kAutoDoubles] = static_cast<uint8_t>(autoDoublesLeft_);
  const bool both = cube_.SeatMayDouble(0) && cube_.SeatMayDouble(1);
  // Written as a colour, not a seat, with 2 for a cube that both may turn; loading maps the colour
  // back to a seat through ColourOf.
  record[kWhoMayDouble] = static_cast<uint8_t>(both ? 2 : cube_.SeatMayDouble(0) ? ColourOf(0) : ColourOf(1));
  record[kOpeningRoll] = openingRoll_;
  record[kTurnOver] = 0;
  record[kMayRollAgain] = mayRollAgain_;
  record[kGameWon] = gameWon_;
  const auto undo = undo_.Records(position_);
  for (int i = 0; i < TurnUndo::kMaxSteps; ++i) {
    const TurnUndo::Record &u = undo[static_cast<std::size_t>(i)];
    // The order of these seven words is part of the format and has to match the one in which
    // RebuildFromState fills a Record.
    const int32_t words[7] = {u.destination, u.source, u.hits[0], u.hits[1], u.hits[2], u.steps, u.distance};
    for (int w = 0; w < 7; ++w) WriteI32(record, kUndo + i * 28 + w * 4, words[w]);
  }
}

bool BackgammonMatch::RebuildFromState(const uint8_t *record, const char **badField) {
  const char *bad = nullptr;
  // Only the first complaint is kept, so later checks may run on and badField still names the
  // earliest problem.
  auto fail = [&](const char *field) {
    if (!bad) bad = field;
  };
  BackPosition p;
  int stones[2] = {};
  for (int point = 0; point < kPointCount; ++point) {
    const int n = Signed(record, kPoints + point);
    if ((n > 0 && (point == kBarDark || point == kTrayDark)) || (n < 0 && (point == kBarLight || point == kTrayLight)))
      fail("stones on the other colour's bar or tray");
    p.counts[static_cast<std::size_t>(point)] = n;
    stones[n > 0 ? 1 : 0] += n > 0 ? n : -n;
  }
  if (stones[0] != kStonesPerSide || stones[1] != kStonesPerSide) fail("stones per colour");
  const int seat = Signed(record, kDiceSide);
  if (seat < -1 || seat > 1) fail("dice side");
  p.mover = seat < 0 ? 0 : ColourOf(seat);
  p.doubles = record[kDoubles] != 0;
  p.dieOne = Signed(record, kDieOne);
  p.dieTwo = Signed(record, kDieTwo);
  p.movesLeft = Signed(record, kMovesLeft);
  if (p.dieOne < 0 || p.dieOne > 6 || p.dieTwo < 0 || p.dieTwo > 6) fail("dice");
  if (p.movesLeft < 0 || p.movesLeft > (p.doubles ? 4 : 2)) fail("moves left");
  const int cube = Signed(record, kCube);
  if (!PowerOfTwoCube(cube)) fail("cube value");
  const int autoDoubles = Signed(record, kAutoDoubles);
  if (autoDoubles < 0 || autoDoubles > 6) fail("automatic doubles");
  const int whoMay = Signed(record, kWhoMayDouble);
  if (whoMay < 0 || whoMay > 2) fail("who may double");
  const int moverRolls = Signed(record, kMoverRolls), otherRolls = Signed(record, kOtherRolls);
  if (moverRolls < 0 || otherRolls < 0) fail("roll counts");
  std::array<TurnUndo::Record, TurnUndo::kMaxSteps> undo{};
  for (int i = 0; i < TurnUndo::kMaxSteps; ++i) {
    TurnUndo::Record &u = undo[static_cast<std::size_t>(i)];
    int32_t words[7];
    for (int w = 0; w < 7; ++w) words[w] = ReadI32(record, kUndo + i * 28 + w * 4);
    for (int w = 0; w < 5; ++w)
      if (words[w] < -1 || words[w] > 27) fail("undo points");
    u = {words[0], words[1], {words[2], words[3], words[4]}, words[5], words[6]};
  }
  const int actionType = record[kActionType];
  if (actionType > 7) fail("pending action type");
  if (actionType == 3) {
    const int from = record[kActionType + 1], index = record[kActionType + 2], to = record[kActionType + 3];
    // A pending move names a stone by its index on the source point, so 3 stones allow 0 to 2.
    if (from > 27 || to > 27 || seat < 0 || index >= p.StonesOf(p.mover, from)) fail("pending stone move");
  }
  const bool gameWon = record[kGameWon] != 0;
  if (gameWon && seat < 0) fail("game won");
  // Before the first throw no side holds the dice.
  if (!bad && seat >= 0 && record[kNotStarted] != 0) fail("not started");
  if (record[kMarker] != 0xFF) fail("marker");
  for (int flag : {kNotStarted, kDoubles, kOpeningRoll, kTurnOver, kMayRollAgain, kGameWon})
    if (record[flag] > 1) fail("flags");
  // Runs only when the fields passed on their own, because the cross checks rely on those ranges,
  // for example when shifting by the automatic doubles.
  if (!bad) CheckReachable(record, p, seat, fail);
  auto refuse = [&] {
    if (badField) *badField = bad;
    return false;
  };
  if (bad) return refuse();

  // The new state is built in a copy and assigned at the very end, so a refused record leaves the
  // match unchanged. Fields not set below, such as human_, keep their present values.
  BackgammonMatch next = *this;
  next.position_ = p;
  next.seatToMove_ = seat;
  next.notStarted_ = record[kNotStarted] != 0;
  // Offset 61 is set until the opening is decided (a side holds the dice). Older builds wrote
  // 0 there before that, and 1 while the opening's winner had neither rolled nor moved, the
  // opening roll counted even where it had to throw again (no moves left): no roll counts then.
  next.openingRoll_ = seat < 0;
  const bool openingStood = seat >= 0 && record[kOpeningRoll] != 0;
  next.mayRollAgain_ = record[kMayRollAgain] != 0;
  next.autoDoublesLeft_ = autoDoubles;
  next.rolls_[0] = next.rolls_[1] = 0;
  // The record counts rolls for the mover and the other side; here they go back to seats.
  if (seat >= 0 && !(openingStood && p.movesLeft == 0)) {
    next.rolls_[seat] = moverRolls;
    next.rolls_[1 - seat] = otherRolls;
  }
  next.cube_.Restore(cube, whoMay == 2 ? -1 : whoMay == ColourOf(0) ? 0 : 1);
  next.strategy_.Reset();
  next.gameWon_ = next.gammon_ = next.backgammon_ = false;
  next.winnerSeat_ = -1;
  next.passedCode_ = -1;
  next.shutOut_ = next.raceBegan_ = false;
  // The record does not store whether the game is a race, so it is tested again from the position;
  // before the opening is decided it is false.
  if (!next.openingRoll_) {
    BoardMarks scratch{};
    int rear = -1;
    next.isRace_ = TestRace(p, scratch, rear);
  } else {
    next.isRace_ = false;
  }
  next.undo_.Clear();
  if (!bad && !next.undo_.Rebuild(p, undo)) fail("undo records");
  // The record holds no marks, so they are worked out again here. The analysis also refuses a
  // record that claims moves left when the turn or the game is already over.
  if (!bad && seat >= 0 && !gameWon && p.movesLeft > 0) {
    next.flags_ = TurnFlags();
    AnalysePosition(next.position_, next.marks_, next.flags_);
    if (next.flags_.turnOver || next.flags_.gameWon) fail(next.flags_.gameWon ? "game won" : "moves left");
  }
  if (!bad && actionType == 3) {
    const int from = record[kActionType + 1], to = record[kActionType + 3];
    if (LegalSlot(next.position_, next.marks_, from, to) < 0) fail("pending stone move");
  }
  // Beyond this point the record is accepted. The strategy was reset above, so a computer seat in
  // mid-turn needs its phase chosen anew, which relies on the marks and flags from the analysis.
  if (bad) return refuse();
  // A finished game's winner is the side to move; without 15 borne off it was given up.
  if (gameWon) next.Finish(seat, p.StonesOf(p.mover, TrayOf(p.mover)) != kStonesPerSide);
  else if (seat >= 0 && p.movesLeft > 0 && !next.human_[seat])
    ChoosePhase(next.position_, next.marks_, next.flags_, {next.rolls_[seat], next.rolls_[1 - seat]}, next.strategy_);
  *this = next;
  return true;
}

} // namespace backgammon
