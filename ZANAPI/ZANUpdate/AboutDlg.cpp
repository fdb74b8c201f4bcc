/*
 * Builds a modal box from skin images and strings, sizes it to its contents, centres it over its
 * parent and returns how it was closed. The constructor runs BuildDialog at once, so the dialog's
 * size is known before OpenWindow works out the window's position from it. DoDialog wraps
 * OpenWindow, the modal loop and the closing of the window; the Close button ends that loop
 * through HandleComponentEvent.
 */
#include "ZANAPI/ZANUpdate/AboutDlg.h"
#include "ZANAPI/GUI/ChildLayoutInstruction.h"
#include "ZANAPI/GUI/ImageComponent.h"
#include "ZANAPI/GUI/LayoutManager.h"
#include "ZANAPI/GUI/MSWindow.h"
#include "ZANAPI/GUI/WindowEvents.h"
#include "ZANAPI/GUI/WindowManager.h"
#include "ZANAPI/ZANUpdate/UpdaterConfig.h"

#include <algorithm>

namespace ZANAPI {
using Rule = ChildLayoutInstruction;

AboutDlg::AboutDlg(const GUIString &version) : versionText(version) { BuildDialog(); }

void AboutDlg::BuildDialog() {
  ZANUpdate::UpdaterResources &skin = ZANUpdate::UpdaterConfig::Get().resources;
  SmartPtr<ImageComponent> background = new ImageComponent(skin.GetImage(3701).Get(), true);
  AddChildLayout(background.Get(), Rule::SameWidth | Rule::SameHeight, this, 0, 0, 0, 0);
  SmartPtr<NativeImage> logoImage = skin.GetQrtLogo();
  int logoWidth = logoImage ? logoImage->GetWidth() : 0, logoHeight = logoImage ? logoImage->GetHeight() : 0;
  SmartPtr<ImageComponent> logo = new ImageComponent(logoImage.Get(), false);
  logo->SetSize(logoWidth, logoHeight);

  // Each item is centred in a band of the dialog's width under the one before.
  auto band = [this](Component *item, Component *above, int gap, int height) {
    // The strip has width 0 and is stretched from the dialog's left edge to its right one, so just
    // its height counts. The first strip has nothing above it and is pinned to the dialog's top
    // instead.
    SmartPtr<LayoutPoint> strip = new LayoutPoint;
    strip->SetSize(0, height);
    if (above)
      AddChildLayout(strip.Get(), Rule::Below, above, 0, gap, 0, 0);
    AddChildLayout(strip.Get(), Rule::AlignLeft | Rule::StretchToRight | (above ? 0u : uint32_t(Rule::AlignTop)), this,
                   0, 0, 0, 0);
    AddLayoutComponent(strip.Get());
    SmartPtr<CenterLayout> centre = new CenterLayout(true, true, strip.Get());
    centre->Add(item);
    AddLayoutRule(centre.Get());
    return strip;
  };
  // The logo's band has 20 to spare: a logo 40 high gives 60. Without a logo, 10 remain as a top
  // margin.
  int topHeight = logoHeight > 0 ? logoHeight + 20 : 10;
  SmartPtr<LayoutPoint> top = band(logo.Get(), nullptr, 0, topHeight);
  int widest = logoWidth;

  GUIString version = skin.GetString(3500);
  version += versionText;
  versionLabel = new MSLabel(version);
  noticeLabel = new MSLabel(skin.GetString(3501));
  for (MSLabel *label : {versionLabel.Get(), noticeLabel.Get()}) {
    // The labels are fitted here because their heights are passed to band below and their widths
    // enter widest.
    label->FitHeight();
    label->FitSize(0, 0);
    label->SetTransparent(true);
    widest = std::max(widest, label->GetWidth());
  }
  SmartPtr<LayoutPoint> versionBand = band(versionLabel.Get(), top.Get(), 0, versionLabel->GetHeight());
  SmartPtr<LayoutPoint> noticeBand = band(noticeLabel.Get(), versionBand.Get(), 4, noticeLabel->GetHeight());
  closeButton = new MSButton(skin.GetString(1108));
  closeButton->FitSize(0, 0);
  widest = std::max(widest, closeButton->GetWidth());
  band(closeButton.Get(), noticeBand.Get(), 10, closeButton->GetHeight());

  // A cancelled dialog answers 1, which a caller can tell from the Close button's -1.
  SetCancelResult(1);
  // The 24 are the gaps of 4 and 10 between the bands plus 10 left under the button; the 20 in the
  // width leave 10 on each side of the widest item.
  SetSize(widest + 20,
          topHeight + versionLabel->GetHeight() + noticeLabel->GetHeight() + closeButton->GetHeight() + 24);
  for (Component *c : {static_cast<Component *>(background.Get()), static_cast<Component *>(logo.Get()),
                       static_cast<Component *>(versionLabel.Get()), static_cast<Component *>(noticeLabel.Get()),
                       static_cast<Component *>(closeButton.Get())})
    AddChild(c);
}

void AboutDlg::HandleComponentEvent(ComponentEvent *event) {
  if (event->GetKind() == ComponentEvent::ButtonActivated && event->GetSource() == closeButton.Get()) {
    if (Window *window = GetWindow())
      window->EndModal(-1, nullptr);
    return;
  }
  MSDialog::HandleComponentEvent(event);
}

SmartPtr<Window> AboutDlg::OpenWindow(Window *parent) {
  SmartPtr<MSWindow> window = new MSWindow;
  window->SetParentWindow(parent);
  window->SetTitle(ZANUpdate::UpdaterConfig::Get().resources.GetString(3502));
  window->SetStyle(Window::ClientSize | Window::NotResizable);
  Rect reference;
  if (parent)
    parent->GetNativeRect(reference, false);
  else if (WindowManager *manager = WindowManager::Get())
    manager->GetScreenRect(reference);
  // Half the spare room goes to each side: a box 300 wide over a parent at x 100 that is 800 wide
  // opens at 100 + 250 = 350.
  window->Open(Rect(reference.x + (reference.width - GetWidth()) / 2, reference.y + (reference.height - GetHeight()) / 2,
                    GetWidth(), GetHeight()));
  window->AddComponent(this);
  closeButton->RequestFocus();
  return window.Get();
}

int32_t AboutDlg::DoDialog(Window *parent) {
  SmartPtr<Window> window = OpenWindow(parent);
  int32_t result = window->DoModal(this);
  window->Close();
  return result;
}
} // namespace ZANAPI
