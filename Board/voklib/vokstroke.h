// A line that, when horizontal or vertical, is drawn several pixels thick with one
// colour per pixel across it (a bevelled or shaded rule), centred on the line. Strokes
// run from top to bottom and from left to right.
#pragma once
#include "voklib/vokline.h"

class vokStroke : public vokLine {
public:
  vokStroke() = default;
  ~vokStroke() override;

  void Attach() override { vokLine::Attach(); }
  void Draw(const RECT &dirty) override;
  // colours: count records of {red, green, blue, alpha}, copied.
  virtual void Init(const uint8_t *colours, int count, int x1, int y1, int x2, int y2, int priority, int id);

private:
  uint8_t *colours_ = nullptr;
  int32_t count_ = 0;
};
