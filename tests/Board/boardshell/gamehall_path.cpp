/*
 * Walks the program from first sign-in to quitting by looking at its state once per frame and
 * making at most one move. AfterFrame first notes the room, then deals with the setup wizard or
 * getting-started page if one is shown, and otherwise lets stage_ decide which condition to wait
 * for. Each move goes out through the callbacks given to the constructor or as an injected close,
 * and its effect is seen in later frames. A stage that lasts beyond the patience makes it ask the
 * shell to quit.
 */
#include "gamehall_path.h"
#include "shell/GettingStartedDialog.h"
#include "shell/LoginDialog.h"
#include "shell/SetupWizardDialog.h"
#include "shell/roomdialogs.h"
#include "shell/NewPlayerDialog.h"
#include "shell/loginplayers.h"
#include "shell/MainScreenRoom.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "platform/WinOS/Window.h"
#include "shell/placeholderrooms.h"
#include "standin_game.h"
#include "tests/testshell/png.h"
#include "voklib/vokplane.h"
#include "win32/window.h"

#include <cstring>

namespace {
const int kMainScreen = 1000;
} // namespace

GamehallPath::GamehallPath(Click click, Type type, Confirm confirm, std::string pictureName, int patienceFrames)
    : click_(std::move(click)), type_(std::move(type)), confirm_(std::move(confirm)), picture_(TestPicturePath(pictureName)), patience_(patienceFrames) {}

// Takes the feature's rectangle as window coordinates: left 100 and right 180 give x 140. A null
// feature makes no click, and a caller that still moves to its next stage then waits there until
// patience runs out.
void GamehallPath::ClickCentre(const vokFeature *feature) {
  if (!feature)
    return;
  const RECT r = feature->GetRect();
  click_((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

void GamehallPath::AfterFrame() {
  Shell *shell = GetProductShell();
  if (!shell)
    return;
  const int room = shell->GetCurrentRoomNum();
  if (rooms_.empty())
    UseStandInGame();
  // Only changes are recorded, so many frames in one room give one entry, while coming back to a
  // room adds it again.
  if (rooms_.empty() || rooms_.back() != room)
    rooms_.push_back(room);
  const Stage before = stage_;
  // The new person walks through the setup wizard's pages; a game first explains itself.
  auto clickOnPlane = [&](const vokPlane &plane, const vokFeature *feature) {
    // Feature positions are relative to their plane, so the plane's offset is added: plane left
    // 200, button left 50 and width 80 give x 290.
    if (feature)
      click_(plane.GetLeft() + feature->GetLeft() + feature->GetWidth() / 2,
             plane.GetTop() + feature->GetTop() + feature->GetHeight() / 2);
    idleFrames_ = 0;
  };
  if (gSetupWizardDialog && gSetupWizardDialog->IsShown()) {
    const vokButton *next = gSetupWizardDialog->GetButton(SetupWizardDialog::kNext);
    // Next is pressed as long as it exists and is enabled; otherwise Done ends the wizard.
    clickOnPlane(*gSetupWizardDialog, next && next->IsEnabled()
                                          ? next
                                          : gSetupWizardDialog->GetButton(SetupWizardDialog::kDone));
    return;
  }
  if (gGettingStartedDialog && gGettingStartedDialog->IsShown()) {
    clickOnPlane(*gGettingStartedDialog, gGettingStartedDialog->GetButton(GettingStartedDialog::kPlay));
    return;
  }
  NewPlayerDialog *newPlayer = gLoginDialog ? gLoginDialog->Persons().Keeper().GetNewPlayerDialog() : nullptr;
  if (stage_ == kNewPlayer && room == kMainScreen && newPlayer && newPlayer->IsShown()) {
    type_("Me");
    // Moving on in the same frame keeps the name from being typed again while the dialog is still
    // shown.
    stage_ = kSignIn;
  } else if (stage_ == kSignIn && gLoginDialog && !newPlayer && gLoginDialog->GetPlayerCount() == 1) {
    const vokButton *ok = gLoginDialog->GetButton(0);
    click_(gLoginDialog->GetLeft() + ok->GetLeft() + ok->GetWidth() / 2,
           gLoginDialog->GetTop() + ok->GetTop() + ok->GetHeight() / 2);
    stage_ = kToMainScreen;
  } else if (stage_ == kToMainScreen && room == kMainScreen && gMainScreenRoom && !gLoginDialog &&
             shell->IsPlayerHuman(0)) {
    VWindow *window = gApplication->GetWindow();
    // Redrawn first so that the saved picture shows the whole current screen.
    window->RedrawAll();
    SaveFrameBufferPng(*window->GetFrameBuffer(), picture_);
    ClickCentre(gMainScreenRoom->FindButton(kStandInGame));
    stage_ = kToGame;
  } else if (stage_ == kToGame && room == kStandInGame) {
    ClickCentre(shell->GetMainPlane()->GetButton(kPlaceholderBackButton));
    stage_ = kBack;
  } else if (stage_ == kBack && room == kMainScreen) {
    // The answer must be ready before the close request brings up the quit question.
    confirm_();
    compat::InjectClose(static_cast<Window *>(gApplication->GetWindow())->GetHandle());
    stage_ = kQuit;
  }
  // A frame without a stage change adds one. With a patience of 300, the 301st such frame in a row
  // gives up, and gaveUp_ keeps the quit request from being repeated.
  idleFrames_ = stage_ == before ? idleFrames_ + 1 : 0;
  if (idleFrames_ > patience_ && !gaveUp_) {
    gaveUp_ = true;
    shell->RequestQuit(true);
  }
}
