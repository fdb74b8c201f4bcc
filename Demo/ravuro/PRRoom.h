// The Ravuro Zuziv screen: owns the game, the round clock, the panels and the credit
// tokens, and runs a game's flow as the fourteen states of its script: set-up, a round
// announced, played, cleared, lost and played again, game over; for two players a round
// raced, its result, a draw and the match result. It runs the push timer, the pause, the
// debug keys of cheat mode, the credits and the room's saved state.
#pragma once
#include "Demo/DemoRoom.h"
#include "Demo/ravuro/rules/PRGame.h"
#include "Demo/ravuro/rules/PRPushTimer.h"
#include "Demo/ravuro/rules/PRSongSpeed.h"

#include <memory>

class PRBoardDisplay;
class PRCreditIndicator;
class PRDialog;
class PRPlayer;
class PRTimer;
class vokSound;
class vokView;

class PRRoom : public DemoRoom, public PRGameHost {
public:
  PRRoom();
  ~PRRoom() override;
  bool Init() override;
  void Doit() override;
  void HandleEvent(vokEvent *event) override;
  bool IsGameOver() override { return !game_ || game_->waitingToStart; }
  void NewGame(bool confirmed) override;
  bool CanSave() override { return game_ && !game_->waitingToStart; }
  int32_t GetSaveDataSize() override;
  void GetSaveData(uint8_t *block) override;
  void SetSaveData(const uint8_t *block) override;
  bool CheckSaveData(const uint8_t *block) override;
  bool CheckSaveDataFor(const uint8_t *block, const SavedTable &table) override;
  bool WantsNoMusic() override { return true; } // the round song is the room's own
  // A saved game whose person's file is gone or holds another name is refused (and deleted).
  bool RefusesSubstitutePlayer(const uint8_t *) override { return true; }
  int32_t GetPlaqueView(int32_t) override { return kPlaqueView; }
  void PlacePlaqueName(vokFeature *name, const vokFeature *plaque) override;
  void EnvironmentChanged() override;
  static PRRoom *Current();

  // Menus and the settings dialog (PRRoomSettings.cpp).
  static constexpr int kPlaqueView = 3014001;
  static constexpr int kGameMenu = 3014004, kPauseItem = 3014005, kOnePlayerItem = 3014002,
                       kTwoPlayersItem = 3014003, kFirstControlMenu = 3014006, kFirstControlItem = 3014008;
  bool BuildMenus() override;
  bool UpdateMenu(vokMenu *menu, int menuId) override;
  void HandleMenuCommand(int command, int menuId) override;
  void MarkCurrentGame() override;
  void FillGettingStarted(GettingStartedDialog *dialog) override;
  void AddSettingsPage(vokTab *settingsTab, vokTab *playersTab, SettingsDialog *dialog, int32_t firstId) override;
  void ApplySettings(SettingsDialog *dialog, int32_t firstId) override;
  bool SettingsNeedRestart(SettingsDialog *dialog, int32_t firstId) override;
  // The seats' control lists on the players page: made for a seated player, taken away
  // from an empty seat, each showing controlChoice.
  void BuildSeatRows(vokTab *playersTab, SettingsDialog *dialog, int32_t firstId) override;
  // A seat's list changed: the other seat gives up that control by taking the old one.
  void SettingsDropListChanged(SettingsDialog *dialog, int32_t firstId, int32_t menuItem, int32_t dropListId) override;
  void SettingsRollover(vokEvent *event, vokText *helpText) override;
  // The pause item's label and state follow the game.
  void ShowPauseItem();
  int controlChoice[2] = {0, 2};

  // The script.
  void ChangeState(int state);
  void Cue() { QueueState(nextState_, 5); } // the panel's continue button
  int GetState() const { return state_; }
  int GetNextState() const { return nextState_; }

  // PRHost and PRGameHost.
  int RandomNumber(int n) override;
  void Assert(const char *expression, const char *file, int line) override;
  void Trace(const char *line) override;
  void PlaySound(int channel, int number) override;
  bool IsPaused() override { return game_ && game_->paused; }
  void DeadZoneReached(int player) override;
  void SendPieces(int player, int count) override;
  void BoardCleared(PRBoard *board) override;
  void Draw() override;
  PRBoard *OtherBoard(PRBoard *board) override;
  void SetCheatMode(bool on) override { cheatMode = on; }
  void SetCredits(int n) override { credits = n; }
  void QueueState(int state, int ticks) override;
  int GetCredits() override { return credits; }
  void SetPlaying(bool on) override;
  void SetPauseAllowed(bool on) override;
  void SetMouseInUse(bool on) override { mouseInUse = on; }
  uint8_t *SeatSettings(int seat) override;
  bool IsHuman(int seat) override;
  void WritePlayer(int seat) override;
  int CountSeatedPlayers() override;

  PRGame *GetGame() const { return game_.get(); }
  PRDialog *GetPanels() const { return panels_.get(); }
  PRCreditIndicator *GetCreditIndicator() const { return creditIndicator_.get(); }
  const PRPushTimer &GetPushTimer() const { return pushTimer_; }
  PRTimer *GetClock() const { return timer_.get(); }
  const vokSound *GetChannel(int channel) const { return channel >= 0 && channel < 9 ? channels_[channel].get() : nullptr; }
  void TogglePause(bool withPanel);
  void ShowCredits();
  void StopRoundSong();
  // Shown while a round may be paused and is not: over the top with one board, between two.
  // The seats' characters beside their boards and their round-win markers on them.
  void PlaceSeats();
  PRPlayer *GetPlayer(int seat) const { return seat == 0 || seat == 1 ? players_[seat].get() : nullptr; }
  const vokView *GetPauseHint() const { return pauseHint_.get(); }
  bool HidesMouse() const { return !dontHideMouse_; }

  bool playing = false;
  bool mouseInUse = false;
  bool cheatMode = false;
  int credits = 2;
  bool pauseAllowed = false;
  bool retryRound = false;

private:
  void StartGame();
  void MakeGame();
  void ClearPanels();
  void ShowCursor();
  void SetSongRate(double factor);
  // While paused a round's end (a player's dead zone or a draw) waits for the resume.
  bool HoldsEnd(int end);
  void ReportHeldEnd();
  void StartRound();
  void RoundOver();
  void RebuildDisplays();
  void DebugKey(int code);
  void SteerByMouse();
  void PlayRoundSong();
  void FollowLowestRow();
  void ShowPauseHint();

  std::unique_ptr<PRGame> game_;
  std::unique_ptr<PRTimer> timer_;
  std::unique_ptr<PRDialog> panels_;
  std::unique_ptr<PRCreditIndicator> creditIndicator_;
  std::unique_ptr<PRBoardDisplay> displays_[2];
  std::unique_ptr<vokSound> channels_[9];
  PRPushTimer pushTimer_;
  PRSongSpeed songSpeed_;
  std::unique_ptr<vokView> pauseHint_;
  std::unique_ptr<PRPlayer> players_[2];
  bool dontHideMouse_ = false; // "DontHideMouse" of the program's settings file
  bool songPlaying_ = false;
  int state_ = -1, nextState_ = 0, wait_ = 1; // wait -1: for a cue
  bool gettingStartedShown_ = false;
  static constexpr int kNoHeldEnd = -1, kHeldDraw = 2;
  int heldEnd_ = kNoHeldEnd;
  bool cursorHidden_ = false, warpRefused_ = false;
  int lastMouseX_ = -1, mouseDx_ = 0;
};
