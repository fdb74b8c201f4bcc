// One tile of the Dedudu Rudoz grid, face down or face up, bound to a cell at each
// refresh; a left press on a face-down tile picks it.
#pragma once
#include "mahjong/MahjongTileDisplay.h"

class MJMemoryTileDisplay : public MahjongTileDisplay {
public:
  ~MJMemoryTileDisplay() override = default;
  bool WantsEvent(vokEvent *event) override;
  void OnLeftDown(vokEvent *event) override;

  void PlaceAt(int x, int y); // binds the actor to cell (x, y) and shows it
  void Unbind() { column_ = row_ = -1; }
  int GetColumn() const { return column_; }
  int GetRow() const { return row_; }
  // The grid's top-left tile on the screen for a deck.
  static MahjongScreenPlace GridOrigin(int columns, int rows);

private:
  int column_ = -1, row_ = -1;
};
