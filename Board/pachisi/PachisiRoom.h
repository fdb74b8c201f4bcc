// The Pachisi screen: it owns the table, its views and the room script, builds the options
// page and the seats' colour choices, answers the shell about seats, plaques and menus and
// passes the saved game between the shell and the table.
#pragma once
#include "shell/BoardRoom.h"

#include <cstdint>
#include <memory>

class PachisiTable;
class PachisiDisplay;
class PachisiShellHost;
class PScoreDialog;

// Owns the table and the display through plain pointers that its destructor deletes in a fixed
// order, while the host is freed as a member.
class PachisiRoom : public BoardRoom {
public:
  PachisiRoom();
  ~PachisiRoom() override;

  bool Init() override;
  void Doit() override;
  bool BuildMenus() override;
  void HandleMenuCommand(int command, int menuId) override;
  void MarkCurrentGame() override;
  bool IsGameOver() override;
  void NewGame(bool skipConfirmation) override;
  void Resume(bool restart, int32_t value) override;
  int32_t GetSaveDataSize() override;
  void GetSaveData(uint8_t *blob) override;
  void SetSaveData(const uint8_t *blob) override;
  bool CheckSaveData(const uint8_t *blob) override;
  bool CheckSaveDataFor(const uint8_t *blob, const SavedTable &table) override;
  // Refuses for every save, without looking at the block.
  bool RefusesSubstitutePlayer(const uint8_t *) override { return true; }
  void FillGettingStarted(GettingStartedDialog *dialog) override;
  int32_t GetSeatX(int32_t seat) override;
  int32_t GetSeatY(int32_t seat) override;
  int32_t GetPlaqueX(int32_t seat) override;
  int32_t GetPlaqueY(int32_t seat) override;
  // The same plaque picture serves all seats, whatever their colour.
  int32_t GetPlaqueView(int32_t) override { return 3401003; }
  void PlacePlaqueName(vokFeature *name, const vokFeature *plaque) override;
  int32_t GetSeatMarkerView(int32_t roomNumber, Player *player, int32_t *cel, int32_t *dy, int32_t *leftOffset,
                            int32_t *rightMargin) override;
  Character *GetTalkingCharacter() override;
  void AddSettingsPage(vokTab *settingsTab, vokTab *playersTab, SettingsDialog *dialog, int32_t firstId) override;
  void ApplySettings(SettingsDialog *dialog, int32_t firstId) override;
  bool SettingsNeedRestart(SettingsDialog *dialog, int32_t firstId) override;
  void BuildSeatRows(vokTab *playersTab, SettingsDialog *dialog, int32_t firstId) override;
  void SettingsDropListChanged(SettingsDialog *dialog, int32_t firstId, int32_t menuItem, int32_t dropListId) override;
  void SettingsRollover(vokEvent *event, vokText *helpText) override;

  // Run by state 0 of the script, and by SetSaveData when a save arrives before there is a table.
  void StartTable();
  void OfferGettingStarted();
  void ShowScoreDialog();
  void CloseScoreDialog();
  PachisiDisplay *GetDisplay() const { return display_; }
  PScoreDialog *GetScoreDialog() const { return scoreDialog_; }
  // Tells how the last SetSaveData call ended; it is false before the first one.
  bool RefusedLastSave() const { return refusedSave_; }
  // The colour picked on the options page, which may differ from the table's until the settings
  // are applied.
  int ChosenColour(int seat) const { return colours_[seat & 3]; }
  bool ColoursChanged() const;
  static int ColourButtonToColour(int command);
  static int ColourToButton(int colour);

  // Null until StartTable has run, so users of the room must test it.
  PachisiTable *theTable = nullptr;

private:
  // Created in the constructor and kept for the room's lifetime, because the table and the
  // temporary tables used for checking are built on it.
  std::unique_ptr<PachisiShellHost> host_;
  // Made together with the table and null until then; the host checks for that before it starts a
  // glide.
  PachisiDisplay *display_ = nullptr;
  PScoreDialog *scoreDialog_ = nullptr;
  bool offeredGettingStarted_ = false;
  bool refusedSave_ = false;
  // Indexed by seat. AddSettingsPage refills it each time the page is built, so choices that were
  // not applied are dropped.
  int colours_[4] = {0, 1, 2, 3};
};

extern PachisiRoom *roomPachisi;
