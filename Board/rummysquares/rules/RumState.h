// The model of Rummy Squares: the record of tiles, seats and turns, the committed and
// working boards, the person's working rack, the set tests and points, the move check and
// the scores. It draws nothing.
#pragma once
#include "rummysquares/rules/RumGrid.h"
#include "rummysquares/rules/RumGridUI.h"
#include "rummysquares/rules/RumRack.h"
#include "rummysquares/rules/RumSet.h"
#include "rummysquares/rules/RumTypes.h"

#include <functional>
#include <memory>

// The tiles a computer play moves, for its animation.
struct RumMoveList {
  struct Entry {
    int32_t tile, fromX, fromY, toX, toY;
  };
  Entry entries[RUM_NUM_TILES];
};
extern RumMoveList gRumMoveList;

class RumState {
public:
  RumState();
  RumState(const RumState &) = delete;
  RumState &operator=(const RumState &) = delete;

  void Setup();
  void Init();
  void Deal(); // the shuffle and 14 tiles to each seated seat

  // Tiles
  int GetValue(int32_t tile) const;
  int GetColour(int32_t tile) const;
  bool IsJoker(int32_t tile) const { return GetColour(tile) == RUM_JOKER_COLOUR; }
  int GetTileX(int32_t tile) const;
  int GetTileY(int32_t tile) const;
  int GetSortKey(int32_t tile) const;
  static int GetSeatIndex(int seat) { return seat >= 0 && seat < RUM_MAX_PLAYERS ? seat : 0; }
  bool IsTileInPool(int32_t tile) const;
  bool IsTileOnBoard(int32_t tile) const;
  bool IsTileInHand(int seat, int32_t tile) const;
  int CountPoolTiles() const;
  int CountTiles(int seat) const;
  bool IsPoolFull() const { return CountPoolTiles() == RUM_NUM_TILES; }
  int32_t GetPoolTile() const;
  int GetHand(int seat, int32_t *list) const;
  void GiveTile(int32_t tile, int seat);
  bool DealTiles(int seat, int count);

  // Seats and turns
  int GetNumPlayers() const;
  int GetCurrentSeat() const { return record.currentSeat; }
  void SetPlayerStatus(int seat, int status);
  int NextSeat(int seat) const;
  void NextTurn();
  int NextFirstPlayer();
  bool IsCurrentPlayerHuman() const;
  bool HasMelded(int seat) const { return seat >= 0 && seat < RUM_MAX_PLAYERS && record.players[seat].melded; }
  int GetScore(int seat) const;
  int GetWinner() const;
  bool IsGameOver() const;
  bool IsAtStart() const;
  static int GetSkillSetting();
  static void SetSkillSetting(int skill);
  void QueueComment(int situation, int seat);

  // Sets
  static int GetSetLength(const RumSet &set) { return set.GetLength(); }
  int CountJokers(const RumSet &set) const;
  int GetGroupValue(const RumSet &set) const;
  bool IsValidRun(const RumSet &set) const;
  bool IsValidGroup(const RumSet &set) const;
  bool IsValidSet(const RumSet &set) const;
  bool IsOneColour(const RumSet &set) const;
  bool IsSequence(const RumSet &set) const;
  // Each joker's value and colour in a run; -1, -1 where there is no such joker.
  void GetJokerValues(const RumSet &set, int first[2], int second[2]) const;
  int GetMeldValue(const RumSet &set) const;
  int GetRunValue(const RumSet &set) const;
  int GetGroupMeldValue(const RumSet &set) const;
  const char *DescribeBadSet(const RumSet &set) const; // the string key

  // The turn's boards and racks
  int CountNewTiles(const RumSet &set) const;
  bool AllTilesNew(const RumSet &set) const { return CountNewTiles(set) == set.GetLength(); }
  int CountNewWorkingTiles(const RumSet &set) const;
  bool HasAddedTiles() const;
  bool IsBoardChanged() const;
  void ResetWorkingBoard();
  void CommitBoard();
  void ResetWorkingRack();
  void CommitRack();
  bool HasMovedTiles() const;
  void ReturnMovedTiles();
  void SaveBoardSnapshot();
  void RestoreBoardSnapshot();
  void StoreBoard();
  void LoadBoard();
  void RecordTurnStart() { saved = record; }

  // The person's move check: 1 accepted, else the code of the first fault.
  int CheckMove();
  int CheckFirstMeld() const; // 0 passes
  bool CheckJokers() const;
  const char *GetMessage() const { return message_; }
  // A computer play: the seat's tiles onto the committed board from the computer's board,
  // the moves listed for the animation.
  void BuildMoveList(int seat, const RumGrid &played, int startX, int startY);
  int GetNextMove(const std::function<bool(int x, int y)> &isTileShownAt);
  // Every tile lies in one place: pool, a seated hand (seat 0's in one rack cell) or one
  // board cell, and the board's lines are valid sets.
  bool IsConsistent() const;

  RumStateRecord record{};
  RumStateRecord saved{};
  RumGrid &GetBoard() { return *board_; }
  const RumGrid &GetBoard() const { return *board_; }
  RumGrid &GetWorkingBoard() { return *working_; }
  const RumGrid &GetWorkingBoard() const { return *working_; }
  RumRack &GetWorkingRack() { return *rack_; }
  const RumRack &GetWorkingRack() const { return *rack_; }
  RumRack GetCommittedRack() const;
  const RumGridUI &GetGeometry() const { return *geometry_; }

private:
  bool IsReplaced(int32_t joker, int32_t before, int32_t after) const;
  void SortRack();

  std::unique_ptr<RumGrid> board_;
  std::unique_ptr<RumGridUI> geometry_;
  std::unique_ptr<RumGrid> working_;
  std::unique_ptr<RumRack> rack_;
  int32_t snapshot_[RUM_GRID_NUMCELLS];
  int firstSeat_ = -1;
  char message_[256] = {};
};
