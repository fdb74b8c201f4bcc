// The handheld profile chooser: a dialog that is not modal, listing the desktop's handheld
// profiles; OK keeps the chosen one and runs the answer object of the action that opened it.
#pragma once
#include "voklib/vokdialogbox.h"

class GetPDAProfile : public vokDialogBox {
public:
  GetPDAProfile();
  ~GetPDAProfile() override;
  void Build(const char *name, bool debug);
  void ButtonPressed(int id) override { HandleResult(id); }
  void HandleResult(int buttonId);
  // The "PDAInstall" object to run again once a profile is chosen (the chooser opened by it).
  void SetInstallObject(const char *name);
  const char *GetObjectName() const { return objectName_; }
  static GetPDAProfile *Open(); // the chooser not yet answered, if any

  static const int kOk = 0, kCancel = 1, kList = 0;

private:
  bool answered_ = false;
  char objectName_[260] = {};
  char installObject_[260] = {};
};

// Opens the chooser on the main plane (none while one is open); name and install object may be empty.
GetPDAProfile *OpenProfileChooser(const char *name, bool debug, const char *installObject);
