// One layer of a made face: a prop hit pixel by pixel whose clicks go to the current room
// with the face's owner (a character, or none).
#pragma once
#include "voklib/vokprop.h"

class Character;

class FacialFeature : public vokProp {
public:
  explicit FacialFeature(Character *owner);
  void OnLeftDown(vokEvent *event) override;
  void OnRightDown(vokEvent *event) override;
  void OnLeftUp(vokEvent *event) override;
  void OnRightUp(vokEvent *event) override;

private:
  Character *owner_;
};
