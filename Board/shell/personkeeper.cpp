/*
 * Carries a new person from the name dialog to a file on disk and a row in the sign-in list, and
 * removes a listed person again. AcceptNewPlayer checks the name, CreateNewPlayer writes the file
 * and holds the player in pending_, and CloseNewPlayer adds the row and drops the dialog. The
 * pending player is owned here and outlives the dialog only when the setup wizard is opened for
 * it. The list itself is reached only through rows_.
 */
#include "shell/personkeeper.h"
#include "common/CopyText.h"
#include "shell/SettingsDialog.h"
#include "shell/roomdialogs.h"
#include "shell/NewPlayerDialog.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/Shell.h"
#include "platform/VApplication.h"
#include "platform/VIniFile.h"
#include "shell/playerfiles.h"
#include "shell/shellfuncs.h"
#include "win32/msgbox.h"

#include <cstdio>
#include <cstring>

namespace {
const char kLastLoginKey[] = "LastLogin";
const int kMostLastLoginCharacters = 50;

// Without a product shell the key itself is shown in place of its text.
const char *Text(const char *key) { return GetProductShell() ? GetProductShell()->GetString(key) : key; }

void ShowBox(const char *textKey, const char *captionKey, unsigned int style = MB_OK) {
  ShowMessageBox(Text(textKey), Text(captionKey), style);
}

// Equal when only the case of the letters A to Z differs.
bool SameNameIgnoringCase(const char *a, const char *b) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  for (; *a && *b; ++a, ++b)
    if (lower(*a) != lower(*b))
      return false;
  // True only when both names end together: "Ann" against "Anna" stops with 'a' left over and is
  // unequal.
  return *a == *b;
}

VIniFile *Settings() { return gApplication ? gApplication->GetIniFile() : nullptr; }
} // namespace

void PersonRows::OpenSetupWizard(Player *player) {
  if (Shell *shell = GetProductShell())
    if (Room *room = shell->GetCurrentGameRoom())
      room->OpenSetupWizard(player);
}

PersonKeeper::~PersonKeeper() {
  if (dialog_) {
    dialog_->ForgetKeeper();
    delete dialog_;
  }
  DeletePendingPlayer();
}

void PersonKeeper::OpenNewPlayer() {
  // Checked before the dialog appears, because each person needs one of the 100 player files.
  if (IsPlayerLimitReached()) {
    ShowBox("SID_SHELL_100PLAYERS", "SID_SHELL_PLAYERLIMITREACHED");
    return;
  }
  if (!dialog_) {
    dialog_ = new NewPlayerDialog(this);
    dialog_->CreateControls();
    dialog_->Center(0, 0);
  }
  dialog_->Show();
}

// Looks beyond the listed rows, since a human seated in the shell or in the open settings dialog
// also holds a name. Rows without a name are skipped.
bool PersonKeeper::IsNameTaken(const char *name) {
  for (int row = 0; row < rows_.CountRows(); ++row)
    if (const char *listed = rows_.GetRowName(row); listed && SameNameIgnoringCase(listed, name))
      return true;
  Shell *shell = GetProductShell();
  return (shell && shell->IsHumanNameSeated(name)) || (gSettingsDialog && gSettingsDialog->IsHumanSeated(name));
}

bool PersonKeeper::ValidateNewName(const char *name) {
  if (IsNameTaken(name)) {
    ShowBox("SID_SHELL_PLAYEREXISTS", "SID_SHELL_DUPLICATEPLAYER");
    return false;
  }
  if (!name[0]) {
    ShowBox("SID_SHELL_MUSTCREATEPLAYER", "SID_SHELL_INVALIDNAME");
    return false;
  }
  return true;
}

// A false result leaves no pending player and an empty newFileName_ once a player object had been
// made, so CloseNewPlayer opens no wizard.
bool PersonKeeper::CreateNewPlayer(const char *name) {
  DeletePendingPlayer();
  Shell *shell = GetProductShell();
  pending_ = shell ? shell->NewPlayer() : nullptr;
  if (!pending_)
    return false;
  pending_->Reset(0, kPerson);
  CopyText(pending_->GetSettings()->name, name);
  // A row stands for a file on disk: without one written there is no new person.
  bool written = pending_->WriteNewFile();
  CopyText(newFileName_, written ? pending_->GetFileName() : "");
  if (!written) {
    DebugPrintf("The new player %s could not be written to %s\n", name, newFileName_);
    DeletePendingPlayer();
  }
  return written;
}

// The order matters: the row takes its name from the pending player, so that player may be deleted
// only after the row is added.
void PersonKeeper::CloseNewPlayer(bool added) {
  if (added) {
    rows_.AddNewPersonRow(pending_ ? pending_->GetSettings()->name : "", newFileName_);
  }
  DisposeDialog();
  Shell *shell = GetProductShell();
  // The wizard needs four things: no room waiting to be entered, a shell outside its game rooms, a
  // pending player, and at least one wizard page.
  bool wizard = rows_.GetRoomToGo() == -1 && shell && !shell->IsGameRoomNum(-1) && pending_ &&
                shell->GetNumWizardPages() != 0;
  if (wizard)
    rows_.OpenSetupWizard(pending_); // the pending player stays until the sign-in dialog ends
  else
    DeletePendingPlayer();
}

void PersonKeeper::AcceptNewPlayer(const char *name) {
  if (!ValidateNewName(name))
    return;
  // A refused name leaves the dialog open, whereas a failed write closes it without adding a row.
  CloseNewPlayer(CreateNewPlayer(name));
}

void PersonKeeper::CancelNewPlayer() {
  DeletePendingPlayer();
  // With persons listed, only the dialog closes. With an empty list there is nobody to sign in, so
  // the startup form asks the shell to quit and any other form closes the sign-in as well.
  if (rows_.CountRows() > 0) {
    CloseNewPlayer(false);
  } else if (rows_.IsStartupForm()) {
    if (GetProductShell())
      GetProductShell()->RequestQuit(false);
  } else {
    CloseNewPlayer(false);
    rows_.CloseSignIn();
  }
}

void PersonKeeper::DeleteSelectedPlayer() {
  int row = rows_.GetSelectedRow();
  if (row < 0 || row >= rows_.CountRows())
    return;
  if (ShowMessageBox(Text("SID_SHELL_CONFIRMDELETEPLAYER"), Text("SID_GENERIC_DELETE"), MB_YESNO) != IDYES)
    return;
  DeletePlayerFiles(row);
  if (rows_.CountRows() == 0)
    OpenNewPlayer();
  else
    rows_.SelectRow(0);
}

bool PersonKeeper::DeletePlayerFiles(int row) {
  if (row < 0 || row >= rows_.CountRows())
    return false;
  // The row's own file: two persons may carry the same name in their files.
  char name[kMostLastLoginCharacters + 2], fileName[16], folder[16];
  // Name and file are copied first, because after RemoveRow the row number no longer stands for
  // this person, yet both are still needed.
  std::snprintf(name, sizeof name, "%s", rows_.GetRowName(row) ? rows_.GetRowName(row) : "");
  std::snprintf(fileName, sizeof fileName, "%s", rows_.GetRowFile(row) ? rows_.GetRowFile(row) : "");
  if (!IsPlayerFileName(fileName) || !PlayerFileExists(fileName))
    return false;
  // Clears the remembered login if it names this person, so that it does not point to someone
  // deleted. The comparison is exact, including case.
  if (VIniFile *settings = Settings()) {
    char lastLogin[kMostLastLoginCharacters + 1];
    settings->GetString(kLastLoginKey, "", lastLogin, sizeof lastLogin);
    if (std::strcmp(lastLogin, name) == 0)
      settings->WriteString(kLastLoginKey, "");
  }
  rows_.RemoveRow(row);
  DeletePlayerFileAndSavedGames(fileName);
  GetPlayerFolder(fileName, folder, sizeof folder);
  rows_.PlayerDeleted(name, folder);
  return true;
}

void PersonKeeper::DeletePendingPlayer() {
  delete pending_;
  pending_ = nullptr;
}

// Clearing the pointer makes the next OpenNewPlayer build a fresh dialog.
void PersonKeeper::DisposeDialog() {
  if (!dialog_)
    return;
  dialog_->ForgetKeeper();
  dialog_->Dispose();
  dialog_ = nullptr;
}
