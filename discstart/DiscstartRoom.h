// The launcher's one room (1000): it shows one screen of the description file at a time,
// runs the screen's objects and the actions of its buttons.
#pragma once
#include "discstart/ScreenRecord.h"
#include "shell/Room.h"

class vokPlane;
class vokCheckBox;

class DiscstartRoom : public Room {
public:
  DiscstartRoom();
  ~DiscstartRoom() override;
  bool Init() override;
  bool HasMenuBar() override { return false; }
  bool UsesGameMenuBar() override { return false; }

  // Screens (roomscreens.cpp).
  bool LoadGlobals();
  bool LoadScreenSection(const char *name, ScreenRecord &record);
  bool LoadScreen(const char *name, ScreenRecord *record, bool runObjects, vokPlane *plane);
  bool LoadButton(int index, ScreenRecord *record, vokPlane *plane);
  bool GetInstallerInfo(const char *name, char *registry, char *exeName, char *installer, ScreenRecord *record);
  // Groups and texts (roomgroups.cpp).
  bool AddCheckBoxGroup(const char *name, ScreenRecord *record, vokPlane *plane);
  bool AddRadioGroup(const char *name, ScreenRecord *record, vokPlane *plane);
  bool AddTextItem(const char *name, ScreenRecord *record, vokPlane *plane);
  // Objects and actions (roomobjects.cpp, roomactions.cpp).
  bool ExecuteObject(const char *name, ScreenRecord *record, vokPlane *plane);
  bool DoSingleAction(const char *name, char letter, ScreenRecord *record, vokPlane *plane);
  bool DoGroupAction(const char *groupName, ScreenRecord *record, vokPlane *plane);
  vokCheckBox *GetGroupButton(const char *item, ScreenRecord *record, vokPlane *plane);
  // roomprint.cpp; refused (when given): the print dialog was refused, so nothing failed.
  bool PrintScreen(const char *name, bool *refused = nullptr);

  const ScreenRecord &GetGlobals() const { return globals_; }
  const ScreenRecord &GetCurrent() const { return current_; }
  // Objects that run objects stop this deep, with false (a file may name them in a circle).
  static const int kMaxObjectDepth = 32;

private:
  void DebugBox(const char *operation, const char *name);
  ScreenRecord *Resolve(ScreenRecord *record) { return record ? record : &current_; }
  bool RunType(const char *name, const char *type, ScreenRecord *record, vokPlane *plane);
  bool RunVerb(const char *id, const char *verb, ScreenRecord *record, vokPlane *plane);
  bool RunProduct(const char *name, bool updater, ScreenRecord *record, vokPlane *plane); // "Installer", "LundarUp"
  bool RunCeInstall(const char *name, ScreenRecord *record);
  // roomhandheld.cpp; tried: the files were handed to the profile (not waiting for the chooser
  // nor stopped by the single profile's answer).
  bool RunPdaInstall(const char *name, ScreenRecord *record, vokPlane *plane, bool *tried);
  bool RunPdaGetUser(const char *id, ScreenRecord *record, vokPlane *plane);
  bool ChooseOnlyProfile(const char *suffix, vokPlane *plane); // "OK" or "CANCEL" + suffix of the current screen
  bool RunAnswer(const char *answerKey, ScreenRecord *record, vokPlane *plane);
  // Runs the object "Done<name>" after work that succeeded, else "Fail<name>"; gives done.
  bool RunOutcome(const char *name, bool done, ScreenRecord *record, vokPlane *plane);
  void Pause(int milliseconds);

  ScreenRecord globals_, current_;
  bool debug_ = false;
  int depth_ = 0;
};

// Shows the main window once the first screen is built, at its picture's size.
void ShowLauncherWindow();
