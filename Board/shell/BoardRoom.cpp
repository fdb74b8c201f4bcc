#include "shell/BoardRoom.h"
#include "shell/GettingStartedDialog.h"
#include "shell/shellfuncs.h"

namespace {
const int kTablePicture = 2300099;
}

BoardRoom::BoardRoom() { SetPicture(kTablePicture); }

// The heading of the explanation, after the game's paragraphs.
void BoardRoom::FillGettingStarted(GettingStartedDialog *dialog) {
  if (dialog)
    dialog->AddClosingText(GetShellString("SID_GENERIC_PLAYINGTHEGAME"));
}
