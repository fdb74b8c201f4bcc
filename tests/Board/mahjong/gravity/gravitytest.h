// Helpers of the Reroror Ezoza rules tests: the options block, boards drawn as text, and a
// removal played to its end as the removal script does it, without the animation.
#pragma once
#include "mahjong/rules/MJGravityState.h"
#include "common/LittleEndian.h"

#include <string>
#include <vector>

inline uint8_t gGravityBlock[kGravityBlockSize];

inline uint8_t *GravityTestBlock() { return gGravityBlock; }

inline void SetGravityOptions(int colors, bool moveable, int minimum) {
  MJGravityState::SetSettingsSource(GravityTestBlock);
  PutLE16(gGravityBlock + GravityBlock::kNumColors, static_cast<uint16_t>(colors));
  gGravityBlock[GravityBlock::kMoveable] = moveable;
  PutLE16(gGravityBlock + GravityBlock::kMinimum, static_cast<uint16_t>(minimum));
}

// Rows from the top; '.' empty, '1'..'5' a colour; short rows and missing rows are empty.
// The picture is placed at the bottom of the board.
inline void DrawBoard(MJGravityState &s, const std::vector<std::string> &rows) {
  for (int y = 0; y < MJ_GRAVITY_TILEROWS; ++y)
    for (int x = 0; x < MJ_GRAVITY_TILECOLS; ++x)
      s.SetTileColor(x, y, 0);
  const int top = MJ_GRAVITY_TILEROWS - static_cast<int>(rows.size());
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t x = 0; x < rows[r].size(); ++x)
      if (rows[r][x] != '.')
        s.SetTileColor(static_cast<int>(x), top + static_cast<int>(r), rows[r][x] - '0');
}

inline std::string BoardRow(const MJGravityState &s, int y, int width = MJ_GRAVITY_TILECOLS) {
  std::string row;
  for (int x = 0; x < width; ++x) {
    const int c = s.GetTileColorFromBoard(x, y);
    row += c ? static_cast<char>('0' + c) : '.';
  }
  return row;
}

// Falls and closing-up steps after a removal, scored as the removal script scores them.
inline void SettleBoard(MJGravityState &s) {
  while (int n = s.CollectFallingTiles())
    for (int i = 0; i < n; ++i)
      s.MoveTileDown(s.GetListedTile(i).x, s.GetListedTile(i).y, 1);
  while (int n = s.CollectShiftingTiles()) {
    for (int i = 0; i < n; ++i)
      s.MoveTileLeft(s.GetListedTile(i).x, s.GetListedTile(i).y, 1);
    s.AddScore(2);
  }
}

// A click on (x, y) while waiting: the group goes when large enough, then the board settles.
inline int ClickTile(MJGravityState &s, int x, int y) {
  s.SetMode(kGravityWait);
  const int n = s.RemoveGroup(x, y, true);
  if (n < MJGravityState::GetMinimumTiles())
    return n;
  s.AddScore(0);
  if (n > s.GetLargestGroup())
    s.SetLargestGroup(n);
  SettleBoard(s);
  return n;
}

// The first cell, row by row, whose group may be removed; x = -1 when none.
inline MJGravityCell FirstRemovable(MJGravityState &s) {
  const int mode = s.GetMode();
  s.SetMode(kGravityLook);
  MJGravityCell found;
  for (int y = 0; y < MJ_GRAVITY_TILEROWS && found.x < 0; ++y)
    for (int x = 0; x < MJ_GRAVITY_TILECOLS && found.x < 0; ++x)
      if (s.GetTileColorFromBoard(x, y) && s.RemoveGroup(x, y, true) >= MJGravityState::GetMinimumTiles())
        found = {x, y};
  s.SetMode(mode);
  return found;
}

// The first drag, top tiles row by row, left before right, whose landing forms a group; it
// is played as the drop does it (undo position first, the group removed in the drop mode).
inline int PlayFirstDrag(MJGravityState &s) {
  for (int y = 0; y < MJ_GRAVITY_TILEROWS; ++y)
    for (int x = 0; x < MJ_GRAVITY_TILECOLS; ++x) {
      const int color = s.GetTileColorFromBoard(x, y);
      if (!color || (y > 0 && s.GetTileColorFromBoard(x, y - 1)))
        continue;
      for (int d : {-1, 1}) {
        int y2 = y;
        bool fallen = false;
        for (int x2 = x + d; x2 >= 0 && x2 < MJ_GRAVITY_TILECOLS && !fallen; x2 += d) {
          if (s.GetTileColorFromBoard(x2, y2))
            break;
          while (y2 < MJ_GRAVITY_TILEROWS - 1 && !s.GetTileColorFromBoard(x2, y2 + 1))
            ++y2, fallen = true;
          if (s.GetGroupSizeIfDropped(x2, y2, x, y, color) < MJGravityState::GetMinimumTiles())
            continue;
          s.CopyBoardToScratch();
          s.SaveUndo();
          s.SetTileColor(x, y, 0);
          s.SetTileColor(x2, y2, color);
          s.SetMode(kGravityDrop);
          const int n = s.RemoveGroup(x2, y2, true);
          s.AddScore(0);
          if (n > s.GetLargestGroup())
            s.SetLargestGroup(n);
          SettleBoard(s);
          s.SetMode(kGravityWait);
          return n;
        }
      }
    }
  return 0;
}

// No tile over a hole and every empty column right of the columns with tiles.
inline bool IsSettled(const MJGravityState &s) {
  bool emptySeen = false;
  for (int x = 0; x < MJ_GRAVITY_TILECOLS; ++x) {
    const bool empty = !s.GetTileColorFromBoard(x, MJ_GRAVITY_TILEROWS - 1);
    if (!empty && emptySeen)
      return false;
    emptySeen = emptySeen || empty;
    for (int y = 0; y + 1 < MJ_GRAVITY_TILEROWS; ++y)
      if (s.GetTileColorFromBoard(x, y) && !s.GetTileColorFromBoard(x, y + 1))
        return false;
  }
  return true;
}
