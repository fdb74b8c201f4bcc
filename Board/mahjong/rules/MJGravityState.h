// The whole model of a Reroror Ezoza game: the 18 x 9 wall of coloured tiles with its dealt,
// undo and scratch copies, the score, the dragged tile, the work list of tiles and the mode
// of the game's state machine. The options are read from the player's block at each use.
#pragma once
#include <array>
#include <cstdint>
#include <span>

constexpr int MJ_GRAVITY_TILECOLS = 18;
constexpr int MJ_GRAVITY_TILEROWS = 9;
constexpr int MJG_COLOR_EMPTY = 0;
constexpr int MJG_COLOR_RED = 5;
constexpr int kGravitySaveSize = 996;
constexpr int kGravityMaxGroup = 54; // every colour has at most 54 tiles

// The options and statistics of the signed-in player's 36-byte block.
constexpr int kGravityBlockSize = 36;
namespace GravityBlock {
constexpr int kNumColors = 4, kMoveable = 6, kMinimum = 8;
constexpr int kPlayed = 12, kCleared = 16, kBestScore = 20, kMostTiles = 24, kTilesLeft = 28, kTotalScore = 32;
} // namespace GravityBlock
// One more game into a block: its score (a negative one counts as 0), whether it cleared the
// wall, its largest group and the tiles it left.
void CountGravityGame(uint8_t *block, int score, int largestGroup, int tilesLeft);
// The three options of one block, in their ranges as the game reads them, into another.
void CopyGravityOptions(const uint8_t *from, uint8_t *to);

struct MJGravityCell {
  int32_t x = -1, y = -1;
  bool operator==(const MJGravityCell &) const = default;
};

enum MJGravityMode : int32_t {
  kGravityDeal = 0,
  kGravityLook = 1,
  kGravityWait = 2,
  kGravityRemove = 3,
  kGravityDrop = 4,
  kGravityCleared = 5,
  kGravityOver = 6,
  kGravityReplay = 7,
};

class MJGravityState {
public:
  using Board = std::array<uint16_t, MJ_GRAVITY_TILECOLS * MJ_GRAVITY_TILEROWS>;
  using BlockFn = uint8_t *(*)();

  // Where the options come from; without a source a default block (4 colours, fixed, 2).
  static void SetSettingsSource(BlockFn fn);
  static uint8_t *SettingsBlock();

  MJGravityState() { Init(); }
  virtual ~MJGravityState() = default;

  void Init();
  void NewBoard(bool replaySame);
  void DealRandomBoard();

  // Off the board a read answers empty; a bad write or move is reported and refused.
  uint16_t GetTileColorFromBoard(int x, int y) const;
  void SetTileColor(int x, int y, int color);
  void MoveTileDown(int x, int y, int numSpots);
  void MoveTileLeft(int x, int y, int numSpots);
  int GetNumTilesOnBoard() const;
  void CopyInitialToBoard() { board_ = initial_; }
  void CopyBoardToInitial() { initial_ = board_; }
  void CopyBoardToScratch() { scratch_ = board_; }
  const Board &GetBoard() const { return board_; }
  const Board &GetInitialBoard() const { return initial_; }
  const Board &GetUndoBoard() const { return undo_; }

  int RemoveGroup(int x, int y, bool top);
  bool AnyMovesLeft();
  int GetGroupSizeIfDropped(int x, int y, int fromX, int fromY, int color) const;
  int CountColorsOnBoard() const;
  bool CheckColorCleared();
  int CollectFallingTiles();
  int CollectShiftingTiles();
  void AddScore(int kind);
  void SaveUndo();
  void ClearUndo();
  void Undo();

  void ClearTileList();
  void AddTileToList(int x, int y);
  int GetTileListCount() const;
  MJGravityCell GetListedTile(int i) const { return list_[i]; }
  void ResetListAndSelection();

  int GetScore() const { return score_; }
  void ResetScore() { score_ = 0; }
  int GetUndoScore() const { return undoScore_; }
  void SetUndoScore(int score);
  int GetColorsLeft() const { return colorsLeft_; }
  void SetColorsLeft(int n);
  int GetLargestGroup() const { return largestGroup_; }
  void SetLargestGroup(int n) { largestGroup_ = static_cast<uint16_t>(n); }
  int GetMode() const { return mode_; }
  void SetMode(int mode) { mode_ = mode; }
  bool CanUndo() const { return canUndo_ != 0; }
  void SetCanUndo(bool flag) { canUndo_ = flag; }
  bool HasUndoPosition() const { return hasUndo_ != 0; }
  void SetHasUndoPosition(bool flag) { hasUndo_ = flag; }
  bool HasSelectedTile() const { return selected_.x != -1; }
  MJGravityCell GetSelectedTile() const { return selected_; }
  void SetSelectedTile(int x, int y);
  void ClearSelectedTile() { selected_ = {}; }
  bool IsFresh() const { return fresh_ != 0; }
  void SetFresh(bool flag) { fresh_ = flag; }

  // Options, clamped at use: colours 3..5, minimum group 2..4.
  static int GetNumColors();
  static bool GetMoveableTiles();
  static int GetMinimumTiles();

  // The persistent part as the 996-byte blob, and the copy of it a saved game stores.
  void WriteBlob(uint8_t *blob) const;
  static bool IsValidBlob(std::span<const uint8_t> blob);
  bool ReadBlob(std::span<const uint8_t> blob); // refused (false, unchanged) when damaged
  void StoreSavedCopy() { WriteBlob(saved_.data()); }
  const std::array<uint8_t, kGravitySaveSize> &GetSavedCopy() const { return saved_; }

private:
  static bool OnBoard(int x, int y) { return x >= 0 && y >= 0 && x < MJ_GRAVITY_TILECOLS && y < MJ_GRAVITY_TILEROWS; }
  static int Index(int x, int y) { return y * MJ_GRAVITY_TILECOLS + x; }
  bool CheckCell(int x, int y, int line) const;

  uint8_t fresh_ = 1;
  Board initial_{}, board_{}, undo_{};
  int16_t score_ = 0;
  uint16_t undoScore_ = 0, colorsLeft_ = 0, largestGroup_ = 0;
  uint8_t canUndo_ = 0, hasUndo_ = 0;
  MJGravityCell selected_;
  int32_t mode_ = kGravityDeal;
  std::array<uint8_t, kGravitySaveSize> saved_{};
  // Room for every cell and the end mark, so no board a saved game can hold overruns it.
  std::array<MJGravityCell, MJ_GRAVITY_TILECOLS * MJ_GRAVITY_TILEROWS + 1> list_{};
  Board scratch_{};
};
