/*
 * Lets a prop's cycle animate a text: position, priority and layout calls go on to the inner
 * vokText, and Flash either shows it steadily or hangs a BattleTextFlash on the prop. Set the text
 * before calling Flash, because the scrolling cycle works from a copy made at its creation.
 */
#include "battleships/BattleStatusText.h"
#include "battleships/BattleTextFlash.h"
#include "platform/sysfuncs.h"
#include "voklib/voktext.h"

namespace {
void CheckText(const vokText *text) {
  if (!text)
    ReportAssert("theText", "battling table", __LINE__);
}
} // namespace

BattleStatusText::BattleStatusText() : theText_(new vokText) {}

// The cycle goes first because BattleTextFlash keeps a bare pointer to the text deleted next.
BattleStatusText::~BattleStatusText() {
  SetCycle(nullptr);
  delete theText_;
}

void BattleStatusText::Attach() {
  vokProp::Attach();
  CheckText(theText_);
  if (theText_)
    theText_->Attach();
}

void BattleStatusText::SetPosition(int x, int y) {
  CheckText(theText_);
  if (theText_)
    theText_->SetPosition(x, y);
}

void BattleStatusText::SetPriority(int priority) {
  vokProp::SetPriority(priority);
  if (theText_)
    theText_->SetPriority(priority);
}

void BattleStatusText::Hide() {
  CheckText(theText_);
  if (theText_)
    theText_->Hide();
  SetCycle(nullptr);
}

void BattleStatusText::SetText(const char *text) {
  CheckText(theText_);
  if (theText_)
    theText_->SetText(text);
}

void BattleStatusText::SetTextToFit(const char *text) {
  CheckText(theText_);
  if (theText_)
    theText_->SetTextToFit(text);
}

void BattleStatusText::Flash(int mode) {
  CheckText(theText_);
  if (!theText_)
    return;
  // Blinking may have stopped at alpha 128, so each mode starts from full opacity.
  theText_->SetAlpha(255);
  if (mode == 0) {
    SetCycle(nullptr);
    theText_->Show();
  } else {
    SetCycle(new BattleTextFlash(theText_, mode));
  }
}

void BattleStatusText::SetFont(int font) {
  if (theText_)
    theText_->SetFont(font, -1, vokColor{1, 1, 1});
}
void BattleStatusText::SetTextWidth(int width) {
  if (theText_)
    theText_->SetWidth(width);
}
void BattleStatusText::SetTextHeight(int height) {
  if (theText_)
    theText_->SetHeight(height);
}
void BattleStatusText::SetAlignment(uint32_t flags) {
  if (theText_)
    theText_->SetAlignment(flags);
}
