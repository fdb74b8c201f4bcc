/*
 * Turns a radio button into a page switch: checking it shows the features on its page and has the
 * tab group bring its row forward, unchecking it hides them. The page list is created by the first
 * AddToPage, so a null list stands for an empty page.
 */
#include "voklib/voktab.h"
#include "voklib/vokevent.h"
#include "voklib/voklist.h"
#include "voklib/voktabgroup.h"
#include "voklib/voktext.h"

namespace {
void ForEachOnPage(vokList *page, void (vokFeature::*action)()) {
  for (int i = 0; page && i < page->Size(); ++i)
    (static_cast<vokFeature *>(page->At(i))->*action)();
}
} // namespace

vokTab::vokTab() { labelAlignment_ = kAlignCenter | kAlignMiddle; }

vokTab::~vokTab() {
  // The features belong to others, so the list is emptied before it is deleted.
  if (page_)
    page_->Clear();
  delete page_;
}

// Selected on the press: the same event goes on as a release, so the real release later
// finds the tab no longer pressed.
void vokTab::OnLeftDown(vokEvent *event) {
  vokButton::OnLeftDown(event);
  event->type = kEventMouseReleased;
  vokCheckBox::OnLeftUp(event);
}

void vokTab::Attach() {
  vokProp::Attach();
  if (label_) {
    label_->SetWidth(GetTotalWidth());
    label_->SetHeight(GetHeight());
  }
  vokCheckBox::SetCels(1, 1, 1, 1, 0, 0, 0, 0);
}

void vokTab::UpdateCels() {
  vokCheckBox::UpdateCels();
  // Runs after the base call so that a checked tab ends up with the first label font under the
  // pointer too.
  if (checked_ && label_ && (state_ == kHighlighted || state_ == kPressed))
    SetLabelFont(labelFonts_[0]);
}

void vokTab::Check() {
  vokRadioButton::Check();
  ForEachOnPage(page_, &vokFeature::Show);
  if (vokTabGroup *group = GetTabGroup())
    group->BringRowToFront(this);
  // Must follow BringRowToFront, which resets the priority of the group's tabs, this one included,
  // and would overwrite the 100.
  SetPriority(100);
}

void vokTab::Uncheck() {
  vokCheckBox::Uncheck();
  ForEachOnPage(page_, &vokFeature::Hide);
}

void vokTab::SetLabel(const char *text, int normalFont, int pressedFont, int disabledFont, int highlightedFont) {
  vokButton::SetLabel(text, normalFont, pressedFont, disabledFont, highlightedFont, 0, 0);
}

// Null without a group, and also when the group is a plain radio-button group.
vokTabGroup *vokTab::GetTabGroup() const { return dynamic_cast<vokTabGroup *>(group_); }
void vokTab::SetTabGroup(vokTabGroup *group) { SetGroup(group); }

int vokTab::GetTotalWidth() const { return GetWidth() + (label_ ? label_->GetWidth() : 0); }

void vokTab::AddToPage(vokFeature *feature) {
  if (!page_)
    page_ = new vokList;
  if (page_->Contains(feature))
    return;
  page_->AddToEnd(feature);
  feature->SetPlane(plane_);
}

void vokTab::RemoveFromPage(vokFeature *feature) {
  if (page_)
    page_->Remove(feature);
}

int vokTab::GetPageSize() const { return page_ ? page_->Size() : 0; }

void vokTab::SetRowOffset(int16_t offset) {
  rowOffset_ = offset;
  // The same sum as in BringRowToFront: y 40 and offset 5 give priority 45.
  SetPriority(y_ + offset);
}
