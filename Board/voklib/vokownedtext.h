// A text that a control owns but that also sits in the plane's cast: a plane tearing
// down a cast that still holds it deletes it first, so it clears the owner's pointer
// and the owner does not delete it again.
#pragma once
#include "voktext.h"

class vokOwnedText : public vokText {
public:
  explicit vokOwnedText(vokText **owner) : owner_(owner) {}
  ~vokOwnedText() override {
    if (*owner_ == this)
      *owner_ = nullptr;
  }

private:
  vokText **owner_;
};
