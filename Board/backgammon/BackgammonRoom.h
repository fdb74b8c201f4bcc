// The Backgammon screen: owns the game, runs the room script, answers the game's menu and
// the shell's questions about seats and plaques. `roomBack` is the room while it exists.
#pragma once
#include "shell/BoardRoom.h"

class BackgammonGame;
class ScoreDialog;

class BackgammonRoom : public BoardRoom {
public:
  BackgammonRoom();
  ~BackgammonRoom() override;

  bool Init() override;
  bool BuildMenus() override;
  void HandleMenuCommand(int command, int menuId) override;
  void MarkCurrentGame() override;
  bool IsGameOver() override;
  Character *GetTalkingCharacter() override;
  // A throw or a stone move runs.
  bool IsAnimating() const;
  void NewGame(bool skipConfirm) override;
  bool HasSaveData() override { return true; }
  int32_t GetSaveDataSize() override;
  void GetSaveData(uint8_t *block) override;
  void SetSaveData(const uint8_t *block) override;
  bool CheckSaveData(const uint8_t *block) override;
  bool PrepareSeatChange(int32_t seat, Player *newPlayer, bool flag) override;
  void Resume(bool restart, int32_t value) override;
  int32_t GetPlaqueView(int32_t flag) override { return flag ? 2300603 : 2300602; }
  int32_t GetSeatX(int32_t seat) override { return seat == 0 ? 476 : 51; }
  int32_t GetSeatY(int32_t) override { return 22; }
  int32_t GetPlaqueX(int32_t seat) override { return GetSeatX(seat) + (seat == 0 ? 76 : -27); }
  int32_t GetPlaqueY(int32_t seat) override { return GetSeatY(seat) + 88; }
  bool RefusesSubstitutePlayer(const uint8_t *) override { return true; }
  void FillGettingStarted(GettingStartedDialog *dialog) override;

  // The options pages (BackgammonOptionsPage.cpp).
  void AddSettingsPage(vokTab *settingsTab, vokTab *playersTab, SettingsDialog *dialog, int32_t firstId) override;
  void SettingsCheckBoxChanged(SettingsDialog *dialog, int32_t firstId, int32_t checkBoxId) override;
  void SettingsDropListChanged(SettingsDialog *dialog, int32_t firstId, int32_t item, int32_t dropListId) override;
  void ApplySettings(SettingsDialog *dialog, int32_t firstId) override;
  bool SettingsNeedRestart(SettingsDialog *dialog, int32_t firstId) override;
  void BuildSeatRows(vokTab *playersTab, SettingsDialog *dialog, int32_t firstId) override;
  void SettingsRollover(vokEvent *event, vokText *helpText) override;
  // Each seat's stone colour on the players page (0 brown, 1 white), set when the page is built.
  int32_t seatColour[2] = {0, 1};

  void EnableSave(bool enabled);
  void RequestRoll(); // roll on the next tick
  void OfferGettingStarted();
  void OpenScoreDialog();
  void CloseScoreDialog();
  ScoreDialog *GetScoreDialog() const { return scoreDialog_; }

  BackgammonGame *theGame = nullptr;

private:
  ScoreDialog *scoreDialog_ = nullptr;
  bool humanSeatTurnedComputer_ = false, gettingStartedShown_ = false;
};

extern BackgammonRoom *roomBack;
