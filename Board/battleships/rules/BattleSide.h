// One side of a Battling Ships game as the rules see it: its own waters (its ships and the
// states of the shots fired at it), its fleet, the target list of the coming volley and its
// counters. A side reads and writes the opponent's waters through `oppGrid`; while choosing
// targets it never reads the ship field there.
#pragma once
#include "battleships/rules/BattleShip.h"
#include "battleships/rules/BattleTypes.h"

constexpr int kBattleFleetRecordSize = 25;
constexpr int kBattlePackedGridSize = 50;

class BattleSide {
public:
  using Grid = BattleCell[kBattleGridSize][kBattleGridSize];

  // New game: empty waters, fresh ships, empty list, counters 0, hunting colour and offset
  // drawn (in that order).
  void Init(int number, BattleSide *opponent);
  int GetNumber() const { return number_; }
  BattleSide *GetOpponent() const { return opponent_; }
  void SetOpponent(BattleSide *opponent) { opponent_ = opponent ? opponent : this; }

  Grid &OwnGrid() { return cells_; }
  const Grid &OwnGrid() const { return cells_; }
  BattleCell &Opp(int x, int y) { return opponent_->cells_[x][y]; }
  const BattleCell &Opp(int x, int y) const { return opponent_->cells_[x][y]; }
  BattleShip &Ship(int type) { return ships_[type]; }
  const BattleShip &Ship(int type) const { return ships_[type]; }

  void PlaceShip(int type, int x, int y); // writes the ship into the own waters
  void SetFleet(const uint8_t *record);    // 25-byte fleet record; entry k places ship k
  bool ShipFits(int type, int x, int y, int orientation) const;

  int GetMissiles() const; // the missiles option, or the afloat ships' missiles for 0
  int GetMissilesLeft() const { return GetMissiles() - numTargeted_; }
  int ShipsAfloat() const;
  bool IsTargetListFull() const;
  int GetNumTargeted() const { return numTargeted_; }
  const BattleTarget &Target(int i) const { return targets_[i]; }

  // Places or removes a target on the opponent's waters; the square's new state.
  int ToggleTarget(int x, int y, bool allowRemove);
  void ClearAllTargets();
  // Entry i takes its shot: false for a free entry. The square becomes a hit or a miss.
  bool FireTarget(int i, BattleTarget &shot, bool &hit);
  // A shot landed on the own ship at (x, y): the ship type when that sank it, else -1.
  int RegisterHitOnOwnShip(int x, int y);
  void ClearResolvedTarget(int i);
  void GetTargets(uint8_t *record) const; // 12 bytes: 6 x {s8 x, s8 y}

  void PackOwnGrid(uint8_t *record) const;
  void UnpackOwnGrid(const uint8_t *record);

  // The computer's fleet and salvo (BattleAI.cpp), by the skill of BattleHost.
  void PlaceFleetRandomly();
  void ChooseTargets(bool evalTrace);

  int32_t shotsFired = 0, hits = 0, hitsThisVolley = 0, missilesThisVolley = 0, volleysWithoutHit = 0;

private:
  void ScoreFollowUps(int &best);
  int FollowUpValue(int x, int y) const;
  void Hunt();
  bool HuntBeginner();
  bool HuntIntermediate();
  bool IntermediateWalkCanChoose() const;
  bool HuntExpertPattern();
  bool ExpertLastPhaseCanChoose() const;
  bool HuntExpertOpenWater(bool evalTrace);
  bool ChooseFirstFreeSquare();
  bool HasFreeSquare() const;
  void TraceEvaluation() const;

  int32_t number_ = 0;
  BattleSide *opponent_ = this;
  Grid cells_{};
  BattleShip ships_[kBattleShips]{BattleShip(0), BattleShip(1), BattleShip(2), BattleShip(3), BattleShip(4)};
  BattleTarget targets_[kBattleMaxTargets]{};
  int32_t numTargeted_ = 0;
  int32_t huntColour_ = 0, huntOffset_ = 0, huntPhase_ = 0;
  bool evalTrace_ = false;
};
