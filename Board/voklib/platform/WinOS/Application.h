// The Win32 application: settings file, timer and the message pump.
#pragma once
#include "platform/VApplication.h"

class Application : public VApplication {
public:
  Application() = default;
  ~Application() override;
  bool Init() override;
  bool LoadSettings() override;
  void Shutdown() override;
  void PumpMessages() override;
  void Idle() override;
  VWindow *NewWindow() override;
  VPrintJob *NewPrintJob() override;
  VIniFile *NewIniFile(const char *path, const char *section) override;
  int GetNumJoysticks() override { return 0; } // no joystick interface on this platform
};
