// The setup wizard: a frame with Back, Next and Done over the shell's pages of personal
// preferences, which the shell builds, shows and stores (Shell::BuildWizardPages and the
// rest). Done always applies the pages and writes the player's file; there is no Cancel.
// Modal; at most one exists, held by gSetupWizardDialog.
#pragma once
#include "voklib/vokdialogbox.h"

class Player;

class SetupWizardDialog : public vokDialogBox {
public:
  static const int kBack = 0, kNext = 1, kDone = 2, kFirstCheckBox = 3;

  explicit SetupWizardDialog(Player *player); // null: the signed-in player
  ~SetupWizardDialog() override;

  void CreateControls() override;
  void ButtonPressed(int id) override;
  void CheckBoxChanged(int) override {}
  void Start();
  void Finish();
  int GetPage() const { return page_; }
  Player *GetPlayer() const { return player_; }

private:
  void ShowPage();
  int page_ = 0;
  Player *player_;
};
