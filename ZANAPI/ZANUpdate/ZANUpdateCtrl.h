// The wizard: the nine pages (of which one shows at a time), the update engine, the page
// transitions, the window title per page, Escape and Help, and the end with a result.
#pragma once
#include "ZANAPI/ZANUpdate/PatchCore.h"
#include "ZANAPI/ZANUpdate/WizardCtrl.h"

namespace ZANUpdate {
class ZANUpdateCtrl : public ZANAPI::Container {
public:
  using ExitCallback = void (*)(int32_t result);
  using TitleCallback = void (*)(const GUIString &title);
  static constexpr int kPageCount = 9;
  enum Page : int32_t { Welcome = 1, ConfigProxy, Motd, VersionCheck, OptionalPatch, PatchDetails, SelectHost, Download, WebLaunch };

  ZANUpdateCtrl();
  ~ZANUpdateCtrl() override;
  static ZANUpdateCtrl *Get() { return instance_; }

  void ShowPage(int32_t page);
  void SetPageTitle(int32_t page);
  void SetTitleCallback(TitleCallback callback);
  void NextPage();
  void PrevPage();
  void ShowHelp();
  void Finish(int32_t result);
  WizardCtrl *GetCurrentPage() const;
  WizardCtrl *GetPage(int32_t page) const;
  int32_t GetCurrentPageNumber() const { return currentPage; }
  bool KeyDown(int virtualKey) override;

  PatchCore patchCore;
  int32_t currentPage = 0;
  int32_t previousPage = 0;
  ExitCallback exitCallback = nullptr;
  int32_t result = -1;

private:
  void CreatePages();
  void EqualButtonWidths();
  SmartPtr<WizardCtrl> pages_[kPageCount + 1];
  TitleCallback titleCallback_ = nullptr;
  static ZANUpdateCtrl *instance_;
};
} // namespace ZANUpdate
