// The updater's start-up and main loop: the main window with the wizard, the About item of
// the system menu, the close box on the download page and the end of the wizard.
#pragma once
#include "ZANAPI/GUI/Container.h"
#include "ZANAPI/GUI/MSWindow.h"
#include "ZANAPI/GUI/MSWindowManager.h"
#include "ZANAPI/GUIString.h"
#include "win32/window.h"

namespace ZANUpdate {
// The process-wide objects of the program, held while it runs.
struct MainObjects {
  ZANAPI::SmartPtr<ZANAPI::MSWindowManager> windowManager;
  ZANAPI::SmartPtr<ZANAPI::MSWindow> mainWindow;
  ZANAPI::SmartPtr<ZANAPI::Container> mainContainer;
  WNDPROC previousProc = nullptr;
};
MainObjects &Main();

// Start-up up to the loop: false when the configuration was invalid (its box was shown).
bool StartUpdater();
// The loop, then the pump thread's stop; the loop's value.
int RunUpdater();
void ReleaseUpdater();

void SetUpMainWindow(ZANAPI::Window &window);
void CreateMainControl();
void InstallMainControl(ZANAPI::Container &container);
void ApplySkinColors(ZANAPI::ColorScheme &scheme);
void SetWindowIcon();
void AddAboutMenuItem();
LRESULT MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void OnWizardExit(int32_t result);
void OnWizardTitle(const ZANAPI::GUIString &title);

constexpr UINT kAboutCommand = 0x110;
} // namespace ZANUpdate
