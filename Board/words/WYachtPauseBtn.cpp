#include "words/WYachtPauseBtn.h"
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

void WYachtPauseBtn::DoClick() {
  if (display_)
    display_->TogglePause();
}

void WYachtPauseBtn::Enable() {
  if (wYachtRoom)
    wYachtRoom->EnableMenuItem(3308005, true);
  vokButton::Enable();
}

void WYachtPauseBtn::Disable() {
  if (wYachtRoom)
    wYachtRoom->DisableMenuItem(3308005);
  vokButton::Disable();
}
