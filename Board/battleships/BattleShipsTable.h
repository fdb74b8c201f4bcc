// The Battling Ships model and referee on the screen: the two players, the board with its
// aiming grid, the firing panel, the launchers and effect props, the set-up and score
// dialogs; the room script calls its operations at each step of a turn.
#pragma once
#include "battleships/rules/BattleRecords.h"
#include "voklib/vokobject.h"

class BSScoreDialog;
class BattleBoard;
class BattleClearAllButton;
class BattleFireButton;
class BattlePlayer;
class BattlePowerCell;
class BattleSetupDialog;
class BattleStatusText;
class vokProp;
class vokView;

class BattleShipsTable : public vokObject {
public:
  BattleShipsTable();
  ~BattleShipsTable() override;

  void SetUp();
  void ShowSetupDialog();
  void AcceptFleet();
  void StartBattle();
  void StartAimingTurn(); // room script state 2
  void EndAiming();
  bool AreSalvosReady() const;
  void StartFiring();
  void FiringDone();
  bool CheckGameOver();
  BSScoreDialog *ShowScoreDialog(bool endOfGame);
  void CloseScoreDialogIfDismissed();
  void CreateEffectProps();
  void DeleteEffectProps();
  void ClearBoard();
  void StopAll();
  void SaveState(uint8_t *record) const;
  bool RestoreState(const uint8_t *record, size_t size); // false: refused, nothing changed
  void QuietMiniPanels();
  void TraceGrids() const;
  void UpdateMissileCells();
  void GetFleetRecord(uint8_t *record) const;
  void SetReadyForMessages(bool ready);
  void RecordResult(int result);

  // Null until SetUp has run. A nonzero turn_ selects player two.
  BattlePlayer *GetAimingPlayer() const { return aiming_[turn_ ? 1 : 0]; }
  BattlePlayer *GetPlayerOne() const { return playerOne_; }
  BattlePlayer *GetPlayerTwo() const { return playerTwo_; }
  BattlePlayer *GetTurnPlayer(int index) const { return aiming_[index ? 1 : 0]; }
  bool IsTwoHumans() const;
  int GetTurn() const { return turn_; }
  // Sets the number alone; panels, status line and missile cells stay as they were until their own
  // calls.
  void SetTurn(int turn) { turn_ = turn; }
  int GetPhase() const { return phase_; }
  bool IsAimingOn() const { return aimingOn_; }
  void SetAimingOn(bool on) { aimingOn_ = on; }
  bool IsPlacing() const { return placing_; }
  void SetPlacing(bool placing) { placing_ = placing; }
  bool IsEvalTraceOn() const { return evalTrace_; }
  bool IsReadyForMessages() const { return readyForMessages_; }

  BattleBoard *GetBoard() const { return board_; }
  BattleStatusText *GetStatusText() const { return statusText_; }
  // Player 0 has cell one and player 1 cell two. While a second human aims, cell one shows that
  // player's count instead.
  BattlePowerCell *GetMissileCell(int player) const { return player ? cellTwo_ : cellOne_; }
  BattleFireButton *GetFireButton() const { return fireButton_; }
  BattleClearAllButton *GetClearAllButton() const { return clearAllButton_; }
  BattleSetupDialog *GetSetupDialog() const { return setupDialog_; }
  BSScoreDialog *GetScoreDialog() const { return scoreDialog_; }
  vokProp *GetLauncher(int side) const { return launchers_[side]; } // 0 left, 1 right
  vokProp *GetMissileProp(int side) const { return missiles_[side]; }
  // Null whenever SetUp found animations off or the hard-disk mode on; the same goes for the
  // splash and hit props below.
  vokProp *GetSmokeProp(int side) const { return smokes_[side]; }
  vokProp *GetTargetSplashProp() const { return targetSplash_; }
  vokProp *GetFleetHitProp() const { return fleetHit_; }
  vokProp *GetFleetSplashProp() const { return fleetSplash_; }

  void ShowStatus(const char *text, int flashMode);
  void HideStatus();
  void EnableFire(bool enabled);
  void EnableClearAll(bool enabled);
  // Both turn-order players' miniature panels: the first with ships or not, the second.
  void RefreshPanels(bool firstWithShips, bool secondWithShips);

private:
  void ShowWaitingFor(int seat);
  void ShowSetYourShots(int aimingSeat);
  void RefreshSavedRecord();

  BattlePlayer *playerOne_ = nullptr;
  BattlePlayer *playerTwo_ = nullptr;
  // Not owned: the same objects as playerOne_ and playerTwo_, in the order turn_ counts them.
  BattlePlayer *aiming_[2] = {};
  // 0 or 1: whose fleet or shots are being entered. With two humans it rises to 1 for the second
  // player, both in set-up and in each round of aiming.
  int32_t turn_ = 0;
  BattleBoard *board_ = nullptr;
  BattlePowerCell *cellTwo_ = nullptr;
  BattlePowerCell *cellOne_ = nullptr;
  vokView *statusPanel_ = nullptr;
  BattleStatusText *statusText_ = nullptr;
  vokProp *launchers_[2] = {};
  vokProp *missiles_[2] = {};
  vokProp *smokes_[2] = {};
  vokProp *targetSplash_ = nullptr;
  vokProp *fleetHit_ = nullptr;
  vokProp *fleetSplash_ = nullptr;
  BattleClearAllButton *clearAllButton_ = nullptr;
  BattleFireButton *fireButton_ = nullptr;
  BSScoreDialog *scoreDialog_ = nullptr;
  // True from StartAimingTurn to EndAiming, and switched on again there when a second human has
  // yet to aim.
  bool aimingOn_ = false;
  // 0 after SetUp, 1 from StartBattle on, 2 from StartFiring until CheckGameOver finds the battle
  // undecided. SaveState records it, but RestoreState always resumes at 1.
  int32_t phase_ = 0;
  // Read from the ini file in SetUp, like gridTrace_, so a changed setting counts from the next
  // SetUp.
  bool evalTrace_ = false;
  bool readyForMessages_ = false;
  // SetUp turns this on, and StartBattle leaves it alone; it goes off through SetPlacing.
  bool placing_ = false;
  BattleSetupDialog *setupDialog_ = nullptr;
  bool gridTrace_ = false;
};

// Set by the constructor and cleared by the destructor, so it is null while no table exists.
extern BattleShipsTable *gBattleShipsTable;
