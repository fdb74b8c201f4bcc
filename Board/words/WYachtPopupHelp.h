// A row's hot spot: while the pointer rests on it (and the option is on) its panel tells
// the category's title and rules.
#pragma once
#include "voklib/vokrect.h"

#include <cstdint>

class WYachtDisplay;
class vokText;
class vokView;

class WYachtPopupHelp : public vokRect {
public:
  explicit WYachtPopupHelp(WYachtDisplay *display) : display_(display) {}
  ~WYachtPopupHelp() override;
  void SetTexts(int16_t row, int16_t card);
  void HandleEvent(vokEvent *event) override;
  void HidePanel();
  static const char *Title(int row, int card);
  static const char *Description(int row, int card);
  bool PanelShown() const;

private:
  vokView *panel_ = nullptr;
  vokText *title_ = nullptr;
  vokRect *box_ = nullptr;
  vokText *description_ = nullptr;
  int16_t card_ = -1, row_ = -1;
  WYachtDisplay *display_;
};
