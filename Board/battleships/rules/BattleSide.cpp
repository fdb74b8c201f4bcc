/*
 * Runs one player's half of the game: the fleet is placed in the side's own grid, targets are
 * marked on the opponent's grid, then fired and cleared. A square's state therefore lives in the
 * grid of the side being shot at, while the target list and shot counters belong to the shooter. A
 * volley takes an entry through FireTarget, then the opponent's RegisterHitOnOwnShip on a hit,
 * then ClearResolvedTarget.
 */
#include "battleships/rules/BattleSide.h"
#include "battleships/rules/BattleHost.h"

namespace {
const char kSource[] = "battling player";
}

void BattleSide::Init(int number, BattleSide *opponent) {
  number_ = number;
  opponent_ = opponent ? opponent : this;
  for (auto &column : cells_)
    for (BattleCell &cell : column)
      cell = BattleCell{};
  numTargeted_ = 0;
  shotsFired = hits = hitsThisVolley = missilesThisVolley = volleysWithoutHit = 0;
  for (BattleTarget &target : targets_)
    target = BattleTarget{};
  huntColour_ = BattleHost::Random(2);
  huntOffset_ = BattleHost::Random(2);
  huntPhase_ = 0;
  for (BattleShip &ship : ships_)
    ship.Reset();
}

void BattleSide::PlaceShip(int type, int x, int y) {
  if (type < 0 || type >= kBattleShips) {
    BattleHost::Assert("type >= SHIP_CARRIER && type <= SHIP_PATROLBOAT", kSource, __LINE__);
    return;
  }
  if (!IsBattleSquare(x, y)) {
    BattleHost::Assert("x >= 0 && x < 10 && y >= 0 && y < 10", kSource, __LINE__);
    return;
  }
  BattleShip &ship = ships_[type];
  // The orientation already held by the ship is reused, so it must be set beforehand, as SetFleet
  // does. Squares are only added to the grid; those of an earlier placement stay marked.
  ship.SetPlacement(x, y, ship.GetOrientation());
  for (int i = 0; i < ship.GetLength(); ++i)
    if (IsBattleSquare(ship.SegmentX(i), ship.SegmentY(i)))
      cells_[ship.SegmentX(i)][ship.SegmentY(i)].ship = type;
}

void BattleSide::SetFleet(const uint8_t *record) {
  for (int k = 0; k < kBattleShips; ++k) {
    const uint8_t *entry = record + 5 * k;
    ships_[k].SetPlacement(entry[2], entry[3], entry[1]);
    PlaceShip(k, entry[2], entry[3]);
  }
}

bool BattleSide::ShipFits(int type, int x, int y, int orientation) const {
  if (x < 0 || y < 0)
    return false;
  // A carrier along x fits from x = 5 at most, covering 5..9; from x = 6 its last segment would
  // need column 10.
  for (int i = 0; i < BattleShipLength(type); ++i) {
    const int cx = orientation ? x + i : x, cy = orientation ? y : y + i;
    if (!IsBattleSquare(cx, cy) || cells_[cx][cy].ship != SHIP_NONE)
      return false;
  }
  return true;
}

int BattleSide::GetMissiles() const {
  if (int option = BattleHost::MissilesOption(); option > 0)
    return option;
  int missiles = 0;
  // A whole fleet gives 2 + 1 + 1 + 1 + 1 = 6, and a sunk ship adds 0, so the number can drop
  // during a volley.
  for (const BattleShip &ship : ships_)
    missiles += ship.GetMissiles();
  return missiles;
}

int BattleSide::ShipsAfloat() const {
  int afloat = 0;
  for (const BattleShip &ship : ships_)
    afloat += ship.IsSunk() ? 0 : 1;
  return afloat;
}

bool BattleSide::IsTargetListFull() const {
  // The second test covers the end of a long game, when fewer squares than missiles remain: with
  // 97 shots fired, 3 targets fill the list even if 6 missiles are allowed.
  return numTargeted_ == GetMissiles() || shotsFired + numTargeted_ >= kBattleSquares;
}

int BattleSide::ToggleTarget(int x, int y, bool allowRemove) {
  if (!IsBattleSquare(x, y)) {
    BattleHost::Assert("x >= 0 && x < 10 && y >= 0 && y < 10", kSource, __LINE__);
    return SQUARESTATE_EMPTY;
  }
  BattleCell &cell = Opp(x, y);
  switch (cell.state) {
  case SQUARESTATE_EMPTY:
    if (numTargeted_ < GetMissiles() && numTargeted_ < kBattleMaxTargets) {
      targets_[numTargeted_++] = {x, y};
      cell.state = SQUARESTATE_TARGETED;
    }
    break;
  case SQUARESTATE_TARGETED:
    if (allowRemove) {
      int i = 0;
      while (i < numTargeted_ && (targets_[i].x != x || targets_[i].y != y))
        ++i;
      if (i == numTargeted_) {
        BattleHost::Assert("iIndex == numSquaresTargeted", kSource, __LINE__);
      } else {
        // Later entries move down one place, which keeps the used ones together at the front and
        // leaves targets_[numTargeted_] free for the next target. Removing entry 1 of 4 moves
        // entries 2 and 3 to 1 and 2.
        for (; i + 1 < kBattleMaxTargets; ++i)
          targets_[i] = targets_[i + 1];
        targets_[kBattleMaxTargets - 1] = BattleTarget{};
        --numTargeted_;
      }
      cell.state = SQUARESTATE_EMPTY;
    }
    break;
  case SQUARESTATE_MISS:
  case SQUARESTATE_HIT:
  case SQUARESTATE_SUNK:
    break;
  default:
    BattleHost::Assert("false", kSource, __LINE__);
  }
  return cell.state;
}

void BattleSide::ClearAllTargets() {
  // Going by the grid rather than the list also resets a marked square that has no list entry. The
  // list is then emptied outright.
  for (int y = 0; y < kBattleGridSize; ++y)
    for (int x = 0; x < kBattleGridSize; ++x)
      if (Opp(x, y).state == SQUARESTATE_TARGETED)
        ToggleTarget(x, y, true);
  for (BattleTarget &target : targets_)
    target = BattleTarget{};
  numTargeted_ = 0;
}

bool BattleSide::FireTarget(int i, BattleTarget &shot, bool &hit) {
  hit = false;
  // The entry stays in the list after firing, because ClearResolvedTarget still needs its
  // coordinates to check the outcome.
  if (i < 0 || i >= kBattleMaxTargets || targets_[i].IsFree())
    return false;
  shot = targets_[i];
  ++shotsFired;
  BattleCell &cell = Opp(shot.x, shot.y);
  if (cell.state != SQUARESTATE_TARGETED)
    BattleHost::Assert("oppGrid[x][y].state == SQUARESTATE_TARGETED", kSource, __LINE__);
  hit = cell.ship != SHIP_NONE;
  cell.state = hit ? SQUARESTATE_HIT : SQUARESTATE_MISS;
  if (hit) {
    ++hitsThisVolley;
    ++hits;
  }
  return true;
}

int BattleSide::RegisterHitOnOwnShip(int x, int y) {
  if (!IsBattleSquare(x, y) || cells_[x][y].ship == SHIP_NONE)
    return -1;
  BattleShip &ship = ships_[cells_[x][y].ship];
  // An ordinary hit also ends here with -1; only the hit that sinks the ship goes on.
  if (!ship.RegisterHit(x, y))
    return -1;
  // The earlier hits of this ship turn from HIT to SUNK together with the last one.
  for (int i = 0; i < ship.GetLength(); ++i)
    cells_[ship.SegmentX(i)][ship.SegmentY(i)].state = SQUARESTATE_SUNK;
  return ship.GetType();
}

void BattleSide::ClearResolvedTarget(int i) {
  if (i < 0 || i >= kBattleMaxTargets || targets_[i].IsFree())
    return;
  // The shot must have landed first: a square still marked as targeted is refused and its entry
  // kept.
  const int state = Opp(targets_[i].x, targets_[i].y).state;
  if (state < SQUARESTATE_MISS || state > SQUARESTATE_SUNK) {
    BattleHost::Assert("state >= SQUARESTATE_MISS && state <= SQUARESTATE_SUNK", kSource, __LINE__);
    return;
  }
  --numTargeted_;
  // The entry is freed in place, without the shift ToggleTarget makes, so a loop over the indices
  // during a volley still finds the later targets where they were.
  targets_[i] = BattleTarget{};
  // Entries are expected to be resolved in order, so none may remain once the last one is cleared.
  if (i == kBattleMaxTargets - 1 && numTargeted_ != 0)
    BattleHost::Assert("numSquaresTargeted == 0", kSource, __LINE__);
}

void BattleSide::GetTargets(uint8_t *record) const {
  int used = 0;
  for (int i = 0; i < kBattleMaxTargets; ++i) {
    // A free entry's -1 is stored as byte 0xFF.
    record[2 * i] = uint8_t(int8_t(targets_[i].x));
    record[2 * i + 1] = uint8_t(int8_t(targets_[i].y));
    used += targets_[i].IsFree() ? 0 : 1;
  }
  if (used != numTargeted_)
    BattleHost::Assert("iIndex == numSquaresTargeted", kSource, __LINE__);
}

void BattleSide::PackOwnGrid(uint8_t *record) const {
  // A targeted square is packed as empty, since the mark is only a pending choice of the opponent.
  // Two squares share a byte, even x in the high half: (3, 2) goes to the low half of byte 5 * 2 +
  // 1 = 11.
  auto packed = [this](int x, int y) {
    const int state = cells_[x][y].state;
    return state == SQUARESTATE_TARGETED ? 0 : state & 0x0F;
  };
  for (int y = 0; y < kBattleGridSize; ++y)
    for (int k = 0; k < 5; ++k)
      record[5 * y + k] = uint8_t(packed(2 * k, y) << 4 | packed(2 * k + 1, y));
}

void BattleSide::UnpackOwnGrid(const uint8_t *record) {
  for (int y = 0; y < kBattleGridSize; ++y)
    for (int x = 0; x < kBattleGridSize; ++x) {
      BattleCell &cell = cells_[x][y];
      const uint8_t byte = record[5 * y + x / 2];
      // A pending target mark outlasts the unpacking, so the opponent's list still agrees with the
      // grid.
      if (cell.state != SQUARESTATE_TARGETED)
        cell.state = x % 2 ? byte & 0x0F : byte >> 4;
      // The packed form holds states only. Ship squares are wiped here and come back when
      // PlaceShip or SetFleet writes them again.
      cell.ship = SHIP_NONE;
    }
}
