#include "shell/roomdialogs.h"
#include "shell/AboutDialog.h"
#include "shell/LoginDialog.h"
#include "shell/Room.h"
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

namespace {
void NotBuiltYet(const char *dialog) { DebugPrintf("The %s dialog is not built yet.\n", dialog); }
} // namespace

// Each opener makes its dialog once and shows it; each closer disposes of it. The dialogs
// are not built yet, so their pointers stay null.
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
void Room::OpenEnvironmentDialog() { NotBuiltYet("environment"); }
void Room::CloseEnvironmentDialog() {}
void Room::OpenSettingsDialog(int32_t) { NotBuiltYet("settings"); }
void Room::CloseSettingsDialog() {}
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
// The face-part catalogue is not built yet, so its check always fails: the box that says
// the face tool is missing, and no dialog.
void Room::OpenKelvoDialog(const char *) {
  Shell *shell = GetProductShell();
  if (!shell)
    return;
  char text[512];
  std::snprintf(text, sizeof text, shell->GetString("SID_SHELL_MISSINGKELVO_FORMAT"), shell->GetApplicationName());
  ShowMessageBox(text, shell->GetApplicationName(), MB_OK);
}
void Room::CloseKelvoDialog() {}
void Room::OpenSaveFaceDialog(bool) { NotBuiltYet("save face"); }
void Room::CloseSaveFaceDialog() {}
bool Room::OpenLegend() {
  NotBuiltYet("legend");
  return false;
}
void Room::CloseLegend() {}
void Room::CloseGettingStarted() {}

void Room::OpenSetupWizard(int32_t) {
  if (GetProductShell() && GetProductShell()->GetNumWizardPages() != 0)
    NotBuiltYet("setup wizard");
}

bool Room::OpenGettingStarted(bool force, int32_t) {
  Shell *shell = GetProductShell();
  if (!force && (!shell || !shell->IsGettingStartedOn(-1)))
    return false;
  NotBuiltYet("getting-started");
  return true;
}
