// The turn driver of the room: the game flow of BackgammonMatch shown with the board, dice,
// cups and cube; the seats' records and the score dialog. Every change goes through it and
// then asks the room script for the next step.
#pragma once
#include "backgammon/BackgammonAction.h"
#include "backgammon/BackgammonPlayer.h"
#include "backgammon/DiceThrowPaths.h"
#include "backgammon/rules/BackgammonMatch.h"
#include "voklib/vokobject.h"

#include <vector>

class BackBoard;
class DiceCup;
class Die;
class DoublingCube;
class vokActor;
class vokScript;
class vokView;

class BackgammonGame : public vokObject {
public:
  BackgammonGame();
  ~BackgammonGame() override;

  // Room script steps.
  void StartGame();
  void RollDice();
  void ContinueTurn();
  void EndGame(bool abandon);
  void ShowScoreDialog();
  // The other seat answers the double of the seat to move.
  void AnswerDouble();
  void TakeOverTurn();
  void ShowPipCounts() const {
    players[0].ShowPipCount();
    players[1].ShowPipCount();
  }

  // Every act that changes the game, a person's or the computer's, is a six-byte record
  // run at once through DoAction; the posters below post only acts the match allows.
  void PostAction(int type, int first = 0, int second = 0, int third = 0, int fourth = 0, int fifth = 0);
  void DoAction(const backgammon::BackgammonAction &action);
  static void DescribeAction(const backgammon::BackgammonAction &action, char *text, std::size_t size) {
    backgammon::DescribeAction(action, text, size);
  }
  // False while an act's effect runs, true while the game waits for a person; only logged.
  void SetReadyForMessages(bool ready);
  bool ReadyForMessages() const { return readyForMessages_; }

  // A marked move of the side to move; false (nothing changed) when it is not marked. A
  // carried move shows its stone on the way before the position; a stone move record from
  // anywhere else (a restored record's pending act) is always carried.
  bool PostMove(int from, int to, bool carried = false);
  void FinishStoneMove();
  // A stone the move hit has reached the bar (its sound); a tick later the next one starts
  // (false: none left), and a tick after the last the move ends.
  void HitStoneArrived();
  bool StartNextHitStone();
  void CompleteStoneMove();
  bool Undo();
  void RequestDouble();
  void ConfirmResign();

  // The saved game: the state record filled from the live game, and the live game rebuilt
  // from a record read back (a damaged one starts a new game instead).
  void CaptureState(uint8_t *record) const;
  void RebuildFromState(const uint8_t *record);
  void SaveState() { CaptureState(stateRecord); }
  void RestoreState() { RebuildFromState(stateRecord); }
  uint8_t stateRecord[backgammon::kStateRecordSize] = {};

  // After the options page: the stored options with the pictures they choose. A game in
  // progress (its first throw made, not decided) keeps its cube, automatic doubles and
  // first-roll rule until the next one; before the first throw they take effect at once.
  void ApplyAppearance();

  // One step of a throw, run by its RollingDiceScript in each state 0 to 8: the cups shaken,
  // the dice in flight and landing, the cups set down, the counted dice shown, then the turn.
  void OnDiceRolled(vokScript *script, int state);
  bool IsThrowing() const { return throwing_; }
  // A played stone, or one it hit, is on its way.
  bool IsCarrying() const { return carrying_; }
  // Moves the counted dice above the half of the side to move.
  void PlaceDice();

  bool CanRoll() const;
  bool MayResign() const; // a person about to roll: the Resign item and the R key
  // 3 for a person's seat, the record's skill for a computer's.
  int SkillOf(int seat) const { return IsHumanSeat(seat) ? 3 : options_.skill; }
  // The computer's stone move; a side whose move cannot be played passes.
  void PlayComputerMove();
  bool IsHumanSeat(int seat) const { return players[seat & 1].IsHuman(); }
  bool IsHumanToMove() const { return match.SeatToMove() >= 0 && IsHumanSeat(match.SeatToMove()); }
  bool AwaitingHumanMove() const { return !carrying_ && !throwing_ && IsHumanToMove() && match.Position().movesLeft > 0 && !match.GameWon(); }
  bool IsGameInProgress() const { return started_ && !match.GameWon(); }
  // A new game whose first throw has not started: the room's answer to whether a game is over.
  bool NotStarted() const { return match.NotStarted(); }
  int GetWinnerSeat() const { return match.WinnerSeat(); }
  // The picture colour (1 white, 0 brown) that stones of a colour show.
  int ShownColour(int colour) const { return options_.colour == 1 ? 1 - colour : colour; }
  const backgammon::BackgammonSettings &Options() const { return options_; }
  void PlaySound(int number, int pan = -1);
  // An opponent's comment event 100 to 119 to the speaking seat's character; the client
  // goes on when the line has ended, or at once when nobody speaks.
  void ReportComment(int event, vokScript *client);
  bool IsComputerToMoveAgainstHuman() const;
  bool IsHumanToMoveAgainstComputer() const;
  // Where the comments go: the shell's characters, or a test's recorder.
  using CommentSink = void (*)(const struct SituationReport &report, vokScript *client);
  static void SetCommentSink(CommentSink sink);

  backgammon::BackgammonMatch match;
  BackBoard *board = nullptr;
  Die *dieOne = nullptr, *dieTwo = nullptr;
  DiceCup *leftCup = nullptr, *rightCup = nullptr;
  DoublingCube *cube = nullptr;
  // By seat (0 the right half, 1 the left) and slot (0 carries dieOne, 1 dieTwo; at the
  // opening roll dieOne flies from the left slot 0 and dieTwo from the right slot 1).
  vokActor *flyingDice[2][2] = {};
  vokView *landedDice[2][2] = {};
  BackgammonPlayer players[2];

private:
  void ShowPosition();
  void ShowUndoneDoubleDie();
  void ShowDice();
  void UpdateMenus();
  bool ComputerDoubles();
  void ReportTurnComments();
  bool RaceBeganWithTraysClose() const;
  // A comment as if the seat were to move.
  void ReportCommentAs(int event, int seat, vokScript *client);
  void RunRoll(int one, int two);
  void EndThrow();
  bool ReducedThrow() const;
  DiceCup *CupOf(int seat) const;
  void ShowCups();
  void HideThrowViews();
  void PrepareRoll();
  void LandDie(int i);
  void ShowCountedDice();
  void ShowCupFrame();
  void ShowFlyingDie(int i);
  void RepaintLandedDice();
  void ShowRestoredDice();
  bool RunMoveStone(int from, int to);
  void RunDouble(bool taken);
  void PutDownStones();

  backgammon::BackgammonSettings options_;
  bool started_ = false, recorded_ = false, carrying_ = false;
  bool readyForMessages_ = false, placeNext_ = false, actionApplied_ = false;
  // A throw in progress: its dice stay hidden until they come to rest, and the comments on
  // the roll wait for them.
  bool throwing_ = false, throwShown_ = false;
  int throwComment_ = -1, throwCommentSeat_ = -1;
  backgammon::dicethrow::ThrowPlan plan_{};
  int rolled_[2] = {}, landedFace_[2][2] = {};
  int cupFrame_ = 0, whiteFrame_ = 0, brownFrame_ = 0; // shared by every throw
  int movedSeat_ = -1, hitBar_ = -1, landedCount_ = 0;
  bool shutOutReported_ = false, hitComment_ = false, landedInTray_ = false;
  static constexpr int kMovingPriority = 100;
  std::vector<class Stone *> hitStones_; // still to travel to the bar, in the move's order
};
