// One layer of a made face: a prop hit pixel by pixel whose clicks go to the current room
// with the face's owner (a character, or none).
#pragma once
#include "voklib/vokprop.h"

class Character;

class FacialFeature : public vokProp {
public:
  // The slot is the face's pointer to this prop, cleared when a plane deletes it first.
  FacialFeature(Character *owner, FacialFeature **slot = nullptr);
  ~FacialFeature() override;
  void OnLeftDown(vokEvent *event) override;
  void OnRightDown(vokEvent *event) override;
  void OnLeftUp(vokEvent *event) override;
  void OnRightUp(vokEvent *event) override;

private:
  Character *owner_;
  FacialFeature **slot_;
};
