// The sign-in list as the rows that new and deleted persons work on: the New button (and
// an empty list at Refresh) opens the new-player dialog over the sign-in dialog, the Delete
// button deletes the selected person with their saved games.
#pragma once
#include "shell/personkeeper.h"

class LoginDialog;

class LoginPersons : public PersonRows {
public:
  explicit LoginPersons(LoginDialog &dialog) : dialog_(dialog), keeper_(*this) {}
  int CountRows() override;
  const char *GetRowName(int row) override;
  const char *GetRowFile(int row) override;
  int GetSelectedRow() override;
  void AddNewPersonRow(const char *name, const char *fileName) override;
  void RemoveRow(int row) override;
  void SelectRow(int row) override;
  bool IsStartupForm() override;
  int GetRoomToGo() override;
  void CloseSignIn() override;
  void PlayerDeleted(const char *name, const char *folder) override;
  PersonKeeper &Keeper() { return keeper_; }

private:
  LoginDialog &dialog_;
  PersonKeeper keeper_;
};

void OpenNewPlayerDialog(LoginDialog &dialog);
void DeleteSelectedLoginPlayer(LoginDialog &dialog);
