// Page 4: lists what each update step has done, blinks "Please Wait" while they run and
// says, once the version checks have answered, whether the user can go on.
#pragma once
#include "ZANAPI/GUI/MSLabel.h"
#include "ZANAPI/ZANUpdate/PatchCore.h"
#include "ZANAPI/ZANUpdate/WizardCtrl.h"

namespace ZANUpdate {
class VersionCheckCtrl : public WizardCtrl {
public:
  VersionCheckCtrl();
  ~VersionCheckCtrl() override;
  void BuildPage() override;
  void Show(bool show) override;
  bool TimerEvent(uint32_t elapsed) override;
  void HandleComponentEvent(ZANAPI::ComponentEvent *event) override;
  void CancelPressed() override { frame.back->Activate(); }
  void NextPressed() override { frame.next->Activate(); }
  ZANAPI::MSButton *GetBackButton() const override { return frame.back.Get(); }
  ZANAPI::MSButton *GetNextButton() const override { return frame.next.Get(); }

  void OnStepDone(PatchCore::Step &step);
  void Refresh();
  void FillStepText();
  void EvaluateOutcome();
  void UpdateControls();

  class VersionCheckCtrlCallback : public PatchCoreCallback {
  public:
    void StepDone(PatchCore::Step &step) override {
      if (instance_)
        instance_->OnStepDone(step);
    }
  };

  PageFrame frame;
  SmartPtr<ZANAPI::MSLabel> statusLabel, backHint;
  uint32_t lastBlink = 0;
  bool busy = true;
  bool canContinue = false;

private:
  void SetStatus(int textId);
  static VersionCheckCtrl *instance_;
  VersionCheckCtrlCallback callbacks_[5];
};
} // namespace ZANUpdate
