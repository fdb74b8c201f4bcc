// One die: its face while it may still be played, 0 once played (and before the first roll).
#pragma once
#include "voklib/vokview.h"

class Die : public vokView {
public:
  int value = 0;
};
