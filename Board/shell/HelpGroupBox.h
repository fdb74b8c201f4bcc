// The framed help box of the shell's dialogs: a group box with one help text inside it.
// A dialog derives its own box, whose HandleEvent says what the control under the pointer
// does (the rollover help).
#pragma once
#include "voklib/vokgroupbox.h"

#include <cstdint>

class HelpGroupBox : public vokGroupBox {
public:
  HelpGroupBox();
  ~HelpGroupBox() override;
  void Hide() override;
  void Show() override;

  // The owner sets the box's plane first and shows the box after.
  void Create(int x, int y, int priority, int width, int height, uint8_t firstRed, uint8_t firstGreen,
              uint8_t firstBlue, uint8_t secondRed, uint8_t secondGreen, uint8_t secondBlue, const char *title,
              int titleFont, int textDx, int textDy, int textWidth, int textHeight, int textFont, bool filled, int id);
  vokText *GetHelpText() const { return helpText_; }
  void SetHelpText(const char *text);

private:
  vokText *helpText_;
};
