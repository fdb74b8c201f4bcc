#include "shell/roomdialogs.h"
#include "shell/AboutDialog.h"
#include "shell/EnvironmentDialog.h"
#include "shell/GettingStartedDialog.h"
#include "shell/HumanSettingsDialog.h"
#include "shell/KVResourceManager.h"
#include "shell/KelvoDialog.h"
#include "shell/KelvoDialogKVDialog.h"
#include "shell/LegendDialog.h"
#include "shell/LoginDialog.h"
#include "shell/Room.h"
#include "shell/shellform.h"
#include "shell/SaveFaceDialog.h"
#include "shell/SettingsDialog.h"
#include "shell/SetupWizardDialog.h"
#include "shell/Shell.h"
#include "shell/shellfuncs.h"
#include "win32/msgbox.h"

#include <cstdio>

LoginDialog *gLoginDialog = nullptr;
EnvironmentDialog *gEnvironmentDialog = nullptr;
SettingsDialog *gSettingsDialog = nullptr;
SaveRestoreDialog *gSaveRestoreDialog = nullptr;
GettingStartedDialog *gGettingStartedDialog = nullptr;
LegendDialog *gLegendDialog = nullptr;
StatisticsDialog *gStatisticsDialog = nullptr;
KelvoDialog *gKelvoDialog = nullptr;
SaveFaceDialog *gSaveFaceDialog = nullptr;
SetupWizardDialog *gSetupWizardDialog = nullptr;
BackgroundsDialog *gBackgroundsDialog = nullptr;
CardsDialog *gCardsDialog = nullptr;
HumanSettingsDialog *gHumanSettingsDialog = nullptr;

// Each opener makes its dialog once and shows it; each closer disposes of it.
// The sign-in dialog: (startup, switch player, room, start option, real person).
void Room::OpenLoginDialog(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e) {
  if (!gLoginDialog) {
    gLoginDialog = new LoginDialog(a != 0, b != 0, c, d, e != 0);
    gLoginDialog->CreateControls();
    gLoginDialog->Center(0, 0);
  }
  gLoginDialog->Refresh();
}
void Room::CloseLoginDialog() {
  if (!gLoginDialog)
    return;
  gLoginDialog->Dispose();
  gLoginDialog = nullptr;
}
void Room::OpenEnvironmentDialog() {
  if (!gEnvironmentDialog) {
    gEnvironmentDialog = new EnvironmentDialog;
    gEnvironmentDialog->CreateControls();
    gEnvironmentDialog->Center(0, 0);
  }
  gEnvironmentDialog->Show();
}
void Room::CloseEnvironmentDialog() {
  if (!gEnvironmentDialog)
    return;
  gEnvironmentDialog->Dispose();
  gEnvironmentDialog = nullptr;
}
void Room::OpenSettingsDialog(int32_t tab) {
  if (!gSettingsDialog) {
    gSettingsDialog = new SettingsDialog;
    gSettingsDialog->CreateControls();
    gSettingsDialog->Center(0, 0);
  }
  gSettingsDialog->ShowOnTab(tab);
}
// The getting-started dialog that opened it comes back.
void Room::CloseSettingsDialog() {
  if (gSettingsDialog) {
    gSettingsDialog->Dispose();
    gSettingsDialog = nullptr;
  }
  if (gGettingStartedDialog)
    gGettingStartedDialog->Show();
}
void Room::OpenAbout() {
  if (aboutBox_)
    return;
  aboutBox_ = new AboutDialog;
  aboutBox_->CreateControls();
  aboutBox_->Center(0, 0);
  aboutBox_->Show();
}
// The box may be closing from its own button: it goes at the end of the tick.
void Room::CloseAbout() {
  if (aboutBox_)
    aboutBox_->Dispose();
  aboutBox_ = nullptr;
}
// A new catalogue each time; without parts the face tool is missing and does not open.
// A tool already open is only shown again, its face as it was.
void Room::OpenKelvoDialog(const char *faceFile) {
  Shell *shell = GetProductShell();
  if (!gKelvoDialog) {
    auto *catalogue = new KVResourceManager;
    if (!catalogue->HasParts()) {
      delete catalogue;
      if (!shell)
        return;
      char text[512];
      std::snprintf(text, sizeof text, shell->GetString(FormTextKey("500104", "SID_SHELL_MISSINGKELVO_FORMAT")), shell->GetApplicationName());
      ShowMessageBox(text, shell->GetApplicationName(), MB_OK);
      return;
    }
    gKelvoDialog = new KelvoDialog(catalogue, faceFile && faceFile[0] ? faceFile : nullptr);
    gKelvoDialog->CreateControls();
  }
  gKelvoDialog->Open();
}
// The face goes first; a sign-in or face dialog that waited under the tool comes back.
void Room::CloseKelvoDialog() {
  if (gKelvoDialogKVDialog) {
    gKelvoDialogKVDialog->Dispose();
    gKelvoDialogKVDialog = nullptr;
  }
  if (gKelvoDialog) {
    gKelvoDialog->DeleteFace();
    gKelvoDialog->Dispose();
    gKelvoDialog = nullptr;
  }
  if (gLoginDialog)
    gLoginDialog->Refresh();
  if (gHumanSettingsDialog)
    gHumanSettingsDialog->Open();
}
// Save mode (true) stores the face tool's face under a typed name; open mode loads one.
void Room::OpenSaveFaceDialog(bool saveMode) {
  if (!gSaveFaceDialog) {
    gSaveFaceDialog = new SaveFaceDialog(saveMode);
    gSaveFaceDialog->CreateControls();
    gSaveFaceDialog->Center(0, 0);
  }
  gSaveFaceDialog->Open();
}
void Room::CloseSaveFaceDialog() {
  if (!gSaveFaceDialog)
    return;
  gSaveFaceDialog->Dispose();
  gSaveFaceDialog = nullptr;
}
// A game without legend pictures closes the dialog at once.
bool Room::OpenLegend() {
  Shell *shell = GetProductShell();
  if (!gLegendDialog) {
    gLegendDialog = new LegendDialog;
    gLegendDialog->ShowGame(shell ? shell->GetCurrentRoomNum() : -1);
  }
  if (!gLegendDialog)
    return false;
  gLegendDialog->Show();
  return true;
}
void Room::CloseLegend() {
  if (!gLegendDialog)
    return;
  gLegendDialog->Dispose();
  gLegendDialog = nullptr;
}

bool Room::OpenGettingStarted(bool force, int32_t withLeave) {
  Shell *shell = GetProductShell();
  if (!force && (!shell || !shell->IsGettingStartedOn(-1)))
    return false;
  if (!gGettingStartedDialog) {
    gGettingStartedDialog = new GettingStartedDialog(withLeave != 0);
    gGettingStartedDialog->CreateControls();
    gGettingStartedDialog->Center(0, 0);
  }
  gGettingStartedDialog->Show();
  if (shell && shell->IsDemoRunning())
    gGettingStartedDialog->ButtonPressed(GettingStartedDialog::kPlay);
  return true;
}
void Room::CloseGettingStarted() {
  if (!gGettingStartedDialog)
    return;
  gGettingStartedDialog->Dispose();
  gGettingStartedDialog = nullptr;
}

void Room::OpenSetupWizard(Player *player) {
  Shell *shell = GetProductShell();
  if (!shell || shell->GetNumWizardPages() == 0)
    return;
  if (!gSetupWizardDialog) {
    gSetupWizardDialog = new SetupWizardDialog(player);
    gSetupWizardDialog->CreateControls();
    gSetupWizardDialog->Center(0, 0);
  }
  gSetupWizardDialog->Start();
}
void Room::CloseSetupWizard() {
  if (!gSetupWizardDialog)
    return;
  gSetupWizardDialog->Dispose();
  gSetupWizardDialog = nullptr;
}
