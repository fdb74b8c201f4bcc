// One code board: its lid, the code row with its hand-in button, the guess rows with their
// holes, pegs, feedback and hand-in buttons, and the marker of the row to fill. Built once
// hidden; Show lays it out from the state.
#pragma once
#include "voklib/vokview.h"

class MasterHole;
class MasterPieceDisplay;
class vokActor;
class vokButton;

class MasterBoardDisplay : public vokView {
public:
  ~MasterBoardDisplay() override;
  void Init(int board);
  void Show() override;
  void Hide() override;
  MasterHole *GetHole(int row, int position) const;
  MasterPieceDisplay *GetPeg(int row, int position) const;
  vokActor *GetLid() const { return lid_; }
  vokButton *GetCodeButton() const { return codeButton_; }
  vokButton *GetRowButton(int row) const { return row >= 0 && row < 15 ? rowButtons_[row] : nullptr; }
  void ButtonPressed(int id);
  int GetBoard() const { return board_; }

private:
  int board_ = 0;
  vokActor *lid_ = nullptr;
  vokView *codePanel_ = nullptr;
  MasterHole *codeHoles_[5] = {};
  MasterPieceDisplay *codePegs_[5] = {};
  vokButton *codeButton_ = nullptr;
  vokView *rowBacks_[15] = {}, *rowPanels_[15] = {}, *blacks_[15] = {}, *whites_[15] = {};
  vokButton *rowButtons_[15] = {};
  MasterHole *holes_[15][5] = {};
  MasterPieceDisplay *pegs_[15][5] = {};
  vokView *marker_ = nullptr;
};
