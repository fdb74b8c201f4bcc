// A piece actor of the 3D board: its code and engine square; its view by the display
// file and the piece slot, its cel by the display rank; captured pieces are hidden and
// free for reuse.
#pragma once
#include "voklib/vokactor.h"

#include <cstdint>

class ChessPiece : public vokActor {
public:
  void Init();
  void HandleEvent(vokEvent *) override {}
  void SetSquare(int square);
  void SetCode(int32_t code);
  void UpdateView();
  void UpdatePosition();
  void Capture();
  void Release();
  int GetSquare() const { return square_; }
  int32_t GetCode() const { return code_; }
  bool IsCaptured() const { return captured_; }
  // The view and cel of a piece code on a display square.
  static int ViewOf(int32_t code, int displaySquare, bool flipped);
  // Where a piece view's origin goes on a display square, from its kind's table.
  static void OriginOf(int32_t code, int displaySquare, bool personPlaysBlack, int &x, int &y);

private:
  int32_t code_ = 0;
  int32_t square_ = 0;
  bool captured_ = true;
};
