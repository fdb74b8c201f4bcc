#include "ZANAPI/ZANUpdate/OptionalPatchCtrl.h"
#include "ZANAPI/GUI/ChildLayoutInstruction.h"
#include "ZANAPI/GUI/WindowEvents.h"
#include "ZANAPI/ZANUpdate/UpdaterConfig.h"
#include "ZANAPI/ZANUpdate/ZANUpdateCtrl.h"

namespace ZANUpdate {
using namespace ZANAPI;
using Rule = ChildLayoutInstruction;

void OptionalPatchCtrl::BuildPage() {
  UpdaterResources &skin = UpdaterConfig::Get().resources;
  frame.Build(*this, {ZANUpdateCtrl::OptionalPatch, 4601, 4602, 4603, 4408, 4409, 4415});
  detailsButton = new MSButton(skin.GetString(4407));
  buttonRow = new LayoutPoint;
  buttonRow->SetSize(0, detailsButton->GetHeight());
  AddChildLayout(buttonRow.Get(), Rule::RightOf, frame.logoColumn.Get(), 0, 0, 0, 0);
  AddChildLayout(buttonRow.Get(), Rule::StretchToRight, frame.next.Get(), 0, 0, 0, 0);
  AddChildLayout(buttonRow.Get(), Rule::Above, frame.separator.Get(), 0, -10, 0, 0);
  AddLayoutComponent(buttonRow.Get());
  SmartPtr<CenterLayout> centre = new CenterLayout(true, true, buttonRow.Get());
  centre->Add(detailsButton.Get());
  AddLayoutRule(centre.Get());
  frame.PlaceTextArea(*this, nullptr, 10, buttonRow.Get());
  frame.AddChildren(*this, {frame.textContainer.Get(), detailsButton.Get()});
}

void OptionalPatchCtrl::Show(bool show) {
  SetVisible(show);
  if (!show)
    return;
  UpdaterConfig &config = UpdaterConfig::Get();
  frame.SetInfoText(config.resources.GetInfoText(4401));
  frame.next->RequestFocus();
  detailsButton->SetEnabled(!config.descriptionAddress.empty());
}

void OptionalPatchCtrl::HandleComponentEvent(ComponentEvent *event) {
  ZANUpdateCtrl *wizard = ZANUpdateCtrl::Get();
  if (event->GetKind() == ComponentEvent::ButtonActivated && wizard && event->GetSource() == detailsButton.Get()) {
    wizard->ShowPage(ZANUpdateCtrl::PatchDetails);
    return;
  }
  if (!HandleFrameButtons(event, frame.help.Get(), frame.back.Get(), frame.next.Get()))
    WizardCtrl::HandleComponentEvent(event);
}
} // namespace ZANUpdate
