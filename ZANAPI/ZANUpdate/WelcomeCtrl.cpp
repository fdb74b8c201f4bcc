#include "ZANAPI/ZANUpdate/WelcomeCtrl.h"
#include "ZANAPI/GUI/ChildLayoutInstruction.h"
#include "ZANAPI/GUI/Window.h"
#include "ZANAPI/GUI/WindowEvents.h"
#include "ZANAPI/ZANUpdate/UpdaterConfig.h"
#include "ZANAPI/ZANUpdate/ZANUpdateCtrl.h"

namespace ZANUpdate {
using namespace ZANAPI;
using Rule = ChildLayoutInstruction;

void WelcomeCtrl::BuildPage() {
  UpdaterResources &skin = UpdaterConfig::Get().resources;
  frame.Build(*this, {ZANUpdateCtrl::Welcome, 3401, 3403, 3404, 3203, 3200, 3201});
  proxyButton = new MSButton(skin.GetString(3202));
  AddChildLayout(proxyButton.Get(), Rule::LeftOf | Rule::AlignBottom, frame.back.Get(), -10, 0, 0, 0);

  SmartPtr<NativeImage> brand = skin.GetQrtLogo();
  int brandHeight = brand ? brand->GetHeight() : 0;
  brandStrip = new LayoutPoint;
  brandStrip->SetSize(0, brandHeight > 0 ? brandHeight + 20 : 10);
  AddChildLayout(brandStrip.Get(), Rule::RightOf | Rule::AlignTop, frame.logoColumn.Get(), 0, 0, 0, 0);
  AddChildLayout(brandStrip.Get(), Rule::AlignTop, this, 0, 0, 0, 0);
  AddChildLayout(brandStrip.Get(), Rule::StretchToRight, frame.next.Get(), 0, 0, 0, 0);
  AddLayoutComponent(brandStrip.Get());
  brandLogo = new ImageComponent(brand.Get(), false);
  brandLogo->SetSize(brand ? brand->GetWidth() : 0, brandHeight);
  SmartPtr<CenterLayout> centre = new CenterLayout(true, true, brandStrip.Get());
  centre->Add(brandLogo.Get());
  AddLayoutRule(centre.Get());

  frame.PlaceTextArea(*this, brandStrip.Get(), 0, nullptr);
  frame.AddChildren(*this, {brandLogo.Get(), frame.textContainer.Get()}, {proxyButton.Get()});
}

void WelcomeCtrl::Show(bool show) {
  SetVisible(show);
  if (!show)
    return;
  frame.SetInfoText(UpdaterConfig::Get().resources.GetInfoText(3205));
  // Without a proxy page there is nothing to configure.
  ZANUpdateCtrl *wizard = ZANUpdateCtrl::Get();
  proxyButton->SetVisible(wizard && wizard->GetPage(ZANUpdateCtrl::ConfigProxy));
  frame.next->RequestFocus();
}

void WelcomeCtrl::HandleComponentEvent(ComponentEvent *event) {
  if (event->GetKind() == ComponentEvent::ButtonActivated) {
    Component *source = event->GetSource();
    ZANUpdateCtrl *wizard = ZANUpdateCtrl::Get();
    if (source == frame.back.Get()) {
      if (Window *window = GetWindow())
        window->Close();
      return;
    }
    if (source == proxyButton.Get() && wizard) {
      wizard->ShowPage(ZANUpdateCtrl::ConfigProxy);
      return;
    }
    if (HandleFrameButtons(event, frame.help.Get(), nullptr, frame.next.Get()))
      return;
  }
  WizardCtrl::HandleComponentEvent(event);
}
} // namespace ZANUpdate
