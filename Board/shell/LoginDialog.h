// The sign-in dialog: lists every person with a player file, and puts the chosen one into
// seat 0 (signing in), into the room's pending seat or into the first seat without a
// person. Modal; at most one exists, held by gLoginDialog.
#pragma once
#include "shell/facefiles.h"
#include "shell/HelpGroupBox.h"
#include "voklib/vokdialogbox.h"
#include "voklib/voklistbox.h"
#include "voklib/voklistboxitem.h"

#include <cstdint>
#include <functional>
#include <memory>

class LoginPersons;
class Player;
class Shell;
class LoginPictureScroll;

// One listed person: the shown name (the item's text), the player file and the face.
class LoginListBoxItem : public vokListBoxItem {
public:
  char file[13] = "";
  char ownFace[kFaceNameBytes] = ""; // a face file's name, with ".fac"
  uint8_t faceKind = 2; // 2 a standard face, 3 an own face
  uint8_t standardFace = 0;
};

class LoginListBox : public vokListBox {
public:
  void NotifySelectionChanged() override;
};

class LoginDialog : public vokDialogBox {
public:
  // The list box, the selected person's name and the face-kind radio buttons.
  static const int kListId = 0, kNameTextId = 2;
  static constexpr int kStandardFaceRadio = 7, kOwnFaceRadio = 8, kFaceKindGroup = 0;

  LoginDialog(bool startup, bool switchPlayer, int32_t room, int32_t startOption, bool realPerson);
  ~LoginDialog() override;

  void ButtonPressed(int id) override;
  void CheckBoxChanged(int id) override;
  void CreateControls() override;
  virtual int GetButtonView(int index);
  virtual bool SelectionChanged() { return true; }
  virtual bool OpensNewPlayerOnEmpty() { return true; }
  virtual bool PlayerDeleted(const char * /*name*/, const char * /*folder*/) { return true; }

  void Refresh();
  void OnOk();
  void OnCancel();
  void ApplySelection(const LoginListBoxItem &item);
  void FillPlayers();
  void AddPlayer(const char *name, const char *file, const char *ownFace, uint8_t faceKind, uint8_t standardFace);
  int GetPlayerCount() const;
  LoginListBox *GetList() const;
  LoginListBoxItem *GetSelectedItem() const; // null with no row selected
  void SelectRow(int index);                 // shows that person through the list's notification
  void ShowSelectedName();

  bool IsStartup() const { return startup_; }
  bool SwitchesPlayer() const { return switchPlayer_; }
  bool WantsRealPerson() const { return realPerson_; }
  int32_t GetRoom() const { return room_; }
  HelpGroupBox *GetHelpBox() const { return helpBox_; }
  LoginPersons &Persons(); // the new and deleted persons of this list, made on first use

  // The selected person's face (loginfaces.cpp): kind 2 a built-in face, 3 a made one.
  void SetFace(int kind, int standardFace, const char *ownFace, bool updateRadio);
  bool IsStandardMode() const { return standardMode_; }
  void UpdateDeleteFaceButton();
  void DeleteShownFace();
  bool IsFaceUsedByOthers() const;
  void AddMadeFace(const char *fileName);
  void RemoveMadeFace(const char *fileName);
  void SaveFaceChoice(const LoginListBoxItem &row);
  void RepairFaceChoice(const LoginListBoxItem &row);
  LoginPictureScroll *GetPictureScroll() const { return pictureScroll_; }
  bool FacesDeleted() const { return facesDeleted_; }
  void SetOwnFaceIndex(int index) { ownFaceIndex_ = index; }
  void SetStandardIndex(int index) { standardIndex_ = index; }
  void ForEachRow(const std::function<void(LoginListBoxItem &)> &visit) const;

private:
  bool IsHiddenFromList(Shell &shell, Player &person) const;
  void Populate();
  void AddHelpBox();
  void OpenFaceTool();
  void ShowFaceAgain(); // the picture scroll, and the built-in faces when no made one is left

  bool startup_;
  bool switchPlayer_;
  bool realPerson_;
  int32_t room_;
  int32_t startOption_;
  HelpGroupBox *helpBox_ = nullptr;
  std::unique_ptr<LoginPersons> persons_;
  LoginPictureScroll *pictureScroll_ = nullptr;
  bool standardMode_ = true;
  bool updatingRadio_ = false;
  bool facesDeleted_ = false;
  int ownFaceIndex_ = 0, standardIndex_ = 0;
};

// Says over every event what the control under the pointer does; claims nothing.
class LoginHelpGroupBox : public HelpGroupBox {
public:
  void HandleEvent(vokEvent *event) override;
};

// What the sign-in dialog's rollover help says over a control: the key of the first entry
// of its list that the event is over, null over none.
const char *LoginRolloverKey(LoginDialog &dialog, const vokEvent *event);
