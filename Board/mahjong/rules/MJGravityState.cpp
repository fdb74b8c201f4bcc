/*
 * Plays a wall game on a grid of colour numbers: deals the cells, flood-fills a group out of them,
 * lists the tiles that must then fall or shift, adds points and can take back one move. A removal
 * first copies board_ to scratch_, and that copy either restores the board or becomes the undo
 * position. The work list links the steps: RemoveGroup fills it, AddScore(0) counts it, and both
 * Collect methods clear and refill it, so a group must be scored before the next collection. A
 * position also travels as a fixed little-endian blob, checked in full before anything is taken
 * from it.
 */
#include "mahjong/rules/MJGravityState.h"
#include "mahjong/rules/MahjongHost.h"
#include "common/LittleEndian.h"
#include "common/SaturatingAdd.h"

#include <algorithm>
#include <array>

namespace {
constexpr const char *kSource = "MahjongGravityState";
constexpr const char *kCellCheck = "x < MJ_GRAVITY_TILECOLS && y < MJ_GRAVITY_TILEROWS && x >= 0 && y >= 0";
constexpr int kCells = MJ_GRAVITY_TILECOLS * MJ_GRAVITY_TILEROWS;

// Shared by all states, because the options belong to the player and not to a position.
MJGravityState::BlockFn gSource = nullptr;

// The block is static and writable, so a change made through the returned pointer stays for every
// later reader that has no source.
uint8_t *DefaultBlock() {
  static uint8_t block[kGravityBlockSize] = {0, 0, 0, 0, 4, 0, 0, 0, 2, 0};
  return block;
}

void PutBoard(uint8_t *p, const MJGravityState::Board &board) {
  for (uint16_t c : board)
    PutLE16(p, c), p += 2;
}

void ReadBoard(const uint8_t *p, MJGravityState::Board &board) {
  for (uint16_t &c : board)
    c = GetLE16(p), p += 2;
}

// Blob offsets.
constexpr int kFresh = 0, kInitial = 2, kCurrent = 326, kUndo = 650, kScore = 974, kUndoScore = 976,
              kColorsLeft = 978, kLargest = 980, kCanUndo = 982, kHasUndo = 983, kDragX = 984, kDragY = 988,
              kMode = 992;
} // namespace

void MJGravityState::SetSettingsSource(BlockFn fn) { gSource = fn; }

// The result is never null: a missing source and a source that returns null both end at the
// default block, so callers index it without a test.
uint8_t *MJGravityState::SettingsBlock() {
  uint8_t *block = gSource ? gSource() : nullptr;
  return block ? block : DefaultBlock();
}

namespace {
// The clamp also guards later arithmetic, since AddScore divides by this number and the deal
// cycles through 1 up to it. A stored 0 reads as 3, a stored 9 as 5.
int NumColorsIn(const uint8_t *block) { return std::clamp<int>(GetLE16(block + GravityBlock::kNumColors), 3, 5); }
bool MoveableTilesIn(const uint8_t *block) { return block[GravityBlock::kMoveable] != 0; }
// A stored 0 or 1 reads as 2, so a single tile never counts as a group; IsValidBlob builds on this
// when it refuses a largest group of 1.
int MinimumTilesIn(const uint8_t *block) { return std::clamp<int>(GetLE16(block + GravityBlock::kMinimum), 2, 4); }
} // namespace

int MJGravityState::GetNumColors() { return NumColorsIn(SettingsBlock()); }
bool MJGravityState::GetMoveableTiles() { return MoveableTilesIn(SettingsBlock()); }
int MJGravityState::GetMinimumTiles() { return MinimumTilesIn(SettingsBlock()); }

// Goes through the clamping readers, so a stored 9 colours arrives as 5 and any non-zero moveable
// byte as 1. The other bytes of the target keep their values.
void CopyGravityOptions(const uint8_t *from, uint8_t *to) {
  PutLE16(to + GravityBlock::kNumColors, static_cast<uint16_t>(NumColorsIn(from)));
  to[GravityBlock::kMoveable] = MoveableTilesIn(from);
  PutLE16(to + GravityBlock::kMinimum, static_cast<uint16_t>(MinimumTilesIn(from)));
}

// Leaves empty boards in kGravityDeal, the one mode in which IsValidBlob does not compare the
// boards with a deal. NewBoard has to run before there is anything to play.
void MJGravityState::Init() {
  initial_.fill(0), board_.fill(0), undo_.fill(0), scratch_.fill(0);
  score_ = 0, undoScore_ = 0, largestGroup_ = 0, colorsLeft_ = 0;
  fresh_ = 1, canUndo_ = 0, hasUndo_ = 0;
  mode_ = kGravityDeal;
  ClearTileList();
  ClearSelectedTile();
  saved_.fill(0);
}

// Fills the wall with the colours in turn and then only swaps cells, so the number of tiles of
// each colour is fixed by the option and not by chance. IsDeal recognises a saved deal by exactly
// these numbers.
void MJGravityState::DealRandomBoard() {
  const int n = GetNumColors();
  int c = 1;
  for (uint16_t &cell : board_) {
    cell = static_cast<uint16_t>(c);
    c = c == n ? 1 : c + 1;
  }
  // 18 passes over 18 columns make 324 swaps; the row is i % 9, so each of the 162 cells is the
  // first partner of a swap twice.
  for (int i = 0; i < 18; ++i)
    for (int x = 0; x < MJ_GRAVITY_TILECOLS; ++x) {
      const int a = MahjongHost::Random(MJ_GRAVITY_TILECOLS);
      const int b = MahjongHost::Random(MJ_GRAVITY_TILEROWS);
      std::swap(board_[Index(x, i % MJ_GRAVITY_TILEROWS)], board_[Index(a, b)]);
    }
  CopyBoardToInitial();
}

// A replay takes the wall from initial_, which must still hold an earlier deal; a new deal
// overwrites it.
void MJGravityState::NewBoard(bool replaySame) {
  if (replaySame)
    CopyInitialToBoard();
  else
    DealRandomBoard();
  ClearUndo();
  undoScore_ = 0, score_ = 0, largestGroup_ = 0;
  colorsLeft_ = static_cast<uint16_t>(GetNumColors());
  mode_ = kGravityLook;
  fresh_ = 1;
  ClearTileList();
  ClearSelectedTile();
}

// The caller passes its own line number, so the report points at the method that was given the bad
// cell.
bool MJGravityState::CheckCell(int x, int y, int line) const {
  if (OnBoard(x, y))
    return true;
  MahjongHost::Assert(kCellCheck, kSource, line);
  return false;
}

uint16_t MJGravityState::GetTileColorFromBoard(int x, int y) const {
  return CheckCell(x, y, __LINE__) ? board_[Index(x, y)] : MJG_COLOR_EMPTY;
}

void MJGravityState::SetTileColor(int x, int y, int color) {
  if (!CheckCell(x, y, __LINE__))
    return;
  if (color < MJG_COLOR_EMPTY || color > MJG_COLOR_RED) {
    MahjongHost::Assert("color >= MJG_COLOR_EMPTY && color <= MJG_COLOR_RED", kSource, __LINE__);
    return;
  }
  board_[Index(x, y)] = static_cast<uint16_t>(color);
}

// Only the target cell is tested, not the cells passed on the way. A tile moved by 0 spots is
// refused, because its target is then its own, occupied cell.
void MJGravityState::MoveTileDown(int x, int y, int numSpots) {
  if (!CheckCell(x, y, __LINE__))
    return;
  if (!OnBoard(x, y + numSpots) || board_[Index(x, y + numSpots)] != MJG_COLOR_EMPTY) {
    MahjongHost::Assert("y + numSpots < MJ_GRAVITY_TILEROWS && GetTileColorFromBoard(x, y + numSpots) == MJG_COLOR_EMPTY",
                        kSource, __LINE__);
    return;
  }
  board_[Index(x, y + numSpots)] = board_[Index(x, y)];
  board_[Index(x, y)] = MJG_COLOR_EMPTY;
}

void MJGravityState::MoveTileLeft(int x, int y, int numSpots) {
  if (!CheckCell(x, y, __LINE__))
    return;
  if (!OnBoard(x - numSpots, y) || board_[Index(x - numSpots, y)] != MJG_COLOR_EMPTY) {
    MahjongHost::Assert("x - numSpots >= 0 && GetTileColorFromBoard(x - numSpots, y) == MJG_COLOR_EMPTY", kSource,
                        __LINE__);
    return;
  }
  board_[Index(x - numSpots, y)] = board_[Index(x, y)];
  board_[Index(x, y)] = MJG_COLOR_EMPTY;
}

int MJGravityState::GetNumTilesOnBoard() const {
  return static_cast<int>(std::count_if(board_.begin(), board_.end(), [](uint16_t c) { return c != 0; }));
}

// Returns the size of the group at a cell and removes it if the rules allow. The outer call (top
// true) takes the copy and decides at the end; the recursive calls only empty cells, list them and
// count. In kGravityLook the board is always put back, so the method then serves as a query whose
// result is the count and the list.
int MJGravityState::RemoveGroup(int x, int y, bool top) {
  if (!GetNumTilesOnBoard())
    MahjongHost::Assert("GetNumTilesOnBoard()", kSource, __LINE__);
  if (top) {
    scratch_ = board_;
    ClearTileList();
  }
  if (!OnBoard(x, y))
    return 0;
  const uint16_t c = board_[Index(x, y)];
  // Emptied before the neighbours are visited: the cell no longer matches the colour, which is
  // what ends the recursion and keeps a tile from being counted twice.
  board_[Index(x, y)] = MJG_COLOR_EMPTY;
  AddTileToList(x, y);
  int count = 1;
  // An empty start cell gives 1 and does not spread through other empty cells; as the minimum is
  // at least 2, the board is then restored.
  if (c != MJG_COLOR_EMPTY) {
    const int dx[4] = {-1, 0, 1, 0}, dy[4] = {0, -1, 0, 1};
    for (int d = 0; d < 4; ++d) {
      const int nx = x + dx[d], ny = y + dy[d];
      if (OnBoard(nx, ny) && board_[Index(nx, ny)] == c)
        count += RemoveGroup(nx, ny, false);
    }
  }
  // The list survives a restore, so the caller can still read the group. In kGravityDrop the
  // removal stands but the undo position is not replaced by the board as it was after the drag.
  if (top) {
    if (count < GetMinimumTiles() || mode_ == kGravityLook)
      board_ = scratch_;
    else if (mode_ != kGravityDrop)
      SaveUndo();
  }
  return count;
}

// Call this in kGravityLook only: RemoveGroup puts a group of playable size back in that mode
// alone, and in another mode the search itself would take it off the board. The search also
// overwrites scratch_ and the work list.
bool MJGravityState::AnyMovesLeft() {
  const int minimum = GetMinimumTiles();
  for (int y = 0; y < MJ_GRAVITY_TILEROWS; ++y)
    for (int x = 0; x < MJ_GRAVITY_TILECOLS; ++x)
      if (board_[Index(x, y)] != MJG_COLOR_EMPTY && RemoveGroup(x, y, true) >= minimum) {
        ClearTileList();
        return true;
      }
  if (!GetMoveableTiles())
    return false;
  for (int y = 0; y < MJ_GRAVITY_TILEROWS; ++y)
    for (int x = 0; x < MJ_GRAVITY_TILECOLS; ++x) {
      const uint16_t color = board_[Index(x, y)];
      // Only the top tile of a column can be dragged, so a tile with another one directly above it
      // is passed over.
      if (color == MJG_COLOR_EMPTY || (y > 0 && board_[Index(x, y - 1)] != MJG_COLOR_EMPTY))
        continue;
      for (int d : {-1, 1}) {
        bool fallen = false;
        int y2 = y;
        // Slides the tile sideways along its own row until it meets a tile or the edge. At the
        // first column where it falls it comes to rest and the slide ends; over columns of just
        // the right height it goes on, and each such place is tried.
        for (int x2 = x + d; x2 >= 0 && x2 < MJ_GRAVITY_TILECOLS && !fallen; x2 += d) {
          if (board_[Index(x2, y2)] != MJG_COLOR_EMPTY)
            break;
          while (y2 < MJ_GRAVITY_TILEROWS - 1 && board_[Index(x2, y2 + 1)] == MJG_COLOR_EMPTY)
            ++y2, fallen = true;
          if (GetGroupSizeIfDropped(x2, y2, x, y, color) >= minimum)
            return true;
        }
      }
    }
  return false;
}

// Counts the group a tile of this colour would join at (x, y), itself included, without changing
// the board. The tile still stands at its old cell there, so that cell must be left out or it
// would be counted as its own neighbour.
int MJGravityState::GetGroupSizeIfDropped(int x, int y, int fromX, int fromY, int color) const {
  if (!OnBoard(x, y))
    return 0;
  std::array<bool, kCells> counted{};
  std::array<MJGravityCell, kCells> stack;
  int size = 0, count = 1;
  stack[size++] = {x, y};
  counted[Index(x, y)] = true;
  const int dx[4] = {0, -1, 0, 1}, dy[4] = {-1, 0, 1, 0};
  while (size > 0) {
    const MJGravityCell cell = stack[--size];
    for (int d = 0; d < 4; ++d) {
      const int nx = cell.x + dx[d], ny = cell.y + dy[d];
      if (!OnBoard(nx, ny) || counted[Index(nx, ny)] || board_[Index(nx, ny)] != color || (nx == fromX && ny == fromY))
        continue;
      if (size >= kCells) {
        MahjongHost::Assert("size < MJ_GRAVITY_TILEROWS * MJ_GRAVITY_TILECOLS", kSource, __LINE__);
        return count;
      }
      // Marked when pushed and not when popped, so a cell enters the stack once at most and the
      // stack never needs more than kCells places.
      counted[Index(nx, ny)] = true;
      stack[size++] = {nx, ny};
      ++count;
    }
  }
  return count;
}

int MJGravityState::CountColorsOnBoard() const {
  const int n = GetNumColors();
  bool seen[MJG_COLOR_RED + 1] = {};
  int count = 0;
  for (uint16_t c : board_) {
    if (c == MJG_COLOR_EMPTY || c > MJG_COLOR_RED || seen[c])
      continue;
    seen[c] = true;
    if (++count >= n)
      break;
  }
  return count;
}

// Lowers the count by one per call, even if more colours are gone: with 4 noted and 2 on the
// board, two calls return true and the third false.
bool MJGravityState::CheckColorCleared() {
  if (CountColorsOnBoard() == colorsLeft_)
    return false;
  SetColorsLeft(-1);
  return true;
}

// Lists only tiles directly over a hole, for a fall of one row. With tiles in rows 2 and 3 over a
// hole in row 4, the first pass lists row 3 and the next, after the move, row 2; the wall has
// settled when the result is 0.
int MJGravityState::CollectFallingTiles() {
  ClearTileList();
  int count = 0;
  for (int y = 0; y < MJ_GRAVITY_TILEROWS - 1; ++y)
    for (int x = 0; x < MJ_GRAVITY_TILECOLS; ++x)
      if (board_[Index(x, y)] != MJG_COLOR_EMPTY && board_[Index(x, y + 1)] == MJG_COLOR_EMPTY)
        AddTileToList(x, y), ++count;
  return count;
}

// Looks for the first column with an empty bottom cell and lists everything to its right. It
// expects all falls to be done, since an empty bottom cell is taken for an empty column and a gap
// ends the listing of a column.
int MJGravityState::CollectShiftingTiles() {
  ClearTileList();
  const int bottom = MJ_GRAVITY_TILEROWS - 1;
  int c = 0;
  while (c < MJ_GRAVITY_TILECOLS - 1 && board_[Index(c, bottom)] != MJG_COLOR_EMPTY)
    ++c;
  if (c == MJ_GRAVITY_TILECOLS - 1)
    return 0;
  int count = 0;
  // Left to right matters: when the tiles move one column left in list order, each enters a column
  // that is empty or has just been vacated, as MoveTileLeft demands.
  for (int x = c + 1; x < MJ_GRAVITY_TILECOLS; ++x)
    for (int y = bottom; y >= 0 && board_[Index(x, y)] != MJG_COLOR_EMPTY; --y)
      AddTileToList(x, y), ++count;
  return count;
}

void MJGravityState::AddScore(int kind) {
  int points = 0;
  switch (kind) {
  case 0: {
    const int n = GetTileListCount();
    const float f = GetNumColors() == 3 ? 1.0f : GetNumColors() == 4 ? 1.5f : 2.0f;
    // The points are (n - 1) squared times the colour factor, cut to a whole number: 4 tiles with
    // 4 colours give 3 * 1.5 * 3 = 13.5, so 13.
    const float product = static_cast<float>(n - 1) * f;
    points = static_cast<int>(product * static_cast<float>(n - 1));
    break;
  }
  case 1:
    // Gives 83, 62 or 50 points for 3, 4 or 5 colours.
    points = 250 / GetNumColors();
    break;
  case 2:
    points = 25;
    break;
  // Kind 3 replaces the score instead of adding to it, hence the return past the sum below.
  case 3:
    score_ = static_cast<int16_t>(undoScore_);
    return;
  default:
    MahjongHost::Assert("false", kSource, __LINE__);
    break;
  }
  score_ = SaturatingAdd(score_, points);
  MahjongHost::Debug("Adding %d to score.  Total = %d\n", points, score_);
}

// Takes the position from scratch_, not from board_, so scratch_ must hold the board from before
// the move. The score is taken as it stands, so the points of the move must be added afterwards.
void MJGravityState::SaveUndo() {
  undo_ = scratch_;
  undoScore_ = static_cast<uint16_t>(score_);
  hasUndo_ = 1;
}

void MJGravityState::ClearUndo() {
  undo_.fill(0);
  undoScore_ = 0;
  hasUndo_ = 0;
}

// Goes back one step only, as the flag is cleared and no older position is kept. colorsLeft_ and
// largestGroup_ are not touched here.
void MJGravityState::Undo() {
  board_ = undo_;
  AddScore(3);
  hasUndo_ = 0;
}

void MJGravityState::ClearTileList() { list_[0] = {}; }

// Writes the tile over the end mark, an entry with x of -1, and sets a new mark behind it. A full
// list drops the tile without a report, so the mark always has room.
void MJGravityState::AddTileToList(int x, int y) {
  const int i = GetTileListCount();
  if (i + 1 >= static_cast<int>(list_.size()))
    return;
  list_[i] = {x, y};
  list_[i + 1] = {};
}

int MJGravityState::GetTileListCount() const {
  int i = 0;
  while (i < static_cast<int>(list_.size()) && list_[i].x != -1)
    ++i;
  return i;
}

void MJGravityState::ResetListAndSelection() {
  ClearTileList();
  ClearSelectedTile();
}

void MJGravityState::SetUndoScore(int score) {
  if (score < 0)
    MahjongHost::Assert("score >= 0", kSource, __LINE__);
  undoScore_ = static_cast<uint16_t>(score);
}

// Any negative n means one colour fewer than now, not a value to store.
void MJGravityState::SetColorsLeft(int n) {
  colorsLeft_ = static_cast<uint16_t>(n < 0 ? colorsLeft_ - 1 : n);
}

void MJGravityState::SetSelectedTile(int x, int y) {
  if (!OnBoard(x, y)) {
    MahjongHost::Assert("tile.x >= 0 && tile.y >= 0 && tile.x < MJ_GRAVITY_TILECOLS && tile.y < MJ_GRAVITY_TILEROWS",
                        kSource, __LINE__);
    return;
  }
  selected_ = {x, y};
}

// The boards of 324 bytes each follow one another from offset 2, 326 and 650. The scratch board
// and the work list are not written, so they mean nothing after a load.
void MJGravityState::WriteBlob(uint8_t *blob) const {
  blob[kFresh] = fresh_;
  blob[1] = 0;
  PutBoard(blob + kInitial, initial_);
  PutBoard(blob + kCurrent, board_);
  PutBoard(blob + kUndo, undo_);
  PutLE16(blob + kScore, static_cast<uint16_t>(score_));
  PutLE16(blob + kUndoScore, undoScore_);
  PutLE16(blob + kColorsLeft, colorsLeft_);
  PutLE16(blob + kLargest, largestGroup_);
  blob[kCanUndo] = canUndo_;
  blob[kHasUndo] = hasUndo_;
  PutLE32(blob + kDragX, static_cast<uint32_t>(selected_.x));
  PutLE32(blob + kDragY, static_cast<uint32_t>(selected_.y));
  PutLE32(blob + kMode, static_cast<uint32_t>(mode_));
}

namespace {
using Counts = std::array<int, MJG_COLOR_RED + 1>; // tiles of each colour; [0] all tiles

// Uses each cell value as an index, so the range check of IsValidBlob has to come first.
Counts CountColours(const uint8_t *board) {
  Counts n{};
  for (int i = 0; i < kCells; ++i)
    if (const uint16_t c = GetLE16(board + 2 * i)) {
      ++n[c];
      ++n[0];
    }
  return n;
}

bool NoMoreThan(const Counts &a, const Counts &b) {
  for (size_t c = 0; c < a.size(); ++c)
    if (a[c] > b[c])
      return false;
  return true;
}

// A deal: every cell, the colours 1..n dealt in turn (n 3, 4 or 5).
bool IsDeal(const Counts &n) {
  for (int colours = 3; colours <= 5; ++colours) {
    // For 4 colours, 162 cells make 40 each with 2 over, so colours 1 and 2 need 41 tiles and 3
    // and 4 need 40. The blob does not store the number of colours, so all three are tried.
    bool match = n[0] == kCells;
    for (int c = 1; c <= MJG_COLOR_RED && match; ++c)
      match = n[c] == (c > colours ? 0 : kCells / colours + (c <= kCells % colours));
    if (match)
      return true;
  }
  return false;
}

// Once a move has settled no tile stands over an empty cell and no empty column lies left
// of a column with tiles.
bool IsSettled(const uint8_t *board) {
  auto at = [board](int x, int y) { return GetLE16(board + 2 * (y * MJ_GRAVITY_TILECOLS + x)); };
  bool emptyColumn = false;
  for (int x = 0; x < MJ_GRAVITY_TILECOLS; ++x) {
    const bool empty = !at(x, MJ_GRAVITY_TILEROWS - 1);
    if (!empty && emptyColumn)
      return false;
    emptyColumn = emptyColumn || empty;
    for (int y = 0; y + 1 < MJ_GRAVITY_TILEROWS; ++y)
      if (at(x, y) && !at(x, y + 1))
        return false;
  }
  return true;
}
} // namespace

// Goes from plain ranges to rules between fields; the later checks index and count with values
// that the earlier ones have limited.
bool MJGravityState::IsValidBlob(std::span<const uint8_t> blob) {
  if (blob.size() != static_cast<size_t>(kGravitySaveSize))
    return false;
  const uint8_t *p = blob.data();
  // The three boards lie back to back, so one loop covers them.
  for (int i = 0; i < 3 * kCells; ++i)
    if (GetLE16(p + kInitial + 2 * i) > MJG_COLOR_RED)
      return false;
  for (int flag : {kFresh, kCanUndo, kHasUndo})
    if (p[flag] > 1)
      return false;
  const int32_t mode = static_cast<int32_t>(GetLE32(p + kMode));
  if (mode < kGravityDeal || mode > kGravityReplay)
    return false;
  if (GetLE16(p + kColorsLeft) > MJG_COLOR_RED || GetLE16(p + kLargest) > kGravityMaxGroup)
    return false;
  const int32_t x = static_cast<int32_t>(GetLE32(p + kDragX)), y = static_cast<int32_t>(GetLE32(p + kDragY));
  const bool dragging = !(x == -1 && y == -1);
  // A dragged tile stays on the board at its old cell, so that cell must hold a tile. OnBoard is
  // tested first because Index would otherwise lead outside the board.
  if (dragging && !(OnBoard(x, y) && GetLE16(p + kCurrent + 2 * Index(x, y)) != MJG_COLOR_EMPTY))
    return false;
  const int16_t score = static_cast<int16_t>(GetLE16(p + kScore)), undoScore = static_cast<int16_t>(GetLE16(p + kUndoScore));
  if (score < 0 || undoScore < 0 || GetLE16(p + kLargest) == 1 || (p[kCanUndo] && !p[kHasUndo]))
    return false;
  if (mode == kGravityDeal)
    return true; // the deal that follows replaces the boards
  // The game's boards: a deal, the tiles left of it and, before the last move, the position
  // the move began from; a fresh game is its deal untouched; only a drop moves a tile over a
  // hole or empties a column.
  const Counts dealt = CountColours(p + kInitial), now = CountColours(p + kCurrent);
  if (!IsDeal(dealt) || !NoMoreThan(now, dealt))
    return false;
  // Moves only take tiles away and only add points, so each colour's count may not grow from deal
  // to undo position to current board, nor may the score be below the undo score.
  if (p[kHasUndo]) {
    const Counts before = CountColours(p + kUndo);
    if (!NoMoreThan(now, before) || !NoMoreThan(before, dealt) || undoScore > score || !IsSettled(p + kUndo))
      return false;
  }
  if (p[kFresh] && (p[kHasUndo] || !std::equal(p + kInitial, p + kCurrent, p + kCurrent)))
    return false;
  if (mode == kGravityDrop)
    return dragging && p[kHasUndo];
  return IsSettled(p + kCurrent) && (mode != kGravityCleared || now[0] == 0);
}

// Nothing is assigned before the whole blob has passed, so a refusal leaves the current game as it
// was.
bool MJGravityState::ReadBlob(std::span<const uint8_t> blob) {
  if (!IsValidBlob(blob))
    return false;
  const uint8_t *p = blob.data();
  fresh_ = p[kFresh];
  ReadBoard(p + kInitial, initial_);
  ReadBoard(p + kCurrent, board_);
  ReadBoard(p + kUndo, undo_);
  score_ = static_cast<int16_t>(GetLE16(p + kScore));
  undoScore_ = GetLE16(p + kUndoScore);
  colorsLeft_ = GetLE16(p + kColorsLeft);
  largestGroup_ = GetLE16(p + kLargest);
  canUndo_ = p[kCanUndo];
  hasUndo_ = p[kHasUndo];
  selected_ = {static_cast<int32_t>(GetLE32(p + kDragX)), static_cast<int32_t>(GetLE32(p + kDragY))};
  mode_ = static_cast<int32_t>(GetLE32(p + kMode));
  std::copy(blob.begin(), blob.end(), saved_.begin());
  // Byte 1 is not checked on the way in; clearing it makes the stored copy equal to what WriteBlob
  // writes.
  saved_[1] = 0;
  return true;
}

namespace {
void AddTo(uint8_t *block, int offset, uint32_t amount) {
  PutLE32(block + offset, SaturatingAdd(GetLE32(block + offset), amount));
}
void RaiseTo(uint8_t *block, int offset, uint32_t value) {
  PutLE32(block + offset, std::max(GetLE32(block + offset), value));
}
} // namespace

// Sums and maxima live side by side: a game with score 120, largest group 9 and 3 tiles left adds
// 1 game, 120 points and 3 tiles, and raises the best score or group only if 120 or 9 beats the
// old one.
void CountGravityGame(uint8_t *block, int score, int largestGroup, int tilesLeft) {
  const uint32_t counted = static_cast<uint32_t>(std::max(0, score));
  AddTo(block, GravityBlock::kPlayed, 1);
  AddTo(block, GravityBlock::kTotalScore, counted);
  if (tilesLeft == 0)
    AddTo(block, GravityBlock::kCleared, 1);
  RaiseTo(block, GravityBlock::kBestScore, counted);
  RaiseTo(block, GravityBlock::kMostTiles, static_cast<uint32_t>(largestGroup));
  AddTo(block, GravityBlock::kTilesLeft, static_cast<uint32_t>(tilesLeft));
}
