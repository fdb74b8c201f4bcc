// The 15 x 15 board of 24-pixel cells at (139, 42): the letters, the special spaces and the
// word line shown while a tile is dragged over it.
#pragma once
#include "doublecross/rules/DblCrossState.h"

class DblCrossTileDisp;
class vokView;

class DblCrossBoard {
public:
  static constexpr int kLeft = 139, kTop = 42, kCell = 24, kWordLineView = 30061, kWordLinePriority = 8;

  DblCrossBoard() = default;
  ~DblCrossBoard();
  DblCrossBoard(const DblCrossBoard &) = delete;
  DblCrossBoard &operator=(const DblCrossBoard &) = delete;

  static int CellX(int x) { return kLeft + kCell * x; }
  static int CellY(int y) { return kTop + kCell * y; }
  // The cell under a screen point; false off the board.
  static bool ScreenToCell(int px, int py, int *x, int *y);
  // Whether a letter may go on a cell: not on a letter or a blocking space, and in line with a
  // stable letter through letters only.
  static bool CanPlaceLetter(const DblCrossState &state, int x, int y);
  // The letters a tile on (x, y) would join, along a row (across) or a column: the letters on
  // each side up to a gap, a special space or an unstable letter beyond the stable ones passed,
  // ends included. False when no letter touches the cell that way.
  static bool WordLine(const DblCrossState &state, int x, int y, bool across, int *first, int *last);

  // The cells follow the record; the bonus spaces show bonusValue.
  void Sync(const DblCrossState &state, int bonusValue);
  DblCrossTileDisp *Tile(int x, int y) const;
  // Puts a tile in a cell (a dropped or a computer's tile); the cell's old view is deleted.
  void Place(DblCrossTileDisp *tile, int x, int y);
  // Takes the cell's tile off the board and hands it over.
  DblCrossTileDisp *Take(int x, int y);
  void ShowTiles(bool show);
  void SetBonusValue(int value);
  // The markers of the words a tile held over (px, py) would join; hidden off the board or
  // where the tile cannot go.
  void ShowWordLines(const DblCrossState &state, int px, int py);
  void HideWordLines();
  int WordLineCount() const; // markers shown, for tests
  const vokView *WordLineMarker(int i) const { return i >= 0 && i < 2 * DBLCROSS_SIZE ? line_[i] : nullptr; }
  void Clear();

private:
  DblCrossTileDisp *cells_[DBLCROSS_CELLS] = {};
  vokView *line_[2 * DBLCROSS_SIZE] = {};
};
