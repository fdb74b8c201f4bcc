// A ship on the fleet board: one pre-drawn view per grid position, fires on hit segments
// and the explosion or sinking when a shot lands. Its rules state (place, hits) is the
// owner's BattleShip of the same type.
#pragma once
#include "battleships/rules/BattleGeometry.h"
#include "voklib/vokprop.h"

class BattlePlayer;
class BattleShip;
class vokCycle;

class BattlePiece : public vokProp {
public:
  BattlePiece(int type, BattlePlayer *owner);
  ~BattlePiece() override;

  void Hide() override;
  void Show() override;

  int GetType() const { return type_; }
  BattleShip &Ship() const;
  void Reset();
  void ShowAt(int x, int y); // -1 keeps the stored square
  void TakeHit(vokProp *explosionProp, int x, int y, vokScript *script);
  void StartFire(int x, int y);
  BattleGeometry::Point GetImpactPoint(int x, int y) const;
  BattleGeometry::Point GetExplosionPoint(int x, int y) const;
  void ReleaseSinkProp(vokProp *used = nullptr);
  void SetCycleAll(vokCycle *cycle);
  vokProp *GetSinkProp() const { return sinkProp_; }
  vokProp *GetFireProp(int i) const { return i >= 0 && i < 5 ? fireProps_[i] : nullptr; }

private:
  int SegmentIndex(int x, int y) const;
  BattleGeometry::Point SegmentPoint(int i, int dx, int dy, int cx) const;

  int type_;
  BattlePlayer *owner_;
  vokProp *fireProps_[5] = {};
  vokProp *sinkProp_ = nullptr;
};
