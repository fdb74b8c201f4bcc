// The status line over the aiming grid: a prop that carries the flashing cycle, with every
// text operation going to its own text.
#pragma once
#include "voklib/vokprop.h"

class vokText;

class BattleStatusText : public vokProp {
public:
  BattleStatusText();
  ~BattleStatusText() override;

  void Attach() override;
  void SetPosition(int x, int y) override;
  void SetPriority(int priority) override;
  void Hide() override;

  void SetText(const char *text);
  void SetTextToFit(const char *text);
  void Flash(int mode); // 0 steady, 1 blinking, 2 scrolling
  void SetFont(int font);
  void SetTextWidth(int width);
  void SetTextHeight(int height);
  void SetAlignment(uint32_t flags);
  vokText *GetText() const { return theText_; }

private:
  vokText *theText_;
};
