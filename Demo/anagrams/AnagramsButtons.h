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

class AnagramsStopBtn : public AnagramsBtn {
public:
  static constexpr int kMenuItem = 3305002;
  void DoClick() override;
  void Enable() override;
  void Disable() override;
};

class AnagramsPauseBtn : public AnagramsBtn {
public:
  static constexpr int kMenuItem = 3305003;
  void DoClick() override;
  void Enable() override;
  void Disable() override;
};
