#include "ZANAPI/ZANUpdate/WizardCtrl.h"
#include "ZANAPI/GUI/ChildLayoutInstruction.h"
#include "ZANAPI/GUI/WindowEvents.h"
#include "ZANAPI/ZANUpdate/HelpFiles.h"
#include "ZANAPI/ZANUpdate/UpdaterConfig.h"
#include "ZANAPI/ZANUpdate/ZANUpdateCtrl.h"

namespace ZANUpdate {
using namespace ZANAPI;
using Rule = ChildLayoutInstruction;

bool WizardCtrl::HandleFrameButtons(ComponentEvent *event, Component *help, Component *back, Component *next) {
  if (event->GetKind() != ComponentEvent::ButtonActivated)
    return false;
  ZANUpdateCtrl *wizard = ZANUpdateCtrl::Get();
  Component *source = event->GetSource();
  if (!wizard || !source || (source != help && source != back && source != next))
    return false;
  if (source == help)
    wizard->ShowHelp();
  else if (source == back)
    wizard->PrevPage();
  else
    wizard->NextPage();
  return true;
}

void PageFrame::Build(Container &owner, const PageIds &ids) {
  page = ids.page;
  UpdaterResources &skin = UpdaterConfig::Get().resources;
  background = new ImageComponent(skin.GetImage(ids.background).Get(), true);
  owner.AddChildLayout(background.Get(), Rule::SameWidth | Rule::SameHeight, &owner, 0, 0, 0, 0);

  help = new MSButton(skin.GetString(ids.help));
  owner.AddChildLayout(help.Get(), Rule::AlignLeft | Rule::AlignBottom, &owner, 10, -10, 0, 0);
  next = new MSButton(skin.GetString(ids.next));
  owner.AddChildLayout(next.Get(), Rule::AlignRight | Rule::AlignBottom, &owner, -10, -10, 0, 0);
  back = new MSButton(skin.GetString(ids.back));
  owner.AddChildLayout(back.Get(), Rule::LeftOf | Rule::AlignBottom, next.Get(), -10, 0, 0, 0);

  separator = new MSSeperator(2);
  owner.AddChildLayout(separator.Get(), Rule::AlignLeft | Rule::StretchToRight, &owner, 6, 0, -6, 0);
  owner.AddChildLayout(separator.Get(), Rule::Above, next.Get(), 0, -6, 0, 0);

  SmartPtr<NativeImage> logoImage = skin.GetGameLogo(ids.logo);
  int logoWidth = logoImage ? logoImage->GetWidth() : 0, logoHeight = logoImage ? logoImage->GetHeight() : 0;
  logoColumn = new LayoutPoint;
  logoColumn->SetSize(logoWidth > 0 ? logoWidth + 20 : 10, logoHeight + 19);
  owner.AddChildLayout(logoColumn.Get(), Rule::AlignLeft | Rule::AlignTop, &owner, 0, 0, 0, 0);
  if (skin.logoColumnFullHeight)
    owner.AddChildLayout(logoColumn.Get(), Rule::StretchToTop, separator.Get(), 0, 0, 0, 0);
  owner.AddLayoutComponent(logoColumn.Get());
  logo = new ImageComponent(logoImage.Get(), true);
  logo->SetSize(logoWidth, logoHeight);
  SmartPtr<CenterLayout> centre = new CenterLayout(true, true, logoColumn.Get());
  centre->Add(logo.Get());
  owner.AddLayoutRule(centre.Get());

  text = new TextArea;
  text->textFlags &= ~TextArea::FollowEnd;
  text->SetMargins(3, 1, 2, 0);
  skin.SetInfoTextBackground(*text, ids.infoBackground);
  textContainer = new MSScrollContainer(text.Get());
  textContainer->SetDraw3DFrame(true);
  textContainer->SetScrollbarConditions(ScrollbarScroller::Never, ScrollbarScroller::AsNeeded);
  textContainer->SetFlag(Component::TabStop, false); // the info text takes no keys: Tab passes it by
}

void PageFrame::PlaceTextArea(Container &owner, Component *above, int topGap, Component *below) {
  Component *box = textContainer.Get();
  owner.AddChildLayout(box, Rule::RightOf, logoColumn.Get(), 0, 0, 0, 0);
  owner.AddChildLayout(box, Rule::StretchToRight, next.Get(), 0, 0, 0, 0);
  if (above)
    owner.AddChildLayout(box, Rule::Below, above, 0, topGap, 0, 0);
  else
    owner.AddChildLayout(box, Rule::AlignTop, &owner, 0, topGap, 0, 0);
  owner.AddChildLayout(box, Rule::StretchToTop, below ? below : separator.Get(), 0, 0, 0, -10);
}

void PageFrame::AddChildren(Container &owner, std::initializer_list<Component *> middle,
                            std::initializer_list<Component *> extraButtons) {
  owner.AddChild(background.Get());
  owner.AddChild(logo.Get());
  for (Component *c : middle)
    owner.AddChild(c);
  owner.AddChild(separator.Get());
  owner.AddChild(help.Get());
  for (Component *c : extraButtons)
    owner.AddChild(c);
  owner.AddChild(back.Get());
  owner.AddChild(next.Get());
  help->SetVisible(page >= 1 && page <= 9 && helpActions[page] != nullptr);
}

void PageFrame::SetInfoText(const GUIString &info) {
  text->Clear(false);
  text->AddText(info, false);
  text->SetVertPos(0);
}
} // namespace ZANUpdate
