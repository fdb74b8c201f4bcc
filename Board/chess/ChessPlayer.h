// A seat of a chess game: its seat and colour, the colour marker under its character on
// the 3D board, the engine level of a computer seat and the results in a person's record.
#pragma once
#include "voklib/vokobject.h"

#include <cstdint>

class vokView;

class ChessPlayer : public vokObject {
public:
  ~ChessPlayer() override;
  void SetUp(int seat, int colour);
  bool IsHuman() const;
  void RecordResult(int result); // 1 win, 2 loss, 3 draw
  vokView *GetMarker() const { return marker_; }
  int32_t colour = 0; // 0 White, 1 Black
  int16_t seat = 0;

private:
  vokView *marker_ = nullptr;
};
