// A check box that belongs to a radio-button group: checking it unchecks the rest of the
// group, and a click on a checked one changes nothing.
#pragma once
#include "voklib/vokcheckbox.h"

class vokRadioButtonGroup;

class vokRadioButton : public vokCheckBox {
public:
  vokRadioButton() = default;
  ~vokRadioButton() override;

  void Toggle() override;
  void Check() override;

  void SetGroup(vokRadioButtonGroup *group) { group_ = group; }
  vokRadioButtonGroup *GetGroup() const { return group_; }

protected:
  vokRadioButtonGroup *group_ = nullptr;

private:
  static bool reentryGuard_; // the group's unchecking runs the members' Check only once deep
};
