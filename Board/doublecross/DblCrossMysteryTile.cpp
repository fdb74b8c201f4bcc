#include "doublecross/DblCrossMysteryTile.h"
#include "voklib/vokview.h"

int DblCrossMysteryTile::FaceOf(int outcome) {
  if (outcome < 200)
    return kSpecialBody;
  if (outcome == 200)
    return kDoublerFace;
  if (outcome == 300)
    return kFillerFace;
  return outcome;
}

// Every face but the points' stands over the tile it shows on; the points' value digits do.
void DblCrossMysteryTile::SetMysteryView(int view) {
  SetKind(view);
  if (view != kSpecialBody)
    SetLayer(kFaceLayer);
}

void DblCrossMysteryTile::ShowMysteryValue(int value) {
  showValue_ = GetKind() == kSpecialBody;
  SetValue(value);
}

void DblCrossMysteryTile::SetMysteryAlpha(int alpha) {
  alpha = alpha < 0 ? 0 : alpha > 255 ? 255 : alpha;
  SetAlpha(uint8_t(alpha));
  if (Symbol())
    Symbol()->SetAlpha(uint8_t(alpha));
  SetValueAlpha(alpha);
}

void DblCrossMysteryTile::Refresh() {
  if (showValue_) {
    DblCrossBonusTile::Refresh();
    return;
  }
  DblCrossTileDisp::Refresh();
  if (Symbol())
    Symbol()->SetCel(faceCel_);
  if (GetKind() == kBlackHole)
    Hide(); // the hole is drawn over the tile it takes, without a space under it
  for (int i = 0; i < 4; ++i)
    if (vokView *glyph = Glyph(i))
      glyph->Hide();
}
