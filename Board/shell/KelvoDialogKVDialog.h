// The face tool's load dialog: the made faces of the face folder one at a time, a scroll bar
// to step through them, OK loads the shown one into the tool. At most one exists, held by
// gKelvoDialogKVDialog.
#pragma once
#include "shell/facefiles.h"
#include "shell/facepicturescroll.h"
#include "voklib/vokdialogbox.h"

class KelvoDialogKVDialog;

class KelvoDialogKVScroll : public FacePictureScroll {
public:
  explicit KelvoDialogKVScroll(KelvoDialogKVDialog &dialog);
  void SelectByName(const char *name);
  const char *GetSelectedName() const { return selectedName_; }

protected:
  void Selected(int index) override;

private:
  KelvoDialogKVDialog &dialog_;
  char selectedName_[kFaceNameBytes] = {};
};

class KelvoDialogKVDialog : public vokDialogBox {
public:
  explicit KelvoDialogKVDialog(const char *startName);
  ~KelvoDialogKVDialog() override;

  void ButtonPressed(int id) override;
  void CheckBoxChanged(int) override {}
  void CreateControls() override;
  void InitScroll(const char *name);
  void Open();

  KelvoDialogKVScroll *GetScroll() const { return scroll_; }
  int GetShownIndex() const { return shownIndex_; }
  void SetShownIndex(int index) { shownIndex_ = index; }

private:
  char startName_[kFaceNameBytes] = {};
  int shownIndex_ = -1;
  KelvoDialogKVScroll *scroll_ = nullptr;
};

extern KelvoDialogKVDialog *gKelvoDialogKVDialog;
