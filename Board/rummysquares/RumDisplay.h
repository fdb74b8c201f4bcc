// Everything of Rummy Squares on the main plane: the 106 tile pictures, the seat panels,
// the pool counter, the Submit, Pass and Reset buttons, and the standings.
#pragma once
#include "rummysquares/rules/RumSet.h"
#include "voklib/vokobject.h"

// Declares the picture side of the game: a seat display for each of four seats, 106 tile pictures,
// three buttons, the pool counter and the standings. RumGame calls Refresh, SetUpTiles, HideTiles
// and UpdateButtons as turns go by, and the move script asks for tile pictures and for occupied
// cells.
class RumPlayerDisplay;
class RumPoolDisplay;
class RumStandingsDialog;
class RumTileDisplay;
class vokButton;

struct RumPoint {
  int x, y;
};

class RumDisplay : public vokObject {
public:
  static constexpr int kSubmitButton = 1, kPassButton = 2, kResetButton = 3;

  RumDisplay();
  ~RumDisplay() override;
  void Init();
  void Refresh();
  void UpdateSeats();
  void UpdateButtons(bool personToMove);
  void ButtonPressed(int id);
  void SetUpTiles();
  void HideTiles();
  void StopAll();
  void ShowStandings();
  static RumPoint GetSeatPosition(int seat);
  // A seat outside 0 to 3 gives null, and a seat inside gives null until its display has been
  // stored, so callers must test the result.
  RumPlayerDisplay *GetSeatDisplay(int seat) const { return seat >= 0 && seat < 4 ? seats_[seat] : nullptr; }
  bool IsTileShownAt(int x, int y) const;
  void LayOutDraggedSet(int32_t tile, const RumSet &set, int x, int y);
  bool FindSetPlace(int row, int column, const RumSet &set, int &start) const;
  int GetCel(int32_t tile) const;

  RumTileDisplay *GetTile(int32_t tile) const;
  vokButton *GetButton(int id) const;
  RumStandingsDialog *GetStandings() const { return standings_; }
  bool setDrag = false;

private:
  RumPlayerDisplay *seats_[4] = {};
  RumTileDisplay *tiles_[106] = {};
  RumStandingsDialog *standings_ = nullptr;
  RumPoolDisplay *pool_ = nullptr;
  vokButton *buttons_[3] = {};
};
