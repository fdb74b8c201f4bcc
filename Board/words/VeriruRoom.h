// The Veriru screen: it owns the state, the rules, the computer player and the table's
// display, drives the turns a tick at a time (laying the rack, a person's or a computer's turn
// against the clock, the computer's letters one by one, the pink clear, the dump, the end),
// and saves and restores the game.
#pragma once
#include "shell/BoardRoom.h"
#include "words/VeriruDisplay.h"
#include "words/VeriruShellHost.h"
#include "words/rules/VeriruAI.h"
#include "words/rules/VeriruGame.h"
#include "words/rules/VeriruState.h"

#include <memory>
#include <string>

class VeriruPlayerDisplay;
class VeriruShowdownDialog;
class VeriruTileDisplay;
class VeriruTimerDisplay;
class vokFeature;
class vokScript;
class vokView;

class VeriruRoom : public BoardRoom {
public:
  static constexpr int kGameId = 16;
  enum class Flow { kNoGame, kFilling, kTurn, kPlacing, kClearing, kDumping, kOver };

  VeriruRoom();
  ~VeriruRoom() override;

  bool Init() override;
  void Doit() override;
  void HandleEvent(vokEvent *event) override;
  void ButtonPressed(int id) override;
  bool BuildMenus() override;
  void HandleMenuCommand(int command, int menuId) override;
  void MarkCurrentGame() override;
  bool IsGameOver() override;
  void NewGame(bool skipConfirmation) override;
  int32_t GetSaveDataSize() override { return VeriruState::kBlobSize; }
  void GetSaveData(uint8_t *blob) override;
  bool CheckSaveData(const uint8_t *blob) override;
  void SetSaveData(const uint8_t *blob) override;
  void Resume(bool restart, int32_t value) override;
  void FillGettingStarted(GettingStartedDialog *dialog) override;
  void GettingStartedClosed() override;
  int32_t GetPlaqueView(int32_t) override { return 3309004; }
  int32_t GetSeatX(int32_t seat) override;
  int32_t GetSeatY(int32_t seat) override;
  int32_t GetPlaqueX(int32_t seat) override;
  int32_t GetPlaqueY(int32_t seat) override { return GetSeatY(seat) + 88; }
  bool RefusesSubstitutePlayer(const uint8_t *) override { return false; }
  void PlacePlaque(vokFeature *plaque, vokView *characterView) override;
  void PlacePlaqueName(vokFeature *name, const vokFeature *plaque) override;
  void PlacePlaqueText(vokFeature *text, const vokFeature *plaque) override;
  void AddSettingsPage(vokTab *settingsTab, vokTab *playersTab, SettingsDialog *dialog, int32_t firstId) override;
  void ApplySettings(SettingsDialog *dialog, int32_t firstId) override;
  bool SettingsNeedRestart(SettingsDialog *dialog, int32_t firstId) override;
  void SettingsButtonPressed(SettingsDialog *dialog, int32_t firstId, int32_t buttonId) override;
  void BuildSeatRows(vokTab *playersTab, SettingsDialog *dialog, int32_t firstId) override;
  void SeatCleared(int32_t seat) override;

  // For the tiles.
  VeriruState &State() { return state_; }
  VeriruGame &Game() { return game_; }
  VeriruAI &AI() { return ai_; }
  Flow GetFlow() const { return flow_; }
  bool AcceptsTileInput() const;
  bool HumanToMove();
  bool TargetAt(int x, int y, VeriruSquare &target) const;
  void MoveTileByPerson(char letter, VeriruSquare from, VeriruSquare to);
  void SelectTile(VeriruTileDisplay *tile);
  VeriruTileDisplay *SelectedTile() const { return display_->SelectedTile(); }
  void LookUpWordAt(VeriruSquare square, bool preferAcross);
  void Refresh();
  void EndTurn(int action);
  void TogglePause();

  // For the scripts.
  bool PlaySound(int number, vokScript *client = nullptr); // true when the client will be cued
  void SetInAnimation(bool on) { display_->SetInAnimation(on); }
  bool InAnimation() const { return display_->InAnimation(); }
  void StartGame();
  void StartNextTurn();
  void FinishTurn();
  void EndGame();
  void ShowMessage(const std::string &text);
  // A refused play: its message, sound 1103 and half a second before the tiles go back.
  void ShowRefusal(int code, const char *badWord);
  // An opponent comments and cues the script (false: nobody speaks, nothing will cue).
  bool CommentOnTurnEnd(vokScript *cue);
  bool CommentOnGameStart(vokScript *cue) { return ReportEvent(0, cue); }
  bool CommentOnGameEnd(vokScript *cue) { return ReportEvent(5, cue); }
  void ShowShowdown();
  void EnableSaveAndRestore(bool on);
  void EnableGameButton(bool on);
  VeriruTileDisplay *TileShowing(VeriruSquare square, char letter) const {
    return display_->TileShowing(square, letter);
  }
  int Speed();
  bool RefusedLastSave() const { return refusedSave_; }
  const std::string &MessageShown() const;
  VeriruDisplay &Display() const { return *display_; }
  VeriruTimerDisplay *GetTimerDisplay() const { return display_->GetTimerDisplay(); }
  VeriruPlayerDisplay *GetPlayerDisplay(int seat) const { return display_->GetPlayerDisplay(seat); }
  VeriruShowdownDialog *GetShowdownDialog() const { return showdown_; }
  void DisposeShowdownDialog();

  static int SquareX(int x) { return 163 + 24 * x; }
  static int SquareY(int y) { return 42 + 24 * y; }
  static int SlotX(int slot) { return 235 + 24 * slot; }
  static constexpr int kRackY = 377;

private:
  void UpdateStatistics();
  // An opponent comments: 0 start, 1 pass, 2 good play, 3 refused play, 4 cleared board,
  // 5 the end.
  bool ReportEvent(int event, vokScript *cue);

  VeriruShellHost host_;
  VeriruState state_{host_};
  VeriruGame game_{state_, host_};
  VeriruAI ai_{state_, game_, host_};
  Flow flow_ = Flow::kNoGame;
  VeriruTurnOutcome lastOutcome_ = VeriruTurnOutcome::kIgnored;
  std::unique_ptr<VeriruDisplay> display_ = std::make_unique<VeriruDisplay>(*this);
  VeriruShowdownDialog *showdown_ = nullptr;
  bool refusedSave_ = false;
  int settingsSeatCount_ = 0;
};

extern VeriruRoom *gVeriruRoom;
