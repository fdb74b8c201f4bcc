/*
 * Draws a bonus space as a tile body with a row of separate glyph views over it for the sign and
 * digits. The setters store the value, alpha and layer, and Refresh turns the value into cels and
 * lays them out.
 */
#include "doublecross/DblCrossBonusTile.h"
#include "doublecross/DblCrossDisplay.h"
#include "shell/Character.h"
#include "voklib/vokview.h"

#include <cstdlib>

DblCrossBonusTile::DblCrossBonusTile() { SetKind(kSpecialBody); }

DblCrossBonusTile::~DblCrossBonusTile() {
  for (vokView *&glyph : glyphs_) {
    delete glyph;
    glyph = nullptr;
  }
}

int DblCrossBonusTile::Glyphs(int value, int cels[4]) {
  int n = 0;
  cels[n++] = value < 0 ? kMinusCel : kPlusCel;
  // The remainder keeps the digits to three, so cels never needs more than four entries. 105 gives
  // cels 10, 1, 0, 5 and -30 gives 11, 3, 0.
  const int v = std::abs(value) % 1000;
  if (v >= 100)
    cels[n++] = v / 100;
  if (v >= 10)
    cels[n++] = v / 10 % 10;
  cels[n++] = v % 10;
  return n;
}

void DblCrossBonusTile::SetValue(int value) {
  if (value == -1)
    value = gDblCrossDisplay ? gDblCrossDisplay->BonusValue() : 0;
  value_ = value;
}

void DblCrossBonusTile::SetValueAlpha(int alpha) {
  // Clamped before the cast to a byte, where 256 would wrap to 0. The stored alpha also serves
  // glyphs that Refresh makes later.
  alpha_ = alpha < 0 ? 0 : alpha > 255 ? 255 : alpha;
  for (vokView *glyph : glyphs_)
    if (glyph)
      glyph->SetAlpha(uint8_t(alpha_));
}

void DblCrossBonusTile::SetBonusLayer(int priority) {
  SetLayer(priority);
  valueLayer_ = priority + 1;
  for (vokView *glyph : glyphs_)
    if (glyph)
      glyph->SetPriority(valueLayer_);
}

void DblCrossBonusTile::Refresh() {
  // The base class draws first, so that the symbol it may show can be hidden afterwards.
  DblCrossTileDisp::Refresh();
  if (Symbol())
    Symbol()->Hide(); // the value takes the place of the bare plus sign
  int cels[4];
  const int n = Glyphs(value_, cels);
  // Centres the row on the 24-pixel cell: three glyphs start at HomeX() + 12 - 10 - 8, which is 6
  // pixels left of the cell.
  const int left = HomeX() + 12 - (n * kGlyphPitch) / 2 - 8;
  for (int i = 0; i < 4; ++i) {
    vokView *&glyph = glyphs_[i];
    if (i >= n) {
      if (glyph)
        glyph->Hide();
      continue;
    }
    if (!glyph) {
      glyph = OwnedFeature(new vokView);
      glyph->Init(kGlyphView, 0, 0, valueLayer_, -1);
    }
    glyph->SetPriority(valueLayer_);
    glyph->SetPosition(left + kGlyphPitch * i, HomeY());
    glyph->SetCel(cels[i]);
    glyph->SetAlpha(uint8_t(alpha_));
    glyph->Show();
  }
}

void DblCrossBonusTile::HideAll() {
  // The glyphs are views of their own, so hiding the body does not hide them.
  DblCrossTileDisp::HideAll();
  for (vokView *glyph : glyphs_)
    if (glyph)
      glyph->Hide();
}
