// The pool counter: its caption and the number of tiles left to draw.
#pragma once
#include "voklib/vokobject.h"

class vokText;

class RumPoolDisplay : public vokObject {
public:
  ~RumPoolDisplay() override;
  void Init();
  void Update();
  vokText *GetCount() const { return count_; }

private:
  vokText *caption_ = nullptr;
  vokText *count_ = nullptr;
};
