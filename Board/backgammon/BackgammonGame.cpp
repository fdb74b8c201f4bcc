#include "backgammon/BackgammonGame.h"

#include "backgammon/BackBoard.h"
#include "backgammon/BackGeometry.h"
#include "backgammon/BackgammonRoom.h"
#include "backgammon/BackgammonRoomInterface.h"
#include "backgammon/BackgammonRoomScript.h"
#include "backgammon/DiceCup.h"
#include "backgammon/Die.h"
#include "backgammon/DoublingCube.h"
#include "backgammon/BackgmnPoint.h"
#include "backgammon/Stone.h"
#include "backgammon/RollingDiceScript.h"
#include "backgammon/StoneMovingScript.h"
#include "backgammon/rules/BackAnalysis.h"
#include "common/Random.h"
#include "platform/VApplication.h"
#include "platform/globals.h"
#include "platform/hostcalls.h"
#include "shell/menutables.h"
#include "shell/Shell.h"
#include "voklib/vokactor.h"
#include "voklib/vokscript.h"
#include "voklib/voksound.h"
#include "platform/sysfuncs.h"
#include "platform/trace.h"
#include "win32/msgbox.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

using namespace backgammon;

namespace {
using RI = BackgammonRoomInterface;
const int kTrayPan = 16384;

int Throw() {
  Random *random = gApplication ? gApplication->GetRandom() : nullptr;
  return random ? static_cast<int>(random->Next(6)) + 1 : 1;
}

Random &Draws() {
  static Random fallback(1);
  Random *random = gApplication ? gApplication->GetRandom() : nullptr;
  return random ? *random : fallback;
}

vokScript *Script() { return roomBack ? roomBack->GetScript() : nullptr; }

void Next(int state, int ticks) {
  if (vokScript *script = Script()) {
    script->SetNextState(state);
    script->SetTicks(ticks);
  }
}

bool Confirm(const char *key) {
  Shell *shell = GetProductShell();
  if (!shell) return false;
  return ShowMessageBox(shell->GetString(key), shell->GetString("SID_BACKGAMMON_BACKGAMMON"), MB_YESNO) == IDYES;
}
} // namespace

BackgammonGame::BackgammonGame() {
  board = new BackBoard;
  dieOne = new Die;
  dieOne->Init(views::kWhiteDie, 253, 42, 4, -1);
  dieTwo = new Die;
  dieTwo->Init(views::kBrownDie, 301, 42, 3, -1);
  // Without the disc's pictures (a full copy or the sample edition) both cups share one view.
  const bool reduced = gFramework.fullCopy || gFramework.sampleEdition;
  leftCup = new DiceCup(reduced ? views::kPlainCups : views::kLeftCup, 0, 1);
  rightCup = new DiceCup(reduced ? views::kPlainCups : views::kRightCup, 575, 0);
  if (reduced) rightCup->SetCel(1);
  cube = new DoublingCube;
  const int flyingViews[2][2] = {{2098, 2100}, {2064, 2065}}, landedViews[2][2] = {{2099, 2101}, {2071, 2072}};
  for (int seat = 0; seat < 2; ++seat)
    for (int slot = 0; slot < 2; ++slot) {
      flyingDice[seat][slot] = new vokActor;
      flyingDice[seat][slot]->Init(flyingViews[seat][slot], 0, 0, 51 - slot, -1);
      flyingDice[seat][slot]->Hide();
      landedDice[seat][slot] = new vokView;
      landedDice[seat][slot]->Init(landedViews[seat][slot], 0, 0, 51 - slot, -1);
      landedDice[seat][slot]->Hide();
    }
  players[0].Init(0);
  players[1].Init(1);
  SetReadyForMessages(false);
}

BackgammonGame::~BackgammonGame() {
  for (auto &half : flyingDice)
    for (vokActor *die : half) delete die;
  for (auto &half : landedDice)
    for (vokView *die : half) delete die;
  delete cube;
  delete leftCup;
  delete rightCup;
  delete dieOne;
  delete dieTwo;
  delete board;
}

void BackgammonGame::PlaySound(int number, int pan) {
  if (roomBack && roomBack->GetSound1()) roomBack->GetSound1()->Play(number, -1, nullptr, pan);
}

void BackgammonGame::StartGame() {
  Shell *shell = GetProductShell();
  options_ = BackgammonSettings::Read(shell ? shell->GetMainPlayerGameSettings(RI::kGameId) : nullptr);
  players[0].Init(0);
  players[1].Init(1);
  match.NewGame(options_, players[0].IsHuman(), players[1].IsHuman());
  started_ = true;
  shutOutReported_ = false;
  EndThrow();
  HideThrowViews();
  hitStones_.clear();
  recorded_ = false;
  dieOne->value = dieTwo->value = 0;
  if (options_.useCube) cube->Show(); else cube->Hide();
  ShowPosition();
}

void BackgammonGame::ApplyAppearance() {
  Shell *shell = GetProductShell();
  const BackgammonSettings inPlay = options_;
  options_ = BackgammonSettings::Read(shell ? shell->GetMainPlayerGameSettings(RI::kGameId) : nullptr);
  // Only a game in progress by the room's test (the restart question's) keeps its own; a
  // game set up but not yet thrown plays with the new options.
  const bool inProgress = started_ && !NotStarted() && !match.GameWon();
  if (inProgress) {
    options_.useCube = inPlay.useCube;
    options_.autoDoubles = inPlay.autoDoubles;
    options_.mustUseRoll = inPlay.mustUseRoll;
    options_.mustRollAgain = inPlay.mustRollAgain;
  } else {
    match.ChangeOptions(options_);
  }
  if (options_.useCube) cube->Show(); else cube->Hide();
  board->ArrangeAll();
  ShowPosition();
  RepaintLandedDice();
  UpdateMenus();
}

bool BackgammonGame::CanRoll() const {
  if (match.GameWon() || !started_ || carrying_ || throwing_) return false;
  if (match.OpeningPending()) return IsHumanSeat(0) || IsHumanSeat(1);
  return IsHumanToMove() && match.MayRoll();
}

bool BackgammonGame::MayResign() const {
  return IsGameInProgress() && IsHumanToMove() && match.Position().movesLeft == 0 && CanRoll();
}

// Die one is drawn first.
void BackgammonGame::RollDice() {
  const int one = Throw(), two = Throw();
  PostAction(kActionRoll, one, two);
}

void BackgammonGame::SetReadyForMessages(bool ready) {
  readyForMessages_ = ready;
  DebugPrintf(ready ? "BACK: ready for messages\n" : "BACK: NOT ready for messages\n");
}

void BackgammonGame::PostAction(int type, int first, int second, int third, int fourth, int fifth) {
  BackgammonAction action;
  action.type = static_cast<int8_t>(type);
  action.first = static_cast<int8_t>(first);
  action.second = static_cast<int8_t>(second);
  action.third = static_cast<int8_t>(third);
  action.fourth = static_cast<int8_t>(fourth);
  action.fifth = static_cast<int8_t>(fifth);
  DoAction(action);
}

void BackgammonGame::DoAction(const BackgammonAction &action) {
  SetReadyForMessages(false);
  actionApplied_ = false;
  switch (action.type) {
  case kActionRoll: {
    // A 0 keeps the die's value; a roll without two dice to show is left alone.
    const int one = action.first ? action.first : dieOne->value, two = action.second ? action.second : dieTwo->value;
    if (one < 1 || one > 6 || two < 1 || two > 6 || match.GameWon() || (!match.OpeningPending() && !match.MayRoll()))
      return;
    plan_ = dicethrow::PlanThrow(match.OpeningPending(), match.SeatToMove(), options_.colour);
    rolled_[0] = dieOne->value = one;
    rolled_[1] = dieTwo->value = two;
    shutOutReported_ = false;
    RunRoll(one, two);
    if (roomBack) {
      // Nothing is offered while the dice are out; the turn's begin offers it again.
      roomBack->EnableSave(false);
      roomBack->EnableMenuItem(RI::kRollDice, false);
      roomBack->EnableMenuItem(RI::kResign, false);
    }
    throwing_ = true;
    throwShown_ = false;
    ShowDice();
    if (vokScript *script = Script()) {
      script->SetScript(new RollingDiceScript);
    } else {
      OnDiceRolled(nullptr, 0);
      OnDiceRolled(nullptr, 1);
      OnDiceRolled(nullptr, 7);
    }
    return; // the turn flow is ready again once the throw has been played
  }
  case kActionMoveStone:
    actionApplied_ = RunMoveStone(action.first, action.third);
    if (!actionApplied_) SetReadyForMessages(IsHumanToMove());
    return; // ready again when the stone has landed
  case kActionOfferDouble:
    // The computer's offer is answered once its line has been said.
    if (!IsHumanToMove()) {
      if (vokScript *script = Script()) {
        script->SetNextState(9);
        ReportComment(114, script);
        return;
      }
    }
    AnswerDouble();
    break;
  case kActionDouble: RunDouble(action.first != 0); break;
  case kActionUndoMove:
    actionApplied_ = match.Undo();
    if (actionApplied_) {
      ShowPosition();
      ShowUndoneDoubleDie();
      UpdateMenus();
    }
    break;
  case kActionResign:
    if (!IsGameInProgress()) break;
    match.Resign();
    actionApplied_ = true;
    UpdateMenus();
    Next(6, 0);
    break;
  default: return;
  }
  SetReadyForMessages(true);
}

// The analysis after a roll or a stone found contact broken (only one with moves left
// looks), and the trays differ by fewer than three stones.
bool BackgammonGame::RaceBeganWithTraysClose() const {
  const BackPosition &p = match.Position();
  const int trays = p.StonesOf(0, kTrayDark) - p.StonesOf(1, kTrayLight);
  return match.RaceBegan() && !match.GameWon() && trays > -3 && trays < 3;
}

// The opening roll throws one die for each seat; a tie throws again.
void BackgammonGame::RunRoll(int one, int two) {
  actionApplied_ = true;
  throwComment_ = throwCommentSeat_ = -1;
  if (match.OpeningPending()) {
    const bool decided = match.OpeningRoll(one, two);
    dieOne->value = one;
    dieTwo->value = two;
    ShowPosition();
    if (!decided) {
      Next(1, 0); // a tie throws again as soon as this throw has landed
      return;
    }
    throwComment_ = 100;
  } else {
    const int seat = match.SeatToMove();
    match.Roll(one, two);
    ShowPosition();
    if (match.PassedCode() >= 0) {
      throwComment_ = match.PassedCode();
      throwCommentSeat_ = seat;
    } else if (RaceBeganWithTraysClose()) {
      throwComment_ = 109; // the other side's last stone broke contact
    }
  }
  Next(5, 0);
}

void BackgammonGame::ContinueTurn() {
  TakeOverTurn(); // a seat may have changed hands while the dice rolled
  UpdateMenus();
  if (match.GameWon()) return Next(6, 0);
  if (match.OpponentShutOut() && match.AwaitingRoll() && !shutOutReported_) {
    // The other side cannot move at all: it passes, and the side to move throws again.
    shutOutReported_ = true;
    for (auto &half : landedDice)
      for (vokView *die : half) die->Hide();
    ReportComment(105, nullptr);
  }
  if (!match.OpeningPending()) ReportTurnComments();
  if (match.OpeningPending()) {
    // A person starts the opening roll; two computers roll at once.
    SetReadyForMessages(CanRoll());
    if (CanRoll()) return Next(3, 0);
    return Next(1, 0);
  }
  if (!IsHumanToMove()) {
    SetReadyForMessages(false);
    if (roomBack) roomBack->EnableSave(true);
    if (!match.AwaitingRoll()) {
      if (match.ComputerRollsAgain(SkillOf(match.SeatToMove()), Draws())) return RollDice();
      return Next(2, 0);
    }
    if (ComputerDoubles()) return;
    return RollDice();
  }
  SetReadyForMessages(true);
  Next(3, 0);
}

bool BackgammonGame::PostMove(int from, int to, bool carried) {
  if (carrying_ || !match.MayMove(from, to)) return false;
  const int own = match.Position().mover;
  const int index = from >= 0 && from < kPointCount ? match.Position().StonesOf(own, from) - 1 : 0;
  placeNext_ = !carried;
  PostAction(kActionMoveStone, from, index, to);
  return actionApplied_;
}

bool BackgammonGame::RunMoveStone(int from, int to) {
  const bool carried = !placeNext_;
  placeNext_ = false;
  if (carrying_ || from < 0 || from >= kPointCount || to < 0 || to >= kPointCount) return false;
  const BackPosition before = match.Position();
  Stone *stone = from >= 0 && from < kPointCount ? board->Point(from)->Top() : nullptr;
  const ScreenPoint target = to == TrayOf(before.mover) ? StackSlots(to)[0]
                             : to >= 0 && to < kPointCount ? board->Point(to)->NextPosition()
                                                           : ScreenPoint{0, 0};
  movedSeat_ = match.SeatToMove();
  if (!match.Move(from, to)) return false;
  const int opponent = OtherColour(before.mover);
  const BackPosition &after = match.Position();
  const bool hit = after.StonesOf(opponent, BarOf(opponent)) > before.StonesOf(opponent, BarOf(opponent));
  // The board still shows the position before the move: the blots hit on the way and on the
  // destination travel to the bar once the stone has landed.
  hitStones_.clear();
  hitBar_ = BarOf(opponent);
  // Only the mover hits, so every blot of the opponent gone from a point was hit; the one
  // farthest from the destination was passed first.
  std::vector<int> hitPoints;
  for (int point = 0; hit && point < kBoardPoints; ++point)
    if (before.StonesOf(opponent, point) == 1 && after.StonesOf(opponent, point) == 0) hitPoints.push_back(point);
  const int end = to < kBoardPoints ? to : from;
  std::sort(hitPoints.begin(), hitPoints.end(), [end](int a, int b) { return std::abs(a - end) > std::abs(b - end); });
  for (int point : hitPoints)
    if (Stone *blot = board->Point(point)->Top()) hitStones_.push_back(blot);
  hitComment_ = hit;
  if (before.StonesOf(0, kTrayDark) + before.StonesOf(1, kTrayLight) == 0 &&
      after.StonesOf(0, kTrayDark) + after.StonesOf(1, kTrayLight) > 0)
    ReportCommentAs(110, movedSeat_, nullptr);
  if (RaceBeganWithTraysClose()) ReportCommentAs(109, movedSeat_, nullptr);
  landedInTray_ = to == TrayOf(before.mover);
  landedCount_ = after.StonesOf(before.mover, to);
  if (roomBack) roomBack->EnableSave(false);
  board->HideMarkers(); // every applied move, carried or placed at once
  if (carried && stone) {
    carrying_ = true;
    // The room script waits for the stone: its landing chooses the next step.
    if (vokScript *script = Script()) script->ClearTicks();
    stone->SetPriority(kMovingPriority);
    stone->SetScript(new StoneMovingScript(target.x, target.y));
    UpdateMenus();
    return true;
  }
  FinishStoneMove();
  return true;
}

// The stone has landed: the stones it hit travel to the bar one after the other, then the
// position with hits and borne-off stones, then the next step.
void BackgammonGame::FinishStoneMove() {
  // A stone borne off sounds as it reaches the tray; one on a point once the hit stones
  // are on the bar.
  if (landedInTray_) PlaySound(landedCount_ == 1 ? sounds::kFirstInTray : sounds::kInTray, kTrayPan);
  if (!StartNextHitStone()) CompleteStoneMove();
}

void BackgammonGame::HitStoneArrived() { PlaySound(sounds::kBackToBar); }

bool BackgammonGame::StartNextHitStone() {
  if (hitStones_.empty() || hitBar_ < 0) return false;
  Stone *stone = hitStones_.front();
  hitStones_.erase(hitStones_.begin());
  const ScreenPoint target = board->Point(hitBar_)->NextPosition();
  carrying_ = true;
  board->HideMarkers();
  PlaySound(sounds::kHitLeaves);
  stone->SetPriority(kMovingPriority);
  stone->SetScript(new StoneMovingScript(target.x, target.y, true));
  return true;
}

// The turn driver takes over when the turn is done; otherwise the computer plays its next
// stone, or the person is asked for it.
void BackgammonGame::CompleteStoneMove() {
  carrying_ = false;
  TakeOverTurn(); // a seat may have changed hands while the stone was on its way
  ShowPosition();
  if (!landedInTray_) PlaySound(landedCount_ == 1 ? sounds::kOnEmptyPoint : sounds::kOnStack);
  if (hitComment_) {
    hitComment_ = false;
    ReportCommentAs(106, movedSeat_, nullptr);
  }
  UpdateMenus();
  if (roomBack) roomBack->EnableSave(true);
  const bool turnDone = match.GameWon() || match.SeatToMove() != movedSeat_ || match.AwaitingRoll();
  if (turnDone) {
    vokScript *script = Script();
    const int code = match.GameWon() ? -1 : match.PassedCode();
    if (script && code >= 0) {
      script->SetNextState(5);
      ReportCommentAs(code, movedSeat_, script);
    } else {
      Next(5, 0);
    }
  } else if (!IsHumanSeat(movedSeat_)) {
    Next(2, 0);
  } else {
    SetReadyForMessages(true);
    Next(3, 0);
  }
}

bool BackgammonGame::Undo() {
  if (!match.CanUndo()) return false;
  PostAction(kActionUndoMove);
  return actionApplied_;
}

void BackgammonGame::RequestDouble() {
  if (!IsHumanToMove() || !options_.useCube) return;
  if (!match.MayDouble() || !match.AwaitingRoll()) {
    // Only the side that may double hears why it cannot now.
    Shell *shell = GetProductShell();
    if (shell && match.Cube().SeatMayDouble(match.SeatToMove()))
      ShowMessageBox(shell->GetString(match.Cube().Value() >= kMaxCube ? "SID_BACKGAMMON_NOFURTHERDOUBLING"
                                                                        : "SID_BACKGAMMON_NODOUBLINGNOW"),
                     shell->GetString("SID_BACKGAMMON_CANNOTDOUBLE"), MB_OK);
    return;
  }
  if (!Confirm("SID_BACKGAMMON_CONFIRMDOUBLE")) return;
  PostAction(kActionOfferDouble, match.SeatToMove());
}

// The computer to roll offers a double when its count is far enough ahead.
bool BackgammonGame::ComputerDoubles() {
  if (!options_.useCube || !match.ComputerOffersDouble(SkillOf(match.SeatToMove()), Draws())) return false;
  PostAction(kActionOfferDouble, match.SeatToMove());
  return true;
}

// The seat not to move takes or refuses the double of the seat to move: a person through
// the box, the computer by its judgement.
void BackgammonGame::AnswerDouble() {
  const int doubler = match.SeatToMove(), taker = 1 - doubler;
  bool taken = true;
  if (!IsHumanSeat(taker)) {
    taken = match.ComputerTakesDouble();
  } else if (Shell *shell = GetProductShell()) {
    char text[256];
    std::snprintf(text, sizeof text, shell->GetString("SID_BACKGAMMON_OFFERDOUBLE_FORMAT"), players[doubler].GetName(),
                  match.Cube().Value() * 2);
    taken = ShowMessageBox(text, shell->GetString("SID_BACKGAMMON_ACCEPTTHEDOUBLE"), MB_YESNO) == IDYES;
  }
  PostAction(kActionDouble, taken ? 1 : 0);
}

void BackgammonGame::RunDouble(bool taken) {
  const int doubler = match.SeatToMove();
  if (!IsGameInProgress() || !match.Double(taken)) return;
  actionApplied_ = true;
  cube->Update(match.Cube());
  UpdateMenus();
  if (!taken) {
    // The game goes to its end once a computer that refused has said so.
    vokScript *script = Script();
    if (script && !IsHumanSeat(1 - doubler)) {
      script->SetNextState(6);
      ReportCommentAs(113, 1 - doubler, script);
      return;
    }
    return Next(6, 0);
  }
  PlaySound(sounds::kCubeToTaker); // the cube goes over to the taker
  if (IsHumanSeat(doubler)) ReportComment(112, nullptr);
  if (!IsHumanSeat(doubler)) RollDice();
}

// Comments at the start of each step of a turn: a penned side, a double rolled, a lead
// in borne-off stones.
void BackgammonGame::ReportTurnComments() {
  const BackPosition &p = match.Position();
  if (match.MoverTrappedBehindPrime()) ReportComment(107, nullptr);
  if (p.movesLeft == 4) ReportComment(101, nullptr);
  const int trays = p.StonesOf(0, kTrayDark) - p.StonesOf(1, kTrayLight);
  if ((trays > 4 || trays < -4) && Draws().Next(10) < 4) ReportComment(117, nullptr);
}

void BackgammonGame::PlayComputerMove() {
  ComputerReport report;
  const std::optional<MarkedMove> move = match.ChooseComputerMove(SkillOf(match.SeatToMove()), Draws(), &report);
  for (const std::string &text : report.assertions) ReportAssert(text.c_str(), "Board/backgammonstuff", 0);
  if (report.blockedEntry) ReportComment(108, nullptr);
  if (move && PostMove(move->from, move->to, true)) return;
  if (move) ReportAssert("movingStone != NULL", "Board/backgammonstuff", 0);
  match.PassTurn();
  ShowPosition();
  UpdateMenus();
  Next(5, 0);
}

void BackgammonGame::ConfirmResign() {
  if (!IsGameInProgress() || match.SeatToMove() < 0 || !IsHumanToMove()) return;
  if (!Confirm("SID_BACKGAMMON_CONFIRMRESIGN")) return;
  PostAction(kActionResign);
}

// A finished game is scored once into the person seats' files, and a winning person sees
// the win animation before the score; an unfinished one is abandoned as it stands.
void BackgammonGame::EndGame(bool abandon) {
  if (abandon || !match.GameWon()) {
    EndThrow();
    if (Shell *shell = GetProductShell()) shell->SilenceCharacters();
    PutDownStones();
    started_ = false;
    Next(0, 0);
    return;
  }
  if (roomBack) roomBack->EnableMenuItem(shellmenu::kNew, false);
  const int next = IsHumanSeat(match.WinnerSeat()) ? 7 : 8;
  if (recorded_) return Next(8, 0);
  recorded_ = true;
  for (int seat = 0; seat < 2; ++seat) {
    const bool won = seat == match.WinnerSeat();
    const int score = won ? match.Points() : -match.Points();
    players[seat].lastScore = score;
    players[seat].totalPoints += score;
    players[seat].gamesPlayed += 1;
    players[seat].wins += won;
    players[seat].RecordStatistics({score, match.Gammon(), match.Backgammon()});
  }
  const int event = match.Backgammon() ? 116 : match.Gammon() ? 115 : 119;
  if (vokScript *script = Script()) {
    script->SetNextState(next);
    ReportCommentAs(event, match.WinnerSeat(), script);
  } else {
    ReportCommentAs(event, match.WinnerSeat(), nullptr);
  }
}

// A stone on its way or in the hand stops where it is; the next placing puts it on its point.
void BackgammonGame::PutDownStones() {
  for (Stone *stone : board->stones) {
    stone->SetScript(nullptr);
    stone->SetMotion(nullptr);
    stone->StopDragging();
  }
  board->movingStone = nullptr;
  hitStones_.clear();
  carrying_ = hitComment_ = false;
}

// A seat that a person left to the computer plays the turn the person had begun.
void BackgammonGame::TakeOverTurn() { match.SetSeatsHuman(IsHumanSeat(0), IsHumanSeat(1)); }

void BackgammonGame::ShowScoreDialog() {
  if (roomBack) roomBack->OpenScoreDialog();
}

// A double's move taken back with more than two moves left: the mover's landed die one
// shows the face again at its own place on the mover's half.
void BackgammonGame::ShowUndoneDoubleDie() {
  const BackPosition &p = match.Position();
  const int seat = match.SeatToMove();
  if (!p.doubles || p.movesLeft <= 2 || seat < 0 || p.dieTwo < 1 || p.dieTwo > 6) return;
  vokView *die = landedDice[seat][0];
  die->SetView(dicethrow::LandedView(seat, 0, options_.colour));
  die->SetCel(p.dieTwo - 1);
  if (seat == 1) die->SetPosition(179, 292);
  else die->SetPosition(396, 298);
  die->Show();
  die->Invalidate();
  landedFace_[seat][0] = p.dieTwo;
}

void BackgammonGame::ShowPosition() {
  const BackPosition &p = match.Position();
  board->Place(p);
  players[0].SetPipCount(PipCount(p, 0));
  players[1].SetPipCount(PipCount(p, 1));
  cube->Update(match.Cube());
  ShowDice();
  if (!throwing_) ShowCups();
}

// Dice left to play show their faces above the mover's half; played dice are put away but
// keep their values (a roll record's 0 keeps a die's value).
void BackgammonGame::ShowDice() {
  const BackPosition &p = match.Position();
  const int seat = match.SeatToMove();
  const bool rolled = seat >= 0 && p.movesLeft > 0;
  const bool atRest = !throwing_ || throwShown_;
  const int left[2] = {rolled && atRest ? p.dieOne : 0, rolled && atRest ? p.dieTwo : 0};
  Die *dice[2] = {dieOne, dieTwo};
  for (int i = 0; i < 2; ++i) {
    // The opening roll's dice keep their seats' pictures (dieOne the left seat's) for its turn.
    const int owner = plan_.opening ? 1 - i : seat < 0 ? 0 : seat;
    const int view = dicethrow::WhiteOnHalf(owner, options_.colour) ? views::kWhiteDie : views::kBrownDie;
    Die &die = *dice[i];
    if (left[i] == 0) {
      die.Hide();
      continue;
    }
    die.value = left[i];
    die.SetView(view);
    // A double's die stands for two moves: after the first of them it shows its face half
    // played (dieOne at three moves left, dieTwo at one).
    const bool halfPlayed = p.doubles && p.movesLeft == (i == 0 ? 3 : 1);
    die.SetCel(halfPlayed ? die.value + 5 : die.value - 1);
    die.Show();
    die.Invalidate();
  }
  PlaceDice();
}

void BackgammonGame::UpdateMenus() {
  if (!roomBack) return;
  roomBack->EnableMenuItem(RI::kRollDice, CanRoll());
  roomBack->EnableMenuItem(RI::kDouble, IsHumanToMove() && options_.useCube && match.MayDouble());
  roomBack->EnableMenuItem(RI::kResign, MayResign());
  roomBack->EnableMenuItem(RI::kUndo, IsHumanToMove() && match.CanUndo());
  roomBack->EnableMenuItem(shellmenu::kNew, true);
}
