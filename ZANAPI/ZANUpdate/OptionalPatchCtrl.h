// Page 5: an optional update exists and need not be applied; its details are on page 6.
#pragma once
#include "ZANAPI/ZANUpdate/WizardCtrl.h"

namespace ZANUpdate {
class OptionalPatchCtrl : public WizardCtrl {
public:
  OptionalPatchCtrl() { BuildPage(); }
  void BuildPage() override;
  void Show(bool show) override;
  void HandleComponentEvent(ZANAPI::ComponentEvent *event) override;
  void CancelPressed() override { frame.back->Activate(); }
  void NextPressed() override { frame.next->Activate(); }
  ZANAPI::MSButton *GetBackButton() const override { return frame.back.Get(); }
  ZANAPI::MSButton *GetNextButton() const override { return frame.next.Get(); }

  PageFrame frame;
  SmartPtr<ZANAPI::MSButton> detailsButton;
  SmartPtr<ZANAPI::LayoutPoint> buttonRow;
};
} // namespace ZANUpdate
