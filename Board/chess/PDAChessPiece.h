// A piece view of the 2D board: code, engine square, and whether it is free.
#pragma once
#include "voklib/vokview.h"

#include <cstdint>

class PDAChessPiece : public vokView {
public:
  void SetCode(int32_t code);
  void SetSquare(int square);
  int GetSquare() const { return square_; }
  int32_t GetCode() const { return code_; }
  void Free();
  void Activate();
  bool IsFree() const { return free_; }
  void Place(int square, int32_t code);
  static int CelOf(int32_t code);

private:
  int32_t code_ = 0;
  int32_t square_ = -1;
  bool free_ = true;
};
