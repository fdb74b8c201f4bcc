#include "shell/HelpGroupBox.h"
#include "voklib/voktext.h"

#include <cstring>

HelpGroupBox::HelpGroupBox() : helpText_(new vokText) {}

HelpGroupBox::~HelpGroupBox() { delete helpText_; }

void HelpGroupBox::Hide() {
  vokGroupBox::Hide();
  helpText_->Hide();
}

void HelpGroupBox::Show() {
  vokGroupBox::Show();
  helpText_->Show();
}

void HelpGroupBox::Create(int x, int y, int priority, int width, int height, uint8_t firstRed, uint8_t firstGreen,
                          uint8_t firstBlue, uint8_t secondRed, uint8_t secondGreen, uint8_t secondBlue,
                          const char *title, int titleFont, int textDx, int textDy, int textWidth, int textHeight,
                          int textFont, bool filled, int id) {
  Init(title, titleFont, width, height, x, y, priority, firstRed, firstGreen, firstBlue, secondRed, secondGreen,
       secondBlue, filled, id);
  helpText_->SetPlane(GetPlane());
  helpText_->Init("", textFont, textWidth, textHeight, x + textDx, y + textDy, priority + 1, kAlignLeft | kAlignTop,
                  -1);
}

// Only a changed text is drawn again, so a moving pointer costs nothing over one control.
void HelpGroupBox::SetHelpText(const char *text) {
  const char *now = helpText_->GetText();
  if (now && text && std::strcmp(now, text) == 0)
    return;
  helpText_->SetText(text ? text : "");
}
