#include "ZANAPI/ZANUpdate/ZANUpdateCtrl.h"
#include "ZANAPI/GUI/ChildLayoutInstruction.h"
#include "ZANAPI/GUI/Window.h"
#include "ZANAPI/ZANUpdate/ConfigProxyCtrl.h"
#include "ZANAPI/ZANUpdate/DownloadCtrl.h"
#include "ZANAPI/ZANUpdate/HelpFiles.h"
#include "ZANAPI/ZANUpdate/MotdCtrl.h"
#include "ZANAPI/ZANUpdate/OptionalPatchCtrl.h"
#include "ZANAPI/ZANUpdate/PatchDetailsCtrl.h"
#include "ZANAPI/ZANUpdate/SelectHostCtrl.h"
#include "ZANAPI/ZANUpdate/UpdaterConfig.h"
#include "ZANAPI/ZANUpdate/VersionCheckCtrl.h"
#include "ZANAPI/ZANUpdate/WebLaunchCtrl.h"
#include "ZANAPI/ZANUpdate/WelcomeCtrl.h"

#include <algorithm>

namespace ZANUpdate {
using namespace ZANAPI;

ZANUpdateCtrl *ZANUpdateCtrl::instance_ = nullptr;

namespace {
// Window title text by page number.
const int kTitleIds[ZANUpdateCtrl::kPageCount + 1] = {0, 3211, 1700, 3812, 5000, 4400, 4700, 1400, 2000, 4100};
} // namespace

ZANUpdateCtrl::ZANUpdateCtrl() {
  instance_ = this;
  SetTabCycles(true); // Tab goes into the shown page, and from its last stop round to its first
  CreatePages();
}

ZANUpdateCtrl::~ZANUpdateCtrl() {
  instance_ = nullptr;
  exitCallback = nullptr;
  titleCallback_ = nullptr;
  patchCore.KillAll();
  for (int k = kPageCount; k >= 1; --k)
    pages_[k] = nullptr;
}

void ZANUpdateCtrl::CreatePages() {
  UpdaterResources &skin = UpdaterConfig::Get().resources;
  for (ResourceCollection *c : {&skin.Language(), &skin.Custom(), &skin.BuiltIn()})
    c->LoadAll(true);
  pages_[Welcome] = new WelcomeCtrl;
  pages_[ConfigProxy] = new ConfigProxyCtrl;
  pages_[Motd] = new MotdCtrl;
  pages_[VersionCheck] = new VersionCheckCtrl;
  pages_[OptionalPatch] = new OptionalPatchCtrl;
  pages_[PatchDetails] = new PatchDetailsCtrl;
  pages_[SelectHost] = new SelectHostCtrl;
  pages_[Download] = new DownloadCtrl;
  pages_[WebLaunch] = new WebLaunchCtrl;
  for (int k = 1; k <= kPageCount; ++k) {
    AddChildLayout(pages_[k].Get(), ChildLayoutInstruction::SameWidth | ChildLayoutInstruction::SameHeight, this, 0, 0,
                   0, 0);
    AddChild(pages_[k].Get());
    pages_[k]->SetVisible(false);
  }
  EqualButtonWidths();
  ShowPage(Welcome);
}

void ZANUpdateCtrl::EqualButtonWidths() {
  int backWidth = 0, nextWidth = 0;
  for (int k = 1; k <= Download; ++k)
    if (pages_[k]) {
      backWidth = std::max(backWidth, pages_[k]->GetBackButton()->GetWidth());
      nextWidth = std::max(nextWidth, pages_[k]->GetNextButton()->GetWidth());
    }
  for (int k = 1; k <= Download; ++k)
    if (pages_[k]) {
      MSButton *back = pages_[k]->GetBackButton(), *next = pages_[k]->GetNextButton();
      back->SetSize(backWidth, back->GetHeight());
      next->SetSize(nextWidth, next->GetHeight());
    }
}

WizardCtrl *ZANUpdateCtrl::GetPage(int32_t page) const {
  return page >= 1 && page <= kPageCount ? pages_[page].Get() : nullptr;
}

WizardCtrl *ZANUpdateCtrl::GetCurrentPage() const { return GetPage(currentPage); }

void ZANUpdateCtrl::ShowPage(int32_t page) {
  for (int k = 1; k <= kPageCount; ++k)
    if (pages_[k])
      pages_[k]->Show(k == page);
  previousPage = currentPage;
  currentPage = page;
  SetPageTitle(page);
  Invalidate();
}

void ZANUpdateCtrl::SetPageTitle(int32_t page) {
  GUIString title;
  if (page >= 1 && page <= kPageCount)
    title = UpdaterConfig::Get().resources.GetString(kTitleIds[page]);
  if (titleCallback_)
    titleCallback_(title);
}

void ZANUpdateCtrl::SetTitleCallback(TitleCallback callback) {
  titleCallback_ = callback;
  SetPageTitle(currentPage);
}

void ZANUpdateCtrl::NextPage() {
  UpdaterConfig &config = UpdaterConfig::Get();
  switch (currentPage) {
  case Welcome: ShowPage(Motd); break;
  case ConfigProxy: ShowPage(previousPage); break;
  case Motd: ShowPage(VersionCheck); break;
  case VersionCheck:
    if (patchCore.gameResult == UpToDate)
      Finish(0);
    else
      ShowPage(config.optionalUpdates ? OptionalPatch : SelectHost);
    break;
  case OptionalPatch:
  case PatchDetails: ShowPage(SelectHost); break;
  case SelectHost:
    ShowPage(config.selectedPatch && config.selectedPatch->webLaunch ? WebLaunch : Download);
    break;
  case Download:
    if (result == UpdateConfirmed) {
      patchCore.ForgetGameVersionCheck();
      ShowPage(Motd);
    }
    else
      Finish(result);
    break;
  case WebLaunch: Finish(-6); break;
  default: break;
  }
}

void ZANUpdateCtrl::PrevPage() {
  switch (currentPage) {
  case Welcome: Finish(-2); break;
  case ConfigProxy: ShowPage(previousPage); break;
  case Motd: ShowPage(Welcome); break;
  case VersionCheck: ShowPage(Motd); break;
  case OptionalPatch: ShowPage(Motd); break;
  case PatchDetails: ShowPage(OptionalPatch); break;
  case SelectHost: ShowPage(UpdaterConfig::Get().optionalUpdates ? OptionalPatch : VersionCheck); break;
  case Download:
  case WebLaunch: ShowPage(SelectHost); break;
  default: break;
  }
}

void ZANUpdateCtrl::ShowHelp() {
  if (currentPage >= 1 && currentPage <= kPageCount && helpActions[currentPage])
    helpActions[currentPage]();
}

void ZANUpdateCtrl::Finish(int32_t value) {
  if (exitCallback) {
    exitCallback(value);
    return;
  }
  if (Window *window = GetWindow())
    window->Close();
}

bool ZANUpdateCtrl::KeyDown(int virtualKey) {
  if (virtualKey == 27 && GetCurrentPage()) {
    GetCurrentPage()->CancelPressed();
    return true;
  }
  return Container::KeyDown(virtualKey);
}
} // namespace ZANUpdate
