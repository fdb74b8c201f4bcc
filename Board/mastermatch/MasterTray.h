// One colour's tray of a seat: a right click selects the colour and puts a peg of it in
// the first empty hole of the code or row the seat is working on.
#pragma once
#include "voklib/vokview.h"

class MasterTray : public vokView {
public:
  MasterTray(int player, int colour) : player_(player), colour_(colour) {}
  ~MasterTray() override;
  void Build(); // the tray and its selection overlay, hidden
  void OnRightUp(vokEvent *event) override;
  void Place(int x, int y);
  void ShowTray(bool shown);
  void SetSelected(bool selected);
  bool IsSelected() const;

private:
  int player_, colour_;
  vokView *overlay_ = nullptr;
};
