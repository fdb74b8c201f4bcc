// The room's openers and closers of the save and restore, statistics, backgrounds and
// cards dialogs.
#include "shell/Room.h"
#include "shell/BackgroundsDialog.h"
#include "shell/CardsDialog.h"
#include "shell/SaveRestoreDialog.h"
#include "shell/StatisticsDialog.h"
#include "shell/roomdialogs.h"

void Room::OpenSaveRestoreDialog(bool save) {
  if (gSaveRestoreDialog)
    return;
  gSaveRestoreDialog = new SaveRestoreDialog(save);
  gSaveRestoreDialog->CreateControls();
  gSaveRestoreDialog->Center(0, 0);
  gSaveRestoreDialog->Open();
}

// The dialog may be closing from its own button: it goes at the end of the tick.
void Room::CloseSaveRestoreDialog() {
  if (!gSaveRestoreDialog)
    return;
  gSaveRestoreDialog->Dispose();
  gSaveRestoreDialog = nullptr;
}

void Room::OpenStatistics() {
  if (gStatisticsDialog)
    return;
  gStatisticsDialog = new StatisticsDialog;
  gStatisticsDialog->CreateControls();
  gStatisticsDialog->Center(0, 0);
  gStatisticsDialog->Show();
}

void Room::CloseStatistics() {
  if (!gStatisticsDialog)
    return;
  gStatisticsDialog->Dispose();
  gStatisticsDialog = nullptr;
}

// Made on first use; OK and Cancel dispose of them.
void Room::OpenBackgroundsDialog() {
  if (!gBackgroundsDialog) {
    gBackgroundsDialog = new BackgroundsDialog;
    gBackgroundsDialog->CreateControls();
    gBackgroundsDialog->Center(0, 0);
  }
  gBackgroundsDialog->Show();
}

void Room::CloseBackgroundsDialog() {
  if (!gBackgroundsDialog)
    return;
  gBackgroundsDialog->Dispose();
  gBackgroundsDialog = nullptr;
}

void Room::OpenCardsDialog() {
  if (!gCardsDialog) {
    gCardsDialog = new CardsDialog;
    gCardsDialog->CreateControls();
    gCardsDialog->Center(0, 0);
  }
  gCardsDialog->Show();
}

void Room::CloseCardsDialog() {
  if (!gCardsDialog)
    return;
  gCardsDialog->Dispose();
  gCardsDialog = nullptr;
}
