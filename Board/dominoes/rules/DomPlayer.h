// One seat's hand: the bones it holds (newest first), its score and hand wins, its place on
// the screen and the rule-based choice of a bone for a computer seat.
#pragma once
#include "dominoes/rules/Bone.h"

class DominoesTable;

class DomPlayer {
public:
  explicit DomPlayer(DominoesTable &table) : table_(table) {}
  ~DomPlayer();
  DomPlayer(const DomPlayer &) = delete;
  DomPlayer &operator=(const DomPlayer &) = delete;

  void Init(int seat);
  void Reset();
  void ResetForDeal();
  int GetSeat() const { return seat_; }
  bool IsHuman() const;
  bool IsFaceUpHand() const { return IsHuman(); }
  bool IsBeginner() const;
  bool IsExpert() const;

  Bone *DrawRandomBone(int moveType);
  bool AddBoneToHand(Bone *bone, bool animate, int nextState);
  Bone *BoneAt(int index) const { return index >= 0 && index < Size() ? bones_[index] : nullptr; }
  int Size() const { return static_cast<int>(bones_.size()); }
  BoneList &List() { return bones_; }
  const BoneList &List() const { return bones_; }
  int LowestFreeSlot() const;
  Bone *HighestDoublet() const;
  int HighestDoubletNumber() const;
  int PipTotal() const;
  bool HasPlayableBone();
  int BoneCountMargin() const;
  Bone *EvaluateComputerHand();
  // The place of a bone in the hand by its slot.
  void SlotPlace(int slot, bool faceUp, int &x, int &y, int &cel, int &priority) const;
  void ShowBoneInSlot(Bone *bone) const; // face up or down at its slot, shown

  void AddHandWin(int points);
  void AddPoints(int points);
  void SetScore(int score, int handWins);
  void ClearScore() { score_ = handWins_ = 0; }
  int GetLastHandPoints() const { return lastHandPoints_; }
  int GetScore() const { return score_; }
  int GetHandsWon() const { return handWins_; }
  void SetWonHand(bool won) { handWinner_ = won; }
  bool HasWonHand() const { return handWinner_; }
  int UnmatchedPip(int i) const { return unmatched_[i & 1]; }

  bool bInCurrentGame = false;
  DomPlayer *next = nullptr;
  int drawsThisTurn = 0;
  Bone *GetMarker() const { return marker_; }

private:
  Bone *StickOpponentWithDoublet();
  Bone *ForceOpponentToAllowPlay();
  Bone *CanBlockAllAndWin();

  DominoesTable &table_;
  BoneList bones_;
  int seat_ = 0;
  int unmatched_[2] = {-1, -1};
  bool handWinner_ = false;
  int handWins_ = 0;
  int anchorX_ = 0, anchorY_ = 0;
  int basePriority_ = 100;
  Bone *marker_ = nullptr;
  int lastHandPoints_ = 0;
  int score_ = 0;
};
