// One cell of the face tool's page of parts: a radio button whose layer views show one
// catalogue part as the face would (eyes and brows as their pair, a torso with a head's
// outline and its first clothing). A click puts that part on the face.
#pragma once
#include "voklib/vokradiobutton.h"

class KelvoDialog;
class vokView;

class PieceSelectButton : public vokRadioButton {
public:
  explicit PieceSelectButton(KelvoDialog &dialog) : dialog_(dialog) {}

  void Hide() override;
  void DoClick() override;

  // Shows the part at the index of the kind's list; false (and hidden) when there is none.
  bool SetPiece(int kind, int index);
  void Apply();
  void HideTorsoExtras();
  int GetKind() const { return kind_; }
  int GetIndex() const { return index_; }
  bool HasPiece() const { return index_ >= 0; }
  // Cel 0 of the first layer of a torso or a head follows the face's colour.
  void SetColour(int colour);

private:
  enum { kLayers = 3, kRightLayers = 3, kOutlines = 2 };
  vokView *ViewAt(vokView *&slot, int number, int cel, int priorityAbove);
  void HideViews();

  KelvoDialog &dialog_;
  int kind_ = -1, index_ = -1;
  vokView *layers_[kLayers] = {};
  vokView *rightLayers_[kRightLayers] = {};
  vokView *outline_[kOutlines] = {};
  vokView *clothing_ = nullptr;
};

// A page button: its number centred in a 21 x 13 box 3 right of and 2 below its corner.
class KelvoDialogPageRadioButton : public vokRadioButton {
public:
  void PositionLabel() override;
};
