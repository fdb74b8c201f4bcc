// One ship of a fleet as the rules see it: its type, first square, orientation (1 along x,
// 0 along y) and hit segments. The 5-byte ship record is {type, orientation, x, y, hit mask}.
#pragma once
#include "battleships/rules/BattleTypes.h"

class BattleShip {
public:
  explicit BattleShip(int32_t type = SHIP_CARRIER) : type_(type) {}

  void Reset();
  void SetPlacement(int x, int y, int orientation);
  int32_t GetType() const { return type_; }
  int GetLength() const { return BattleShipLength(type_); }
  int GetX() const { return x_; }
  int GetY() const { return y_; }
  int GetOrientation() const { return orientation_; }
  int GetNumHits() const { return numHits_; }
  bool IsSunk() const { return numHits_ >= GetLength(); }
  int GetMissiles() const { return IsSunk() ? 0 : kBattleShipMissiles[type_]; }
  bool IsSegmentHit(int i) const { return i >= 0 && i < 5 && segments_[i] != 0; }
  // Square of segment i.
  int SegmentX(int i) const { return orientation_ ? x_ + i : x_; }
  int SegmentY(int i) const { return orientation_ ? y_ : y_ + i; }
  // -1 when (x, y) is not a square of the ship.
  int SegmentAt(int x, int y) const;
  // Marks the segment at (x, y) hit; true when that made the ship sink.
  bool RegisterHit(int x, int y);

  void WriteRecord(uint8_t *record) const;
  // Takes a record that BattleRecordIsValid accepted.
  void ReadRecord(const uint8_t *record);

private:
  int32_t type_;
  int32_t x_ = 0, y_ = 0, orientation_ = 0;
  int32_t segments_[5] = {};
  int32_t numHits_ = 0;
};
