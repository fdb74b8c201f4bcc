// Dedudu Rudoz' end-of-game dialog: a solo game's score with its rates, products and total;
// a challenge's winner and both players' matches. OK lets the next game begin.
#pragma once
#include "voklib/vokdialogbox.h"

class MJMemoryState;
class vokButton;
class vokText;
class vokView;

class MJMemoryShowdownDialog : public vokDialogBox {
public:
  explicit MJMemoryShowdownDialog(const MJMemoryState *state);
  ~MJMemoryShowdownDialog() override;
  void CreateControls() override;
  void ButtonPressed(int id) override;
  void Show(); // on top, with its OK button and marker

  vokButton *GetOkButton() const { return ok_; }
  vokView *GetMarker() const { return marker_; }
  const char *GetWinnerLine() const;

  enum { kOk = 100 };

private:
  void CreateSoloControls();
  void CreateChallengeControls();
  vokText *Line(const char *text, int width, int x, int y, int alignment, int id = 0);

  const MJMemoryState *state_;
  vokButton *ok_ = nullptr;
  vokText *winnerLine_ = nullptr;
  vokView *marker_ = nullptr;
};
