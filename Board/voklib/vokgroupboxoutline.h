// One of a group box's two framed rectangles; its top edge leaves a gap where the box's
// title sits.
#pragma once
#include "voklib/vokrect.h"

class vokGroupBox;

class vokGroupBoxOutline : public vokRect {
public:
  explicit vokGroupBoxOutline(vokGroupBox *owner) : owner_(owner) {}
  ~vokGroupBoxOutline() override;

protected:
  void DrawTopEdge(int left, int right, uint32_t colour) override;

private:

  vokGroupBox *owner_;
};
