// The button by a computer character that makes it react (a pie, a shock, a glove). Its
// press is marked with key 'r' so the character's line goes on.
#pragma once
#include "voklib/vokbutton.h"

class Character;

class RevengeButton : public vokButton {
public:
  static const int kView = 2300607;
  RevengeButton(Character *character, vokPlane *plane);
  ~RevengeButton() override = default;
  void OnLeftDown(vokEvent *event) override;
  void OnLeftUp(vokEvent *event) override;
  void Attach() override;
  void SetPriority(int priority) override { vokButton::SetPriority(priority); }
  void Hide() override { vokButton::Hide(); }
  void Show() override { vokButton::Show(); }

private:
  Character *character_;
};
