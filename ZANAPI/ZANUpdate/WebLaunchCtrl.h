// Page 9: the chosen host offers the update only on its web site; "Launch Browser" opens
// that site and ends the wizard.
#pragma once
#include "ZANAPI/ZANUpdate/WizardCtrl.h"

namespace ZANUpdate {
class WebLaunchCtrl : public WizardCtrl {
public:
  WebLaunchCtrl() { BuildPage(); }
  void BuildPage() override;
  void Show(bool show) override;
  void HandleComponentEvent(ZANAPI::ComponentEvent *event) override;
  void CancelPressed() override { frame.back->Activate(); }
  void NextPressed() override { frame.next->Activate(); }
  ZANAPI::MSButton *GetBackButton() const override { return frame.back.Get(); }
  ZANAPI::MSButton *GetNextButton() const override { return frame.next.Get(); }
  void OnLaunch();

  PageFrame frame;
};
} // namespace ZANUpdate
