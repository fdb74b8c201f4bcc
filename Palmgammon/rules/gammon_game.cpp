/*
 * Runs a backgammon game as a state machine whose whole position, including the current state and
 * its countdown, lives in the board of the preferences record. Each call of RunTurnStateMachine
 * advances one frame; taps, roll requests and doubles arrive between calls and change the same
 * board. Moves are taken from the list last generated, so it must be rebuilt whenever the board is
 * replaced during a moving turn. The host is told of each visible change and asked to save at
 * every state change.
 */
#include "Palmgammon/rules/gammon_game.h"

#include "Palmgammon/ai/opponent.h"
#include "common/Random.h"

#include <algorithm>

namespace gammon {
namespace {

// Lengths in calls of RunTurnStateMachine. A roll of 8 shows seven passing throws, and the eighth
// settles the dice.
constexpr uint32_t kRollFrames = 8;
constexpr uint32_t kTiePause = 30;
constexpr uint32_t kNoMovePause = 30;
constexpr uint32_t kComputerPause = 15;
constexpr uint32_t kComputerStepFrames = 12;

enum RollButtonFrame : int { kButtonHidden = 0, kButtonReady = 1, kButtonPressed = 2 };

bool HasStoneInHome(const Board &b, int side, int homeOf) {
  int first = homeOf == kHuman ? 19 : 1;
  for (int p = first; p < first + 6; ++p)
    if (b.Owns(p, side)) return true;
  return false;
}

} // namespace

GammonGame::GammonGame(PreferencesRecord &prefs, Random &random, std::function<int()> sysRandom)
    : prefs_(prefs), random_(random), sysRandom_(std::move(sysRandom)) {}

// Saves at once, so whatever belongs with the new state should be on the board before this call.
void GammonGame::SetState(uint32_t state) {
  board().turnState = state;
  host_->Save();
}

void GammonGame::SetUsesFromDice() {
  Board &b = board();
  // A double gives each die two uses: 3-3 allows four steps, 5-2 allows two.
  uint8_t uses = b.dice[0] == b.dice[1] ? 2 : 1;
  b.uses = {uses, uses};
  host_->DiceChanged();
}

void GammonGame::RollFrame() {
  Board &b = board();
  // Passing faces come from the system generator and only the last frame draws from random_.
  // Scaling 0-32767 by 6 and shifting by 15 gives 0-5, so 32767 becomes face 6.
  for (uint8_t &die : b.dice)
    die = uint8_t(b.countdown == 1 ? random_.Next(6) + 1 : ((SysRandom() * 6) >> 15) + 1);
  b.uses = {0, 0};
  host_->RollButtonChanged(kButtonHidden);
  host_->DiceChanged();
}

bool GammonGame::RollingFrame(uint32_t next) {
  Board &b = board();
  if (b.countdown == 0) return false;
  RollFrame();
  // The count drops only after RollFrame, which recognises the final throw by a countdown of 1.
  if (--b.countdown == 0) SetState(next);
  return true;
}

void GammonGame::StartRoll() { board().countdown = kRollFrames; }

void GammonGame::RunTurnStateMachine() {
  Board &b = board();
  switch (b.turnState) {
  case kNewGame:
    b = Board::Starting();
    b.sideToMove = 0;
    // Snapshots of the finished game must go, or UndoMove could bring it back.
    undoCount_ = 0;
    BuildBoardSprites();
    SetState(kOpeningRoll);
    break;
  case kOpeningRoll:
    if (!RollingFrame(kOpeningRolled)) {
      b.uses = {0, 0};
      host_->DiceChanged();
      host_->RollButtonChanged(kButtonReady);
    }
    break;
  case kOpeningRolled:
    if (b.countdown > 0) {
      if (--b.countdown == 0) {
        SetState(kOpeningRoll);
        StartRoll();
      }
      break;
    }
    SetUsesFromDice();
    if (b.dice[0] != b.dice[1]) {
      // The first die is the computer's and the second the human's. The higher one begins and
      // plays this same roll: 4-2 lets the computer start with 4 and 2.
      b.sideToMove = b.dice[0] > b.dice[1] ? kComputer : kHuman;
      SetState(kRolled);
      break;
    }
    if (settings().doubleOnTiedFirstRoll) DoubleCube();
    if (settings().rerollTiedFirstRoll)
      b.countdown = kTiePause;
    else
      SetState(kOpeningRoll);
    break;
  case kTurnStart:
    if (RollingFrame(kRolled)) break;
    if (b.sideToMove == kHuman)
      host_->RollButtonChanged(kButtonReady);
    else if (OffersDouble(*this))
      RequestDouble(kComputer);
    else
      StartRoll();
    break;
  case kRolled:
    SetUsesFromDice();
    b.doubledThisTurn = 0;
    if (GenerateMoves() == 0) {
      // The turn passes before the pause. With no uses left, kPause finds no moves and goes on to
      // the opponent's kTurnStart.
      b.uses = {0, 0};
      b.sideToMove = Opponent(int(b.sideToMove));
      b.countdown = kNoMovePause;
      SetState(kPause);
    } else {
      SetState(b.sideToMove == kComputer ? kPause : kMoving);
    }
    break;
  case kPause:
    if (b.countdown == 0) {
      b.countdown = kComputerPause;
    } else if (--b.countdown == 0) {
      // Regenerating tells the two pauses apart: a computer roll still has uses and moves, a
      // passed turn has none.
      SetState(GenerateMoves() > 0 ? kMoving : kTurnStart);
    }
    break;
  case kMoving:
    if (b.sideToMove != kComputer) break;
    // The first call only loads the delay, so a step comes after 12 further calls. Human moves
    // come through taps instead.
    if (b.countdown == 0) {
      b.countdown = kComputerStepFrames;
    } else if (--b.countdown == 0) {
      ComputerMoveStep(*this);
    }
    break;
  case kMoveMade:
    SettleMove();
    break;
  case kGameOver:
    b.UpdatePips();
    host_->PipsChanged();
    EndGame(kOverOnBoard);
    break;
  default:
    SetState(kNewGame);
    break;
  }
}

void GammonGame::SettleMove() {
  Board &b = board();
  // The state stays kMoveMade, so the next frame asks again until the stone has arrived.
  if (host_->Animating()) return;
  host_->PlaySound(kSoundStone);
  b.UpdatePips();
  host_->PipsChanged();
  // While the mark is 0, GetPhase answers kPhaseOpening whatever the position, so it must be
  // raised before the phases are asked for below.
  if (b.firstTurnMark == 0) b.firstTurnMark = 1;
  if (IsGameOver(b)) {
    SetState(kGameOver);
    return;
  }
  if (GenerateMoves() > 0) {
    SetState(kMoving);
    return;
  }
  // The turn is over, so undo cannot reach back past it.
  undoCount_ = 0;
  int other = Opponent(int(b.sideToMove));
  int otherPhase = GetPhase(b, other);
  if (otherPhase == kPhaseClosedOut) {
    // The other side cannot enter from the bar, so sideToMove stays and the same side rolls again.
    SetState(kTurnStart);
  } else if (otherPhase == kPhaseGameOver) {
    SetState(kGameOver);
  } else {
    b.uses = {0, 0};
    b.firstTurnMark = 2;
    b.sideToMove = uint32_t(other);
    host_->DiceChanged();
    SetState(kTurnStart);
  }
}

void GammonGame::ResumeGame() {
  if (board().turnState == kNewGame)
    RunTurnStateMachine();
  else
    BuildBoardSprites();
}

void GammonGame::BuildBoardSprites() {
  Deselect();
  board().UpdatePips();
  // The move list is not part of the board, so a restored or undone position needs it built
  // afresh.
  if (board().turnState == kMoving) GenerateMoves();
  host_->BoardRebuilt();
}

int GammonGame::GenerateMoves() { return gammon::GenerateMoves(board(), moves_); }

void GammonGame::ExecuteMove(const Move &m) {
  Board &b = board();
  int opp = Opponent(int(b.sideToMove));
  // Hits are reported before ApplyMove, because afterwards the lone stones have already left their
  // points and these tests would fail.
  for (uint8_t p : m.hitsOnWay)
    if (p != 0 && b.StonesOf(opp, p) == 1) host_->StoneHit(p, opp);
  if (m.to >= 1 && m.to <= 24 && b.StonesOf(opp, m.to) == 1) host_->StoneHit(m.to, opp);
  ApplyMove(b, m);
  host_->StoneMoved(m);
  host_->DiceChanged();
}

bool GammonGame::MakeMove(int from, int to) {
  const Move *found = moves_.Find(from, to);
  if (!found) return false;
  // Copied, since found points into moves_, which the next generation overwrites.
  Move m = *found;
  Deselect();
  if (undoCount_ == int(undo_.size())) {
    // Four snapshots A B C D become B C D A, and the new one then overwrites A, the oldest.
    std::rotate(undo_.begin(), undo_.begin() + 1, undo_.end());
    --undoCount_;
  }
  undo_[undoCount_++] = board();
  ExecuteMove(m);
  SetState(kMoveMade);
  return true;
}

void GammonGame::UndoMove() {
  if (undoCount_ == 0) return;
  board() = undo_[--undoCount_];
  BuildBoardSprites();
}

bool GammonGame::TapBoard(int index) {
  if (index < 0) {
    Deselect();
    return false;
  }
  if (selected_ >= 0) {
    int from = selected_;
    Deselect();
    // Tapping the selected index again tries to bear off. The selection is dropped even when the
    // list holds no such move.
    MakeMove(from, index == from ? TrayOf(int(board().sideToMove)) : index);
    return true;
  }
  return SelectStone(index, false);
}

bool GammonGame::SelectStone(int index, bool isSelectedStone) {
  const Board &b = board();
  if (selected_ >= 0 && isSelectedStone) {
    int from = selected_;
    Deselect();
    MakeMove(from, TrayOf(int(b.sideToMove)));
    return true;
  }
  if (selected_ >= 0) {
    int from = selected_;
    Deselect();
    MakeMove(from, index);
    return true;
  }
  // Only the human picks stones up; the computer's stones are its own to move.
  if (b.turnState != kMoving || b.sideToMove != kHuman) return false;
  if (index == kTray1 || index == kTray2 || !b.Owns(index, kHuman)) return false;
  // With a stone on the bar the list holds only moves from the bar, so no other stone can be
  // picked up.
  bool movable = std::any_of(moves_.begin(), moves_.end(), [&](const Move &m) { return m.from == index; });
  if (!movable) return false;
  selected_ = index;
  host_->SelectionChanged();
  host_->PlaySound(kSoundStone);
  return true;
}

void GammonGame::Deselect() {
  if (selected_ < 0) return;
  selected_ = -1;
  host_->SelectionChanged();
}

std::vector<DestinationMarker> GammonGame::DestinationMarkers() const {
  std::vector<DestinationMarker> markers;
  if (selected_ < 0 || settings().destinationsHidden) return markers;
  const Board &b = board();
  int side = int(b.sideToMove);
  bool isDouble = b.dice[0] == b.dice[1];
  constexpr int kFirstRow = 15, kLastRow = 17, kMaxMarkers = 10;
  for (const Move &m : moves_) {
    if (m.from != selected_) continue;
    int row = kFirstRow;
    auto place = [&](int face) {
      // Rows beyond 17 are dropped, so one move shows at most three faces.
      if (row <= kLastRow && int(markers.size()) < kMaxMarkers) markers.push_back({m.to, row++, face});
    };
    if (isDouble) {
      int distance = PipValue(side, m.from) - PipValue(side, m.to);
      // Rounds up to whole dice: 12 pips with double 4 gives 3 faces, and bearing off from 2 pips
      // with double 6 still gives 1.
      int steps = std::max(1, (distance + b.dice[0] - 1) / b.dice[0]);
      for (int s = 0; s < steps; ++s) place(b.dice[0]);
    } else {
      for (int k = 0; k < 2; ++k)
        if (m.usesDie[k]) place(b.dice[k]);
    }
  }
  return markers;
}

void GammonGame::RollRequest() {
  Board &b = board();
  bool allowed = b.turnState == kOpeningRoll ||
                 (b.turnState == kTurnStart && b.sideToMove == kHuman && b.countdown == 0);
  if (!allowed) return;
  host_->PlaySound(kSoundRoll);
  host_->RollButtonChanged(kButtonPressed);
  // A request during an opening roll only repeats the sound and the pressed button; it does not
  // restart the count.
  if (b.countdown == 0) StartRoll();
}

bool GammonGame::MayDouble(int side) const {
  const Board &b = board();
  if (!settings().doublingEnabled || b.lastDoubler == uint32_t(side) || b.countdown != 0 ||
      b.cubeExponent >= kMaxCubeExponent || b.turnState != kTurnStart)
    return false;
  // After a double in this turn the other side may answer with its own, though it is not its turn.
  if (settings().computerOfferAllowsRedouble && b.doubledThisTurn) return true;
  return b.sideToMove == uint32_t(side);
}

int GammonGame::OfferDouble(int side) {
  // The values match the cases in RequestDouble. The human is asked to confirm only once
  // AcceptsDouble agrees, and cancelling leaves the cube alone.
  enum Answer : int { kAccepted = 0, kRefused = 1, kRedoubled = 2, kCancelled = 3 };
  if (side == kHuman) {
    if (!AcceptsDouble(*this)) {
      host_->Alert(kDialogOpponentDeclined);
      return kRefused;
    }
    return host_->Alert(kDialogConfirmDouble) == 0 ? kAccepted : kCancelled;
  }
  if (settings().computerOfferAllowsRedouble) {
    int answer = host_->Alert(kDialogDoubleOfferRedouble);
    return answer == kRefused || answer == kRedoubled ? answer : kAccepted;
  }
  return host_->Alert(kDialogDoubleOffer) == kRefused ? kRefused : kAccepted;
}

void GammonGame::RequestDouble(int side) {
  Board &b = board();
  if (!MayDouble(side)) {
    // The first matching reason wins, so a cube at its maximum is named even when doubling is also
    // switched off.
    int notice = b.cubeExponent >= kMaxCubeExponent ? kDialogMaximumDoubles
                 : !settings().doublingEnabled       ? kDialogDoublingDisabled
                 : b.lastDoubler == uint32_t(side)   ? kDialogOpponentOwnsCube
                                                     : kDialogDoubleOnlyBeforeRoll;
    host_->Alert(notice);
    return;
  }
  switch (OfferDouble(side)) {
  case 0:
    DoubleCube();
    b.lastDoubler = uint32_t(side);
    break;
  case 1:
    EndGame(side == kHuman ? kHumanWinsByRefusal : kHumanLoses);
    break;
  case 2:
    // Accepting and doubling back raise the cube twice: a stake of 1 becomes 4.
    DoubleCube();
    DoubleCube();
    break;
  default:
    break;
  }
}

void GammonGame::DoubleCube() {
  Board &b = board();
  if (b.cubeExponent < kMaxCubeExponent) ++b.cubeExponent;
  b.doubledThisTurn = 1;
  host_->PlaySound(kSoundDouble);
  host_->CubeChanged();
}

void GammonGame::EndGame(int reason) {
  const Board &b = board();
  bool humanWins = reason == kHumanWinsByRefusal || (reason == kOverOnBoard && b.PipCount(kHuman) <= b.PipCount(kComputer));
  // Scoring reads the finished board and must precede SetState, whose save then includes the new
  // statistics; the next frame lays out a fresh board.
  ScoreGame(humanWins, reason);
  Deselect();
  SetState(kNewGame);
}

void GammonGame::ScoreGame(bool humanWins, int reason) {
  const Board &b = board();
  int winner = humanWins ? kHuman : kComputer;
  int loser = Opponent(winner);
  // A refused double ends the game with stones still in play, so it scores the plain cube value.
  bool over = IsGameOver(b);
  bool gammon = over && b.Count(TrayOf(loser)) == 0;
  bool backgammon = over && (b.StonesOf(loser, BarOf(loser)) > 0 || HasStoneInHome(b, loser, winner));
  // Exponent 2 makes the cube 4: a plain win scores 4, a gammon 8 and a backgammon 12.
  uint32_t cube = 1u << b.cubeExponent;
  uint32_t points = cube;
  int code;
  if (settings().undoubledGameCountsOne && b.cubeExponent == 0) {
    points = 1;
    code = humanWins ? kResultWon : reason == kHumanLoses ? kResultResigned : kResultLost;
  } else if (backgammon) {
    points = 3 * cube;
    code = humanWins ? kResultBackgammoned : kResultWereBackgammoned;
  } else if (gammon) {
    points = 2 * cube;
    code = humanWins ? kResultGammoned : kResultWereGammoned;
  } else {
    code = humanWins ? kResultWon : reason == kHumanLoses ? kResultResigned : kResultLost;
  }
  prefs_.stats.CountGame(humanWins, points);
  host_->ShowResult(code);
}

} // namespace gammon
