/*
 * Runs the Win32 application's life cycle: LoadSettings builds the settings file, the timer and
 * the sound manager in that order, and Shutdown deletes them in reverse before the base class
 * shuts down. PumpMessages empties the message queue without blocking, and Idle then sleeps until
 * there is a reason to run again. The joystick table is filled once at construction and does not
 * change afterwards.
 */
#include "platform/WinOS/Application.h"
#include "platform/WinOS/IniFile.h"
#include "platform/WinOS/PrintJob.h"
#include "platform/WinOS/SoundManager.h"
#include "platform/WinOS/Timer.h"
#include "platform/WinOS/Window.h"
#include "platform/globals.h"
#include "win32/window.h"

#include <cstdio>

Application::Application()
    : joystickSlots_(joyGetNumDevs()), firstRead_(new JOYINFO[joystickSlots_]()),
      secondRead_(new JOYINFO[joystickSlots_]()), present_(new bool[joystickSlots_]()) {
  // The second read alone decides whether a joystick is present; the result of the first is
  // ignored.
  for (UINT slot = 0; slot < joystickSlots_; ++slot) {
    joyGetPos(slot, &firstRead_[slot]);
    present_[slot] = joyGetPos(slot, &secondRead_[slot]) == JOYERR_NOERROR;
  }
}

Application::~Application() = default;

int Application::GetNumJoysticks() {
  int count = 0;
  for (UINT slot = 0; slot < joystickSlots_; ++slot)
    count += present_[slot] ? 1 : 0;
  return count;
}

bool Application::Init() { return VApplication::Init(); }

bool Application::LoadSettings() {
  char path[MAX_PATH];
  if (std::snprintf(path, sizeof path, "%s%s", gFramework.programFolder, gFramework.settingsFileName) >=
      static_cast<int>(sizeof path))
    path[0] = 0; // a cut path could name another file: no settings file then, only defaults
  iniFile_ = NewIniFile(path, "Settings");
  VApplication::LoadSettings();
  // The sound manager's constructor looks up its switches in the application's settings, and its
  // ticks come from the application's timer, so it is created last.
  timer_ = new Timer;
  soundManager_ = new SoundManager;
  return true;
}

void Application::Shutdown() {
  delete soundManager_; // its sounds go back to the resource manager, which goes later
  soundManager_ = nullptr;
  delete timer_;
  timer_ = nullptr;
  delete iniFile_;
  iniFile_ = nullptr;
  VApplication::Shutdown();
}

// Until the timer's next tick or the next input, so an idle program does not spin.
void Application::Idle() {
  if (!timer_)
    return;
  uint32_t now = timer_->GetMilliseconds();
  // A tick lasts 50/3 ms. In tick 60 the next one starts at 61 * 50 / 3 = 1016, and the added 1
  // makes up for the truncation: 1017.
  uint32_t next = (MillisecondsToTicks(now) + 1) * 50u / 3u + 1;
  uint32_t wait = next > now ? next - now : 1;
  MsgWaitForMultipleObjects(0, nullptr, FALSE, wait < 17 ? wait : 17, QS_ALLINPUT);
}

void Application::PumpMessages() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

VWindow *Application::NewWindow() { return new Window; }
VPrintJob *Application::NewPrintJob() { return new PrintJob; }

VIniFile *Application::NewIniFile(const char *path, const char *section) { return new IniFile(path, section); }
