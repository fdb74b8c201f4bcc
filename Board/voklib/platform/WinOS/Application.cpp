#include "Application.h"
#include "IniFile.h"
#include "Timer.h"
#include "globals.h"
#include "win32/window.h"

#include <cstdio>

Application::~Application() = default;

bool Application::Init() { return VApplication::Init(); }

bool Application::LoadSettings() {
  char path[MAX_PATH];
  if (std::snprintf(path, sizeof path, "%s%s", gFramework.programFolder, gFramework.settingsFileName) >=
      static_cast<int>(sizeof path))
    path[0] = 0; // a cut path could name another file: no settings file then, only defaults
  iniFile_ = NewIniFile(path, "Settings");
  VApplication::LoadSettings();
  timer_ = new Timer;
  // The sound manager joins here, after the timer.
  return true;
}

void Application::Shutdown() {
  delete timer_;
  timer_ = nullptr;
  delete iniFile_;
  iniFile_ = nullptr;
  VApplication::Shutdown();
}

void Application::PumpMessages() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

// The Win32 Window and PrintJob join with the window and printing work.
VWindow *Application::NewWindow() { return nullptr; }
VPrintJob *Application::NewPrintJob() { return nullptr; }

VIniFile *Application::NewIniFile(const char *path, const char *section) { return new IniFile(path, section); }
