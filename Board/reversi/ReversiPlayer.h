// A seat of the Reversi game: its colour, whether it resigned, its colour marker and its
// disc count on the second line of the seat's plate.
#pragma once
#include "voklib/vokobject.h"

#include <cstdint>

class vokView;

class ReversiPlayer : public vokObject {
public:
  ~ReversiPlayer() override;
  // Seat 0 plays colour 1 when the first-colour flag is set; the marker is placed.
  void Init(int seat, bool firstColour);
  void UpdateScore();
  bool IsHuman() const;
  vokView *GetMarker() const { return marker_; }
  const char *GetScoreText() const; // the plate's second line

  int16_t seat = 0;
  int16_t colour = 1;
  uint8_t resigned = 0;

private:
  vokView *marker_ = nullptr;
};
