// The computer player of Bumper: every legal candidate of the card is put into a move class
// and the best class (then value) is played; also who comments on each event and with what.
// It never changes the position for good: look-aheads restore the record.
#pragma once
#include "bumper/rules/BumperMove.h"
#include "common/Object.h"

class BumperState;

class BumperAI : public Object {
public:
  explicit BumperAI(BumperState &state) : state_(state) {}
  ~BumperAI() override = default;

  void Init() {}
  // from = to = -1: draw (or nothing can move). bump: a 7 onto a piece bumps it.
  void ChooseMove(int player, int skill, int *from, int *to, bool *bump);
  bool GetComment(int kind, BumperComment *record);
  bool IsPoor() const { return skill_ < 2; }
  bool IsIntermediate() const { return skill_ == 2; }
  bool IsExpert() const { return skill_ > 2; }
  static const char *GetMoveTypeName(int type);

  // Internal steps, open to the tests.
  void FindBestMove(int *from, int *to, bool *bump);
  void RateMove(int count, int from, int to, int value, BumperMove *record);
  void FindBestSplit(int *from, int *to);
  int RateTurboBump(int to);
  void ConsiderMove(BumperMove *best, int type, int value, int from, int to);
  void ClearBestMove(BumperMove *record);
  int PickComputerPlayer();
  void SetPlayer(int player, int skill) { player_ = player, skill_ = skill; }

private:
  void RateSwap(int m, int t, BumperMove *record);
  void RateBumpem(int pit, int t, BumperMove *record);
  int Walk(int from, int count, int *walked) const;
  bool HasPiecesInPitOfColour(int colour) const;
  int PickComputer(bool (*accept)(BumperAI &, int seat, int s), int s);

  BumperState &state_;
  int player_ = 0, skill_ = 2;
};
