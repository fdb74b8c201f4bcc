/*
 * Walks a player through the shell's preference pages and stores the choices at the end.
 * CreateControls draws the frame and has the shell build its own controls on it; Start shows the
 * first page, and Back and Next move page_ and have the shell show the page of that number. A
 * button id other than the frame's three goes to the shell. Finish applies the pages to player_,
 * writes the player, brings the music into line and asks the room to close the wizard.
 */
#include "shell/SetupWizardDialog.h"
#include "shell/shellform.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/Shell.h"
#include "shell/roomdialogs.h"
#include "shell/shellfuncs.h"
#include "voklib/vokbutton.h"
#include "voklib/voktext.h"

namespace {
const int kPicture = 3000241, kButtonView = 3300222, kDoneView = 3300229;
const int kTitleFont = 73, kLabelFont = 72, kPressedFont = 75, kDisabledFont = 74;
const char kLeftArrow = 37, kRightArrow = 39, kEnter = 13;
} // namespace

// A null player falls back to the signed-in one; without a shell player_ stays null, so Finish
// tests it before writing.
SetupWizardDialog::SetupWizardDialog(Player *player)
    : vokDialogBox(true), player_(player ? player : (GetProductShell() ? GetProductShell()->GetMainPlayer() : nullptr)) {}

SetupWizardDialog::~SetupWizardDialog() {
  if (gSetupWizardDialog == this)
    gSetupWizardDialog = nullptr;
}

void SetupWizardDialog::CreateControls() {
  SetPicture(DialogPicture(kPicture), 0);
  AddText(nullptr, 0, GetShellString("SID_SHELL_SETUPWIZARD"), kTitleFont, 477, 25, 3, 3, 1,
          kAlignRight | kAlignMiddle, -1);
  struct Place {
    int id, view, x;
    const char *label;
    char key;
  };
  const Place buttons[] = {{kBack, kButtonView, 214, "SID_SHELL_BACK", kLeftArrow},
                           {kNext, kButtonView, 304, "SID_SHELL_NEXT", kRightArrow},
                           {kDone, kDoneView, 394, "SID_SHELL_DONE", kEnter}};
  for (const Place &place : buttons)
    AddButton(nullptr, place.id, place.view, place.x, 383, 1, GetShellString(place.label), kLabelFont, kPressedFont,
              kDisabledFont, kLabelFont, 0)
        ->SetKeyCode(place.key);
  GetButton(kBack)->Disable();
  if (Shell *shell = GetProductShell())
    shell->BuildWizardPages(this, kFirstCheckBox, player_);
}

void SetupWizardDialog::Start() {
  Show();
  ShowPage();
}

void SetupWizardDialog::ShowPage() {
  if (Shell *shell = GetProductShell())
    shell->ShowWizardPage(this, page_, kFirstCheckBox);
}

void SetupWizardDialog::ButtonPressed(int id) {
  Shell *shell = GetProductShell();
  const int pages = shell ? shell->GetNumWizardPages() : 0;
  switch (id) {
  case kBack:
    if (page_ > 0)
      --page_;
    if (page_ == 0)
      GetButton(kBack)->Disable();
    GetButton(kNext)->Enable();
    ShowPage();
    break;
  // Pages count from 0: with 4 pages the third press makes page_ 3, which is pages - 1, and Next
  // stays disabled until Back enables it.
  case kNext:
    ++page_;
    if (page_ >= pages - 1)
      GetButton(kNext)->Disable();
    GetButton(kBack)->Enable();
    ShowPage();
    break;
  case kDone:
    Finish();
    break;
  default:
    if (shell)
      shell->WizardButtonPressed(this, id);
    break;
  }
}

void SetupWizardDialog::Finish() {
  Shell *shell = GetProductShell();
  if (!shell)
    return;
  // Read before the pages are applied, since applying them may change the setting it is compared
  // with below.
  const bool musicWasOn = shell->IsMusicOn();
  shell->ApplyWizardPages(this, kFirstCheckBox, player_);
  if (player_)
    player_->Write();
  // UpdateMusic starts the song again from its beginning, so the music is left alone unless the
  // switch really changed.
  if (!gLoginDialog && player_ && (player_->GetSettings()->musicOn != 0) != musicWasOn) {
    if (player_->GetSettings()->musicOn)
      shell->UpdateMusic();
    else
      shell->StopSong();
  }
  if (gCurrentShellRoom)
    gCurrentShellRoom->CloseSetupWizard();
}
