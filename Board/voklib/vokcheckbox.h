// A button with a checked flag: a second set of four cels shows the checked look, and a
// label beside the box is part of its hit area. A click toggles it and reports the change
// to the plane (CheckBoxChanged) before the ordinary button report.
#pragma once
#include "voklib/vokbutton.h"

class vokCheckBox : public vokButton {
public:
  vokCheckBox();

  void OnLeftUp(vokEvent *event) override;
  void OnRightUp(vokEvent *event) override;
  bool OnMe(const vokEvent *event) const override;
  void SetView(int view) override;
  // The last two values are the label's offset from the box, not margins.
  void SetLabel(const char *text, int normalFont, int pressedFont, int disabledFont, int highlightedFont,
                int offsetX, int offsetY) override;
  void SetLabelText(const char *text) override;
  void PositionLabel() override;
  void UpdateCels() override;

  virtual void Toggle();
  virtual void Check();
  virtual void Uncheck();
  virtual void NotifyChanged();

  bool IsChecked() const { return checked_; }
  int GetTotalWidth() const; // the box and its label's width, without the offset between them
  void SetCels(int normal, int pressed, int disabled, int highlighted, int checkedNormal, int checkedPressed,
               int checkedDisabled, int checkedHighlighted);
  void SetDefaultCels() { SetCels(0, 1, 2, 3, 4, 5, 6, 7); }
  void SetLabelOffset(int x, int y);

protected:
  void ToggleOnRelease(vokEvent *event, bool right);
  void SizeLabelToText();

  bool checked_ = false;
  int32_t uncheckedCels_[4] = {0, 1, 2, 3};
  int32_t checkedCels_[4] = {4, 5, 6, 7};
  int32_t labelOffsetX_ = 0, labelOffsetY_ = 0;
};
