// The abstract application: owns the services every part reaches through the
// application global (timer, settings file, random generator, window, ...).
#pragma once
#include "platform/List.h"

class VIniFile;
class VPrintJob;
class VSoundManager;
class VTimer;
class VWindow;
class Random;
class ResourceManager;
class StringManager;

class VApplication : public Object {
public:
  VApplication() = default;
  ~VApplication() override;

  virtual bool Init();
  virtual bool LoadSettings();
  virtual void Shutdown();
  virtual void PumpMessages() {}
  virtual void Idle() {} // waits a little when no tick has passed
  virtual bool FindPrfs();
  virtual VWindow *NewWindow() = 0;
  virtual VPrintJob *NewPrintJob() = 0;
  virtual VIniFile *NewIniFile(const char *path, const char *section) = 0;
  virtual int GetNumJoysticks() = 0;

  void PurgeResources(uint32_t limit);
  // Every resource manager joins this list when it is made and leaves it when deleted.
  void AddResourceManager(ResourceManager *manager);
  void RemoveResourceManager(ResourceManager *manager);

  VSoundManager *GetSoundManager() const { return soundManager_; }
  VTimer *GetTimer() const { return timer_; }
  VWindow *GetWindow() const { return window_; }
  void SetWindow(VWindow *window) { window_ = window; }
  VIniFile *GetIniFile() const { return iniFile_; }
  ResourceManager *GetResourceManager() const { return resourceManager_; }
  StringManager *GetStringManager() const { return stringManager_; }
  Random *GetRandom() const { return random_; }

protected:
  VSoundManager *soundManager_ = nullptr; // joins with the sound manager
  VTimer *timer_ = nullptr;
  VWindow *window_ = nullptr; // the main plane owns it
  VIniFile *iniFile_ = nullptr;
  ResourceManager *resourceManager_ = nullptr;
  StringManager *stringManager_ = nullptr; // the single instance, not owned
  List *resourceManagers_ = nullptr;
  Random *random_ = nullptr;
};

// The application global: set by the first start phase, cleared by ShutDownProgram.
extern VApplication *gApplication;
// Set by the first start phase once VApplication::Init ran: only then is Shutdown called.
extern bool gApplicationInitialised;
