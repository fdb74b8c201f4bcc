// The Reroror Ezoza board: the 162 tile actors laid out from the current board, the score,
// minimum-group and tiles-left lines, the drag's end and the two end-of-game dialogs.
#pragma once
#include "mahjong/rules/MJGravityState.h"
#include "voklib/vokobject.h"

class MJGravityTile;
class MJGravityPlayerDisplay;
class MJGravityFinalScoreDialog;
class MJGravityReplayGameDialog;
class vokText;

// Carries either pixels or a column and row, depending on the method that returns it.
struct MJGravityPoint {
  int x, y;
};

class MJGravityDisplay : public vokObject {
public:
  // One actor for each cell, so even a full board has enough.
  static constexpr int kTiles = MJ_GRAVITY_TILECOLS * MJ_GRAVITY_TILEROWS;
  ~MJGravityDisplay() override;

  void Init();
  void Refresh();
  void UpdateScoreText();
  void StopAll();
  MJGravityTile *GetTileAt(int column, int row) const;
  // The number is the actor's place in the pool, not a cell; which cell it shows can change with
  // each Refresh. Use GetTileAt to search by cell.
  MJGravityTile *GetTile(int number) const { return number >= 0 && number < kTiles ? tiles_[number] : nullptr; }
  MJGravityPoint CellToScreen(int column, int row) const;
  MJGravityPoint ScreenToCell(int x, int y) const;
  int TileWidth() const;
  int TileHeight() const;
  void FinishDrag();
  void ShowFinalScoreDialog();
  void CloseFinalScoreDialog();
  void ShowReplayDialog();
  void CloseReplayDialog();
  MJGravityFinalScoreDialog *GetFinalScoreDialog() const { return finalScore_; }
  MJGravityReplayGameDialog *GetReplayDialog() const { return replay_; }
  const char *GetScoreText() const;
  const char *GetMinimumText() const;
  vokText *GetMinimumLine() const { return minimum_; }
  const char *GetTilesLeftText() const;

private:
  // Owned here: created in Init and deleted in the destructor. Entries are null until Init has
  // run.
  MJGravityTile *tiles_[kTiles] = {};
  MJGravityPlayerDisplay *panel_ = nullptr;
  vokText *score_ = nullptr, *minimum_ = nullptr, *tilesLeft_ = nullptr;
  // Both dialog pointers are null while no dialog is open, and are given up through the Close
  // methods.
  MJGravityFinalScoreDialog *finalScore_ = nullptr;
  MJGravityReplayGameDialog *replay_ = nullptr;
};
