// The game of Dominoes: the 28 bones and every place a bone can be (pile, hands, layout,
// boneyard), whose turn it is, what each player may do, the moves (six-byte records), the
// end and scoring of every hand, the end of the match and the statistics. The room script
// runs its states (RunState); the table names the next state and wakes the script through
// its host.
#pragma once
#include "dominoes/rules/Bone.h"
#include "dominoes/rules/DomLayout.h"
#include "dominoes/rules/DomPlayer.h"
#include "dominoes/rules/DomShuffler.h"
#include "dominoes/rules/DominoAI.h"
#include "dominoes/rules/DominoesHost.h"
#include "dominoes/rules/DominoesSettings.h"
#include "dominoes/rules/DominoesRecord.h"

#include <cstdint>
#include <memory>
#include <string>

namespace dom {
enum MoveType { GMD_NONE = 0, GMD_SEEDAI = 1, GMD_PICK = 3, GMD_PLAY = 4, GMD_DRAW = 5, GMD_PASS = 6 };
// The room script's states.
enum State {
  kStateStart = 0, kStateNewGame = 1, kStateNewHand = 3, kStatePickTurn = 4, kStatePicked = 5, kStateTurn = 6,
  kStateComputerDraw = 7, kStateDrawn = 8, kStateTurn9 = 9, kStatePlayed = 10, kStateTurn11 = 11,
  kStateComputerTurn = 12, kStateAfterHand = 14, kStateScoreDialog = 15, kStateMatchCheck = 16, kStateMatchOver = 17
};
constexpr int kBoneyardX = 533, kBoneyardY = 332;
constexpr int kPassMenuItem = 3002002;
} // namespace dom

struct DomEval {
  int aiHandEnds[7];
  int aiLayoutEnds[7];
  int branchPips[4];
  int matrix[7][7];
};

struct DomPassButton {
  bool attached = false, shown = false, enabled = false;
  int x = 560, y = 358, priority = 5;
};

class DominoesTable {
public:
  explicit DominoesTable(DominoesHost &host);
  ~DominoesTable();
  DominoesTable(const DominoesTable &) = delete;
  DominoesTable &operator=(const DominoesTable &) = delete;

  DominoesHost &Host() { return host_; }

  // Options of the signed-in player's block.
  DominoesSettings Options() const;
  int GetGameType() const { return Options().variation; }
  int GetBonesInHand() const { return Options().bonesInHand; }
  int GetWinningScore() const { return Options().winningScore; }
  bool GetStartWithHighest() const { return Options().startWithHighest; }
  bool GetLeaveTwo() const { return Options().leaveTwo; }
  bool GetMustPlay() const { return Options().mustPlay; }
  int GetBranchCount() const { return Options().branchCount; }
  bool GetSproutRule() const { return Options().sproutRule; }
  int GetSkill() const { return Options().skill; }
  void SetBranchCount(int count);

  // The room script's states.
  void RunState(int state);

  // Set-up.
  void Init();
  void NewHand();
  void SetHandPhase(int phase) { handPhase_ = phase; }
  int GetHandPhase() const { return handPhase_; }
  void SetCurrentHand(int seat);
  DomPlayer *GetCurrentHand() const { return current_; }
  DomPlayer *Hand(int seat) const { return seatHands_[seat & 3]; }
  DomPlayer *AdvanceCurrentPlayer();
  int GetNumPlayers() const;
  bool IsSeatInGame(int seat);
  bool IsDealComplete() const;
  bool IsFirstPlay() const;
  Bone *GetBone(int number) const;
  static Bone *FindBone(const BoneList &list, int number) { return dom::Find(list, number); }
  bool IsBoneMoving() const { return boneMoving_; }
  void SetPendingMotion(int kind, bool moving, Bone *bone, int branch, int direction, bool endAFirst, int priority);
  int GetBoneSpeed();
  void StopAll();
  void EndHandCleanup();
  static void SortByScore(DomPlayer **items, int *scores, int count);
  int GetDealer() const { return dealer_; }

  // Turn flow.
  void StartPickTurn();
  void PickedBoneArrived();
  void OpenBoneyard();
  void ChooseFirstPlayer();
  void StartTurn(bool afterDraw = false); // afterDraw: the hand that drew goes on
  void UpdatePassButton();
  void ComputerTurn();
  void ComputerMove();
  void ComputerMoveFives();
  void DrawnBoneArrived();
  void PlayedBoneArrived();
  bool CanDraw();
  bool CanPlayBone(Bone &bone);
  bool IsOpponentStuck();

  // A person's input.
  bool DropBone(Bone *bone);
  void ClickHandBone(Bone *bone);
  void ClickPileBone(Bone *bone); // a press on a face-down bone of the pile or the boneyard
  void ClickPass();
  bool IsHumanMayAct() const { return humanMayAct_; }
  bool IsTurnLocked() const { return turnLocked_; }
  bool AcceptsClicks(const Bone *bone) const; // a person may act on this bone now

  // Moves.
  void PostMove(int type, int a1, int a2, int a3 = 0, int a4 = 0, int a5 = 0);
  int DoMove(const int8_t *record);

  // Scoring and match end.
  bool IsHandOver();
  void ScoreHand(bool targetReachedInPlay);
  void SettleHand(bool targetReachedInPlay);
  void CommentOnHand(DomPlayer *winner, int speaker, int points);
  bool CheckMatchOver();
  int GetHighestScore() const;
  bool IsGameWon() const;
  DomPlayer *GetGameWinner() const;
  bool IsGameTied() const;
  void ResetScores();
  void ScoreFivesPlay();
  void ShowScores();
  void ShowTableCount();
  const std::string &GetTableCountText() const { return tableCountText_; }
  bool IsTableCountShown() const { return tableCountShown_; }

  // For the computer player and the layout.
  void EvaluatePosition();
  const DomEval &Eval() const { return tCurrentEval; }
  int GetSpinnerCount() const;
  int GetSpinner() const { return spinner_; }
  int GetSpinnerFreeSides() const { return spinnerFreeSides_; }
  void SetSpinnerFreeSides(int sides) { spinnerFreeSides_ = sides; }
  void NoteSpinner(Bone *bone);
  void NoteSpinnerSideUsed(Bone *bone, int branch);
  void Comment(int seat, int situationA, int situationB, double chance, double importance, bool wake);
  int PickCommentingComputer();
  void RefreshBranchTargets();

  // Saved games: false (nothing changed) for a damaged record.
  void SaveGame();
  bool RestoreGame();
  DominoesRecord savedGame;

  DomShuffler &Pile() { return *shuffler_; }
  DomLayout &Layout() { return *layout_; }
  BoneList &Boneyard() { return boneyard_; }
  DominoAI &AI() { return *ai_; }
  const DomPassButton &PassButton() const { return passButton_; }
  bool IsGameUntouched() const { return gameUntouched_; }
  bool CannotPlay() const { return cannotPlay_; }
  int PassesInARow() const { return passesInARow_; }
  int DrawsThisTurn() const { return drawsThisTurn_; }
  Bone *const *Bones() const { return bones_; }
  Bone **BoneSlots() { return bones_; }
  bool IsScoreDialogUp() const { return false; }
  void Assert(bool ok, const char *expression, int line);

private:
  void SetUpHands();
  void RefuseBone();
  bool ValidateRecord() const;

  DominoesHost &host_;
  std::unique_ptr<DominoAI> ai_;
  std::unique_ptr<DomShuffler> shuffler_;
  DomPlayer *hands_[4] = {};
  DomPlayer *seatHands_[4] = {};
  std::unique_ptr<DomLayout> layout_;
  BoneList boneyard_;
  DomPassButton passButton_;
  DomEval tCurrentEval{};
  bool gameUntouched_ = true;
  int dealer_ = 1;
  int passesInARow_ = 0;
  int drawsThisTurn_ = 0;
  bool turnLocked_ = false;
  bool humanMayAct_ = false;
  Bone *bones_[28] = {};
  std::string tableCountText_;
  bool tableCountShown_ = false;
  int handPhase_ = 0;
  bool boneMoving_ = false;
  DomPlayer *current_ = nullptr;
  bool cannotPlay_ = false;
  struct {
    int kind = 0;
    Bone *bone = nullptr;
    int branch = 0, direction = 0;
    bool endAFirst = false;
    int priority = 0;
  } pending_;
  int spinner_ = -1;
  int spinnerFreeSides_ = 4;
  int lastPlayer_ = -1;
  bool initialised_ = false;
};
