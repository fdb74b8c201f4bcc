// The final scores: the seats ranked by their totals under a title that names the winner or
// the tie.
#pragma once
#include "voklib/vokdialogbox.h"
#include "words/WYachtOKBtn.h"

#include <string>

class WYachtDisplay;
class vokText;

class WYachtFinalScoresDlg : public vokDialogBox {
public:
  WYachtFinalScoresDlg(WYachtDisplay *display, bool modal);
  ~WYachtFinalScoresDlg() override;
  void CreateControls() override;
  void ButtonPressed(int id) override;
  void Close();
  // The title for rows of names ranked by score, best first.
  static std::string TitleFor(const char *const *names, const int *scores, int count);
  // Ranks seats by score, best first; equal scores keep their seat order.
  static void Rank(int *scores, int *seats, int count);
  const char *GetTitleText() const;

private:
  WYachtOKBtn okButton_{this};
  WYachtDisplay *display_;
  vokText *titleText_ = nullptr;
};
