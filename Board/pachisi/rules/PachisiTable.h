// The Pachisi game: the board rules over four seats of four pieces, the two dice and their
// bonus moves, the start roll, the turns as the states of the room script, the computer
// player, comments, one undo, the finishing order and the 92-byte saved state. Every change
// goes through one move message (PostMove); the room's views draw what the table holds.
#pragma once
#include "pachisi/rules/PachisiHost.h"
#include "pachisi/rules/PachisiPlayer.h"
#include "pachisi/rules/PachisiSaveBlock.h"
#include "pachisi/rules/PachisiSettings.h"

#include <cstdint>
#include <memory>

namespace pach {
enum MoveType { NONE = 0, SEEDAI = 1, GMPA_ROLL1DIE = 2, GMPA_ROLL2DICE = 3, GMPA_MOVEPIECE = 4, PASS = 5 };
} // namespace pach

struct PachisiMove {
  uint8_t type = pach::NONE;
  int16_t a = 0, b = 0, spare1 = 0, spare2 = 0, seed = 0;
};

struct PachisiDieState {
  int32_t value = 0;
  bool shown = false;
  uint8_t alpha = 255;
  int homeX = 0, homeY = 0;
};

struct PachisiUndo {
  PachisiPiece *piece = nullptr, *captured = nullptr;
  int16_t from = 0, die1Before = -1, die2Before = -1, splitPartnerBefore = -1, splitDestinationBefore = 0;
};

class PachisiTable {
public:
  explicit PachisiTable(PachisiHost &host);
  ~PachisiTable();
  PachisiTable(const PachisiTable &) = delete;
  PachisiTable &operator=(const PachisiTable &) = delete;
  PachisiHost &Host() { return host_; }

  // Options of the signed-in player's block.
  PachisiSettings Options() const;
  bool GetThreeDoublesRule() const { return Options().threeDoublesRule; }
  int GetSkill() const { return Options().skill; }

  // ---- Board rules ----
  PachisiPiece *GetPieceAt(int square) const;
  int CountPiecesOn(int square, int seat = -1) const;
  bool IsSquareEmpty(int square) const { return CountPiecesOn(square) == 0; }
  int NextSquare(int square, int colour, bool passHomeTurn) const;
  int GetDistance(int from, int to, int colour) const;
  bool CanMove(int from, int steps, int colour, bool passHomeTurn, int *to, bool showMessage, bool ignoreSplit) const;
  void AddLegalMove(PachisiPlayer *player, int from, int to);
  int FindLegalMoves(PachisiPlayer *player);
  bool IsLegalDestination(PachisiPiece *piece, int to);
  void AutoMovePiece(PachisiPiece *piece);
  PachisiPlayer *PlayerOfColour(int colour) const;

  // ---- Computer player ----
  void RateMove(PachisiPlayer *player, PachisiMoveRecord &move);
  void RateLegalMoves(PachisiPlayer *player);
  int16_t GetThreat(PachisiPlayer *player) const;
  int16_t CountBlockadeMoves(PachisiPlayer *player, int steps, int exceptFrom, int exceptSteps) const;
  bool ShouldAvoidMove(PachisiPlayer *player, const PachisiMoveRecord &move) const;
  void ChooseMove(PachisiPlayer *player, bool evaluateOnly);

  // ---- Turns ----
  void RunState(int state); // the room script's states 0..17
  void Init();
  void SetUpPlayers();
  void NewGame();
  void ShowCharacters();
  int GetSeatColour(int seat) const;
  // A seat's colour with seat 0's colour and the number of seated players given.
  static int SeatColourFor(int seat, int seatZeroColour, int seated);
  PachisiPlayer *GetCurrentPlayer() const { return players_[currentPlayer_ & 3].get(); }
  int GetCurrentSeat() const { return currentPlayer_; }
  PachisiPlayer *SetCurrentPlayer(int newPlayer);
  void NextPlayer();
  int GetSeatOfColour(int colour) const;
  void StartStartRoll();
  bool NeedsToRoll() const;
  int GetStartRollWinner(int *lowest = nullptr) const;
  bool IsStartRollDecided() const { return GetStartRollWinner() != -1; }
  void ResolveStartRollTie();
  void RollStartDie();
  void RollDice();
  void RollForHuman();
  void PostMove(int type, int a = 0, int b = 0);
  void ApplyMove(const PachisiMove &move);
  void GiveBonus(int bonus, int die);
  void SendBackLeadingPiece();
  bool IsTurnOver() const;
  int CountFinishedPlayers() const;
  bool CheckGameOver(bool *showWin, bool *newFinisher);
  void UpdateStatistics();
  bool FinishedBefore(int a, int b) const;
  const char *GetWinnerName();
  void SetInputState(int state, bool afterMove);
  int GetInputState() const { return inputState_; }
  void Undo();
  bool CanUndo() const { return undo_.piece != nullptr; }
  void Pass(); // the pass button's click
  void ReportEvent(int event);
  void StartComment();
  void EndGame();
  void StopAnimations();

  // ---- Saved state ----
  void SaveState();
  bool RestoreState(); // false (nothing changed) when the block is refused
  bool CheckBlock(const uint8_t *bytes) const; // the 92 bytes would be restored
  // The same for a saved table of its own: its seated count and seat 0's colour.
  bool CheckBlockFor(const uint8_t *bytes, int seated, int seatZeroColour) const;
  void ResumeScript();
  PachisiSaveBlock saveBlock;

  // ---- What the views draw ----
  void PlacePieces();
  void GetPiecePosition(int seat, int piece, int square, bool checkPartner, int *x, int *y, int *priority) const;
  void OffsetForStacking(int seat, int piece, int square, bool checkPartner, int *x, int *y) const;
  int GetSquareAt(int x, int y) const;
  void ShowTurnStart();
  void SetDieValue(int die, int value);
  PachisiPlayer *Player(int seat) const { return players_[seat & 3].get(); }
  PachisiDieState &Die(int die) { return dice_[die & 1]; }
  const PachisiDieState &Die(int die) const { return dice_[die & 1]; }
  bool IsPassButtonShown() const { return passShown_; }
  bool IsDiceAreaShown() const { return diceAreaShown_; }
  int DiceAreaX() const { return diceAreaX_; }
  int DiceAreaY() const { return diceAreaY_; }
  bool IsHomeAnimationShown() const { return homeAnimation_; }
  int HomeAnimationView() const { return homeAnimationView_; }
  void HideHomeAnimation() { homeAnimation_ = false; }
  bool IsFreshGame() const { return freshGame_; }
  int GetRollCounter() const { return rollCounter_; }
  int GetSplitPartner() const { return splitPartner_; }
  int GetSplitDestination() const { return splitDestination_; }
  int GetFirstFinisher() const { return firstFinisher_; }
  int GetFinisher(int place) const { return finishingOrder_[place & 3]; }
  const PachisiUndo &GetUndo() const { return undo_; }
  int CountActive() const;
  bool ScoreDialogWanted() const { return scoreDialogWanted_; }
  // The score dialog's answer: play on for places or a new game.
  void ScoreDialogClosed(bool playOn);
  // Which seats the score dialog lists, best first.
  void RankSeats(int *seats, int *count) const;
  // Tests and the demonstration set the dice and the squares directly.
  void SetDiceForTest(int die1, int die2);
  void SetFreshGame(bool fresh) { freshGame_ = fresh; }
  void SetRollCounter(int n) { rollCounter_ = int16_t(n); }
  void SetSplit(int partner, int destination) { splitPartner_ = int16_t(partner), splitDestination_ = int16_t(destination); }
  int assertions = 0;

private:
  void Assert(const char *expression, int line) const;
  bool MoveCapturesSingle(PachisiPlayer *player, int to) const;
  bool IsOppEntry(PachisiPlayer *player, int square) const;
  void ConsumeDie(int die);
  bool ValidBlock(const PachisiSaveBlock &block, int seated, int seatZeroColour) const;

  PachisiHost &host_;
  std::unique_ptr<PachisiPlayer> players_[4];
  int16_t currentPlayer_ = 0, rollCounter_ = 0, inputState_ = 0;
  int16_t splitPartner_ = -1, splitDestination_ = 0;
  int16_t firstFinisher_ = -1, finishingOrder_[4] = {-1, -1, -1, -1};
  PachisiUndo undo_;
  bool freshGame_ = true;
  PachisiDieState dice_[2];
  bool passShown_ = false, diceAreaShown_ = false;
  int diceAreaX_ = 155, diceAreaY_ = 40;
  bool homeAnimation_ = false;
  int homeAnimationView_ = 2183;
  PachisiPiece *captured_ = nullptr, *finished_ = nullptr;
  bool someoneFinished_ = false;
  bool scoreDialogWanted_ = false;
  mutable int16_t dieBefore_[2] = {-1, -1};
};
