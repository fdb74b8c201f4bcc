// The Win32 application: settings file, timer, the message pump and the joystick table.
#pragma once
#include "platform/VApplication.h"
#include "win32/joystick.h"

#include <memory>

class Application : public VApplication {
public:
  Application(); // reads every joystick slot's position twice
  ~Application() override;
  bool Init() override;
  bool LoadSettings() override;
  void Shutdown() override;
  void PumpMessages() override;
  void Idle() override;
  VWindow *NewWindow() override;
  VPrintJob *NewPrintJob() override;
  VIniFile *NewIniFile(const char *path, const char *section) override;
  int GetNumJoysticks() override; // the slots whose position could be read at construction

private:
  // The joystick table: the slots the system offers, two reads of each and its presence.
  UINT joystickSlots_ = 0;
  std::unique_ptr<JOYINFO[]> firstRead_, secondRead_;
  std::unique_ptr<bool[]> present_;
};
