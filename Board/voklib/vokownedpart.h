// A feature that a control owns but that also sits in the plane's cast. A plane tearing
// down its cast may delete the part before its owner; the part then clears the owner's
// pointer to it so that the owner does not delete it again.
#pragma once

template <class Feature> class vokOwnedPart : public Feature {
public:
  explicit vokOwnedPart(Feature **slot) : slot_(slot) {}
  ~vokOwnedPart() override {
    if (*slot_ == this)
      *slot_ = nullptr;
  }

private:
  Feature **slot_;
};
