// The help files of the wizard's pages, the table of help actions by page number, and the
// viewer start.
#pragma once
#include <string>

namespace ZANUpdate {
using HelpAction = void (*)();
// Entries 1 to 9 by page number; null where a page has no help.
extern HelpAction helpActions[10];

void SetWelcomeHelpFile(const std::string &file);
void SetProxyHelpFile(const std::string &file);
void SetVersionCheckHelpFile(const std::string &file);
void SetOptionalPatchHelpFile(const std::string &file);
void SetSelectHelpFile(const std::string &file);
void SetDownloadHelpFile(const std::string &file);
void SetVisitHostHelpFile(const std::string &file);
std::string GetWelcomeHelpFile();
std::string GetProxyHelpFile();
std::string GetVersionCheckHelpFile();
std::string GetOptionalPatchHelpFile();
std::string GetSelectHelpFile();
std::string GetDownloadHelpFile();
std::string GetVisitHostHelpFile();
void ShowWelcomeHelp();
void ShowProxyHelp();
void ShowVersionCheckHelp();
void ShowOptionalPatchHelp();
void ShowSelectHelp();
void ShowDownloadHelp();
void ShowVisitHostHelp();

void SetHelpExe(const std::string &program);
std::string GetHelpExe();
void ShowHelpFile(const std::string &file);
// Every help file, action and the viewer back to none (tests).
void ClearHelpFiles();
} // namespace ZANUpdate
