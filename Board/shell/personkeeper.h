// Making and deleting persons for the sign-in dialog: the new-player dialog, the pending
// player between its creation and the dialog's close, and the deletion of a listed person
// with their saved games. The sign-in dialog owns one and offers its list as PersonRows.
#pragma once
#include <cstddef>

class NewPlayerDialog;
class Player;

// What the sign-in dialog's list and state offer.
class PersonRows {
public:
  virtual ~PersonRows() = default;
  virtual int CountRows() = 0;
  virtual const char *GetRowName(int row) = 0;
  virtual const char *GetRowFile(int row) = 0; // the row's own player file
  virtual int GetSelectedRow() = 0;            // -1: none
  // A row for the new person (no own face, kind 2, standard face 0); the rows are
  // sorted, the selection cleared and the new row selected, which shows its face.
  virtual void AddNewPersonRow(const char *name, const char *fileName) = 0;
  virtual void RemoveRow(int row) = 0;
  virtual void SelectRow(int row) = 0; // shows the row's face
  virtual bool IsStartupForm() = 0;
  virtual int GetRoomToGo() = 0; // -1: none
  virtual void CloseSignIn() = 0;  // Room::CloseLoginDialog
  // The picture scroll exists and shows the standard faces (the hidden gesture's condition).
  virtual bool ShowsStandardFaces() { return false; }
  virtual void PlayerDeleted(const char * /*name*/, const char * /*folder*/) {}
  // The setup wizard for a new person; by default the current room's opener.
  virtual void OpenSetupWizard(Player *player);
};

class PersonKeeper {
public:
  explicit PersonKeeper(PersonRows &rows) : rows_(rows) {}
  ~PersonKeeper(); // the new-player dialog and a pending player
  PersonKeeper(const PersonKeeper &) = delete;
  PersonKeeper &operator=(const PersonKeeper &) = delete;

  // The New button, and a list that has become empty: the limit box, or the dialog.
  void OpenNewPlayer();
  bool IsNameTaken(const char *name);
  // The boxes for a taken or an empty name; true when the name may be used.
  bool ValidateNewName(const char *name);
  // A new person of seat 0 with default settings and standard face 0, written to the
  // first free player file; true only when the file was written.
  bool CreateNewPlayer(const char *name);
  void CloseNewPlayer(bool added);
  void AcceptNewPlayer(const char *name); // OK in the new-player dialog
  void CancelNewPlayer();                 // Cancel in the new-player dialog
  // The Delete button: asks, then deletes the selected row's person.
  void DeleteSelectedPlayer();
  bool DeletePlayerFiles(int row);

  PersonRows &Rows() { return rows_; }
  NewPlayerDialog *GetNewPlayerDialog() const { return dialog_; }
  Player *GetPendingPlayer() const { return pending_; }
  const char *GetNewFileName() const { return newFileName_; }
  void ForgetDialog() { dialog_ = nullptr; } // the dialog is going away on its own

private:
  void DeletePendingPlayer();
  void DisposeDialog();

  PersonRows &rows_;
  NewPlayerDialog *dialog_ = nullptr;
  Player *pending_ = nullptr;
  char newFileName_[13] = "";
};
