// The Zadi Vuvez room: owns the client (and through it the server) and the display, paces
// the server, hands its messages to the display and the room script, builds the game menu
// and the options page, and saves and restores the game as the 988-byte state record.
#pragma once
#include "shell/BoardRoom.h"
#include "words/zadivuvez/WYachtClient.h"
#include "words/WYachtShellHost.h"

#include <cstdint>
#include <memory>

class WYachtDisplay;
class WYachtRoomScript;
class WYachtMessage;
class Random;

// GetSaveData stores the phase in the state record, so renumbering these would change the meaning
// of existing saves. Roll moves the display to WORDS, Category to CHOOSE and GameEnd to GAMEOVER.
enum WYachtPhase : int32_t {
  WYDISP_NEWGAME = 0,
  WYDISP_ROLL = 1,
  WYDISP_WORDS = 2,
  WYDISP_CHOOSE = 3,
  WYDISP_SCORED = 4,
  WYDISP_GAMEOVER = 5,
};

// Meant to exist one at a time: the script, the seats and the popup help reach it through the
// global wYachtRoom.
class WYachtRoom : public BoardRoom {
public:
  static constexpr int kGameId = 17;
  WYachtRoom();
  ~WYachtRoom() override;

  bool Init() override;
  void Doit() override;
  bool BuildMenus() override;
  void HandleMenuCommand(int command, int menuId) override;
  void MarkCurrentGame() override;
  // Also true before the first roll has finished, since m_gameOver starts at 1.
  bool IsGameOver() override { return m_gameOver != 0; }
  void NewGame(bool skipConfirm) override;
  int32_t GetSaveDataSize() override;
  void GetSaveData(uint8_t *blob) override;
  bool CheckSaveData(const uint8_t *blob) override;
  void SetSaveData(const uint8_t *blob) override;
  void AddSettingsPage(vokTab *tab, vokTab *playersTab, SettingsDialog *dialog, int32_t base) override;
  void SettingsDropListChanged(SettingsDialog *dialog, int32_t base, int32_t item, int32_t control) override;
  void ApplySettings(SettingsDialog *dialog, int32_t base) override;
  bool SettingsNeedRestart(SettingsDialog *dialog, int32_t base) override;
  void BuildSeatRows(vokTab *playersTab, SettingsDialog *dialog, int32_t base) override;
  void SeatCleared(int32_t seat) override;
  void SettingsRollover(vokEvent *event, vokText *helpText) override;
  void Resume(bool restart, int32_t value) override;
  void FillGettingStarted(GettingStartedDialog *dialog) override;
  int32_t GetPlaqueView(int32_t) override { return 12049; }
  int32_t GetSeatX(int32_t seat) override;
  int32_t GetSeatY(int32_t seat) override;
  int32_t GetPlaqueX(int32_t seat) override;
  int32_t GetPlaqueY(int32_t seat) override;
  bool RefusesSubstitutePlayer(const uint8_t *) override { return false; }
  void PlacePlaque(vokFeature *plaque, vokView *characterView) override;
  void PlacePlaqueName(vokFeature *name, const vokFeature *plaque) override;
  void PlacePlaqueText(vokFeature *text, const vokFeature *plaque) override;

  void UpdateSeats(bool restoring);
  void ProcessMessage();
  void SetUpGame();
  void SetGameOver(bool over) { m_gameOver = over ? 1 : 0; }
  bool HasMessages() const { return m_client && m_client->GetMessageCount() != 0; }
  void GetSeatPosition(int seat, int *x, int *y) const;
  WYachtRoomScript *Script() const;
  // Points to a member of the room; the caller must not delete it.
  ZadiVuvezHost *Host() { return &host_; }
  // The signed-in player's Zadi Vuvez block (options at 8..10, score cards at 0).
  static uint8_t *Settings();
  static bool Option(int byte);
  static int16_t ScoreCardOf(int seat);

  // Null until SetUpGame; owned here, as is the display.
  WYachtClient *m_client = nullptr;
  WYachtDisplay *m_display = nullptr;
  // At 1, script state 1 asks the client to restart with m_start; at any other value it resets the
  // display.
  uint16_t m_restartRequested = 0;
  // Refilled by UpdateSeats, so changes made elsewhere last until the next call.
  WYachtStartRecord m_start;
  // While 0, UpdateSeats fills m_start but does not pass it to the client.
  uint8_t m_tableReady = 0;
  // Lowered when a roll ends or a saved game is restored, raised at the game's end and when a
  // restart is accepted.
  uint8_t m_gameOver = 1;
  int16_t m_seatCount = 0;
  int16_t m_optScoreCard[4] = {1, 1, 1, 1};

private:
  void Handle(const WYachtMessage &message);
  void FinishPlayersChanged();
  // The client holds this member's address; the destructor deletes the client before the members
  // go, so the address stays good for the client's whole life.
  WYachtShellHost host_;
};

extern WYachtRoom *wYachtRoom;
