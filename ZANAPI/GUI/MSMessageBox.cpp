/*
 * Lays out and runs a small dialog. The constructor settles the button sizes, then the width, then
 * the placing rules and last the height, each step using the one before. OpenWindow puts the
 * finished box into a dialog window of that size, and DoModal opens that window, waits for a
 * result and closes it.
 */
#include "ZANAPI/GUI/MSMessageBox.h"
#include "ZANAPI/GUI/MSWindow.h"

#include <algorithm>

namespace ZANAPI {
namespace {
const int kMinTextWidth = 140, kMaxTextWidth = 400, kMinButtonWidth = 80;
const int kMargin = 10, kButtonGap = 10, kTextToButtons = 20;
} // namespace

MSMessageBox::MSMessageBox(const GUIString &boxTitle, const GUIString &text, const GUIString &first,
                           const GUIString &second, const GUIString &third)
    : title(boxTitle) {
  label = new MSLabel(text.IsEmpty() ? title : text);
  label->horzAlign = MSButtonBase::Centre;
  label->label->SetCentered(true);
  label->SetAutoHeight(true);
  label->label->SetWrap(true);

  firstButton = new MSButton(first.IsEmpty() ? GUIString("Ok") : first);
  secondButton = new MSButton(second);
  thirdButton = new MSButton(third);
  // An empty second text means one button, even when a third text is given.
  shown_ = second.IsEmpty() ? 1 : third.IsEmpty() ? 2 : 3;
  MSButton *buttons[] = {firstButton.Get(), secondButton.Get(), thirdButton.Get()};

  {
    SmartPtr<SameSizeLayout> sameSize = new SameSizeLayout(true, true);
    for (MSButton *b : buttons)
      sameSize->Add(b);
    sameSize->Execute(this);
  }

  int textWidth = std::clamp(label->label->GetWidth(), kMinTextWidth, kMaxTextWidth);
  int buttonWidth = firstButton->GetWidth();
  // Only the first button is widened here; the other shown ones take its size through the
  // besidePrevious rules below.
  if (buttonWidth < kMinButtonWidth) {
    firstButton->SetSize(kMinButtonWidth, firstButton->GetHeight());
    buttonWidth = kMinButtonWidth;
  }
  // Each gap counts as twice kButtonGap: three buttons of 80 need 3 * 80 + 2 * 20 = 280, which
  // makes the box at least 300 wide with its margins.
  int rowWidth = shown_ * buttonWidth + (shown_ - 1) * 2 * kButtonGap;
  textWidth = std::max(textWidth, rowWidth);

  SetDefaultButton(firstButton.Get());
  for (int i = 0; i < 3; ++i) {
    buttons[i]->SetButtonFlag(Button::EndsDialog, true);
    buttons[i]->SetId(i + 1);
  }
  // This equals the id of the last shown button, so with two buttons Escape gives the same result
  // as the second one.
  SetCancelResult(shown_);

  SetSize(textWidth + 2 * kMargin, GetHeight());
  label->SetPos(kMargin, kMargin);
  AddChildLayout(label.Get(), ChildLayoutInstruction::SameWidth, this, 0, 0, -2 * kMargin, 0);

  SmartPtr<CenterLayout> row = new CenterLayout(true, false, this);
  for (int i = 0; i < shown_; ++i)
    row->Add(buttons[i]);
  AddChildLayout(firstButton.Get(), ChildLayoutInstruction::Below, label.Get(), 0, kTextToButtons, 0, 0);
  const uint32_t besidePrevious = ChildLayoutInstruction::SameWidth | ChildLayoutInstruction::SameHeight |
                                  ChildLayoutInstruction::RightOf | ChildLayoutInstruction::AlignTop;
  for (int i = 1; i < shown_; ++i)
    AddChildLayout(buttons[i], besidePrevious, buttons[i - 1], kButtonGap, 0, 0, 0);
  AddLayoutRule(row.Get());

  // The height is read off the first button, so it can only be set after the rules that place that
  // button below the text.
  SetSize(GetWidth(), firstButton->GetY() + firstButton->GetHeight() + kMargin);
  AddChild(label.Get());
  for (int i = 0; i < shown_; ++i)
    AddChild(buttons[i]);
}

MSMessageBox::~MSMessageBox() = default;

SmartPtr<Window> MSMessageBox::OpenWindow(Window *parent) {
  SmartPtr<MSWindow> window = MSWindow::OpenDialog(parent, title, GetWidth(), GetHeight());
  window->AddComponent(this);
  firstButton->RequestFocus();
  return window;
}

int MSMessageBox::DoModal(Window *parent) {
  SmartPtr<Window> window = OpenWindow(parent);
  int result = window->DoModal(this);
  window->Close();
  return result;
}
} // namespace ZANAPI
