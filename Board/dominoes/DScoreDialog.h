// The score dialog at the end of every hand: the leader or the winner, and every seat by
// total score with its place, pip count, total, hands taken and the bones left in its hand.
#pragma once
#include "voklib/vokbutton.h"
#include "voklib/vokdialogbox.h"

class vokText;
class vokView;

class DScoresOKButton : public vokButton {
public:
  void DoClick() override;
};

class DScoreDialog : public vokDialogBox {
public:
  explicit DScoreDialog(bool modal);
  ~DScoreDialog() override;
  void CreateControls() override;
  void Fill();

  bool IsDismissed() const { return dismissed_; }
  void SetDismissed() { dismissed_ = true; }
  bool ContinuesScript() const { return continue_; }
  const char *GetTitleText() const;
  const char *GetRowName(int row) const;
  int GetRowY(int row) const { return rowY_[row & 3]; }
  vokView *GetWinnerPicture() const { return winner_; }

private:
  DScoresOKButton *ok_ = nullptr;
  vokText *titleText_ = nullptr;
  vokText *headings_[3] = {};
  vokText *rows_[4][4] = {};
  vokView *bones_[4][22] = {};
  vokView *winner_ = nullptr;
  int rowY_[4] = {-1, -1, -1, -1};
  bool dismissed_ = false;
  bool continue_ = false;
};
