// The signed-in player's card back and, in shells that offer them, card front. Modal; made
// on first use and held by gCardsDialog until OK or Cancel; nothing is stored before Apply
// or OK.
#pragma once
#include "shell/HelpGroupBox.h"
#include "voklib/vokdialogbox.h"
#include "voklib/voklistboxitem.h"

#include <cstdint>

class CardBacksListText : public vokListBoxItem {
public:
  int32_t cardBack = 0;
};

class CardsDialogHelpGroupBox : public HelpGroupBox {
public:
  ~CardsDialogHelpGroupBox() override;
  void HandleEvent(vokEvent *event) override;
};

class CardsDialog : public vokDialogBox {
public:
  static constexpr int kFrontsGroup = 0;
  CardsDialog();
  ~CardsDialog() override;
  void CreateControls() override;
  void ButtonPressed(int id) override;
  void ListSelectionChanged(int id) override;
  void Apply();
  // The selected entry's card back; with none selected, the one shown now (Apply then keeps it).
  int GetSelectedBack() const;
  bool OffersBacks() const;
  bool OffersFronts() const;
  HelpGroupBox *GetHelpBox() const { return helpBox_; }
  const char *RolloverKey(const vokEvent *event) const;

private:
  void ShowFront(int front);
  CardsDialogHelpGroupBox *helpBox_ = nullptr;
};
