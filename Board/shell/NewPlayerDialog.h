// The modal dialog that asks for a new person's name.
#pragma once
#include "voklib/vokbutton.h"
#include "voklib/vokdialogbox.h"

class PersonKeeper;

// Program-wide, never cleared: the face choices offer the extra built-in faces too.
extern bool gExtraFacesOn;

// OK with Ctrl and Shift held, while the sign-in dialog shows the standard faces, also
// turns the extra faces on.
class NewPlayerButton : public vokButton {
public:
  explicit NewPlayerButton(PersonKeeper *keeper) : keeper_(keeper) {}
  void HandleEvent(vokEvent *event) override;

private:
  PersonKeeper *keeper_;
};

class NewPlayerDialog : public vokDialogBox {
public:
  static const int kMostNameCharacters = 50, kMostNamePixels = 100;

  explicit NewPlayerDialog(PersonKeeper *keeper) : vokDialogBox(true), keeper_(keeper) {}
  ~NewPlayerDialog() override;
  void ButtonPressed(int id) override; // 0 OK, 1 Cancel
  void CreateControls() override;
  const char *GetName(); // the typed name without leading and trailing blanks
  void ForgetKeeper() { keeper_ = nullptr; }

private:
  PersonKeeper *keeper_;
  char name_[kMostNameCharacters + 1] = "";
};
