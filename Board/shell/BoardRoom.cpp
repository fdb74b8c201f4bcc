#include "shell/BoardRoom.h"
#include "shell/GettingStartedDialog.h"
#include "shell/shellfuncs.h"
#include "voklib/vokscript.h"

namespace {
const int kTablePicture = 2300099;
}

BoardRoom::BoardRoom() { SetPicture(kTablePicture); }

// The heading of the explanation, after the game's paragraphs.
void BoardRoom::FillGettingStarted(GettingStartedDialog *dialog) {
  if (dialog)
    dialog->AddClosingText(GetShellString("SID_GENERIC_PLAYINGTHEGAME"));
}

void BoardRoom::QueueTurnStep(int ticks) {
  if (vokScript *script = GetScript())
    script->QueueState(1, ticks);
}

void BoardRoom::RunChildScript(vokScript *script) {
  vokScript *mine = GetScript();
  if (!mine) {
    delete script;
    return;
  }
  mine->QueueState(1, -1);
  mine->ClearTicks();
  mine->SetScript(script);
}
