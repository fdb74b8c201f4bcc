// One side of a Battling Ships game on the screen: the rules side (waters, fleet, target
// list, the computer's choices) with its five ship pictures, its miniature grid panel and
// its missile cell.
#pragma once
#include "battleships/rules/BattleSide.h"
#include "voklib/vokobject.h"

class BattlePDA;
class BattlePiece;
class BattlePowerCell;
class vokScript;

class BattlePlayer : public vokObject {
public:
  BattlePlayer();
  ~BattlePlayer() override;

  void Init(int number);
  BattleSide &Side() { return side_; }
  const BattleSide &Side() const { return side_; }
  int GetNumber() const { return side_.GetNumber(); }
  bool IsHuman() const;
  bool IsComputer() const { return !IsHuman(); }
  BattlePlayer *GetOpponent() const;
  BattlePiece *GetPiece(int type) const { return pieces_[type]; }
  BattlePDA *GetPDA() const { return pda_; }
  void SetMissileCell(BattlePowerCell *cell) { missileCell_ = cell; }
  BattlePowerCell *GetMissileCell() const { return missileCell_; }

  void SetFleet(const uint8_t *record) { side_.SetFleet(record); }
  void PlaceFleetRandomly() { side_.PlaceFleetRandomly(); }
  void ChooseTargets(); // the computer's salvo, then its missile cell counts down
  int GetMissiles() const { return side_.GetMissiles(); }
  int GetMissilesLeft() const { return side_.GetMissilesLeft(); }
  int ShipsAfloat() const { return side_.ShipsAfloat(); }
  bool IsTargetListFull() const { return side_.IsTargetListFull(); }

  int ToggleTarget(int x, int y, bool allowRemove);
  void ClearAllTargets();
  void FireTarget(int i, vokScript *scriptToCue);
  void ClearResolvedTarget(int i);
  void LaunchShot(int x, int y, bool hit, vokScript *scriptToCue);
  // A shot landed on one of this player's ships.
  void RegisterHit(int x, int y);

  void RefreshAimGrid();            // the aiming grid shows this player's shots
  void RefreshAimGrid(bool reveal); // for the table's aiming player or player one
  void HideAllShips();
  void ShowAfloatShips();

private:
  bool ControlsButtons() const; // player one, or either player of a hot-seat game
  BattlePowerCell *ShownMissileCell() const;
  void UpdateButtons();

  BattleSide side_;
  BattlePiece *pieces_[kBattleShips] = {};
  BattlePDA *pda_ = nullptr;
  BattlePowerCell *missileCell_ = nullptr;
};
