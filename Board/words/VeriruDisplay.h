// The Veriru table on the screen: the 176 letter tiles (169 squares and 7 rack slots), one
// panel per seat, the turn clock with its message line and the three buttons. It keeps no
// game data: every refresh lays everything anew from the room's state.
#pragma once
#include "words/rules/VeriruState.h"
#include "voklib/vokobject.h"

#include <memory>

class VeriruPlayerDisplay;
class VeriruRoom;
class VeriruTileDisplay;
class VeriruTimerDisplay;
class vokButton;
class vokPlane;

class VeriruDisplay : public vokObject {
public:
  static constexpr int kTiles = 176;

  explicit VeriruDisplay(VeriruRoom &room);
  ~VeriruDisplay() override;
  VeriruDisplay(const VeriruDisplay &) = delete;
  VeriruDisplay &operator=(const VeriruDisplay &) = delete;

  // The tiles, the three buttons and the clock.
  void Init(vokPlane *plane);
  // Tiles, buttons, panels and clock as the state stands; after every change of the state.
  void Refresh();
  void ShowTiles();
  void UpdateButtons();
  // A panel for every seated player, none for an empty seat.
  void UpdatePlayers();
  // Before a new game: no tile held or moving, nothing selected, nothing animating.
  void ResetForNewGame();
  // Before a restored game: as for a new game, and every tile hidden.
  void StopAll();
  void ButtonPressed(int id);
  void TogglePause();
  // The clock's digits with the 10-second and time-up sounds, once a turn each.
  void ShowClock();
  // The frame of the seat to move dims in the first half of every second of its clock.
  void PulseTurnMarkers();
  void StartTurn(); // the warnings and the selection start afresh

  bool InAnimation() const { return inAnimation_; }
  void SetInAnimation(bool on) { inAnimation_ = on; }
  VeriruTileDisplay *SelectedTile() const { return selected_; }
  void SelectTile(VeriruTileDisplay *tile); // and refreshes
  void DropSelection() { selected_ = nullptr; }
  VeriruTileDisplay *TileShowing(VeriruSquare square, char letter) const;
  bool IsSubmitEnabled() const;
  bool IsPassEnabled() const;
  void EnableGameButton(bool on);
  VeriruTimerDisplay *GetTimerDisplay() const { return timer_.get(); }
  VeriruPlayerDisplay *GetPlayerDisplay(int seat) const {
    return seat >= 0 && seat < 4 ? players_[seat].get() : nullptr;
  }

private:
  VeriruRoom &room_;
  VeriruTileDisplay *tiles_[kTiles] = {};
  VeriruTileDisplay *selected_ = nullptr;
  vokButton *buttons_[3] = {}; // the plane owns them
  std::unique_ptr<VeriruTimerDisplay> timer_;
  std::unique_ptr<VeriruPlayerDisplay> players_[4];
  bool lowTimeWarned_ = false, timeUpWarned_ = false, inAnimation_ = false;
};

extern VeriruDisplay *gVeriruDisplay;
