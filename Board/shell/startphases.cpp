#include "startphases.h"
#include "Application.h"
#include "Shell.h"
#include "globals.h"

#include <cstdio>

namespace {
ShellFactory shellFactory = nullptr;
} // namespace

void SetShellFactory(ShellFactory factory) { shellFactory = factory; }

bool CreateApplicationAndShell() {
  gApplication = new Application;
  gApplication->Init();
  gApplicationInitialised = true;
  Shell *shell = shellFactory ? shellFactory() : nullptr;
  if (!shell)
    return false;
  std::snprintf(gFramework.settingsFileName, sizeof gFramework.settingsFileName, "%s", shell->GetIniFileName());
  gApplication->LoadSettings();
  return true;
}

bool RegisterResourceFolders() {
  // The package folders, loose-file folders, language package and string tables join here.
  gApplication->FindPrfs();
  if (Shell *shell = GetProductShell())
    shell->SetProductStrings();
  return true;
}

bool RegisterPackageFiles() {
  // The product, game, patch and character packages join here.
  gApplication->FindPrfs();
  gApplication->FindPrfs();
  return true;
}

int RunShell() {
  Shell *shell = GetProductShell();
  if (!shell)
    return 0;
  shell->Init();
  shell->Run();
  return 0;
}
