/*
 * Adds a checked flag to the button by swapping cel sets: UpdateCels copies the set for the flag
 * into cels_ and leaves the choice by state to vokButton. A release runs Toggle, then Check or
 * Uncheck, which redraw and notify the plane, and the ordinary click follows. The label is sized
 * to its text and placed by an offset from the box.
 */
#include "voklib/vokcheckbox.h"
#include "voklib/vokevent.h"
#include "voklib/vokplane.h"
#include "voklib/voktext.h"

#include <algorithm>

vokCheckBox::vokCheckBox() {
  labelAlignment_ = kAlignLeft | kAlignMiddle;
  // The base constructor ran its own UpdateCels, so the check box's version is called here.
  UpdateCels();
}

// Unlike a push button's, the release toggles before it clicks and skips the shell's hook.
void vokCheckBox::ToggleOnRelease(vokEvent *event, bool right) {
  if (plane_)
    plane_->SetDragging(nullptr);
  if (OnMe(event)) {
    SetState(kHighlighted);
    Toggle();
    // The box is still used after this call, so a click handler must not delete it.
    right ? DoRightClick() : DoClick();
  } else {
    SetState(kNormal);
  }
  TrackMouseUp(event);
  event->claimed = true;
}

void vokCheckBox::OnLeftUp(vokEvent *event) { ToggleOnRelease(event, false); }

void vokCheckBox::OnRightUp(vokEvent *event) {
  if (rightClicks_)
    ToggleOnRelease(event, true);
}

bool vokCheckBox::OnMe(const vokEvent *event) const {
  return (label_ && label_->OnMe(event)) || vokView::OnMe(event);
}

// Bypasses vokButton::SetView, so a new view does not move the label.
void vokCheckBox::SetView(int view) { vokView::SetView(view); }

// Needs a label; callers make sure there is one.
void vokCheckBox::SizeLabelToText() {
  label_->SetWidth(label_->GetSingleLineWidth() + 5);
  label_->SetHeight(label_->GetLineHeight() + 2);
}

void vokCheckBox::SetLabel(const char *text, int normalFont, int pressedFont, int disabledFont, int highlightedFont,
                           int offsetX, int offsetY) {
  vokButton::SetLabel(text, normalFont, pressedFont, disabledFont, highlightedFont, 0, 0);
  SizeLabelToText();
  SetLabelOffset(offsetX, offsetY);
  // The base placed the label with the old offset and size, so it is placed again now that both
  // are final.
  vokButton::SetPosition(x_, y_);
}

void vokCheckBox::SetLabelText(const char *text) {
  vokButton::SetLabelText(text);
  if (label_)
    SizeLabelToText();
}

int vokCheckBox::GetTotalWidth() const { return GetWidth() + (label_ ? label_->GetWidth() : 0); }

// Takes effect at the next PositionLabel.
void vokCheckBox::SetLabelOffset(int x, int y) {
  labelOffsetX_ = x;
  labelOffsetY_ = y;
}

void vokCheckBox::PositionLabel() {
  // Centres the label on the box: y 100, box height 20 and label height 14 give 100 + 10 - 7 =
  // 103.
  if (label_)
    label_->SetPosition(x_ + labelOffsetX_, y_ + GetHeight() / 2 - label_->GetHeight() / 2 + labelOffsetY_);
}

void vokCheckBox::UpdateCels() {
  const int32_t *set = checked_ ? checkedCels_ : uncheckedCels_;
  // Overwrites cels_, so cels set through the four-value vokButton::SetCels do not last.
  std::copy(set, set + 4, cels_);
  vokButton::UpdateCels();
}

void vokCheckBox::SetCels(int normal, int pressed, int disabled, int highlighted, int checkedNormal,
                          int checkedPressed, int checkedDisabled, int checkedHighlighted) {
  const int32_t unchecked[4] = {normal, pressed, disabled, highlighted};
  const int32_t checked[4] = {checkedNormal, checkedPressed, checkedDisabled, checkedHighlighted};
  std::copy(unchecked, unchecked + 4, uncheckedCels_);
  std::copy(checked, checked + 4, checkedCels_);
  UpdateCels();
}

void vokCheckBox::Toggle() { checked_ ? Uncheck() : Check(); }

void vokCheckBox::Check() {
  // Checking a checked box reports nothing. Otherwise flag and cels change first, so the plane's
  // handler sees the new value.
  if (checked_)
    return;
  checked_ = true;
  UpdateCels();
  NotifyChanged();
}

void vokCheckBox::Uncheck() {
  if (!checked_)
    return;
  checked_ = false;
  UpdateCels();
  NotifyChanged();
}

void vokCheckBox::NotifyChanged() {
  if (plane_)
    plane_->CheckBoxChanged(id_);
}
