/*
 * Lets the PersonKeeper work on the sign-in list without knowing the dialog. The two free
 * functions start it for the New and Delete buttons, and it comes back through these overrides to
 * read, add, remove and select rows.
 */
#include "shell/loginplayers.h"
#include "shell/LoginDialog.h"
#include "shell/Room.h"

int LoginPersons::CountRows() { return dialog_.GetPlayerCount(); }
const char *LoginPersons::GetRowName(int row) { return dialog_.GetList()->GetItemTextAt(row); }

const char *LoginPersons::GetRowFile(int row) {
  auto *item = dynamic_cast<LoginListBoxItem *>(dialog_.GetList()->GetItem(row));
  // An item of another type has no player file and gives an empty name.
  return item ? item->file : "";
}

int LoginPersons::GetSelectedRow() { return dialog_.GetList()->GetSelection(); }

void LoginPersons::AddNewPersonRow(const char *name, const char *fileName) {
  dialog_.AddPlayer(name, fileName, "", 2, 0);
  LoginListBox *list = dialog_.GetList();
  list->SortItems();
  list->ClearSelection();
  // The row is found by name because sorting may have moved it from where it was added.
  dialog_.SelectRow(list->FindItem(name));
}

void LoginPersons::RemoveRow(int row) { dialog_.GetList()->RemoveItem(row, nullptr); }
void LoginPersons::SelectRow(int row) { dialog_.SelectRow(row); }
bool LoginPersons::IsStartupForm() { return dialog_.IsStartup(); }
int LoginPersons::GetRoomToGo() { return dialog_.GetRoom(); }

void LoginPersons::CloseSignIn() {
  if (gCurrentShellRoom)
    gCurrentShellRoom->CloseLoginDialog();
}

void LoginPersons::PlayerDeleted(const char *name, const char *folder) { dialog_.PlayerDeleted(name, folder); }

void OpenNewPlayerDialog(LoginDialog &dialog) { dialog.Persons().Keeper().OpenNewPlayer(); }
void DeleteSelectedLoginPlayer(LoginDialog &dialog) { dialog.Persons().Keeper().DeleteSelectedPlayer(); }
