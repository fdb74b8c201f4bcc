// A person's face on the players page: one of the built-in faces or a made one, shown one at
// a time; the face tool makes new ones and Delete removes a made one. OK and Cancel hand the
// choice back to the settings dialog. At most one exists, held by gHumanSettingsDialog.
#pragma once
#include "shell/facefiles.h"
#include "shell/facepicturescroll.h"
#include "voklib/vokdialogbox.h"

#include <cstdint>

class HumanSettingsDialog;

class HumanPictureScroll : public FacePictureScroll {
public:
  explicit HumanPictureScroll(HumanSettingsDialog &dialog);

protected:
  void Selected(int index) override;

private:
  HumanSettingsDialog &dialog_;
};

class HumanSettingsDialog : public vokDialogBox {
public:
  enum { kOk = 0, kCancel = 1, kFaceTool = 2, kStandardRadio = 3, kCustomRadio = 4, kDelete = 99, kRadioGroup = 0 };

  HumanSettingsDialog(int kind, int standardFace, const char *faceFile, const char *playerName = "");
  ~HumanSettingsDialog() override;

  void ButtonPressed(int id) override;
  void CheckBoxChanged(int id) override;
  void CreateControls() override;
  void Open();
  void ShowFace(int kind, int standardFace, const char *faceFile, bool setRadio);
  void OnFaceMade(const char *fileName);
  void RemoveCustomFace(const char *fileName);
  void UpdateDeleteButton();
  void DeleteCustomFace();
  static bool IsFaceInUse(const char *fileName);

  int GetKind() const { return kind_; }
  int GetStandardFace() const { return standardFace_; }
  const char *GetFaceFile() const { return faceFile_; }
  HumanPictureScroll *GetScroll() const { return scroll_; }
  void TakeSelection(int index);

private:
  void OpenFaceTool(bool withFace);
  int SelectedRadio() const;

  uint8_t kind_;
  uint8_t standardFace_;
  char faceFile_[kFaceNameBytes] = {};
  char playerName_[32] = {};
  bool lock_ = false;
  int customIndex_ = 0, standardIndex_ = 0;
  HumanPictureScroll *scroll_ = nullptr;
};
