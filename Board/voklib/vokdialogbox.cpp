/*
 * Adds to a plane what a dialog needs: centring on the main plane, a single title text, etched
 * lines in the shell's colours and an optional claim on events that pass through. The title is
 * made by the first SetTitle and reused by later ones.
 */
#include "voklib/vokdialogbox.h"
#include "voklib/vokevent.h"
#include "voklib/vokshell.h"
#include "voklib/voktext.h"

namespace {
vokPlane *ParentOrMain(vokPlane *parent) { return parent ? parent : gShell ? gShell->GetMainPlane() : nullptr; }
} // namespace

vokDialogBox::vokDialogBox(bool modal, vokPlane *parent) : vokPlane(modal, ParentOrMain(parent), 640, 480) {}

vokDialogBox::~vokDialogBox() {
  // Deleted while the plane part of this object still exists, because the text's destructor leaves
  // the cast through its plane.
  delete title_;
  title_ = nullptr;
}

void vokDialogBox::HandleEvent(vokEvent *event) {
  vokPlane::HandleEvent(event);
  // Claimed only after the plane has handled the event; claimed earlier, features would refuse
  // presses, releases and typed keys.
  if (claimsAllEvents_)
    event->claimed = true;
}

void vokDialogBox::Center(int16_t dx, int16_t dy) {
  vokPlane *main = gShell ? gShell->GetMainPlane() : nullptr;
  // Without a main plane the box is measured against itself and lands at dx, dy. With one 1024
  // wide, a box 640 wide and dx 0 goes to x 192.
  const int mainWidth = main ? main->GetWidth() : GetWidth(), mainHeight = main ? main->GetHeight() : GetHeight();
  MoveTo((mainWidth - GetWidth()) / 2 + dx, (mainHeight - GetHeight()) / 2 + dy);
  if (title_)
    title_->SetWidth(GetWidth());
}

void vokDialogBox::SetTitle(const char *string, int font, int dx, int dy) {
  if (!title_) {
    title_ = new vokText;
    title_->SetPlane(this);
  }
  title_->Init(string, font, GetWidth() - 20, 20, 7 + dx, 3 + dy, 3, kAlignLeft | kAlignMiddle, -1);
  title_->Show();
}

void vokDialogBox::AddHorizontalLine(int x, int y, int length) {
  uint8_t r = 0, g = 0, b = 0;
  if (!gShell)
    return;
  gShell->GetShadowColor(r, g, b);
  AddRect(nullptr, -1, length, 1, x, y, 1, r, g, b, 0, 0, 0);
  gShell->GetHighlightColor(r, g, b);
  AddRect(nullptr, -1, length, 1, x + 1, y + 1, 1, r, g, b, 0, 0, 0);
}

void vokDialogBox::AddVerticalLine(int x, int y, int length) {
  uint8_t r = 0, g = 0, b = 0;
  if (!gShell)
    return;
  gShell->GetShadowColor(r, g, b);
  AddRect(nullptr, -1, 1, length, x, y, 1, r, g, b, 0, 0, 0);
  gShell->GetHighlightColor(r, g, b);
  AddRect(nullptr, -1, 1, length, x + 1, y, 1, r, g, b, 0, 0, 0);
}
