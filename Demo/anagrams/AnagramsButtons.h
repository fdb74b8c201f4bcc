// Start, Stop and Pause: the framework's button (it captures the pointer between press and
// release and clicks only when released over itself) with the game's click, and Stop and
// Pause enabled with their menu items and kept disabled while the intro runs.
#pragma once
#include "voklib/vokbutton.h"

class AnagramsBtn : public vokButton {
public:
  AnagramsBtn() { SetDefaultCels(); }
};

class AnagramsStartBtn : public AnagramsBtn {
public:
  void DoClick() override;
};

// Stop and Pause: the button and its menu item go on and off together.
class AnagramsMenuBtn : public AnagramsBtn {
public:
  explicit AnagramsMenuBtn(int menuItem) : menuItem_(menuItem) {}
  void Enable() override;
  void Disable() override;

private:
  int menuItem_;
};

class AnagramsStopBtn : public AnagramsMenuBtn {
public:
  AnagramsStopBtn();
  void DoClick() override;
};

class AnagramsPauseBtn : public AnagramsMenuBtn {
public:
  AnagramsPauseBtn();
  void DoClick() override;
};
