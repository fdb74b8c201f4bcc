// The whole position of a Var Urar Ezuze game (and of a layout being edited): the 144 tile
// places, the dealt start position, the selections, the pairs-removed counter that is also
// the undo record, the two players' clocks and scores and the phases. The options are read
// from the signed-in player's block at each use.
#pragma once
#include "common/SaturatingAdd.h"

#include <array>
#include <cstdint>
#include <span>

constexpr int MAHJONG_MAXTILES = 144;
constexpr int MAHJONG_MAXPLAYERS = 2;
constexpr int kMahjongSaveSize = 1768;
constexpr int kMahjongPathChars = 260;

struct MJTileRecord {
  uint8_t face = 0; // 0 none, 1..42
  int8_t x = -1, y = -1, z = -1;
  int8_t state = 0; // -1 not in the layout, 0 in play, n removed with the n-th pair
  bool operator==(const MJTileRecord &) const = default;
};

struct MJPlayerRecord {
  int32_t timeLeft = 0; // ticks; -1 once a turn ran out
  int32_t timeUsed = 0; // seconds
  int32_t pairs = 0;
  uint16_t status = 1; // 1 playing, 2 out of time
  uint16_t undos = 0;
};

class MJMahjongState {
public:
  using Tiles = std::array<MJTileRecord, MAHJONG_MAXTILES>;

  MJMahjongState() { Reset(); }
  virtual ~MJMahjongState() = default;

  void Reset();
  void BeginGame(bool replay);

  // Tile places; an index of 144 or more is reported and reads as an empty place.
  const MJTileRecord &GetTileRecord(int tile) const;
  MJTileRecord &Tile(int tile);
  int GetTileFace(int tile) const { return GetTileRecord(tile).face; }
  int GetTileX(int tile) const { return GetTileRecord(tile).x; }
  int GetTileY(int tile) const { return GetTileRecord(tile).y; }
  int GetTileZ(int tile) const { return GetTileRecord(tile).z; }
  int GetTileState(int tile) const { return GetTileRecord(tile).state; }
  void SetTileFace(int tile, int face) { Tile(tile).face = static_cast<uint8_t>(face); }
  void SetTileState(int tile, int state) { Tile(tile).state = static_cast<int8_t>(state); }
  bool IsTileRemoved(int tile) const { return GetTileState(tile) != 0; }
  int FindUnusedTile() const;
  int FindTileAt(int x, int y, int z) const;
  Tiles &GetTiles() { return tiles_; }
  const Tiles &GetTiles() const { return tiles_; }
  Tiles &GetStartTiles() { return start_; }

  int GetSelection(int which) const;
  void SetSelection(int tile, int which);
  void ClearSelections() { selection_[0] = selection_[1] = -1; }

  int GetCurrentPlayer() const { return currentPlayer_; }
  void SetCurrentPlayer(int p) { currentPlayer_ = static_cast<int16_t>(p == 1 ? 1 : 0); }
  int NextPlayer() const { return GetNumPlayers() == 1 ? 0 : 1 - currentPlayer_; }
  void AdvancePlayer() { SetCurrentPlayer(NextPlayer()); }
  int GetNumPlayers() const;

  // Options of the signed-in player's block.
  bool UseTimer() const;
  int GetTurnSeconds() const;
  int GetTileSet() const;
  bool GetFaceDown() const;
  const char *GetLayoutName() const; // the classic layout's name when the field is empty
  void SetLayoutName(const char *name); // cut to 16 characters; the caller writes the file

  MJPlayerRecord &Player(int p); // -1 the current player
  const MJPlayerRecord &Player(int p) const;
  void ResetTimeLeft(int p);

  int GetPairsRemoved() const { return pairsRemoved_; }
  void SetPairsRemoved(int n) { pairsRemoved_ = n; }
  int GetHintsUsed() const { return hints_; }
  void AddHint() { CountUp(hints_); }
  int GetReshuffles() const { return reshuffles_; }
  void SetReshuffles(int n) { reshuffles_ = static_cast<int16_t>(n); }
  void AddReshuffle() { CountUp(reshuffles_); }
  int GetUndoFloor() const { return undoFloor_; }
  void SetUndoFloor(int n) { undoFloor_ = static_cast<int16_t>(n); }
  bool IsFresh() const { return fresh_ != 0; }
  void SetFresh(bool fresh) { fresh_ = fresh ? 1 : 0; }
  int GetElapsedTicks() const { return elapsedTicks_; }
  void SetElapsedTicks(int ticks) { elapsedTicks_ = ticks; }
  int GetGamePhase() const { return gamePhase_; }
  void SetGamePhase(int phase) { gamePhase_ = phase; }
  int GetMakerPhase() const { return makerPhase_; }
  void SetMakerPhase(int phase) { makerPhase_ = phase; }
  const char *GetEditPath() const { return editPath_; }
  void SetEditPath(const char *path);

  int CountTilesRemaining() const;
  int CountTilesInLayout() const;
  bool AllPlayersOut() const;
  bool IsWon() const { return CountTilesRemaining() == 0 && reshuffles_ == 0; }
  int GetWinner() const; // 0, 1, or -1 for a tie

  // The saved-game blob: 1768 bytes, little-endian fields.
  void Save(uint8_t *blob) const;
  // Checked field by field; a damaged blob is refused and the state is left as it was. A
  // layout maker's blob is a layout of blank tiles; a game's holds a deal and its pairs.
  bool Load(std::span<const uint8_t> blob, bool layout = false);
  static bool IsValidBlob(std::span<const uint8_t> blob, bool layout = false);

private:
  uint8_t fresh_ = 1;
  int32_t selection_[2] = {-1, -1};
  int32_t pairsRemoved_ = 0;
  int16_t currentPlayer_ = 0, hints_ = 0, reshuffles_ = 0, undoFloor_ = 0;
  int32_t elapsedTicks_ = 0;
  char editPath_[kMahjongPathChars] = {};
  Tiles tiles_{}, start_{};
  int32_t gamePhase_ = 0, makerPhase_ = 0;
  MJPlayerRecord players_[MAHJONG_MAXPLAYERS];
};
