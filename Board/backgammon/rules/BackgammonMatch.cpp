/*
 * Runs one game as a state machine around position_, seatToMove_ and movesLeft. A roll, a move or
 * an undo changes the position and then calls Analyse, which refreshes the marks and may itself
 * end the turn or the game. While movesLeft is 0 the seat may roll or double; while it is above 0
 * the seat plays marked moves. EndTurn hands over to the other seat, and Finish fixes winner and
 * score. Acts that are not allowed at the moment are refused without changing anything.
 */
#include "backgammon/rules/BackgammonMatch.h"

#include "backgammon/rules/BackMoves.h"
#include "common/Random.h"

namespace backgammon {

void BackgammonMatch::NewGame(const BackgammonSettings &options, bool seat0Human, bool seat1Human) {
  *this = BackgammonMatch();
  options_ = options;
  human_[0] = seat0Human;
  human_[1] = seat1Human;
  position_ = BackPosition::Initial();
  cube_.Reset();
  autoDoublesLeft_ = options.useCube ? options.autoDoubles : 0;
}

void BackgammonMatch::ChangeOptions(const BackgammonSettings &options) {
  if (!notStarted_) return;
  options_ = options;
  autoDoublesLeft_ = options.useCube ? options.autoDoubles : 0;
}

void BackgammonMatch::SetSeatsHuman(bool seat0Human, bool seat1Human) {
  const bool moverWasHuman = seatToMove_ >= 0 && human_[seatToMove_];
  human_[0] = seat0Human;
  human_[1] = seat1Human;
  // Analyse chooses a strategy phase only for computer seats, so a seat taken over in mid-turn
  // needs a new analysis before it can choose a move. A true moverWasHuman also guarantees that
  // seatToMove_ is a valid index.
  if (moverWasHuman && !gameWon_ && !human_[seatToMove_] && position_.movesLeft > 0) Analyse();
}

bool BackgammonMatch::OpeningRoll(int seat1Die, int seat0Die) {
  if (!openingRoll_ || seatToMove_ >= 0 || seat1Die < 1 || seat1Die > 6 || seat0Die < 1 || seat0Die > 6) return false;
  notStarted_ = false;
  if (seat1Die == seat0Die) {
    // A tie leaves openingRoll_ set, so the throw is repeated; each tie uses up one automatic
    // double until none are left.
    if (autoDoublesLeft_ > 0) {
      --autoDoublesLeft_;
      cube_.AutoDouble();
    }
    return false;
  }
  seatToMove_ = seat1Die > seat0Die ? 1 : 0;
  // The opening roll counts as the winner's roll unless the winner must throw again.
  rolls_[seatToMove_] = options_.mustRollAgain ? 0 : 1;
  position_.mover = ColourOf(seatToMove_);
  position_.SetRoll(seat1Die, seat0Die);
  openingRoll_ = false;
  if (options_.mustRollAgain) {
    // No moves left makes MayRoll true, and since mayRollAgain_ is still false, Roll raises the
    // count from 0 to 1.
    position_.movesLeft = 0;
    return true;
  }
  // Set before Analyse, because an analysis that ends the turn clears it; set afterwards, the
  // right would pass to the next seat.
  mayRollAgain_ = !options_.mustUseRoll;
  Analyse();
  return true;
}

bool BackgammonMatch::MayRoll() const {
  if (gameWon_ || seatToMove_ < 0) return false;
  return position_.movesLeft == 0 || mayRollAgain_;
}

bool BackgammonMatch::Roll(int one, int two) {
  if (!MayRoll() || one < 1 || one > 6 || two < 1 || two > 6) return false;
  // A roll in place of the opening roll takes that roll's count.
  if (!mayRollAgain_) ++rolls_[seatToMove_];
  mayRollAgain_ = false;
  shutOut_ = false;
  undo_.Clear();
  position_.SetRoll(one, two);
  // Reset before Analyse, which may store a new code for this very roll.
  passedCode_ = -1;
  Analyse();
  return true;
}

bool BackgammonMatch::MayMove(int from, int to) const {
  return !gameWon_ && seatToMove_ >= 0 && position_.movesLeft > 0 && MoveDistance(position_, marks_, from, to) != 0;
}

bool BackgammonMatch::Move(int from, int to) {
  if (gameWon_ || seatToMove_ < 0 || position_.movesLeft == 0) return false;
  // Measured before the move is played, since playing it spends the dice the distance is read
  // from.
  int distance = MoveDistance(position_, marks_, from, to);
  if (distance == 0) return false;
  BackPosition before = position_;
  if (!PlayMarkedMove(position_, marks_, from, to)) return false;
  // Recorded before Analyse: if this move ends the turn, EndTurn clears the undo records again.
  undo_.BeforeMove(before, distance, human_[seatToMove_]);
  mayRollAgain_ = false;
  Analyse();
  return true;
}

bool BackgammonMatch::Undo() {
  if (!CanUndo() || !undo_.Undo(position_)) return false;
  // The marks still describe the withdrawn move's position and must be rebuilt.
  Analyse();
  return true;
}

bool BackgammonMatch::MayDouble() const {
  return options_.useCube && !gameWon_ && !openingRoll_ && seatToMove_ >= 0 && position_.movesLeft == 0 &&
         cube_.MayOffer(seatToMove_);
}

bool BackgammonMatch::Double(bool taken) {
  if (!MayDouble()) return false;
  // A refusal never reaches Accept, so the doubler wins at the cube's value before the offer.
  if (taken)
    cube_.Accept(seatToMove_);
  else
    Finish(seatToMove_, true);
  return true;
}

void BackgammonMatch::Resign() {
  if (gameWon_ || seatToMove_ < 0) return;
  Finish(1 - seatToMove_, true);
}

void BackgammonMatch::Analyse() {
  flags_ = TurnFlags();
  int code = AnalysePosition(position_, marks_, flags_);
  // Only an analysis that reaches the race test changes the flag.
  raceBegan_ = false;
  if (!flags_.gameWon && !flags_.turnOver) {
    raceBegan_ = !isRace_ && flags_.isRace;
    isRace_ = flags_.isRace;
  } else {
    // The analysis stopped before the race test, so the last known value is put back for later
    // readers of flags_.
    flags_.isRace = isRace_;
  }
  if (flags_.gameWon) {
    Finish(seatToMove_, false);
    return;
  }
  if (flags_.turnOver) {
    passedCode_ = code;
    EndTurn();
    return;
  }
  // The phase is stored in strategy_, which ChooseComputerMove hands to the player for each stone
  // of the turn.
  if (!human_[seatToMove_]) ChoosePhase(position_, marks_, flags_, {rolls_[seatToMove_], rolls_[1 - seatToMove_]}, strategy_);
}

std::optional<MarkedMove> BackgammonMatch::ChooseComputerMove(int skill, Random &random, ComputerReport *report) {
  if (gameWon_ || seatToMove_ < 0 || human_[seatToMove_] || position_.movesLeft == 0) return std::nullopt;
  ComputerPlayer player(position_, marks_, flags_.isRace, strategy_, skill, random);
  std::optional<MarkedMove> move = player.ChooseMove();
  if (report) *report = player.Report();
  return move;
}

bool BackgammonMatch::IsRace() const {
  // TestRace writes into the marks it is given, so it works on a copy. The answer is for the
  // position as it stands, while isRace_ keeps that of the last full analysis.
  BoardMarks scratch = marks_;
  int rear = -1;
  return TestRace(position_, scratch, rear);
}

bool BackgammonMatch::MoverTrappedBehindPrime() const {
  if (seatToMove_ < 0) return false;
  StrategyState scratch = strategy_;
  Random unused(1);
  return ComputerPlayer(position_, marks_, IsRace(), scratch, 3, unused).IsTrappedBehindPrime();
}

bool BackgammonMatch::ComputerOffersDouble(int skill, Random &random) const {
  if (!MayDouble() || human_[seatToMove_]) return false;
  return ShouldOfferDouble(position_, isRace_, cube_.Value(), skill, random);
}

bool BackgammonMatch::ComputerTakesDouble() const { return ShouldAcceptDouble(position_, isRace_); }

bool BackgammonMatch::ComputerRollsAgain(int skill, Random &random) const {
  if (!mayRollAgain_ || gameWon_ || seatToMove_ < 0 || human_[seatToMove_] || position_.movesLeft == 0) return false;
  return WantsRollAgain(position_.dieOne, position_.dieTwo, skill, random);
}

void BackgammonMatch::PassTurn() {
  if (gameWon_ || seatToMove_ < 0 || position_.movesLeft == 0) return;
  EndTurn();
}

void BackgammonMatch::EndTurn() {
  undo_.Clear();
  mayRollAgain_ = false;
  // OpponentMayMove judges from the side to move, so it must run before the seats change. A
  // shut-out side is skipped: seat and mover stay, and the cleared dice let the same seat roll
  // again.
  shutOut_ = !OpponentMayMove(position_);
  if (!shutOut_) {
    seatToMove_ = 1 - seatToMove_;
    position_.mover = ColourOf(seatToMove_);
  }
  position_.dieOne = position_.dieTwo = 0;
  position_.movesLeft = 0;
  position_.doubles = false;
}

// The winner becomes the side to move (a resignation turns the sides round).
void BackgammonMatch::Finish(int winner, bool byRefusal) {
  gameWon_ = true;
  winnerSeat_ = winner;
  seatToMove_ = winner;
  // IsGammon, IsBackgammon and GamePoints take the mover as the winner, so it is set before they
  // are called.
  position_.mover = ColourOf(winner);
  BackPosition final = position_;
  final.mover = ColourOf(winner);
  gammon_ = !byRefusal && IsGammon(final);
  backgammon_ = !byRefusal && IsBackgammon(final);
  points_ = GamePoints(final, cube_.Value(), byRefusal);
  undo_.Clear();
}

void BackgammonMatch::RecordResult(BackgammonSettings seats[2]) const {
  // Nothing notes that a result was recorded, so a second call would add the same game again.
  if (!gameWon_) return;
  for (int seat = 0; seat < 2; ++seat)
    if (human_[seat])
      AddGameResult(seats[seat], {seat == winnerSeat_ ? points_ : -points_, gammon_, backgammon_});
}

} // namespace backgammon
