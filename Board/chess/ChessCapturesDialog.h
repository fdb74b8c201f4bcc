// The pieces each side has captured under the players' names; in game-over mode also
// the result, and its OK lets the next game start.
#pragma once
#include "voklib/vokbutton.h"
#include "voklib/vokdialogbox.h"

// Declares the dialog and its OK button, which points back at the dialog so that a click can hide
// it and set closed. The Fill methods set the two loss counts that ShowDialog uses, so they must
// run before its slots are shown.
class ChessCapturesDialog;
class vokText;
class vokView;

class ChessOkayButton : public vokButton {
public:
  void DoClick() override;
  ChessCapturesDialog *dialog = nullptr;
};

class ChessCapturesDialog : public vokDialogBox {
public:
  ChessCapturesDialog(int unused, int modal);
  ~ChessCapturesDialog() override;
  void CreateControls() override;
  void ShowDialog();
  void FillBlackLosses();
  void FillWhiteLosses();
  const char *GetTitleText() const;
  const char *GetResultText() const;
  int BlackLossCount() const { return blackLossCount_; }
  int WhiteLossCount() const { return whiteLossCount_; }
  // An index outside 0 to 14 gives null.
  vokView *BlackLoss(int i) const { return i >= 0 && i < 15 ? blackLosses_[i] : nullptr; }
  vokView *WhiteLoss(int i) const { return i >= 0 && i < 15 ? whiteLosses_[i] : nullptr; }
  ChessOkayButton *GetOkButton() const { return ok_; }
  bool closed = false;
  // Read by CreateControls and by the OK button, so set it before the controls are made.
  bool gameOverMode = false;

private:
  void Fill(vokView *const *row, int &count, bool white);

  ChessOkayButton *ok_ = nullptr;
  vokText *result_ = nullptr, *blackName_ = nullptr, *whiteName_ = nullptr, *title_ = nullptr;
  vokView *blackLosses_[15] = {};
  vokView *whiteLosses_[15] = {};
  int32_t blackLossCount_ = 0, whiteLossCount_ = 0;
};
