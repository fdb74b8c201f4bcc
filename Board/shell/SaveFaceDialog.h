// The face tool's named faces: save mode stores the tool's face under a typed name (asking
// first, in SaveOverDialog, when that name's face exists); open mode loads or deletes a
// listed face. At most one exists, held by gSaveFaceDialog.
#pragma once
#include "shell/facefiles.h"
#include "voklib/vokdialogbox.h"
#include "voklib/vokeditbox.h"
#include "voklib/voklistbox.h"
#include "voklib/voklistboxitem.h"

class KelvoFace;
class SaveFaceDialog;

class SavedFacesListBoxItem : public vokListBoxItem {
public:
  KelvoRecord record;
};

class SavedFacesListBox : public vokListBox {
public:
  void NotifySelectionChanged() override;
};

// Letters, digits, blanks and the editing keys only; typing a listed name selects it.
class SavedFacesEditBox : public vokEditBox {
public:
  void HandleEvent(vokEvent *event) override;
};

class SaveOverDialog : public vokDialogBox {
public:
  explicit SaveOverDialog(SaveFaceDialog &owner);
  ~SaveOverDialog() override;
  void ButtonPressed(int id) override;
  void CreateControls(const char *fileName);
  KelvoFace *GetPreview() const { return preview_; }

private:
  SaveFaceDialog &owner_;
  KelvoFace *preview_ = nullptr;
};

class SaveFaceDialog : public vokDialogBox {
public:
  enum { kOk = 0, kCancel = 1, kDelete = 2, kListId = 0, kNameId = 0 };
  static const int kMostNameCharacters = 20;

  explicit SaveFaceDialog(bool saveMode);
  ~SaveFaceDialog() override;

  void ButtonPressed(int id) override;
  void CreateControls() override;
  void FillList();
  void AddFace(const char *fileName);
  void Open();
  void OnOk();
  void Close();
  void DeleteSelected();
  void OpenSaveOver(const char *fileName);
  void CloseSaveOver();
  void StoreUnderTypedName();

  bool IsSaveMode() const { return saveMode_; }
  SavedFacesListBox *GetList() const;
  KelvoFace *GetPreview() const { return preview_; }
  SaveOverDialog *GetSaveOver() const { return saveOver_; }
  const char *GetTypedName() const;

private:
  bool saveMode_;
  KelvoFace *preview_ = nullptr;
  SaveOverDialog *saveOver_ = nullptr;
};
