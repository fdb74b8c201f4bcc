/*
 * Gives game rooms their table picture, the closing paragraph of the explanation, and helpers for
 * the turn script and the seat colour lists. Turns advance through state 1 of the room's script,
 * either after a delay or after a child script. The colour list helper can be called again
 * whenever a seat changes, since it creates or removes controls to match the seat.
 */
#include "shell/BoardRoom.h"
#include "shell/GettingStartedDialog.h"
#include "shell/Player.h"
#include "shell/SettingsDialog.h"
#include "shell/shellfuncs.h"
#include "voklib/vokdroplistbutton.h"
#include "voklib/vokscript.h"
#include "voklib/voktab.h"
#include "voklib/voktext.h"

namespace {
const int kTablePicture = 2300099;
const int kColourListView = 3300209, kListFont = 31, kCaptionFont = 72;
} // namespace

BoardRoom::BoardRoom() { SetPicture(kTablePicture); }

// The heading of the explanation, after the game's paragraphs.
void BoardRoom::FillGettingStarted(GettingStartedDialog *dialog) {
  if (dialog)
    dialog->AddClosingText(GetShellString("SID_GENERIC_PLAYINGTHEGAME"));
}

void BoardRoom::QueueTurnStep(int ticks) {
  // Without a room script the request is dropped.
  if (vokScript *script = GetScript())
    script->QueueState(1, ticks);
}

void BoardRoom::RunChildScript(vokScript *script) {
  vokScript *mine = GetScript();
  // This method takes ownership of the script: with no room script to hand it to, it is deleted
  // here.
  if (!mine) {
    delete script;
    return;
  }
  // State 1 is queued before the child goes in, so the turn step is already waiting when the child
  // ends.
  mine->QueueState(1, -1);
  mine->ClearTicks();
  mine->SetScript(script);
}

vokDropListButton *BoardRoom::PlaceSeatColourList(vokTab *tab, SettingsDialog *dialog, int32_t seat,
                                                  const SeatPosition &at, int32_t listId, int32_t menu,
                                                  int32_t captionId, const char *captionText) {
  if (!tab || !dialog)
    return nullptr;
  const bool hasCaption = captionId >= 0;
  vokDropListButton *list = dialog->GetDropListButton(listId);
  vokText *caption = hasCaption ? dialog->GetText(captionId) : nullptr;
  Player *copy = dialog->GetSeatCopy(seat);
  // A missing seat copy counts as an empty seat.
  if (!copy || copy->GetSettings()->kind == kEmptySeat) {
    if (list) {
      // Taken off the tab page before the dialog removes it, so the page is not left holding a
      // removed control.
      tab->RemoveFromPage(list);
      dialog->RemoveDropListButton(list, listId);
    }
    if (caption) {
      tab->RemoveFromPage(caption);
      dialog->RemoveText(caption, captionId);
    }
    return nullptr;
  }
  // An existing list is returned as it is, without being moved. The caption is made only along
  // with a new list: for a seat at 10, 20 the list stands at 115, 105 and the caption at 117, 83.
  if (!list) {
    list = dialog->AddDropListButton(nullptr, listId, kColourListView, at.x + 105, at.y + 85, 1, menu, true, "",
                                     kListFont, kListFont, kListFont, kListFont);
    if (hasCaption)
      caption = dialog->AddText(nullptr, captionId, captionText, kCaptionFont, 180, 20, at.x + 107, at.y + 63, 3,
                                kAlignLeft | kAlignTop, -1);
    if (list)
      tab->AddToPage(list);
    if (caption)
      tab->AddToPage(caption);
  }
  return list;
}
