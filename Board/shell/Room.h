// The shell's room: the base of every screen of the program and, through BoardRoom, of
// every game room. It adds the product's menus, the shell's dialogs, the seat menus and
// the hooks through which the shell's dialogs and characters ask the current game.
#pragma once
#include "shell/SavedTable.h"
#include "voklib/vokroom.h"

#include <cstdint>

class vokEvent;
class vokFeature;
class vokMenu;
class vokMessageBox;
class vokPlane;
class vokScript;
class vokSound;
class vokTab;
class vokText;
class vokView;
class AboutDialog;
class Character;
class GettingStartedDialog;
class Player;
class SettingsDialog;
class WinAnimation;

struct SeatPosition {
  int32_t x, y;
};

class Room : public vokRoom {
public:
  Room();
  ~Room() override;

  bool Init() override;
  void HandleEvent(vokEvent *event) override;
  void HandleEventUnderModal(vokEvent *event) final;
  void Doit() override;
  void DoitWhileModal() override;
  bool HasMenuBar() override { return true; }

  virtual vokMessageBox *CreateMessageBox();
  virtual bool DestroyMessageBox(vokMessageBox *box);
  virtual void MarkCurrentGame() {}
  virtual bool SaveFollowsScript() { return false; }
  // The sampler's rooms enable Save only while CanSave is true, no replay runs and the room
  // script has no child (DemoRoom::Doit); the restore of a saved game ends a replay.
  virtual bool CanSave() { return false; }
  virtual void RefreshDisplay() {} // redraws the game's pieces
  bool IsReplaying() const { return replaying_; }
  void SetReplaying(bool replaying) { replaying_ = replaying; }
  virtual int32_t UnusedHook1() { return 0; }
  virtual int32_t UnusedHook2() { return 0; }
  virtual int32_t UnusedHook3() { return 0; }
  virtual bool UsesGameMenuBar() { return true; }
  virtual const char *UnusedTextHook() { return ""; }
  virtual void GameHook1() {}
  virtual bool IsGameOver() { return false; }
  virtual void NewGame(bool /*confirmed*/) {}
  virtual bool HasSaveData() { return true; }
  virtual int32_t GetSaveDataSize();
  virtual void GetSaveData(uint8_t * /*block*/) {}
  virtual void SetSaveData(const uint8_t * /*block*/) {}
  // Asked before a restore changes anything: false refuses the saved state (the same
  // check SetSaveData runs). The block has GetSaveDataSize bytes, or is null.
  virtual bool CheckSaveData(const uint8_t * /*block*/) { return true; }
  // The restore's question: the same check with the seats and settings the restore sets
  // first. A room whose check depends on them answers here; the others answer CheckSaveData.
  virtual bool CheckSaveDataFor(const uint8_t *block, const SavedTable & /*table*/) { return CheckSaveData(block); }
  virtual bool CanRestoreFile(const char * /*fileName*/) { return true; }
  virtual void UnusedHook4() {}
  virtual void EnvironmentChanged() {}
  virtual bool ShowsCharacters() { return true; }
  virtual bool ConfirmsOwnRestart() { return true; }
  virtual bool WantsNoMusic() { return false; }
  virtual bool HasNoSettingsPage() { return false; }
  virtual bool HasNoPlayersPage() { return false; }
  // The settings dialog's hooks (SettingsDialog.h): firstId is the first control id free for
  // the game's own controls (50); each control goes on its tab's page.
  virtual void AddSettingsPage(vokTab * /*settingsTab*/, vokTab * /*playersTab*/, SettingsDialog *,
                               int32_t /*firstId*/) {}
  virtual void SettingsButtonPressed(SettingsDialog *, int32_t /*firstId*/, int32_t /*buttonId*/) {}
  virtual void SettingsCheckBoxChanged(SettingsDialog *, int32_t /*firstId*/, int32_t /*checkBoxId*/) {}
  virtual void SettingsSliderTracking(SettingsDialog *, int32_t /*firstId*/, int32_t /*sliderId*/) {}
  virtual void SettingsSliderChanged(SettingsDialog *, int32_t /*firstId*/, int32_t /*sliderId*/) {}
  virtual void SettingsDropListChanged(SettingsDialog *, int32_t /*firstId*/, int32_t /*menuItem*/,
                                       int32_t /*dropListId*/) {}
  virtual void ApplySettings(SettingsDialog *, int32_t /*firstId*/) {}
  virtual bool SettingsNeedRestart(SettingsDialog *, int32_t /*firstId*/) { return false; }
  virtual void BuildSeatRows(vokTab * /*playersTab*/, SettingsDialog *, int32_t /*firstId*/) {}
  virtual void SeatCleared(int32_t /*seat*/) {}
  virtual void PlayersPageBuilt() {}
  virtual void GetSeatPanelPositions(SeatPosition *positions, int count); // one per seat
  virtual void GettingStartedClosed() {}
  // The pointer is over none of the settings dialog's own controls.
  virtual void SettingsRollover(vokEvent *, vokText * /*helpText*/) {}
  virtual bool DisablesSeatChoosers() { return false; }
  virtual bool DisablesSeatButtons() { return false; }
  virtual void ApplyPlayersPage(vokTab * /*playersTab*/, SettingsDialog *, int32_t /*firstId*/) {}
  virtual void ApplyBackground();
  virtual bool KeepsOwnBackground() { return false; }
  virtual void CardsChanged() {}
  virtual bool UnusedHook5() { return false; }
  virtual void CharacterLeftDown(vokEvent *, Character *) {}
  virtual void CharacterLeftUp(vokEvent *event, Character *character);
  virtual void CharacterRightDown(vokEvent *, Character *) {}
  virtual void CharacterRightUp(vokEvent *, Character *) {}
  virtual void PlaqueLeftUp(vokEvent *, Player *) {}
  virtual bool CanOpenSeatMenu(Character *) { return true; }
  virtual bool IsGameInProgress() { return !IsGameOver(); }
  virtual bool UnusedHook6() { return true; }
  virtual bool CompactsSeats() { return true; }
  virtual bool PrepareSeatChange(int32_t /*seat*/, Player * /*newPlayer*/, bool /*flag*/) { return true; }
  virtual void Resume(bool /*restart*/, int32_t /*value*/) {}
  virtual void ChooseComputerCharacter(int32_t characterId);
  virtual void ReplaceSeatPlayer(int32_t seat, Player *player);
  virtual void CopyPlayer(Player *target, Player *source);
  virtual void AssignSeatPlayer(int32_t seat, Player *player);
  virtual void PlayersPageCancelled(Player *) {}
  virtual bool IsGameMenuBar() { return UsesGameMenuBar(); }
  virtual void FillGettingStarted(GettingStartedDialog *) {}
  virtual bool ConfirmLeave();
  virtual void OpenLoginDialog(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e);
  virtual void OpenEnvironmentDialog();
  virtual void OpenSettingsDialog(int32_t page); // 3 game settings, 4 players
  virtual bool OpenGettingStarted(bool force, int32_t flag);
  virtual void CloseGettingStarted();
  virtual bool OpenLegend();
  virtual void CloseLegend();
  virtual void OpenStatistics();
  virtual void UnusedHook7() {}
  virtual int32_t GetPlaqueView(int32_t flag);
  virtual bool ShowsEmptySeatPlaques() { return false; }
  virtual int32_t GetPlaqueFont() { return 31; }
  virtual int32_t GetPlaqueFont2() { return 31; }
  virtual int32_t GetPlaqueTextWidth(int32_t plaqueWidth) { return plaqueWidth - 12; }
  // Below the character's view; the plaque's two texts inside it.
  virtual void PlacePlaque(vokFeature *plaque, vokView *characterView);
  virtual void PlacePlaqueName(vokFeature *name, const vokFeature *plaque);
  virtual void PlacePlaqueText(vokFeature *text, const vokFeature *plaque);
  // Moves a plate placed near the window's edge sideways until it lies inside the window.
  static void KeepPlaqueInsideWindow(vokFeature *plaque);
  // The marker on a seat's plaque (0: none) and its cel; its top is the plaque's top + dy - its
  // height; in the right half of the screen its left is the plaque's left + leftOffset, in the
  // left half its right edge the plaque's right - rightMargin.
  virtual int32_t GetSeatMarkerView(int32_t /*roomNumber*/, Player *, int32_t * /*cel*/, int32_t * /*dy*/,
                                    int32_t * /*leftOffset*/, int32_t * /*rightMargin*/) {
    return 0;
  }
  virtual int32_t GetSeatX(int32_t /*seat*/) { return 0; }
  virtual int32_t GetSeatY(int32_t /*seat*/) { return 0; }
  virtual int32_t GetCharacterAnchor(Character *, int32_t /*situation*/) { return 0; }
  virtual int32_t GetPlaqueX(int32_t /*seat*/) { return 0; }
  virtual int32_t GetPlaqueY(int32_t /*seat*/) { return 0; }
  virtual bool RefusesSubstitutePlayer(const uint8_t * /*roomBlock*/) { return false; }
  virtual bool GameHook2() { return false; }
  virtual Character *GetTalkingCharacter() { return nullptr; } // the player to move's
  virtual int32_t GetForcedCardBack() { return 0; }
  virtual int32_t GetPartnerSeat(int32_t /*seat*/) { return -1; }
  virtual bool IsBusy() { return busy_; }
  virtual void SetBusy(bool busy) { busy_ = busy; }
  virtual void GameHook3(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {}
  virtual void UnusedHook8(int32_t) {}
  virtual int32_t GameHook4(int32_t, int32_t, int32_t) { return 0; }
  virtual int32_t GameHook5(int32_t) { return 0; }
  virtual int32_t GameHook6(int32_t) { return 0; }

  // ---- Menus and the shell's commands (roommenus.cpp) ----
  bool GetMenuBarInfo(int *x, int *y, const vokMenuBarRecord **records) override;
  bool GetMenuInfo(int menuId, vokMenuBarRecord *record) override;
  bool GetMenuItems(int menuId, vokMenuItemList *list) override;
  bool GetMenuItemRecord(int itemId, vokMenuItemRecord *record) override;
  bool BuildMenus() override;
  bool UpdateMenu(vokMenu *menu, int menuId) override;
  void HandleMenuCommand(int command, int menuId) override;
  // A menu-bar button placed by a shell menu: in the sampler's form a menu named by the
  // collection's number stands for the sampler's menu of the same place.
  bool AddMenuButton(int menuId, int advance, int position);
  void ToggleFullScreen(); // the window and the Full screen / Window item
  void ShowFullScreenItem();
  // ---- end of menus ----

  void EnableSaveMenuItem(bool enabled);
  bool IsScriptBusy() const;
  void RoomDoitHook() {}
  void StartWinAnimation(vokScript *client, int32_t seat, int32_t kind);
  void StopWinAnimation(bool destroy);
  WinAnimation *GetWinAnimation() const { return winAnimation_; }
  int32_t OpenSeatMenu(int32_t x, int32_t y, Player *player);
  void CompactSeats(Player **seats, int count);
  void ClearPendingSeat();
  Player *GetPendingSeat() const { return pendingSeat_; }
  // The sign-in dialog has filled the pending seat: forgotten without emptying it.
  void ForgetPendingSeat() { pendingSeat_ = nullptr; }

  // The other shell dialogs: each opener makes its dialog once and shows it, each closer
  // disposes it when there is one.
  void OpenSaveRestoreDialog(bool save);
  void CloseSaveRestoreDialog();
  void CloseLoginDialog();
  void CloseEnvironmentDialog();
  void CloseSettingsDialog();
  void CloseStatistics();
  void OpenAbout();
  void CloseAbout();
  void OpenKelvoDialog(const char *faceFile);
  void CloseKelvoDialog();
  void OpenSaveFaceDialog(bool flag);
  void CloseSaveFaceDialog();
  void OpenSetupWizard(Player *player); // null: the signed-in player
  void CloseSetupWizard();
  void OpenBackgroundsDialog();
  void CloseBackgroundsDialog();
  void OpenCardsDialog();
  void CloseCardsDialog();

  vokSound *GetSound1() const { return sound1_; }
  vokSound *GetSound2() const { return sound2_; }
  // A game room's own objects; the room deletes them.
  void SetAuxiliary1(vokObject *object);
  void SetAuxiliary2(vokObject *object);

protected:
  AboutDialog *aboutBox_ = nullptr;

private:
  void RunShellCommand(int command);     // a command of the shell's own numbering
  void HandleSamplerCommand(int command); // a command of the sampler's tables
  WinAnimation *winAnimation_ = nullptr;
  Player *pendingSeat_ = nullptr;
  vokSound *sound1_ = nullptr;
  vokSound *sound2_ = nullptr;
  bool busy_ = false;
  bool replaying_ = false;
  vokObject *auxiliary1_ = nullptr;
  vokObject *auxiliary2_ = nullptr;
};

// The shell's current room, the same object as the framework's current room.
extern Room *gCurrentShellRoom;
