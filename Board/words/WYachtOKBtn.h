// The final scores' OK button: closes the dialog it is bound to.
#pragma once
#include "voklib/vokbutton.h"

class WYachtFinalScoresDlg;

class WYachtOKBtn : public vokButton {
public:
  explicit WYachtOKBtn(WYachtFinalScoresDlg *dialog) : dialog_(dialog) {}
  void DoClick() override;

private:
  WYachtFinalScoresDlg *dialog_;
};
