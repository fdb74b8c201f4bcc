/*
 * Passes the word lying in the work area to the client, and keeps the button and its menu item in
 * step.
 */
#include "words/WYachtEnterBtn.h"
#include "words/WYachtDisplay.h"
#include "words/WYachtRoom.h"
#include "words/WYachtWorkArea.h"
#include "words/zadivuvez/WYachtClient.h"

#include <string>

void WYachtEnterBtn::DoClick() {
  if (!display_ || !display_->m_workArea)
    return;
  const std::string word = display_->m_workArea->GetWord();
  // Words need at least three letters; a click on a shorter row does nothing and leaves
  // m_idleTicks alone.
  if (word.size() > 2 && display_->m_client) {
    display_->m_client->SubmitWord(word.c_str(), false);
    display_->m_idleTicks = -1;
  }
}

void WYachtEnterBtn::Enable() {
  if (wYachtRoom)
    wYachtRoom->EnableMenuItem(3308004, true);
  vokButton::Enable();
}

void WYachtEnterBtn::Disable() {
  if (wYachtRoom)
    wYachtRoom->DisableMenuItem(3308004);
  vokButton::Disable();
}
