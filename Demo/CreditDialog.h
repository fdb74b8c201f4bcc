// The box in which a player types a number of credits for the sample room.
#pragma once
#include "voklib/vokdialogbox.h"
#include "voklib/vokeditbox.h"

class CreditEditBox : public vokEditBox {
public:
  ~CreditEditBox() override = default;
  // Digits, and the editing and movement keys (codes 24 and below, or 128 and up).
  void OnKey(vokEvent *event) override;
};

class CreditDialog : public vokDialogBox {
public:
  static constexpr int kOk = 0, kCancel = 1, kAmountBox = 0;
  CreditDialog();
  ~CreditDialog() override = default;
  void CreateControls() override;
  void ButtonPressed(int id) override;
};
