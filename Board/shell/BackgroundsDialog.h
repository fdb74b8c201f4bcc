// The signed-in player's table background, or a random one. Modal; made on first use and
// held by gBackgroundsDialog until OK or Cancel; nothing is stored before Apply or OK.
#pragma once
#include "shell/HelpGroupBox.h"
#include "voklib/vokdialogbox.h"
#include "voklib/voklistboxitem.h"

#include <cstdint>

class BackgroundsListText : public vokListBoxItem {
public:
  int32_t background = -1; // -1 the random choice
};

class BackgroundsDialogHelpGroupBox : public HelpGroupBox {
public:
  ~BackgroundsDialogHelpGroupBox() override;
  void HandleEvent(vokEvent *event) override;
};

class BackgroundsDialog : public vokDialogBox {
public:
  static constexpr int kRandom = -1, kRandomPreview = 2300598;
  BackgroundsDialog();
  ~BackgroundsDialog() override;
  void CreateControls() override;
  void ButtonPressed(int id) override;
  void ListSelectionChanged(int id) override;
  void Apply();
  // The selected entry's background; with none selected, the one stored now (Apply then stores nothing).
  int GetSelectedBackground() const;
  HelpGroupBox *GetHelpBox() const { return helpBox_; }
  const char *RolloverKey(const vokEvent *event) const;

private:
  BackgroundsDialogHelpGroupBox *helpBox_ = nullptr;
};
