// The end of a Reroror Ezoza game: tiles left and the score; OK goes on to the replay question.
#pragma once
#include "voklib/vokdialogbox.h"

class MJGravityFinalScoreDialog : public vokDialogBox {
public:
  MJGravityFinalScoreDialog() : vokDialogBox(true, nullptr) {}
  void CreateControls() override;
  void ButtonPressed(int id) override;
  const char *GetTitleText() const;
  const char *GetScoreText() const;

private:
  vokText *title_ = nullptr, *score_ = nullptr;
};
