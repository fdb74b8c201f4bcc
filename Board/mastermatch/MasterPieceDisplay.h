// One peg picture, on a board (row -1 the code, 0 to 14 a guess row) or lying in a seat's
// pile (row -100). Pegs are dragged onto holes, back to the pile or off the board, and a
// right click takes a board peg back.
#pragma once
#include "voklib/vokactor.h"

#include <cstdint>

class MasterPieceDisplay : public vokActor {
public:
  // Owner: the board of a board peg, the player of a pile peg.
  void Setup(int owner, int row, int position, int colour);
  bool WantsEvent(vokEvent *event) override;
  void OnLeftDown(vokEvent *event) override;
  void OnRightDown(vokEvent *event) override;
  void OnLeftUp(vokEvent *event) override;
  void OnRightUp(vokEvent *) override {}
  void OnMouseMove(vokEvent *event) override;

  int GetOwner() const { return owner_; }
  int GetRow() const { return row_; }
  int GetColour() const { return colour_; }
  bool IsPilePeg() const;
  // Back to the bottom of its pile at a new random place.
  void ReturnToPile();
  int GetRememberedPriority() const { return savedPriority_; }

private:
  void Restore();

  int32_t owner_ = 0, row_ = 0, position_ = 0, colour_ = 0;
  int32_t savedCel_ = 0, savedX_ = 0, savedY_ = 0, savedPriority_ = 0;
};
