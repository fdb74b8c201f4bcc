// One Reroror Ezoza tile on the screen: shows a cell's colour and turns presses, releases
// and pointer moves into clicks on groups and drags of a column's top tile.
#pragma once
#include "voklib/vokactor.h"

class MJGravityTile : public vokActor {
public:
  explicit MJGravityTile(int number) : number_(number) {}
  void Attach() override;
  void HandleEvent(vokEvent *event) override;

  int GetNumber() const { return number_; }
  int GetColor() const { return color_; }
  void SetColor(int color) { color_ = color; }
  int GetColumn() const { return column_; }
  int GetRow() const { return row_; }
  void SetCell(int column, int row) { column_ = column, row_ = row; }
  bool IsHeld() const { return held_; }
  void Release() { held_ = false; }

private:
  void ButtonUp(vokEvent *event);
  void PointerMoved(vokEvent *event);

  int color_ = 1, number_, column_ = 0, row_ = 0;
  bool held_ = false;
};
