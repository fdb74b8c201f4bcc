// The statistics dialog: for any person with a player file and any listed game, the page
// the game builds from that person's block, and clearing game by game. Clears are marked
// on the list's entries and written only at OK. Modal; held by gStatisticsDialog.
#pragma once
#include "shell/Player.h"
#include "voklib/vokdialogbox.h"
#include "voklib/voklistbox.h"
#include "voklib/voklistboxitem.h"

#include <cstdint>
#include <vector>

class StatisticsPlayersListBoxItem : public vokListBoxItem {
public:
  explicit StatisticsPlayersListBoxItem(int games) : clearMarks(static_cast<size_t>(games > 0 ? games : 0), 0) {}
  char file[13] = "";
  std::vector<uint8_t> clearMarks; // by game id
};

class StatisticsPlayersListBox : public vokListBox {
public:
  void NotifySelectionChanged() override;
};

class StatisticsDialog : public vokDialogBox {
public:
  static constexpr int kGameList = 3;
  StatisticsDialog();
  ~StatisticsDialog() override;
  void CreateControls() override;
  void ButtonPressed(int id) override;
  void CheckBoxChanged(int id) override;
  void SpinBoxChanged(int id) override;
  void DropListChanged(int entry, int id) override;

  // Rows of a game's page: label text 2r+1 and value text 2r+2 at y = 100 + 20 r.
  void AddRow(int row, const char *label, const char *value);
  // A number of any signed or unsigned 32-bit field, shown as it is stored.
  void AddNumberRow(int row, const char *label, int64_t number);
  // The label at x 260 with that width and the value right after it.
  void AddNumberRowAt(int row, const char *label, int64_t number, int width);
  void AddDecimalRow(int row, const char *label, double value, int width);
  int ValueWidth(int labelWidth) const;
  int PageRight() const; // where a value's text must end, inside the dialog

  void ShowGame(int gameId);
  bool SelectedPlayerHasGame() const; // its statistics of the shown game are marked to clear
  void ShowClearedValues(int gameId);
  void FillPlayers();
  void AddPlayer(const char *name, const char *file);
  void OnOk();
  void OnClear();
  void PlayerSelected(); // the list's new selection read and shown

  StatisticsPlayersListBox *GetList() const;
  StatisticsPlayersListBoxItem *GetSelectedItem() const;
  Player &GetSelectedPlayer() { return selected_; }
  int GetShownGame() const { return shownGame_; }
  bool IsForwarding() const { return forwarding_; }

private:
  void RemovePage();
  bool forwarding_ = true;
  Player selected_; // a copy read from the selected person's file
  int32_t shownGame_ = 0;
};
