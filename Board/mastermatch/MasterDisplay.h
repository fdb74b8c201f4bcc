// The Master Match table: the two board displays and the two seats' panels, refreshed
// from the state at every step of the turn flow, and the round and game messages.
#pragma once
#include "voklib/vokobject.h"

class MasterBoardDisplay;
class MasterPlayerDisplay;

class MasterDisplay : public vokObject {
public:
  ~MasterDisplay() override;
  void Init();
  void Refresh();
  void ButtonPressed(int id);
  void GetSeatPosition(int seat, int &x, int &y) const;
  void ShowResult();
  void StopAll();
  MasterBoardDisplay *GetBoard(int board) const { return boards_[board & 1]; }
  MasterPlayerDisplay *GetPanel(int player) const { return panels_[player & 1]; }
  // The nearest hole within 25 pixels of (x, y): false when none.
  bool FindNearestHole(int x, int y, int &board, int &row, int &position) const;

private:
  void UpdateGameMenu();

  MasterBoardDisplay *boards_[2] = {};
  MasterPlayerDisplay *panels_[2] = {};
};
