// Page 1: greets with the product's name and version, offers the proxy settings and starts
// the update check.
#pragma once
#include "ZANAPI/ZANUpdate/WizardCtrl.h"

namespace ZANUpdate {
class WelcomeCtrl : public WizardCtrl {
public:
  WelcomeCtrl() { BuildPage(); }
  void BuildPage() override;
  void Show(bool show) override;
  void HandleComponentEvent(ZANAPI::ComponentEvent *event) override;
  void CancelPressed() override { frame.back->Activate(); }
  void NextPressed() override { frame.next->Activate(); }
  ZANAPI::MSButton *GetBackButton() const override { return frame.back.Get(); }
  ZANAPI::MSButton *GetNextButton() const override { return frame.next.Get(); }

  PageFrame frame;
  SmartPtr<ZANAPI::MSButton> proxyButton;
  SmartPtr<ZANAPI::LayoutPoint> brandStrip;
  SmartPtr<ZANAPI::ImageComponent> brandLogo;
};
} // namespace ZANUpdate
