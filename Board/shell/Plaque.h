// A seat's name plate: the player's name, a second line the games may fill, and the seat
// marker; the plate of the player to move blinks between the room's two plate views.
#pragma once
#include "voklib/vokprop.h"

class Character;
class vokText;
class vokView;

class Plaque : public vokProp {
public:
  Plaque(Character *character, vokPlane *plane);
  ~Plaque() override;
  void OnLeftDown(vokEvent *event) override;
  void OnLeftUp(vokEvent *event) override;
  void Attach() override;
  void SetPriority(int priority) override;
  void Hide() override;
  void Doit() override;

  void Refresh(int view); // 0: the room's view for the highlight
  // The name stands beside `button` where the button lies over the name's line (null: the
  // name has the plate's whole width again); the name is fitted to what is left. False when
  // that cut the name, which the plate's whole width would have held better.
  bool KeepNameClearOf(const vokFeature *button);
  bool CoversNameLine(const vokFeature *button) const;
  vokText *GetNameText() const { return name_; }
  vokText *GetSecondText() const { return second_; }
  vokView *GetMarker() const { return marker_; }
  bool IsHighlighted() const { return highlighted_; }

private:
  Character *character_;
  bool highlighted_ = false;
  vokText *name_ = nullptr;
  vokText *second_ = nullptr;
  vokView *marker_ = nullptr;
  const vokFeature *clearOf_ = nullptr;
  uint32_t lastChange_ = 0; // milliseconds
};
