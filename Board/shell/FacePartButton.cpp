/*
 * Draws a catalogue part as a stack of views over a radio button and puts that part on the face
 * when clicked. SetPiece picks the kind and index and rebuilds the stack through ViewAt; Apply
 * later hands the same two values to the editor. An index of -1 marks a cell without a part, which
 * Apply and SetColour ignore.
 */
#include "shell/FacePartButton.h"
#include "shell/KVResourceManager.h"
#include "shell/KelvoDialog.h"
#include "shell/KelvoFace.h"
#include "voklib/vokplane.h"
#include "voklib/voktext.h"
#include "voklib/vokview.h"

namespace {
const int kHeadOutlineView = 2000076;
// Above the button: the part's layers (front layer highest), then for a torso the head's
// outline and the clothing over it.
const int kLayerTop = 5, kOutlineRing = 6, kOutlineFill = 7, kClothingAbove = 8;
} // namespace

// Creates the view on first use and afterwards reuses the one in the slot, so turning pages adds
// no further views. It sits one pixel in from the button's corner.
vokView *PieceSelectButton::ViewAt(vokView *&slot, int number, int cel, int priorityAbove) {
  if (!slot && plane_)
    slot = plane_->AddView(nullptr, -1, number, GetX() + 1, GetY() + 1, GetPriority() + priorityAbove, cel, 255, false);
  if (!slot)
    return nullptr;
  if (slot->GetView() != number)
    slot->SetView(number);
  slot->SetCel(cel);
  slot->SetPosition(GetX() + 1, GetY() + 1);
  slot->SetPriority(GetPriority() + priorityAbove);
  slot->Show();
  return slot;
}

void PieceSelectButton::HideViews() {
  for (vokView *view : layers_)
    if (view)
      view->Hide();
  for (vokView *view : rightLayers_)
    if (view)
      view->Hide();
  HideTorsoExtras();
}

void PieceSelectButton::HideTorsoExtras() {
  for (vokView *view : outline_)
    if (view)
      view->Hide();
  if (clothing_)
    clothing_->Hide();
}

void PieceSelectButton::Hide() {
  vokRadioButton::Hide();
  HideViews();
}

bool PieceSelectButton::SetPiece(int kind, int index) {
  KVResourceManager &catalogue = dialog_.Catalogue();
  KelvoFace *face = dialog_.GetFace();
  const int torso = face ? face->GetPart(kTorso) : 0;
  const int32_t number = catalogue.GetNumber(kind, index, torso);
  kind_ = kind;
  // The index is dropped before the early return, so a hidden cell cannot apply the part it showed
  // before.
  index_ = number > 0 ? index : -1;
  if (number <= 0) {
    Hide();
    return false;
  }
  Show();
  // The previous part may have used more layers or the torso extras. All are hidden first, and
  // ViewAt shows again just those this part needs.
  HideViews();
  const int colour = face ? face->GetColour() : 1;
  const int layers = KelvoFace::GetLayerCount(kind);
  // Hair takes cels 0, 1, 2 of one view at priorities +5, +4, +3. A torso or head takes the
  // colour's cel, then cel 4. Other kinds take successive view numbers with cel 0.
  for (int j = 0; j < layers && j < kLayers; ++j) {
    if (kind == kHair)
      ViewAt(layers_[j], number, j, kLayerTop - j);
    else if (kind == kTorso || kind == kHead)
      ViewAt(layers_[j], number, j == 0 ? colour : 4, kLayerTop - j);
    else
      ViewAt(layers_[j], number + j, 0, kLayerTop - j);
  }
  if (kind == kLeftEye || kind == kLeftBrow) {
    const int32_t right = catalogue.GetNumber(kind + 1, index);
    for (int j = 0; right > 0 && j < layers && j < kRightLayers; ++j)
      ViewAt(rightLayers_[j], right + j, 0, kLayerTop - j);
  }
  if (kind == kTorso) {
    ViewAt(outline_[0], kHeadOutlineView, 0, kOutlineFill);
    ViewAt(outline_[1], kHeadOutlineView, 1, kOutlineRing);
    // Clothing is looked up by the torso's own number, not by the torso now on the face.
    const int32_t clothing = catalogue.GetNumber(kClothing, 0, number);
    if (clothing > 0)
      ViewAt(clothing_, clothing, 0, kClothingAbove);
  }
  return true;
}

void PieceSelectButton::SetColour(int colour) {
  if ((kind_ == kTorso || kind_ == kHead) && layers_[0] && HasPiece())
    layers_[0]->SetCel(colour);
}

// A click puts the part on the face; the frames then show no choice.
void PieceSelectButton::DoClick() {
  Apply();
  dialog_.UncheckFrames();
}

void PieceSelectButton::Apply() {
  if (!HasPiece() || !IsShown())
    return;
  KelvoEditor &editor = dialog_.Editor();
  // The index counts within one kind's list, so the editor must be on that kind before it is
  // applied.
  if (editor.GetListKind() != kind_)
    editor.SelectKind(kind_);
  editor.ApplyPiece(index_);
  dialog_.AfterApply();
}

void KelvoDialogPageRadioButton::PositionLabel() {
  vokRadioButton::PositionLabel();
  if (!label_)
    return;
  label_->SetWidth(21);
  label_->SetHeight(13);
  label_->SetAlignment(kAlignCenter | kAlignMiddle);
  label_->SetPosition(GetX() + 3, GetY() + 2);
}
