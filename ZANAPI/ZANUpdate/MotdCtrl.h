// Page 3: starts the update steps and shows the message of the day once it has arrived;
// until then its Next button reads "Skip".
#pragma once
#include "ZANAPI/ZANUpdate/PatchCore.h"
#include "ZANAPI/ZANUpdate/WizardCtrl.h"

namespace ZANUpdate {
class MotdCtrl : public WizardCtrl {
public:
  MotdCtrl();
  ~MotdCtrl() override;
  void BuildPage() override;
  void Show(bool show) override;
  void HandleComponentEvent(ZANAPI::ComponentEvent *event) override;
  void CancelPressed() override { frame.back->Activate(); }
  void NextPressed() override { frame.next->Activate(); }
  ZANAPI::MSButton *GetBackButton() const override { return frame.back.Get(); }
  ZANAPI::MSButton *GetNextButton() const override { return frame.next.Get(); }
  void OnDnsTestDone(PatchCore::Step &step);
  void OnMotdDone(PatchCore::Step &step);

  // Calls a page member while the page exists.
  class MotDCtrlCallback : public PatchCoreCallback {
  public:
    using Member = void (MotdCtrl::*)(PatchCore::Step &);
    explicit MotDCtrlCallback(Member member) : member_(member) {}
    void StepDone(PatchCore::Step &step) override {
      if (instance_)
        (instance_->*member_)(step);
    }

  private:
    Member member_;
  };

  PageFrame frame;

private:
  static MotdCtrl *instance_;
};
} // namespace ZANUpdate
