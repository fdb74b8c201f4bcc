// A bonus space and the bonus effect of a report: the space's body with its value written over
// it, "+" and the digits of the bonus points it gives now. The digits fade in when a bonus is
// collected.
#pragma once
#include "doublecross/DblCrossTileDisp.h"

class vokView;

class DblCrossBonusTile : public DblCrossTileDisp {
public:
  static constexpr int kGlyphView = 30042, kPlusCel = 10, kMinusCel = 11, kGlyphPitch = 7, kValueLayer = 12;

  DblCrossBonusTile();
  ~DblCrossBonusTile() override;

  // -1 takes the display's current bonus value.
  void SetValue(int value);
  int GetValue() const { return value_; }
  void ShowValue(int value) { SetValue(value); }
  void SetValueAlpha(int alpha);
  int GetValueAlpha() const { return alpha_; }
  void ShowBonus() { Refresh(); }
  // The space at p, its value just over it; until then the value stands at kValueLayer.
  void SetBonusLayer(int priority);
  int ValueLayer() const { return valueLayer_; }
  void HideBonus() { HideAll(); }
  void Refresh() override;
  void HideAll() override;
  // The glyph cels of a value ("+" then the digits; "-" for a loss), for tests.
  static int Glyphs(int value, int cels[4]);
  vokView *Glyph(int i) const { return i >= 0 && i < 4 ? glyphs_[i] : nullptr; }

private:
  vokView *glyphs_[4] = {};
  int value_ = 0, alpha_ = 255, valueLayer_ = kValueLayer;
};
