#include "words/WYachtClearBtn.h"
#include "platform/sysfuncs.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "voklib/vokactor.h"
#include "voklib/vokevent.h"
#include "voklib/vokplane.h"
#include "voklib/voktext.h"
#include "voklib/vokview.h"
#include "words/WYachtClearBtn.h"
#include "words/WYachtDie.h"
#include "words/WYachtDisplay.h"
#include "words/WYachtEnterBtn.h"
#include "words/WYachtFinalScoresDlg.h"
#include "words/WYachtLetterArea.h"
#include "words/WYachtRoom.h"
#include "words/WYachtRoomScript.h"
#include "words/WYachtTimer.h"
#include "words/WYachtWorkArea.h"
#include "words/zadivuvez/WYachtClient.h"

#include <cctype>
#include <cstdio>
#include <string>
#include <utility>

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
