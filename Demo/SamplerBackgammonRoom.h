// The sampler's Backgammon room: the collection's Backgammon room with the sample rooms'
// tutor overlay (the shell runs the tutor's commands for it), and a turn that a changed
// seat hands to the computer going on at once.
#pragma once
#include "backgammon/BackgammonRoom.h"

class SamplerBackgammonRoom : public BackgammonRoom {
public:
  ~SamplerBackgammonRoom() override;
  bool Init() override;
  void Resume(bool restart, int32_t value) override;
};
