// A launcher button: its click runs the object named by its index in the current screen;
// pressing plays its click sound, highlighting its rollover sound.
#pragma once
#include "voklib/vokbutton.h"

#include <cstdint>

class DiscstartButton : public vokButton {
public:
  void DoClick() override; // OnClick
  void SetState(int state) override; // OnStateChange

  bool OnClick();
  void SetObjectName(const char *name);
  const char *GetObjectName() const { return objectName_; }
  void SetSounds(int clickSound, int rolloverSound);

protected:
  bool pressedSeen_ = false;
  int32_t clickSound_ = -1, rolloverSound_ = -1;
  char objectName_[52] = {};
};
