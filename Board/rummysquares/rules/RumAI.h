// The computer player: it copies the committed board and changes it by a fixed sequence of
// greedy tactics, each taking the first chance it finds; the seat has played when the
// board changed and every line is a valid set.
#pragma once
#include "rummysquares/rules/RumGrid.h"
#include "rummysquares/rules/RumSet.h"

class RumState;

// A computer character's remark on the game.
struct RumRemark {
  int seat = -1;      // the speaker
  int situation = -1;
  double importance = 0.5;
};

class RumAI {
public:
  static constexpr int kMaxLines = 50;

  explicit RumAI(RumState &state);
  void Init();
  bool Play(); // the current seat's turn; true when it played (its board in GetBoard())
  const RumGrid &GetBoard() const { return work_; }
  // The pending comment (situation 2..6 about a seat) as a remark; false when none results.
  // pickComputerSeat gives a random seated computer seat, -1 when there is none.
  bool PickComment(int situation, int seat, int (*pickComputerSeat)(), RumRemark &remark) const;

  // The steps, open for tests.
  void BeginTurn();
  bool TryFirstMeld();
  bool IsFirstMeldOK() const;
  void LayHandRuns();
  void LayHandGroups(int32_t *list);
  bool ExtendLines();
  bool ExtendLinesFromTaken();
  bool CanFormRun(int colour, int value, int &missing) const;
  bool FormNewRun(int colour, int value, int missing);
  bool FindGroupChance(int value, int missing[5]) const;
  bool FormNewGroup(int value, const int missing[5]);
  bool TryHandTiles();
  bool MakeRun(int32_t tile);
  bool MakeGroup(int32_t tile);
  bool TrySpecialRuns();
  bool SpecialRun(int colour, int value);
  bool PlayHandJoker();
  bool SwapBoardJoker();
  int CountHand() const;
  int32_t *GetHandList() { return hand_; }
  bool IsBoardChanged() const;
  bool CheckBoard(const char *label) const;

private:
  void UseTile(int32_t tile);
  int32_t FindTile(int colour, int value) const;
  int32_t FindTileIn(const int32_t *list, int colour, int value) const;
  void ReturnToHand(int32_t tile);
  void AddToTaken(int32_t tile);
  void AddSetToTaken(const RumSet &set);
  bool IsTakenEmpty() const;
  void SaveBoard() { saved_.CopyCells(work_); }
  void RestoreBoard() { work_.CopyCells(saved_); }
  void CollectLines();
  void LoadLine(int index) { line_ = lines_[index]; }
  bool FindLineOf(int32_t tile, RumSet &line);
  void FindOnBoard(int colour, int value, int32_t &first, int32_t &second) const;
  bool IsTakeable(int32_t tile) const;
  int32_t GetTakeableTile(int colour, int value) const;
  bool TakeTile(int32_t tile);
  bool LiftLine(const RumSet &line);
  bool Lay(const RumSet &set);
  void AddRun(const int32_t *tiles, int n, const char *label);
  bool LayRunsOfColour(int colour);
  bool LayGroupsOfValue(int value, int32_t *list);
  int32_t FindFrontTile(const int32_t *list);
  int32_t FindBackTile(const int32_t *list);
  bool AddToFront(int32_t tile);
  bool AddToBack(int32_t tile);
  bool SplitLine();
  bool ExtendOnce(const int32_t *list);
  bool FindRunChance(int &colour, int &value) const;
  bool PlayJokerInRun(int32_t joker, int colour, int value);
  bool AddJokerToFront(int32_t joker);
  bool AddJokerToBack(int32_t joker);
  bool AddPair(int32_t a, int32_t b, bool atBack);
  int GetPresentColours(int value, int32_t tiles[4]) const;
  int RunStart(const RumSet &set) const;
  int RunEnd(const RumSet &set) const;
  bool Gate(int g) const;

  RumState &state_;
  RumGrid work_;
  RumGrid saved_;
  int32_t hand_[106];
  int32_t taken_[106];
  RumSet line_;
  RumSet lines_[kMaxLines];
  int numLines_ = 0;
  bool failed_ = false; // a set found no room or the line table overflowed: no play
  int skill_ = 2;
};
