// One of a character's two picture parts. Clicks go to the room's character hooks; a press
// on a talking character ends its line, unless the revenge button claimed the press.
#pragma once
#include "voklib/vokprop.h"

class Character;

class CharacterPart : public vokProp {
public:
  CharacterPart(Character *character, vokPlane *plane);
  ~CharacterPart() override = default;
  void OnLeftDown(vokEvent *event) override;
  void OnRightDown(vokEvent *event) override;
  void OnLeftUp(vokEvent *event) override;
  void OnRightUp(vokEvent *event) override;
  void HandleEvent(vokEvent *event) override;

private:
  Character *character_;
};
