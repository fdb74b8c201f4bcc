// The Dedudu Rudoz board: 36 tile actors laid out from the state, a panel for each seat
// that holds a player, the six triplet markers, the round announcement and the end-of-game
// dialog.
#pragma once
#include "mahjong/rules/MJMemoryState.h"
#include "voklib/vokobject.h"

class MJMemoryTileDisplay;
class MJMemoryPlayerDisplay;
class MJMemoryMessageDisplay;
class MJMemoryShowdownDialog;
class vokView;

class MJMemoryDisplay : public vokObject {
public:
  static constexpr int kMarkers = 6, kTiles = MJ_MEMORY_MAX_DIMENSION * MJ_MEMORY_MAX_DIMENSION;
  ~MJMemoryDisplay() override;

  void Init();
  void Refresh(bool panelsOnly);
  void StopAll();
  void ShowShowdownDialog();

  MJMemoryTileDisplay *GetTile(int n) const { return n >= 0 && n < kTiles ? tiles_[n] : nullptr; }
  MJMemoryTileDisplay *FindTile(MJMemoryPoint cell) const; // the actor bound to the cell
  vokView *GetMarker(int i) const { return i >= 0 && i < kMarkers ? markers_[i] : nullptr; }
  MJMemoryPlayerDisplay *GetPanel(int seat) const { return seat == 0 || seat == 1 ? panels_[seat] : nullptr; }
  MJMemoryMessageDisplay *GetMessage() const { return message_; }
  MJMemoryShowdownDialog *GetShowdownDialog() const { return showdown_; }

private:
  vokView *markers_[kMarkers] = {};
  MJMemoryPlayerDisplay *panels_[2] = {};
  MJMemoryShowdownDialog *showdown_ = nullptr;
  MJMemoryTileDisplay *tiles_[kTiles] = {};
  MJMemoryMessageDisplay *message_ = nullptr;
};
