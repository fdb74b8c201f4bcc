/*
 * Creates the application and the product's shell, registers folders and package files, and runs
 * the shell. The stored factory makes the shell once; the later phases fetch it through
 * GetProductShell and give false, or 0 from RunShell, when there is none. Both registering phases
 * use gApplication without a test, so the creating phase must come first.
 */
#include "shell/startphases.h"
#include "shell/KVResourceManager.h"
#include "platform/WinOS/Application.h"
#include "shell/Shell.h"
#include "platform/globals.h"
#include "shell/shellglobals.h"
#include "shell/shellhost.h"

#include <cstdio>

namespace {
ShellFactory shellFactory = nullptr;
} // namespace

void SetShellFactory(ShellFactory factory) {
  shellFactory = factory;
  RegisterShellHost();
}

bool CreateApplicationAndShell() {
  gShellGlobals = ShellGlobals{};
  gApplication = new Application;
  gApplication->Init();
  gApplicationInitialised = true;
  Shell *shell = shellFactory ? shellFactory() : nullptr;
  if (!shell)
    return false;
  // The name must be in place before LoadSettings; a longer one is cut to fit the buffer.
  std::snprintf(gFramework.settingsFileName, sizeof gFramework.settingsFileName, "%s", shell->GetIniFileName());
  gApplication->LoadSettings();
  return true;
}

bool RegisterResourceFolders() {
  Shell *shell = GetProductShell();
  if (!shell)
    return false;
  shell->RegisterLooseFolders();
  shell->RegisterPrfFolders();
  shell->RegisterLanguagePrf();
  gApplication->FindPrfs();
  if (!shell->LoadStringTables())
    return false;
  shell->CopyProductStrings();
  return true;
}

bool RegisterPackageFiles() {
  Shell *shell = GetProductShell();
  if (!shell)
    return false;
  shell->RegisterPrfFiles();
  gApplication->FindPrfs();
  shell->RegisterMorePrfFiles();
  shell->RegisterCharacterPrfs();
  gApplication->FindPrfs();
  return true;
}

int RunShell() {
  Shell *shell = GetProductShell();
  if (!shell)
    return 0;
  RegisterKelvoPackages();
  shell->Init();
  shell->Run();
  return 0;
}
