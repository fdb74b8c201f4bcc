// The score after a game of Var Urar Ezuze: pairs found and left and the time, for one
// player or both players of the challenge.
#pragma once
#include "voklib/vokdialogbox.h"

class MJMahjongScoreDialog : public vokDialogBox {
public:
  explicit MJMahjongScoreDialog(bool continueAfter);
  void CreateControls() override;
  void ButtonPressed(int id) override;
  const char *GetTitleText() const;

private:
  bool continue_;
  vokText *titleText_ = nullptr;
};

// "SID_MAHJONG_TIME_FORMAT" with minutes and seconds (timed) or hours and minutes of ticks.
void MahjongTimeText(char *buffer, int size, bool timed, int seconds, int ticks);
