// A plane that composes a page off screen: it draws into a print canvas of its own, so
// features added to it can be printed from there.
#pragma once
#include "voklib/vokplane.h"

class vokPrintPlane : public vokPlane {
public:
  vokPrintPlane(int width, int height);
};
