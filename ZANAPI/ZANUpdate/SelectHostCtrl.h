// Page 7: the download locations of the update, the last successful one pre-selected, with
// their failures and aborts; or an update file already on disk.
#pragma once
#include "ZANAPI/GUI/MSListCtrl.h"
#include "ZANAPI/GUI/MultiListArea.h"
#include "ZANAPI/ZANUpdate/PatchCore.h"
#include "ZANAPI/ZANUpdate/PatchInfo.h"
#include "ZANAPI/ZANUpdate/WizardCtrl.h"

namespace ZANUpdate {
// One row of the host list; the entry belongs to the configuration's patch list.
class PatchDataItem : public ZANAPI::MultiListItem {
public:
  explicit PatchDataItem(PatchInfo *info) : patch(info) {}
  PatchInfo *patch;
};

class SelectHostCtrl : public WizardCtrl {
public:
  SelectHostCtrl();
  ~SelectHostCtrl() override;
  void BuildPage() override;
  void Show(bool show) override;
  void HandleComponentEvent(ZANAPI::ComponentEvent *event) override;
  void CancelPressed() override { frame.back->Activate(); }
  void NextPressed() override { frame.next->Activate(); }
  ZANAPI::MSButton *GetBackButton() const override { return frame.back.Get(); }
  ZANAPI::MSButton *GetNextButton() const override { return frame.next.Get(); }

  void OnVersionCheckDone(PatchCore::Step &step);
  void FillHostList();
  void FillInfoText();
  void UpdateNextButton();
  void ChooseLocalFile();
  PatchInfo *SelectedEntry() const;

  class SelectHostCtrlCallback : public PatchCoreCallback {
  public:
    void StepDone(PatchCore::Step &step) override {
      if (instance_)
        instance_->OnVersionCheckDone(step);
    }
  };

  PageFrame frame;
  SmartPtr<ZANAPI::MSListCtrl> hostList;
  SmartPtr<ZANAPI::MSButton> proxyButton, haveUpdateButton;
  SmartPtr<ZANAPI::LayoutPoint> buttonRow;
  bool mixedList = false;
  GUIString chosenFile;

private:
  static SelectHostCtrl *instance_;
  SelectHostCtrlCallback callbacks_[2];
};
} // namespace ZANUpdate
