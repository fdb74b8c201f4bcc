/*
 * Runs the game as a chain of room script states: a step sets the next state on the host and then
 * asks to be woken. Rolls, toggled dice and scores from Roll, CupIconKey and ComputerStep pass
 * through MakeMove into DoMove, which changes the dice and the sheet. rollNumber_ is 1 before a
 * turn's first roll and rises with each one, so 4 means three rolls are done. round_ is 0 before
 * the first turn, and passing kLastRound ends the game. A computer's choice lives in decision_
 * from the state after a roll until it is carried out. A saved record is checked first and then
 * rebuilds these fields.
 */
#include "yacht/rules/YachtGame.h"
#include "yacht/rules/YachtSettings.h"
#include "common/SaturatingAdd.h"

#include <cstdarg>
#include <cstdint>
#include <cstdio>

using namespace yacht;

// -1 marks an unused category, so a scored 0 still counts as used.
void YachtPlayer::ClearScores() {
  for (int16_t &s : scores)
    s = -1;
}

int16_t YachtPlayer::GetTotal() const {
  int total = 0;
  for (int16_t s : scores)
    if (s != -1)
      total += s;
  return int16_t(total);
}

YachtGame::YachtGame(YachtHost &host) : host_(host) {
  for (int s = 0; s < kNumSeats; ++s)
    players_[s].seat = int16_t(s);
  for (int d = 0; d < kNumDice; ++d)
    dice_[d].index = int16_t(d);
}

// Text beyond 511 characters is cut off.
void YachtGame::Trace(const char *format, ...) {
  char text[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  host_.Trace(text);
}

Faces YachtGame::CurrentFaces() const {
  Faces f;
  for (int d = 0; d < kNumDice; ++d)
    f.f[d] = dice_[d].face;
  return f;
}

// ---- Turn flow ----
void YachtGame::NewGame() {
  CreateDisplay();
  // Round 0 makes NextTurn begin at seat 0 in round 1, whichever seat played last.
  round_ = 0;
  for (YachtPlayer &p : players_)
    p.ClearScores();
  gameOver_ = false;
  PlaceSeats();
  for (int s = 0; s < kNumSeats; ++s)
    if (IsSeated(s))
      host_.ArrangePlayer(s, false, 0);
  host_.RefreshScores(-1);
  host_.Reseed();
  host_.SetNextState(kStateNextTurn);
  host_.Wake(0);
}

void YachtGame::NextTurn() {
  hurry_ = false;
  // The round rises when play wraps from seat 3 to seat 0, even if those seats are empty; empty
  // seats are passed over one state at a time.
  if (round_ == 0 || currentSeat_ == 3) {
    currentSeat_ = 0;
    ++round_;
  } else {
    ++currentSeat_;
  }
  if (round_ > kLastRound) {
    EndGame();
    return;
  }
  if (!IsSeated(currentSeat_)) {
    host_.SetNextState(kStateNextTurn);
    host_.Wake(0);
    return;
  }
  host_.RefreshScores(-1);
  rollNumber_ = 1;
  keptCount_ = 0;
  host_.InvalidateAll();
  SetupTurnDisplay(false);
  if (IsHumanTurn()) {
    // For a human this just enables input; the roll itself waits for the cup icon. The comment
    // therefore carries no cue.
    ContinueTurn(kStateRollAnimation, 0);
    if (round_ > 1)
      MakeComment(0, -1, false);
    return;
  }
  // The state is set first because MakeComment may wake the script at once.
  host_.SetNextState(kStateComputerTurn);
  MakeComment(0, -1, true);
}

// Computers move on to the given state after the given ticks. For a human both arguments are
// ignored and input is opened.
void YachtGame::ContinueTurn(int state, int ticks) {
  if (!IsHumanTurn()) {
    EnableInput(false);
    // Roll sets this same state through DoMove; the calls below repeat it with the caller's ticks.
    if (state == kStateRollAnimation)
      Roll();
    host_.SetNextState(state);
    host_.Wake(ticks);
    return;
  }
  EnableInput(true);
}

void YachtGame::ComputerStep(int state) {
  switch (state) {
  case kStateAfterRoll:
    if (rollNumber_ < 2) {
      ContinueTurn(kStateRollAnimation, 0);
      return;
    }
    // The choice is kept because the following states carry it out over several wake-ups.
    decision_ = MakeComputerMove();
    host_.SetNextState(kStatePause);
    MakeComment(1, decision_.category, true);
    return;
  case kStatePause:
    host_.SetNextState(kStateAct);
    host_.Wake(host_.GetSpeed(0) * 20);
    return;
  case kStateAct:
    // A category of 0 or more means score now; a negative one means change the kept dice and roll
    // again.
    host_.SetNextState(decision_.category >= 0 ? kStateScore : kStateToggle);
    host_.Wake(1);
    return;
  case kStateToggle:
    // One die is toggled per wake-up, and its entry is blanked, until the list runs out and the
    // dice are rolled.
    if (IsMoveListEmpty(decision_)) {
      Roll();
      host_.SetNextState(kStateRollAnimation);
      host_.Wake(1);
      return;
    }
    ToggleNextListedDie(decision_);
    host_.SetNextState(kStateToggle);
    host_.Wake(host_.GetSpeed(0) * 15);
    return;
  case kStateScore:
    MakeMove(kMoveScore, decision_.category, GetOpenCategoryScore(decision_.category));
    return;
  default:
    return;
  }
}

void YachtGame::EndGame() {
  CountUp(gamesCompleted);
  host_.InvalidateAll();
  for (int s = 0; s < kNumSeats; ++s)
    if (IsSeated(s)) {
      UpdateStatistics(s);
      host_.ArrangePlayer(s, true, GetPlace(s));
    }
  SetupTurnDisplay(true);
  for (int s = 0; s < kNumSeats; ++s)
    if (IsSeated(s))
      CountUp(players_[s].sumOfTotals, players_[s].GetTotal());
  // From now on a press on the cup icon starts a new game instead of a roll.
  gameOver_ = true;
  EnableInput(false);
  host_.SetNextState(kStateWinner);
  MakeComment(2, -1, true);
}

void YachtGame::UpdateStatistics(int seat) {
  if (!IsSeatHuman(seat))
    return;
  uint8_t *block = host_.SeatSettings(seat);
  if (!block)
    return;
  YachtSettings s = ReadSettings(block);
  const int16_t total = players_[seat].GetTotal();
  bool tied = false;
  const int place = GetPlace(seat, &tied);
  CountUp(s.played);
  // The tie is tested before the place, since one of the tied seats also gets place 1.
  if (IsSeated(1)) {
    CountUp(s.withOpponent);
    if (tied)
      CountUp(s.tied);
    else if (place == 1)
      CountUp(s.won);
  }
  // played already includes this game, which also keeps the divisor from being 0. An average of
  // 150 over three games followed by 190 becomes (3 * 150 + 190) / 4 = 160.
  s.average = ((s.played - 1) * s.average + total) / s.played;
  if (total > s.high)
    s.high = total;
  // A low of 0 stands for no result yet.
  if (s.low == 0 || total < s.low)
    s.low = total;
  // The raw value, lowest byte first, has to be read before WriteSettings changes the block.
  const int32_t skill = int32_t(block[0] | block[1] << 8 | block[2] << 16 | uint32_t(block[3]) << 24);
  WriteSettings(s, block);
  WriteSkill(skill, block); // the stored skill stays as it was, even outside 1..3
  host_.WritePlayer(seat);
}

// The animation is for a human who wins outright against at least one other seat. In other cases
// the script is woken straight away.
void YachtGame::ShowWinner() {
  int winner = -1;
  int seated = 0;
  for (int s = 0; s < kNumSeats; ++s) {
    if (!IsSeated(s))
      continue;
    ++seated;
    bool tied = false;
    if (GetPlace(s, &tied) == 1 && !tied && IsSeatHuman(s))
      winner = s;
  }
  host_.SetNextState(kStatePlayAgain);
  if (winner >= 0 && seated >= 2)
    host_.StartWinAnimation(winner);
  else
    host_.Wake(0);
}

void YachtGame::ShowPlayAgain() {
  cupIcon.view = host_.FullCopy() ? kFullCopyIconView + 3 : kPlayAgainView;
  cupIcon.cel = 0;
  cupIcon.x = 540;
  cupIcon.y = 25;
  cupIcon.shown = true;
  EnableInput(false);
}

void YachtGame::Restart() {
  if (host_.HasChildScript())
    host_.DropChildScript();
  host_.SilenceCharacters();
  gameOver_ = false;
  cupIcon.shown = false;
  host_.SetNextState(kStateNewGame);
  host_.Wake(0);
}

// ---- Actions ----
void YachtGame::Roll() {
  hurry_ = false;
  int faces[kNumDice];
  for (int d = 0; d < kNumDice; ++d) {
    // A kept die sends 0, which DoMove ignores, so its face stays. The first roll of a turn throws
    // all five.
    faces[d] = 0;
    if (rollNumber_ == 1 || !dice_[d].kept)
      faces[d] = host_.Random(6) + 1;
  }
  for (int d = 0; d < kNumDice; ++d) {
    int path = host_.Random(kNumPaths);
    // Each die gets its own path by stepping to the next free one. With 6, 7 and 0 taken, a start
    // at 6 ends at 1. At most four paths are taken, so four steps suffice.
    for (int tries = 0;; ++tries) {
      bool clash = false;
      for (int e = 0; e < d; ++e)
        clash = clash || paths_[e] == path;
      if (!clash)
        break;
      if (tries >= 5) {
        host_.Assert("j < 5", __LINE__);
        break;
      }
      path = (path + 1) % kNumPaths;
    }
    paths_[d] = int16_t(path);
  }
  for (int p = 0; p < kNumPaths; ++p) {
    // Paths 1 to 3 get a horizontal scale of 0.20 to 0.44, the others 0.25 to 0.74. Vertically
    // path 4 gets 0.30 to 0.69, the others 0.30 to 0.89.
    hScale_[p] = (p >= 1 && p <= 3) ? float(host_.Random(25) + 20) / 100.0f : float(host_.Random(50) + 25) / 100.0f;
    vScale_[p] = p == 4 ? float(host_.Random(40) + 30) / 100.0f : float(host_.Random(60) + 30) / 100.0f;
  }
  MakeMove(kMoveRoll, faces[0], faces[1], faces[2], faces[3], faces[4]);
}

void YachtGame::MakeMove(int type, int a1, int a2, int a3, int a4, int a5) {
  YachtMoveMessage m;
  m.type = uint8_t(type);
  const int args[5] = {a1, a2, a3, a4, a5};
  for (int i = 0; i < 5; ++i)
    m.args[i] = int8_t(args[i]);
  if (type == kMoveRoll) {
    for (int d = 0; d < kNumDice; ++d)
      m.paths[d] = int8_t(paths_[d]);
    for (int p = 0; p < kNumPaths; ++p) {
      m.hScale[p] = hScale_[p];
      m.vScale[p] = vScale_[p];
    }
  }
  DoMove(m);
}

void YachtGame::DoMove(const YachtMoveMessage &m) {
  if (!IsSeated(currentSeat_)) {
    Trace("Player is gone -- not doing move.\n");
    return;
  }
  switch (m.type) {
  case kMoveRoll:
    cupIcon.shown = false;
    host_.RefreshScores(currentSeat_);
    for (int d = 0; d < kNumDice; ++d) {
      if (m.args[d] >= 1 && m.args[d] <= 6)
        dice_[d].face = m.args[d];
      // The mask keeps the path within 0 to 7, the range of the scale arrays.
      paths_[d] = int16_t(m.paths[d] & 7);
    }
    for (int p = 0; p < kNumPaths; ++p) {
      hScale_[p] = m.hScale[p];
      vScale_[p] = m.vScale[p];
    }
    ++rollNumber_;
    host_.SetNextState(kStateRollAnimation);
    host_.Wake(0);
    return;
  case kMoveDie:
    if (m.args[0] >= 0 && m.args[0] < kNumDice)
      ToggleKeep(m.args[0]);
    return;
  case kMoveScore: {
    const int category = m.args[0];
    if (category < 0 || category >= kNumCategories)
      return;
    // A mismatch is merely traced; ScoreCategory works out the score itself. The check has to come
    // before it, while the category is still open.
    if (GetOpenCategoryScore(category) != m.args[1])
      Trace("*** Score check failed.");
    // A refused score leaves the state alone, so the turn does not advance.
    if (ScoreCategory(category) == -1)
      return;
    host_.SetNextState(kStateNextTurn);
    host_.Wake(120);
    return;
  }
  default:
    return;
  }
}

// Returns -1 for a bad or used category without changing anything.
int16_t YachtGame::ScoreCategory(int category) {
  if (category < 0 || category >= kNumCategories || IsCategoryUsed(category))
    return -1;
  const int16_t score = GetOpenCategoryScore(category);
  players_[currentSeat_].scores[category] = score;
  host_.RefreshScores(currentSeat_);
  // With the sheet at 270, 50, category 2 puts the highlight at x 430 - 12 = 418 and y 154 - 7 =
  // 147.
  highlight.x = ItemX(bigSheet.x) - 12;
  highlight.y = ItemY(bigSheet.y, category) - 7;
  highlight.shown = true;
  return score;
}

// A category out of range counts as not used, so callers must check the range themselves.
bool YachtGame::IsCategoryUsed(int category) const {
  return category >= 0 && category < kNumCategories && players_[currentSeat_].scores[category] != -1;
}

bool YachtGame::IsMoveListEmpty(const YachtMove &move) {
  for (int8_t d : move.dice)
    if (d >= 0)
      return false;
  return true;
}

void YachtGame::ToggleNextListedDie(YachtMove &move) {
  for (int8_t &d : move.dice)
    if (d >= 0) {
      MakeMove(kMoveDie, d);
      d = -1;
      return;
    }
}

// ---- Queries ----
bool YachtGame::IsSeatHuman(int seat) {
  // In a demo no seat counts as human, so the computer plays them all.
  if (host_.IsDemo())
    return false;
  const int kind = host_.SeatKind(seat);
  return kind == 2 || kind == 3;
}

bool YachtGame::IsHumanTurn() { return IsSeatHuman(currentSeat_); }

void YachtGame::EnableInput(bool on) {
  waiting_ = on;
  host_.EnableInput(on);
}

bool YachtGame::AcceptsInput() { return IsHumanTurn() && waiting_; }

// Returns 1 when a new game was started, 0 when the press is refused, and 2 when the caller may
// roll.
int YachtGame::CheckCupIconPress() {
  if (gameOver_) {
    host_.SetNextState(kStateNewGame);
    host_.Wake(0);
    gameOver_ = false;
    cupIcon.shown = false;
    return 1;
  }
  if (rollNumber_ >= 4) {
    host_.ShowMessage("SID_YACHT_THREEROLLS");
    return 0;
  }
  if (keptCount_ >= 5) {
    host_.ShowMessage("SID_YACHT_ALLDICEKEPT");
    return 0;
  }
  return 2;
}

// Input closes first, so AcceptsInput is already false while the dice roll.
void YachtGame::RollFromIcon() {
  EnableInput(false);
  Roll();
}

// Keys 8 and 22 release the kept die in the highest slot. A digit keeps the first loose die
// showing that face.
void YachtGame::CupIconKey(int key) {
  if (key == 8 || key == 22) {
    int best = -1;
    for (int d = 0; d < kNumDice; ++d)
      if (dice_[d].kept && (best < 0 || dice_[d].keepSlot > dice_[best].keepSlot))
        best = d;
    if (best >= 0)
      MakeMove(kMoveDie, best);
    return;
  }
  if (key >= '1' && key <= '6') {
    for (int d = 0; d < kNumDice; ++d)
      if (!dice_[d].kept && dice_[d].face == key - '0') {
        MakeMove(kMoveDie, d);
        return;
      }
  }
}

// Equal totals rank the higher seat first: if seats 1 and 3 lead with 200 each, seat 3 gets place
// 1 and seat 1 place 2. tied is set when the shared total is the highest, and may be null.
int16_t YachtGame::GetPlace(int seat, bool *tied) {
  const int t = players_[seat & 3].GetTotal();
  int place = 1;
  bool above = false, equal = false;
  for (int s = 0; s < kNumSeats; ++s) {
    if (s == seat || !IsSeated(s))
      continue;
    const int other = players_[s].GetTotal();
    if (other > t) {
      ++place;
      above = true;
    } else if (other == t) {
      equal = true;
      if (s > seat)
        ++place;
    }
  }
  // With seats 2 and 3 empty, second place is reported as 3.
  if (place == 2 && !IsSeated(2) && !IsSeated(3))
    place = 3;
  if (tied)
    *tied = !above && equal;
  return int16_t(place);
}

// ---- Saved games ----
RecordContext YachtGame::Context() const {
  RecordContext context;
  for (int s = 0; s < kNumSeats; ++s)
    context.seated[s] = host_.SeatKind(s) != 0;
  return context;
}

void YachtGame::FillSaveRecord(YachtSaveRecord &r) const {
  r = YachtSaveRecord();
  r.gamesCompleted = gamesCompleted;
  r.round = int8_t(round_);
  r.currentSeat = int8_t(currentSeat_);
  r.rollNumber = int8_t(rollNumber_);
  for (int d = 0; d < kNumDice; ++d) {
    const YachtDie &die = dice_[d];
    // Before the first roll the dice still hold the previous turn's faces, so neutral values are
    // stored instead.
    r.faces[d] = int8_t(rollNumber_ == 1 ? 1 : die.face);
    r.kept[d] = int8_t(rollNumber_ == 1 ? 0 : die.kept);
    r.landedView[d] = die.landedView;
    r.landedX[d] = die.landedX;
    r.landedY[d] = die.landedY;
  }
  for (int s = 0; s < kNumSeats; ++s) {
    if (host_.SeatKind(s) == 0)
      continue;
    r.sumOfTotals[s] = players_[s].sumOfTotals;
    for (int c = 0; c < kNumCategories; ++c)
      r.scores[s][c] = int8_t(players_[s].scores[c]);
  }
}

bool YachtGame::RestoreState() {
  // The record is checked before anything changes, so a refusal leaves the running game as it was.
  const char *fault = CheckRecord(saveRecord, Context());
  if (*fault) {
    Trace("saved game refused: %s\n", fault);
    return false;
  }
  if (host_.HasChildScript())
    host_.DropChildScript();
  for (YachtSprite &f : flying)
    f.shown = false;
  host_.SilenceCharacters();
  if (gameOver_) {
    for (int s = 0; s < kNumSeats; ++s)
      if (IsSeated(s))
        host_.ArrangePlayer(s, false, 0);
    gameOver_ = false;
    cupIcon.shown = false;
  }
  ApplySaveRecord(saveRecord);
  PlaceSeats();
  return true;
}

void YachtGame::ApplySaveRecord(const YachtSaveRecord &r) {
  CreateDisplay();
  gamesCompleted = r.gamesCompleted;
  round_ = r.round;
  currentSeat_ = r.currentSeat;
  rollNumber_ = r.rollNumber;
  keptCount_ = 0;
  PlaceKeepAnchor();
  for (int d = 0; d < kNumDice; ++d) {
    YachtDie &die = dice_[d];
    die.face = r.faces[d];
    // Dice start out loose with keptCount_ at 0, and the saved ones are then kept through
    // ToggleKeep in index order, after all of them have been placed.
    die.kept = 0;
    die.keepSlot = -1;
    die.landedView = r.landedView[d];
    die.landedX = r.landedX[d];
    die.landedY = r.landedY[d];
    die.view = die.landedView;
    die.cel = die.face - 1;
    die.x = die.landedX;
    die.y = die.landedY;
    die.priority = 900;
    die.shown = rollNumber_ >= 2;
  }
  if (rollNumber_ >= 2)
    for (int d = 0; d < kNumDice; ++d)
      if (r.kept[d] == 1)
        ToggleKeep(d);
  for (int s = 0; s < kNumSeats; ++s) {
    players_[s].ClearScores();
    players_[s].sumOfTotals = 0;
    if (host_.SeatKind(s) == 0)
      continue;
    players_[s].sumOfTotals = r.sumOfTotals[s];
    for (int c = 0; c < kNumCategories; ++c)
      players_[s].scores[c] = r.scores[s][c];
  }
  host_.RefreshScores(-1);
  SetupTurnDisplay(round_ > kLastRound);
  if (round_ == 0) { // saved before the first turn began: begin it
    host_.SetNextState(kStateNextTurn);
    host_.Wake(10);
  } else if (round_ <= kLastRound) {
    // A computer resumes after its roll and decides again, as decision_ is not in the record. A
    // human simply gets input back.
    if (rollNumber_ == 1) {
      ContinueTurn(kStateRollAnimation, 10);
    } else {
      if (rollNumber_ == 2)
        cupIcon.view = host_.FullCopy() ? kFullCopyIconView + 1 : kCupIcon2View;
      else if (rollNumber_ == 3)
        cupIcon.view = host_.FullCopy() ? kFullCopyIconView + 2 : kCupIcon3View;
      else
        cupIcon.view = IsLeftSeat(currentSeat_) ? kCupIconDoneLeft : kCupIconDoneRight;
      ContinueTurn(kStateAfterRoll, 10);
    }
  } else {
    // EndGame counts this game again, so one is taken off first: a saved 5 becomes 4 and ends at
    // 5.
    --gamesCompleted;
    EndGame();
  }
}
