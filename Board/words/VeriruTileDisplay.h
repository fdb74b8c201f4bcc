// One letter tile on the board or in the shared rack. A person drags a rack tile or a tile
// laid this turn, or clicks it to select it and clicks where it goes; a click on a fixed
// tile looks its word up; a right click sends a new tile back to the rack.
#pragma once
#include "words/rules/VeriruState.h"
#include "voklib/vokactor.h"

class vokView;

class VeriruTileDisplay : public vokActor {
public:
  // The tile's cels: the seats' fixed tiles 0..3, a new tile 4, the selected tile 5; the
  // letter lies over it, one priority higher, as a cel (A = 0) of the letter view.
  static constexpr int kView = 3309003, kLetterView = 30002, kRestPriority = 10, kHeldPriority = 600;
  static constexpr int kNewCel = 4, kSelectedCel = 5;

  ~VeriruTileDisplay() override;
  void Attach() override;
  void SetPosition(int x, int y) override;
  void SetPriority(int priority) override;
  void Hide() override;
  void Show() override;
  vokView *LetterView() const { return letterView_; }

  bool WantsEvent(vokEvent *event) override;
  void OnLeftDown(vokEvent *event) override;
  void OnLeftUp(vokEvent *event) override;
  void OnRightDown(vokEvent *event) override;
  void OnMouseMove(vokEvent *event) override;
  void SetTile(VeriruSquare square, int owner, char letter, bool isNew, bool selected);
  // Drops this tile at a screen point: a move, a selection or back to its place.
  void DropAt(int x, int y);

  VeriruSquare square{-1, 0};
  char letter = 'A';
  bool dragging = false;
  bool pressed = false;

private:
  int downX_ = 0, downY_ = 0;
  vokView *letterView_ = nullptr;
};
