// The end of a Veriru game: the winner (or the tie) and every playing seat's name and score,
// highest first, with an OK button.
#pragma once
#include "voklib/vokdialogbox.h"

#include <string>

class VeriruState;
class vokText;

class VeriruShowdownDialog : public vokDialogBox {
public:
  static constexpr int kPicture = 3000243, kOkView = 3300229, kOk = 1, kTitle = 50;

  VeriruShowdownDialog();
  void CreateControls() override;
  void ButtonPressed(int id) override;
  // Shows the dialog with the seats of the finished game.
  void ShowResults(const VeriruState &state);

  // Seats by score, highest first; seats not playing (-1) go last.
  static void OrderSeats(const int scores[4], int order[4]);
  const char *GetTitleText() const;
  std::string GetRowText(int row) const; // "name score", "" for a hidden row

private:
  vokText *title_ = nullptr;
  vokText *names_[4] = {};
  vokText *scores_[4] = {};
};
