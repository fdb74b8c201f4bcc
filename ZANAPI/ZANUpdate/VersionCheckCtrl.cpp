#include "ZANAPI/ZANUpdate/VersionCheckCtrl.h"
#include "ZANAPI/GUI/ChildLayoutInstruction.h"
#include "ZANAPI/ZANUpdate/UpdaterConfig.h"
#include "ZANAPI/ZANUpdate/ZANUpdateCtrl.h"
#include "win32/time.h"

namespace ZANUpdate {
using namespace ZANAPI;
using Rule = ChildLayoutInstruction;

VersionCheckCtrl *VersionCheckCtrl::instance_ = nullptr;

namespace {
PatchCore::Step *Steps(PatchCore &core, int index) {
  PatchCore::Step *steps[] = {&core.dnsTest, &core.motd, &core.serverLookup, &core.selfVersionCheck,
                              &core.gameVersionCheck};
  return steps[index];
}

// Done, or stopped at one of the engine's own time limits.
bool EndedWell(const PatchCore::Step &step) {
  if (!step.op)
    return false;
  int status = step.op->GetStatus();
  return status == 0 || status == -2814 || status == -2815 || status == -2816;
}

bool Answered(const PatchCore::Step &step) { return step.op && !step.op->IsPending() && !step.op->IsCompletionDue(); }

SmartPtr<MSLabel> CentredLabel(const GUIString &text) {
  SmartPtr<MSLabel> label = new MSLabel(text);
  label->label->SetCentered(true);
  label->SetTransparent(true);
  label->SetFlag(Component::SeeThrough, true);
  return label;
}
} // namespace

VersionCheckCtrl::VersionCheckCtrl() {
  instance_ = this;
  if (ZANUpdateCtrl *wizard = ZANUpdateCtrl::Get())
    for (int s = 0; s < 5; ++s)
      Steps(wizard->patchCore, s)->callbacks.push_back(&callbacks_[s]);
  BuildPage();
  SetWantTimer(true);
}

VersionCheckCtrl::~VersionCheckCtrl() {
  instance_ = nullptr;
  if (ZANUpdateCtrl *wizard = ZANUpdateCtrl::Get())
    for (int s = 0; s < 5; ++s)
      std::erase(Steps(wizard->patchCore, s)->callbacks, &callbacks_[s]);
}

void VersionCheckCtrl::BuildPage() {
  UpdaterResources &skin = UpdaterConfig::Get().resources;
  frame.Build(*this, {ZANUpdateCtrl::VersionCheck, 5201, 5202, 5203, 5007, 5008, 5009});
  backHint = CentredLabel(skin.GetString(5010));
  statusLabel = CentredLabel(skin.GetString(5011));
  for (MSLabel *label : {backHint.Get(), statusLabel.Get()}) {
    label->FitHeight();
    AddChildLayout(label, Rule::RightOf, frame.logoColumn.Get(), 0, 0, 0, 0);
    AddChildLayout(label, Rule::StretchToRight, frame.next.Get(), 0, 0, 0, 0);
  }
  AddChildLayout(backHint.Get(), Rule::Above, frame.separator.Get(), 0, -10, 0, 0);
  AddChildLayout(statusLabel.Get(), Rule::Above, backHint.Get(), 0, -10, 0, 0);
  frame.PlaceTextArea(*this, nullptr, 10, statusLabel.Get());
  frame.AddChildren(*this, {frame.textContainer.Get(), statusLabel.Get(), backHint.Get()});
}

void VersionCheckCtrl::Show(bool show) {
  if (show) {
    frame.back->RequestFocus();
    Refresh();
    UpdateControls();
  }
  SetVisible(show);
  // The requests above fell on a page not shown yet: when the checks had all finished behind
  // the message page, nothing would have the focus and Enter would press nothing.
  if (show)
    (canContinue ? frame.next : frame.back)->RequestFocus();
}

void VersionCheckCtrl::OnStepDone(PatchCore::Step &) { Refresh(); }

void VersionCheckCtrl::Refresh() {
  FillStepText();
  UpdateControls();
}

void VersionCheckCtrl::FillStepText() {
  UpdaterResources &skin = UpdaterConfig::Get().resources;
  GUIString text = skin.GetInfoText(5001);
  if (ZANUpdateCtrl *wizard = ZANUpdateCtrl::Get())
    for (int s = 0; s < 5; ++s) {
      const PatchCore::Step &step = *Steps(wizard->patchCore, s);
      if (!step.op)
        continue;
      text += GUIString("\n\n");
      text += skin.GetString(5014 + s);
      text += GUIString("  ");
      text += step.statusText;
    }
  frame.SetInfoText(text);
}

void VersionCheckCtrl::SetStatus(int textId) {
  statusLabel->SetText(UpdaterConfig::Get().resources.GetString(textId));
  statusLabel->FitHeight();
  statusLabel->Invalidate();
}

void VersionCheckCtrl::EvaluateOutcome() {
  busy = true;
  canContinue = false;
  ZANUpdateCtrl *wizard = ZANUpdateCtrl::Get();
  if (!wizard)
    return;
  PatchCore &core = wizard->patchCore;
  if (!EndedWell(core.dnsTest) || !EndedWell(core.serverLookup) || !core.selfVersionCheck.op ||
      core.selfVersionCheck.op->IsCompletionDue())
    return;
  int status = 0;
  bool finish = false;
  switch (core.selfResult) {
  case UpdateRequired: status = 5013; break;
  case UpToDate:
    if (!Answered(core.gameVersionCheck))
      return;
    if (core.gameResult == UpdateRequired || core.gameResult == OptionalUpdate)
      status = 5013;
    else if (core.gameResult == UpToDate)
      status = 5019, finish = true;
    else if (core.gameResult == CheckFailed || core.gameResult == NoUpdatePath)
      status = 5012;
    else
      return; // the product's check has not answered yet
    break;
  case CheckFailed:
  case NoUpdatePath: status = 5012; break;
  default: return; // the updater's own check still runs
  }
  busy = false;
  canContinue = status != 5012;
  SetStatus(status);
  if (finish) {
    frame.next->SetText(UpdaterConfig::Get().resources.GetString(5020));
    frame.next->Invalidate();
  }
}

void VersionCheckCtrl::UpdateControls() {
  EvaluateOutcome();
  backHint->SetVisible(busy);
  if (!busy) {
    SetWantTimer(false);
    statusLabel->SetVisible(true);
  }
  frame.next->SetEnabled(canContinue);
  if (canContinue)
    frame.next->RequestFocus();
}

bool VersionCheckCtrl::TimerEvent(uint32_t elapsed) {
  bool result = WizardCtrl::TimerEvent(elapsed);
  uint32_t now = GetTickCount();
  if (IsVisible() && int32_t(now - lastBlink) > 350) {
    statusLabel->SetVisible(!statusLabel->IsVisible());
    statusLabel->Invalidate();
    lastBlink = now;
  }
  return result;
}

void VersionCheckCtrl::HandleComponentEvent(ComponentEvent *event) {
  if (!HandleFrameButtons(event, frame.help.Get(), frame.back.Get(), frame.next.Get()))
    WizardCtrl::HandleComponentEvent(event);
}
} // namespace ZANUpdate
