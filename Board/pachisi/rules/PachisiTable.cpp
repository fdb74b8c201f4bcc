// Set-up, seats and colours, the start roll, the move messages, bonuses, undo and the end
// of the game.
#include "pachisi/rules/PachisiTable.h"

#include <cstdio>

using namespace pach;

PachisiTable::PachisiTable(PachisiHost &host) : host_(host) {}
PachisiTable::~PachisiTable() = default;

void PachisiTable::Assert(const char *expression, int line) const {
  // Counting has to work from const methods too, hence the cast. Execution goes on after the host
  // is told, so callers return or carry on by themselves.
  ++const_cast<PachisiTable *>(this)->assertions;
  host_.Assert(expression, line);
}

PachisiSettings PachisiTable::Options() const { return ReadPachisiSettings(host_.Settings()); }

int PachisiTable::GetSeatColour(int seat) const { return SeatColourFor(seat, Options().colour, host_.CountSeated()); }

int PachisiTable::SeatColourFor(int seat, int own, int seated) {
  if (seat == 0)
    return own;
  // Two players sit across the board; the 3-4 table serves every other count.
  static const int kTwo[4] = {0, 2, 1, 3}, kMore[4] = {0, 1, 3, 2};
  const int *table = seated == 2 ? kTwo : kMore;
  const int colour = table[seat & 3];
  // The seat whose table colour equals seat 0's takes 0, the one colour the table leaves free.
  // With own 2 and four seated, seats 0 to 3 get 2, 1, 3 and 0.
  return colour == own ? 0 : colour;
}

int PachisiTable::CountActive() const {
  int n = 0;
  for (const auto &p : players_)
    n += p && p->active;
  return n;
}

void PachisiTable::SetUpPlayers() {
  for (int seat = 0; seat < 4; ++seat) {
    // Player objects are made once and then reused, so pointers to their pieces stay valid over
    // later set-ups.
    if (!players_[seat])
      players_[seat] = std::make_unique<PachisiPlayer>(*this, seat);
    players_[seat]->SetUp(GetSeatColour(seat), seat);
  }
  ShowCharacters();
}

void PachisiTable::Init() {
  currentPlayer_ = 0;
  rollCounter_ = 0;
  inputState_ = 0;
  splitPartner_ = -1;
  splitDestination_ = 0;
  undo_ = PachisiUndo{};
  captured_ = finished_ = nullptr;
  homeAnimation_ = false;
  scoreDialogWanted_ = false;
  // Must come before NewGame, which uses all four players without a null check.
  SetUpPlayers();
  NewGame();
}

void PachisiTable::NewGame() {
  currentPlayer_ = 0;
  rollCounter_ = 0;
  splitPartner_ = -1;
  firstFinisher_ = -1;
  for (auto &f : finishingOrder_)
    f = -1;
  undo_ = PachisiUndo{};
  freshGame_ = true;
  someoneFinished_ = false;
  captured_ = finished_ = nullptr;
  for (auto &d : dice_)
    d.value = 0, d.shown = false, d.alpha = 255;
  const int seated = host_.CountSeated();
  for (int seat = 0; seat < 4; ++seat) {
    PachisiPlayer *p = players_[seat].get();
    // Seats 0 and 1 play whatever the seated count is; seats 2 and 3 need at least three and four
    // seated.
    p->active = seat < 2 || (seat == 2 && seated >= 3) || (seat == 3 && seated >= 4);
    if (p->active) // a seat out of play keeps its pieces where they stood
      p->Reset();
  }
  ShowCharacters();
  SetInputState(0, false);
  PlacePieces();
}

void PachisiTable::ShowCharacters() {
  for (int seat = 0; seat < 4; ++seat) {
    if (!players_[seat])
      continue;
    players_[seat]->colour = int16_t(GetSeatColour(seat));
    if (host_.IsSeatOccupied(seat) && players_[seat]->active)
      host_.ShowCharacter(seat);
  }
}

PachisiPlayer *PachisiTable::SetCurrentPlayer(int newPlayer) {
  if (newPlayer < 0 || newPlayer > 3) {
    Assert("newPlayer >= 0 && newPlayer <= 3", __LINE__);
    return GetCurrentPlayer();
  }
  GetCurrentPlayer()->cornerLit = false;
  currentPlayer_ = int16_t(newPlayer);
  // Starts at 1 and not 0: each roll adds one, so the third double in a row brings it to 4, the
  // value ApplyMove tests.
  rollCounter_ = 1;
  // Clearing the piece alone is enough to make CanUndo false, so a move can't be undone once the
  // turn has passed.
  undo_.piece = nullptr;
  ShowTurnStart();
  return GetCurrentPlayer();
}

// Turns go round by colour, not by seat. With colours 0, 1, 3, 2 on seats 0 to 3, seat 1 is
// followed by seat 3. Players with four finished pieces are skipped, and if nobody else is left
// the current player stays.
void PachisiTable::NextPlayer() {
  const int colour = GetCurrentPlayer()->colour;
  for (int k = 1; k <= 3; ++k) {
    const int seat = GetSeatOfColour((colour + k) % 4);
    if (seat >= 0 && players_[seat]->CountFinished() < 4) {
      SetCurrentPlayer(seat);
      return;
    }
  }
}

int PachisiTable::GetSeatOfColour(int colour) const {
  for (const auto &p : players_)
    if (p && p->active && p->colour == colour)
      return p->seat;
  return -1;
}

void PachisiTable::StartStartRoll() {
  for (auto &p : players_)
    p->startRollValue = int16_t(p->active ? kNeedsToRoll : kNotInStartRoll);
  SetCurrentPlayer(0);
}

bool PachisiTable::NeedsToRoll() const { return GetCurrentPlayer()->startRollValue == kNeedsToRoll; }

// The lowest roll wins. The result is -1 both while someone still has to roll and on a tie: rolls
// 3, 2, 2 give lowest 2 with count 2. lowestOut is written only once nobody is waiting to roll.
int PachisiTable::GetStartRollWinner(int *lowestOut) const {
  int lowest = 100, winner = -1, count = 0;
  for (const auto &p : players_) {
    if (p->startRollValue == kNeedsToRoll)
      return -1;
    if (p->startRollValue == kNotInStartRoll || p->startRollValue < 1 || p->startRollValue > 6)
      continue;
    if (p->startRollValue < lowest)
      lowest = p->startRollValue, winner = p->seat, count = 1;
    else if (p->startRollValue == lowest)
      ++count;
  }
  if (lowestOut)
    *lowestOut = lowest;
  return count == 1 ? winner : -1;
}

// Does nothing until everyone has rolled, then lets only those who share the lowest roll go again:
// after 4, 2, 2 seats 1 and 2 reroll and seat 0 is out. Call it only on a tie, because a sole
// winner would be asked to roll again too.
void PachisiTable::ResolveStartRollTie() {
  for (const auto &p : players_)
    if (p->startRollValue == kNeedsToRoll)
      return;
  int lowest = 100;
  GetStartRollWinner(&lowest);
  for (auto &p : players_)
    p->startRollValue = int16_t(p->active && p->startRollValue == lowest ? kNeedsToRoll : kNotInStartRoll);
  SetCurrentPlayer(0);
}

void PachisiTable::RollStartDie() {
  if (GetCurrentPlayer()->startRollValue != kNeedsToRoll) {
    Assert("players[currentPlayer]->startRollValue == NEEDS_TO_ROLL", __LINE__);
    return;
  }
  PostMove(GMPA_ROLL1DIE, 1 + host_.Random(6));
}

void PachisiTable::RollDice() { PostMove(GMPA_ROLL2DICE, 1 + host_.Random(6), 1 + host_.Random(6)); }

void PachisiTable::RollForHuman() {
  if (inputState_ == 1)
    RollStartDie();
  else if (inputState_ == 2)
    RollDice();
}

void PachisiTable::PostMove(int type, int a, int b) {
  PachisiMove move;
  move.type = uint8_t(type);
  move.a = int16_t(a);
  move.b = int16_t(b);
  ApplyMove(move);
}

void PachisiTable::ConsumeDie(int die) {
  // An entering piece can use dice in two steps of one move, so only the first value is kept for
  // the undo.
  if (dieBefore_[die] == -1)
    dieBefore_[die] = int16_t(dice_[die].value);
  dice_[die].value = 0;
  dice_[die].shown = false;
}

void PachisiTable::SetDieValue(int die, int value) {
  PachisiDieState &d = dice_[die & 1];
  d.value = value;
  d.alpha = 255;
  d.shown = value != 0;
  // Besides 0 for a spent die, only 1 to 6 and the bonuses 10 and 20 are expected. Another value
  // is reported but still stored.
  if (value != 0 && !(value >= 1 && value <= 6) && value != 10 && value != 20)
    Assert("newValue == 20", __LINE__);
}

void PachisiTable::SetDiceForTest(int die1, int die2) {
  SetDieValue(0, die1);
  SetDieValue(1, die2);
}

// A bonus is played like a die, so it needs a slot that has already been spent.
void PachisiTable::GiveBonus(int bonus, int die) {
  if (dice_[die & 1].value != 0) {
    Assert("false", __LINE__);
    return;
  }
  SetDieValue(die, bonus);
}

void PachisiTable::ApplyMove(const PachisiMove &move) {
  // Closes input first, so the pass, undo and roll items are off while the move is carried out.
  SetInputState(0, false);
  PachisiPlayer *mover = GetCurrentPlayer();
  switch (move.type) {
  case GMPA_ROLL1DIE:
    freshGame_ = false;
    host_.PlaySound(3028);
    SetDieValue(0, move.a);
    mover->startRollValue = move.a;
    host_.SetNextState(1);
    host_.Wake(120);
    break;
  case GMPA_ROLL2DICE: {
    host_.PlaySound(3009000);
    SetDieValue(0, move.a);
    SetDieValue(1, move.b);
    ++rollCounter_;
    splitPartner_ = -1;
    // With the rule on, a third double leads to state 5 and not to state 3. A roll that isn't a
    // double sets the counter back to 0.
    if (move.a == move.b && rollCounter_ == 4 && GetThreeDoublesRule()) {
      rollCounter_ = 0;
      host_.SetNextState(5);
    } else {
      if (move.a != move.b)
        rollCounter_ = 0;
      host_.SetNextState(3);
    }
    // Needs the new dice. A human with a legal move gets no delay; a computer player, or a human
    // who can't move, gets the host's delay.
    const int legal = FindLegalMoves(mover);
    host_.Wake(!mover->IsHuman() || legal == 0 ? host_.GetSpeed(2) : 0);
    break;
  }
  case GMPA_MOVEPIECE: {
    dieBefore_[0] = dieBefore_[1] = -1;
    int from = move.a;
    const int to = move.b;
    PachisiPiece *piece = nullptr;
    // A negative square is a place in the nest. Leaving it costs a 5, taken from one die if
    // possible and otherwise from the sum, such as 2 and 3.
    if (from < 0) {
      if (dice_[0].value == 5)
        ConsumeDie(0);
      else if (dice_[1].value == 5)
        ConsumeDie(1);
      else if (dice_[0].value + dice_[1].value == 5)
        ConsumeDie(0), ConsumeDie(1);
      // The piece is looked up before from becomes the entry square, where another piece may
      // stand.
      piece = GetPieceAt(from);
      if (!piece || piece->owner != mover) {
        Assert("false", __LINE__);
        return;
      }
      from = EntrySquare(mover->colour);
    }
    // Home counts as one step beyond the last home column square.
    const int distance = to < kHome ? GetDistance(from, to, mover->colour)
                                    : GetDistance(from, LastHomeColumn(mover->colour), mover->colour) + 1;
    if (distance < 0 || distance > 40)
      Assert("false", __LINE__);
    // A distance of 0 must not get here, since it would match a die that is already spent. Single
    // dice are tried before the sum: with 3 and 4, a distance of 4 spends die 1 and 7 spends both.
    if (distance > 0) {
      if (distance == dice_[0].value)
        ConsumeDie(0);
      else if (distance == dice_[1].value)
        ConsumeDie(1);
      else if (distance == dice_[0].value + dice_[1].value)
        ConsumeDie(0), ConsumeDie(1);
    }
    if (!piece)
      piece = GetPieceAt(from);
    if (!piece || piece->owner != mover) {
      Assert("false", __LINE__);
      return;
    }
    // Picks a slot this move has emptied: die 1 if it was spent, otherwise die 0.
    const int bonusDie = dieBefore_[1] == -1 ? 0 : 1;
    // Has to be read before the mover's square changes, or the lookup could find the mover itself.
    PachisiPiece *captured = GetPieceAt(to);
    if (captured && captured->owner == mover)
      captured = nullptr;
    if (captured)
      GiveBonus(20, bonusDie);
    undo_.piece = piece;
    // Takes move.a and not from, which is the entry square by now for a piece that left the nest.
    undo_.from = int16_t(move.a);
    undo_.captured = captured;
    undo_.die1Before = dieBefore_[0];
    undo_.die2Before = dieBefore_[1];
    undo_.splitPartnerBefore = splitPartner_;
    undo_.splitDestinationBefore = splitDestination_;
    piece->square = int16_t(to);
    captured_ = captured;
    if (to >= kHome) {
      piece->priority = 210;
      finished_ = piece;
      GiveBonus(10, bonusDie);
    }
    // The mover has already left, so a piece of the same owner found here is the other half of a
    // pair that was split. It is remembered with the destination only for distances of 1 to 6,
    // which leaves out the bonus moves of 10 and 20.
    PachisiPiece *partner = from >= 0 ? GetPieceAt(from) : nullptr;
    if (partner && partner->owner == mover && distance >= 1 && distance <= 6) {
      splitPartner_ = partner->index;
      splitDestination_ = int16_t(to);
    } else {
      splitPartner_ = -1;
    }
    host_.SetNextState(8);
    if (!mover->IsHuman())
      host_.Glide(piece);
    else
      host_.Wake(0);
    break;
  }
  case PASS:
    dice_[0].alpha = dice_[1].alpha = 150;
    host_.SetNextState(14);
    host_.Wake(120);
    break;
  default:
    break;
  }
}

void PachisiTable::SendBackLeadingPiece() {
  PachisiPlayer *mover = GetCurrentPlayer();
  PachisiPiece *lead = nullptr;
  for (auto &piece : mover->pieces) {
    const int steps = piece.GetStepsToHome();
    // Picks the piece with the fewest steps left, passing over those at 0 or at 100 and more. With
    // 0, 12 and 40 steps, the one at 12 goes back.
    if (steps > 0 && steps < 100 && (!lead || steps < lead->GetStepsToHome()))
      lead = &piece;
  }
  if (!lead) {
    Assert("piece", __LINE__);
    host_.Wake(0);
    return;
  }
  lead->square = int16_t(NestPlace(mover->colour, lead->index));
  host_.Glide(lead);
}

// A bonus waiting in a slot keeps the turn going, unless all four pieces are finished.
bool PachisiTable::IsTurnOver() const {
  return (dice_[0].value == 0 && dice_[1].value == 0) || GetCurrentPlayer()->CountFinished() == 4;
}

int PachisiTable::CountFinishedPlayers() const {
  int n = 0;
  for (const auto &p : players_)
    n += p && p->active && p->CountFinished() == 4;
  return n;
}

// Returns true when all active players are finished, and once more early, when the first one
// finishes. Later finishers only set newFinisher and return false, so play for places goes on.
bool PachisiTable::CheckGameOver(bool *showWin, bool *newFinisher) {
  *showWin = *newFinisher = false;
  const int finished = CountFinishedPlayers();
  if (finished == 0)
    return false;
  if (finished >= CountActive())
    return true;
  for (const auto &p : players_) {
    if (!p->active || p->CountFinished() < 4)
      continue;
    // The check may run many times after a seat has finished, so a seat already listed isn't added
    // again.
    bool listed = false;
    for (int f : finishingOrder_)
      listed |= f == p->seat;
    if (listed)
      continue;
    for (auto &f : finishingOrder_)
      if (f == -1) {
        f = p->seat;
        break;
      }
    *newFinisher = true;
  }
  // someoneFinished_ lets this part run once a game, which also keeps the statistics from being
  // counted twice.
  if (!someoneFinished_) {
    for (const auto &p : players_)
      if (p->active && p->CountFinished() == 4) {
        if (firstFinisher_ == -1)
          firstFinisher_ = p->seat;
        UpdateStatistics();
        *showWin = p->IsHuman() && host_.AnimationsOn();
        someoneFinished_ = true;
        return true;
      }
    Assert("false", __LINE__);
  }
  return false;
}

void PachisiTable::UpdateStatistics() {
  for (const auto &p : players_)
    if (p->active && p->IsHuman())
      host_.RecordGame(p->seat, p->CountFinished() == 4);
}

// The list is filled from the front, so -1 ends it. With 2, 0, -1, -1, seat 0 is before seat 1,
// but seat 1 is before nobody.
bool PachisiTable::FinishedBefore(int a, int b) const {
  for (int f : finishingOrder_) {
    if (f == a)
      return true;
    if (f == b || f == -1)
      return false;
  }
  return false;
}

const char *PachisiTable::GetWinnerName() {
  if (firstFinisher_ == -1)
    for (const auto &p : players_)
      if (p->active && p->CountFinished() == 4) {
        firstFinisher_ = p->seat;
        break;
      }
  if (firstFinisher_ == -1) {
    Assert("false", __LINE__);
    return "";
  }
  return host_.PlayerName(firstFinisher_);
}

void PachisiTable::RankSeats(int *seats, int *count) const {
  int n = 0;
  for (const auto &p : players_) {
    if (!p->active)
      continue;
    int at = n;
    // Insertion by steps to home. The strict comparison leaves equal seats in seat order, and
    // seats needs room for four entries.
    for (int i = 0; i < n; ++i)
      if (players_[seats[i]]->GetStepsToHome() > p->GetStepsToHome()) {
        at = i;
        break;
      }
    for (int i = n; i > at; --i)
      seats[i] = seats[i - 1];
    seats[at] = p->seat;
    ++n;
  }
  // Finished players all have 0 steps, so neighbours among them are swapped into finishing order:
  // 0, 2 becomes 2, 0 if seat 2 finished first. Four passes are enough for four seats.
  for (int pass = 0; pass < 4; ++pass)
    for (int i = 0; i + 1 < n; ++i)
      if (players_[seats[i]]->GetStepsToHome() == 0 && players_[seats[i + 1]]->GetStepsToHome() == 0 &&
          FinishedBefore(seats[i + 1], seats[i]))
        std::swap(seats[i], seats[i + 1]);
  *count = n;
}

void PachisiTable::SetInputState(int state, bool afterMove) {
  inputState_ = int16_t(state);
  // Runs before the test for a human player, so saving follows the state in computer turns too.
  host_.EnableSaveMenu(state != 0);
  passShown_ = false;
  host_.EnableMenuItem(kPassItem, false);
  host_.EnableMenuItem(kUndoItem, false);
  host_.EnableMenuItem(kRollItem, false);
  PachisiPlayer *mover = GetCurrentPlayer();
  if (!mover || !mover->IsHuman())
    return;
  if (state == 1 || state == 2)
    host_.EnableMenuItem(kRollItem, true);
  // True while both dice still hold 1 to 6. Passing is offered only after that: not with 3 and 4,
  // but with 0 and 4 or with a bonus waiting. After a move the button is shown while its menu
  // items stay off.
  const bool fresh = dice_[0].value >= 1 && dice_[0].value <= 6 && dice_[1].value >= 1 && dice_[1].value <= 6;
  if ((state == 3 || (afterMove && !IsTurnOver())) && !fresh) {
    passShown_ = true;
    if (!afterMove) {
      host_.EnableMenuItem(kPassItem, true);
      host_.EnableMenuItem(kUndoItem, CanUndo());
    }
  }
}

void PachisiTable::Pass() {
  if (inputState_ != 3)
    return;
  SetInputState(0, false);
  PostMove(PASS);
}

void PachisiTable::Undo() {
  if (!undo_.piece) {
    Assert("undo.piece", __LINE__);
    return;
  }
  // The captured piece goes back to the square the mover holds now, so this must come before the
  // mover's own square is restored.
  if (undo_.captured)
    undo_.captured->square = undo_.piece->square;
  undo_.piece->square = undo_.from;
  undo_.piece->priority = 70;
  // Only dice the move spent hold a value above 0; the others are left alone. This also overwrites
  // a bonus: if a 4 made a capture, its slot goes from 20 back to 4.
  if (undo_.die1Before > 0)
    SetDieValue(0, undo_.die1Before);
  if (undo_.die2Before > 0)
    SetDieValue(1, undo_.die2Before);
  splitPartner_ = undo_.splitPartnerBefore;
  splitDestination_ = undo_.splitDestinationBefore;
  host_.PlaySound(3030);
  PlacePieces();
  FindLegalMoves(GetCurrentPlayer());
  // Cleared before SetInputState, which would otherwise offer the undo again.
  undo_.piece = nullptr;
  undo_.captured = nullptr;
  SetInputState(inputState_, false);
}

void PachisiTable::StopAnimations() {
  homeAnimation_ = false;
  host_.SilenceCharacters();
  host_.StopGlides();
}

void PachisiTable::EndGame() { StopAnimations(); }

void PachisiTable::ScoreDialogClosed(bool playOn) {
  scoreDialogWanted_ = false;
  if (playOn) {
    // Moves the turn on first, so state 2 is queued with the next unfinished player already
    // current.
    NextPlayer();
    host_.QueueState(2, 0);
  } else {
    host_.QueueState(17, 0);
  }
}
