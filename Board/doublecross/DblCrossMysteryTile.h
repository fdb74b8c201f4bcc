// What a mystery space turned out to be, fading in over the space: points (the bonus face with
// its value), a doubler, a rack filler, a bomb or a black hole.
#pragma once
#include "doublecross/DblCrossBonusTile.h"

class DblCrossMysteryTile : public DblCrossBonusTile {
public:
  static constexpr int kDoublerFace = 30055, kFillerFace = 30041, kBlackHole = 30050, kFaceLayer = 12;

  DblCrossMysteryTile() = default;

  // The face of an outcome: below 200 points, 200 doubler, 300 rack filler, else the
  // outcome's own view (bombs, the black hole).
  static int FaceOf(int outcome);
  void SetMysteryView(int view);
  int GetMysteryView() const { return GetKind(); }
  // Points show their value; other faces show none.
  void ShowMysteryValue(int value);
  void SetMysteryAlpha(int alpha);
  int GetMysteryAlpha() const { return GetAlpha(); }
  void ShowMystery() { Refresh(); }
  void HideMystery() { HideAll(); }
  void Refresh() override;
  // The cel of a plain face (the black hole grows cel by cel).
  void SetFaceCel(int cel) { faceCel_ = cel; }
  int FaceCel() const { return faceCel_; }

private:
  bool showValue_ = false;
  int faceCel_ = 0;
};
