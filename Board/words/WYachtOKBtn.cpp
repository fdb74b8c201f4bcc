/*
 * Passes a click to the bound dialog's Close; a null dialog makes the click do nothing.
 */
#include "words/WYachtOKBtn.h"
#include "words/WYachtFinalScoresDlg.h"

void WYachtOKBtn::DoClick() {
  if (dialog_)
    dialog_->Close();
}
