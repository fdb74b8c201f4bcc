// The deal of a round: a pause, the new board face down, the deal sound.
#pragma once
#include "voklib/vokscript.h"

class MJMemoryDealScript : public vokScript {
public:
  MJMemoryDealScript();
  void HandleState() override;
};
