// The start-of-game explanation: the game's own paragraphs beside three buttons that lead
// to the players page, the settings page and the rules. Opened when a game starts (with a
// Leave button) or from the game menu. Modal; at most one exists, held by
// gGettingStartedDialog.
#pragma once
#include "voklib/vokdialogbox.h"

class GettingStartedDialog : public vokDialogBox {
public:
  static const int kPlay = 0, kLeave = 1, kAlwaysCheckBox = 2, kPlayers = 3, kSettings = 4, kRules = 5;

  explicit GettingStartedDialog(bool withLeave);
  ~GettingStartedDialog() override;

  void CreateControls() override;
  void ButtonPressed(int id) override;
  void CheckBoxChanged(int) override {}

  // Paragraph `index` (0, 1, 2 ... in order), `lines` lines of 16 pixels high; 0 measures it.
  void AddParagraph(const char *text, int index, int lines);
  void AddClosingText(const char *text);
  bool HasLeave() const { return withLeave_; }

private:
  void StoreChoice();
  bool withLeave_;
};
