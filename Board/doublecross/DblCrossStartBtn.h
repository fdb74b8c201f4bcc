// The Start button: begins a dealt game, pauses and resumes a game in play, and on a finished
// table asks for the next game. Its cels follow: Start, Pause, Resume.
#pragma once
#include "voklib/vokbutton.h"

class DblCrossDisplay;

class DblCrossStartBtn : public vokButton {
public:
  explicit DblCrossStartBtn(DblCrossDisplay *display) : display_(display) {}
  ~DblCrossStartBtn() override;
  void DoClick() override;

private:
  DblCrossDisplay *display_;
};
