#include "ZANAPI/ZANUpdate/WebLaunchCtrl.h"
#include "ZANAPI/GUI/WindowEvents.h"
#include "ZANAPI/LaunchBrowser.h"
#include "ZANAPI/ZANUpdate/UpdaterConfig.h"
#include "ZANAPI/ZANUpdate/ZANUpdateCtrl.h"

namespace ZANUpdate {
using namespace ZANAPI;

void WebLaunchCtrl::BuildPage() {
  // The logo is read under the background's id too.
  frame.Build(*this, {ZANUpdateCtrl::WebLaunch, 4301, 4301, 4303, 4107, 4109, 4108});
  frame.PlaceTextArea(*this, nullptr, 10, nullptr);
  frame.AddChildren(*this, {frame.textContainer.Get()});
}

void WebLaunchCtrl::Show(bool show) {
  SetVisible(show);
  if (!show)
    return;
  frame.SetInfoText(UpdaterConfig::Get().resources.GetInfoText(4101));
  frame.next->RequestFocus();
}

void WebLaunchCtrl::OnLaunch() {
  if (PatchInfo *patch = UpdaterConfig::Get().selectedPatch)
    LaunchBrowser(patch->webPage);
  if (ZANUpdateCtrl *wizard = ZANUpdateCtrl::Get())
    wizard->NextPage();
}

void WebLaunchCtrl::HandleComponentEvent(ComponentEvent *event) {
  if (event->GetKind() == ComponentEvent::ButtonActivated && event->GetSource() == frame.next.Get()) {
    OnLaunch();
    return;
  }
  if (!HandleFrameButtons(event, frame.help.Get(), frame.back.Get(), nullptr))
    WizardCtrl::HandleComponentEvent(event);
}
} // namespace ZANUpdate
