// The save and restore dialog of a game room: the person's saved games of this game, and
// in save mode a name field and the picture of the table as the dialog opened; in restore
// mode the date and picture of the selected game and a Delete button. Modal; at most one
// exists, held by gSaveRestoreDialog. The file work is GameSaver's.
#pragma once
#include "shell/HelpGroupBox.h"
#include "voklib/vokdialogbox.h"
#include "voklib/vokeditbox.h"
#include "voklib/voklistbox.h"
#include "voklib/voklistboxitem.h"

#include <cstddef>

class BitmapFeature;
struct FILETIME;

class SavedGameListText : public vokListBoxItem {
public:
  char path[28] = ""; // folder included
};

class SavedGamesListBox : public vokListBox {
public:
  void NotifySelectionChanged() override;
};

class FileNameEditBox : public vokEditBox {
public:
  void OnKey(vokEvent *event) override;
};

class SaveGameHelpGroupBox : public HelpGroupBox {
public:
  void HandleEvent(vokEvent *event) override;
};

class SaveRestoreDialog : public vokDialogBox {
public:
  // Text ids: the date, "saved on", the title, "save as", the selected name, "saved games".
  static constexpr int kDateText = 0, kSavedOnText = 1, kTitleText = 2, kNameText = 4;
  static constexpr int kOkButton = 0, kCancelButton = 1, kDeleteButton = 2;

  explicit SaveRestoreDialog(bool save);
  ~SaveRestoreDialog() override;
  void CreateControls() override;
  void Open();
  void ButtonPressed(int id) override;
  void OnOk();
  void OnDelete();
  void FillSavedGames();
  void AddSavedGame(const char *name, const char *path);

  bool IsSaveMode() const { return save_; }
  SavedGamesListBox *GetList() const;
  SavedGameListText *GetSelectedEntry() const; // null with nothing selected
  const char *GetSelectedPath() const;         // "" with nothing selected
  int FindEntry(const char *name) const;       // ignoring case; -1 when none
  const char *GetTypedName() const;            // "" in restore mode
  BitmapFeature *GetPicture() const { return picture_; }
  HelpGroupBox *GetHelpBox() const { return helpBox_; }
  void SelectionChanged(); // the list's new selection shown
  void NameTyped();        // the name field took a key
  const char *RolloverKey(const vokEvent *event) const;

private:
  void AddHelpBox();
  BitmapFeature *picture_ = nullptr;
  SaveGameHelpGroupBox *helpBox_ = nullptr;
  bool save_;
};

// "%a %b %d, %Y, %I:%M%p" of a file time in local time, C-locale names.
void FormatSavedOn(const FILETIME &universal, char *out, size_t size);
