/*
 * Empties the word row on a click and keeps the button and its menu item in step; DoClick calls
 * the Disable override, so the menu item goes off as well.
 */
#include "words/WYachtClearBtn.h"
#include "words/WYachtDisplay.h"
#include "words/WYachtEnterBtn.h"
#include "words/WYachtRoom.h"
#include "words/WYachtWorkArea.h"

void WYachtClearBtn::DoClick() {
  Disable();
  if (!display_)
    return;
  if (display_->m_enterButton)
    display_->m_enterButton->Disable();
  if (display_->m_workArea)
    display_->m_workArea->ClearWord();
}

void WYachtClearBtn::Enable() {
  if (wYachtRoom)
    wYachtRoom->EnableMenuItem(3308003, true);
  vokButton::Enable();
}

void WYachtClearBtn::Disable() {
  if (wYachtRoom)
    wYachtRoom->DisableMenuItem(3308003);
  vokButton::Disable();
}
