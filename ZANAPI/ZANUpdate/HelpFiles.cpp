#include "ZANAPI/ZANUpdate/HelpFiles.h"
#include "ZANAPI/GUI/WindowManager.h"
#include "ZANAPI/ZANUpdate/MessageBox.h"
#include "ZANAPI/ZANUpdate/ProgramStart.h"
#include "ZANAPI/ZANUpdate/ResourceIds.h"
#include "ZANAPI/ZANUpdate/TextUtils.h"
#include "ZANAPI/ZANUpdate/UpdaterConfig.h"

namespace ZANUpdate {
HelpAction helpActions[10] = {};

namespace {
constexpr const char *kTextEditor = "notepad.exe";
std::string helpFiles[10];
std::string helpExe;

template <int Page> void ShowPageHelp() { ShowHelpFile(helpFiles[Page]); }

template <int Page> void SetPageHelp(const std::string &file) {
  helpFiles[Page] = file;
  helpActions[Page] = &ShowPageHelp<Page>;
}
} // namespace

void SetWelcomeHelpFile(const std::string &f) { SetPageHelp<1>(f); }
void SetProxyHelpFile(const std::string &f) { SetPageHelp<2>(f); }
void SetVersionCheckHelpFile(const std::string &f) { SetPageHelp<4>(f); }
void SetOptionalPatchHelpFile(const std::string &f) { SetPageHelp<5>(f); }
void SetSelectHelpFile(const std::string &f) { SetPageHelp<7>(f); }
void SetDownloadHelpFile(const std::string &f) { SetPageHelp<8>(f); }
void SetVisitHostHelpFile(const std::string &f) { SetPageHelp<9>(f); }
std::string GetWelcomeHelpFile() { return helpFiles[1]; }
std::string GetProxyHelpFile() { return helpFiles[2]; }
std::string GetVersionCheckHelpFile() { return helpFiles[4]; }
std::string GetOptionalPatchHelpFile() { return helpFiles[5]; }
std::string GetSelectHelpFile() { return helpFiles[7]; }
std::string GetDownloadHelpFile() { return helpFiles[8]; }
std::string GetVisitHostHelpFile() { return helpFiles[9]; }
void ShowWelcomeHelp() { ShowPageHelp<1>(); }
void ShowProxyHelp() { ShowPageHelp<2>(); }
void ShowVersionCheckHelp() { ShowPageHelp<4>(); }
void ShowOptionalPatchHelp() { ShowPageHelp<5>(); }
void ShowSelectHelp() { ShowPageHelp<7>(); }
void ShowDownloadHelp() { ShowPageHelp<8>(); }
void ShowVisitHostHelp() { ShowPageHelp<9>(); }

void SetHelpExe(const std::string &program) { helpExe = program; }
std::string GetHelpExe() { return helpExe; }

void ClearHelpFiles() {
  for (int i = 0; i < 10; ++i) {
    helpFiles[i].clear();
    helpActions[i] = nullptr;
  }
  helpExe.clear();
}

void ShowHelpFile(const std::string &file) {
  std::string viewer = helpExe.empty() ? kTextEditor : helpExe;
  if (StartProgram({viewer, file}, nullptr) || StartProgram({kTextEditor, file}, nullptr))
    return;
  UpdaterResources &skin = UpdaterConfig::Get().resources;
  GUIString text = skin.GetString(IDS_BAD_HELP_EXE);
  ReplaceToken(text, "%s", GUIString(file));
  ZANAPI::Window *window = ZANAPI::WindowManager::Get() ? ZANAPI::WindowManager::GetDefaultWindow() : nullptr;
  ShowMessageBox(window, text, skin.GetString(IDS_ERROR), 1);
}
} // namespace ZANUpdate
