/*
 * Shows one face at a time in a scroll box: a standard face through two views, or a made face
 * through a preview object. Scrolling selects the item, and NotifySelectionChanged then draws it.
 * Preview and views are created when first needed, and drawing a standard face deletes the
 * preview.
 */
#include "shell/facepicturescroll.h"
#include "shell/KelvoFace.h"
#include "shell/NewPlayerDialog.h"
#include "shell/Shell.h"
#include "shell/shellfuncs.h"
#include "voklib/vokplane.h"
#include "voklib/vokview.h"

FacePictureScroll::FacePictureScroll(int faceDx, int faceDy, bool onLeft, bool offersStandardFaces)
    : faceDx_(faceDx), faceDy_(faceDy), onLeft_(onLeft), standard_(offersStandardFaces) {}

FacePictureScroll::~FacePictureScroll() { DeletePreview(); }

void FacePictureScroll::DeletePreview() {
  delete preview_;
  preview_ = nullptr;
}

int FacePictureScroll::StandardFaceCount() {
  Shell *shell = GetProductShell();
  if (!shell)
    return 0;
  return shell->GetStandardFaceCount() + (gExtraFacesOn ? shell->GetExtraStandardFaceCount() : 0);
}

int FacePictureScroll::GetItemCount() const { return standard_ ? StandardFaceCount() : faces_.GetCount(); }

void FacePictureScroll::Select(int index) { SetSelection(index, true); }

// With one row, the face a scroll brings into view is the one selected.
void FacePictureScroll::UpdateRow(int itemIndex, int) { Select(itemIndex); }

// Selected runs before the face is drawn and Shown after it; a negative index does neither.
void FacePictureScroll::NotifySelectionChanged() {
  const int index = GetSelection();
  if (index < 0)
    return;
  Selected(index);
  if (standard_)
    ShowStandardFace(index);
  else
    ShowMadeFace(index);
  Shown(index);
}

void FacePictureScroll::HideStandardViews() {
  if (view0_)
    view0_->Hide();
  if (view1_)
    view1_->Hide();
}

void FacePictureScroll::ShowMadeFace(int index) {
  HideStandardViews();
  // The preview is placed only when it is made, and later selections just change its record.
  if (!preview_ && plane_) {
    preview_ = new KelvoFace;
    preview_->Attach(plane_, nullptr);
    preview_->SetPriority(GetPriority() + 3);
    preview_->SetPosition(GetLeft() + faceDx_, GetTop() + faceDy_);
  }
  if (!preview_)
    return;
  // The record is stored even while the box is hidden, because Show refreshes the preview from it.
  faces_.GetRecord(index, preview_->record);
  if (IsShown())
    preview_->Refresh();
}

void FacePictureScroll::ShowStandardFace(int index) {
  if (preview_)
    preview_->Hide();
  DeletePreview();
  Shell *shell = GetProductShell();
  if (!shell || !plane_)
    return;
  const int x = GetLeft() + faceDx_, y = GetTop() + faceDy_;
  const int view = shell->GetFacePictureView(index, onLeft_);
  if (!view0_)
    view0_ = plane_->AddView(nullptr, 0, view, x, y, GetPriority() + 3, 0, 255, false);
  if (!view1_)
    view1_ = plane_->AddView(nullptr, 1, view, x, y, GetPriority() + 2, 0, 255, false);
  // Views kept from an earlier selection still hold the old face, so the picture is set each time,
  // and before LastCel is asked below.
  view0_->SetView(view);
  view0_->SetCel(0);
  view0_->SetPosition(x, y);
  IsShown() ? view0_->Show() : view0_->Hide();
  view1_->SetView(view);
  view1_->SetPosition(x, y);
  // The second view lies one priority lower and shows the picture's last cel behind cel 0. When
  // the last cel is 0 there is no other cel to show, so it stays hidden.
  if (view0_->LastCel() == 0 || !IsShown()) {
    view1_->Hide();
  } else {
    view1_->SetCel(view0_->LastCel());
    view1_->Show();
  }
}

void FacePictureScroll::Show() {
  vokScrollBox::Show();
  if (!standard_) {
    if (preview_)
      preview_->Refresh();
  } else if (view0_) {
    view0_->Show();
    if (view1_ && view0_->LastCel() != 0)
      view1_->Show();
  }
}

// The pictures are only hidden, so Show can bring them back without a new selection.
void FacePictureScroll::Hide() {
  vokScrollBox::Hide();
  if (preview_)
    preview_->Hide();
  HideStandardViews();
}
