/*
 * Draws one ship of a player and its fires, hits and sinking. The ship's state lives in the
 * owner's side and is looked up by type, so the piece holds only the props. ShowAt fixes the
 * placement and then shows the piece, which relights a fire on each hit segment. TakeHit registers
 * a shot, picks the plain or the sinking explosion and hands the waiting script to its cycle. The
 * fire props and the sink prop belong to the piece and are made when first needed.
 */
#include "battleships/BattlePiece.h"
#include "battleships/BattleBoard.h"
#include "battleships/BattlePlayer.h"
#include "battleships/BattleShellCalls.h"
#include "battleships/BattleShipsTable.h"
#include "battleships/ShipExplosion.h"
#include "battleships/ShipFire.h"
#include "battleships/rules/BattleShip.h"
#include "platform/sysfuncs.h"
#include "shell/Room.h"
#include "voklib/vokscript.h"
#include "voklib/voksound.h"

#include <initializer_list>

using BattleGeometry::Point;

namespace {
const char kSource[] = "battling player";
const int kFireViewY = 28803, kFireViewX = 28802, kFireWrapCel = 11;
const int kSinkSound = 3007075, kHitSound = 3007009;
const int kSinkViewY[kBattleShips] = {28816, 28814, 28818, 28822, 28820};
const int kSinkViewX[kBattleShips] = {28815, 28813, 28817, 28821, 28819};
const Point kSinkOffsetY[kBattleShips] = {{-84, -37}, {-47, -16}, {-39, 7}, {-22, -1}, {-21, 0}};
const Point kSinkOffsetX[kBattleShips] = {{-70, -8}, {-60, 0}, {-66, -19}, {-35, -8}, {-57, -11}};

int PanByColumn(int x) { return x < 3 ? 16384 : x > 8 ? 49151 : -1; }
} // namespace

BattlePiece::BattlePiece(int type, BattlePlayer *owner) : type_(type), owner_(owner) {
  if (type < 0 || type >= kBattleShips) {
    ReportAssert("false", kSource, __LINE__);
    // Falls back to type 0 so that the tables indexed by type stay in range.
    type_ = 0;
  }
}

BattlePiece::~BattlePiece() {
  for (vokProp *&fire : fireProps_) {
    delete fire;
    fire = nullptr;
  }
  delete sinkProp_;
}

BattleShip &BattlePiece::Ship() const { return owner_->Side().Ship(type_); }

void BattlePiece::Reset() {
  vokProp::Attach();
  for (vokProp *fire : fireProps_)
    if (fire) {
      fire->SetCycle(nullptr);
      fire->Hide();
    }
  // With animations on, the sink prop is made ready here; with them off it is dropped, and TakeHit
  // makes one when a ship sinks.
  if (battleshell::AnimationsShown()) {
    if (!sinkProp_) {
      sinkProp_ = new vokProp;
      sinkProp_->Attach();
      sinkProp_->Hide();
    }
  } else {
    delete sinkProp_;
    sinkProp_ = nullptr;
  }
}

void BattlePiece::ShowAt(int x, int y) {
  BattleShip &ship = Ship();
  // A coordinate of -1 keeps the ship's present one.
  x = x == -1 ? ship.GetX() : x;
  y = y == -1 ? ship.GetY() : y;
  if (!IsBattleSquare(x, y)) {
    ReportAssert("x >= 0 && x < 10 && y >= 0 && y < 10", kSource, __LINE__);
    return;
  }
  // Kept for the priority, which follows the row asked for and not the one the ship is moved to.
  const int requestedRow = y;
  const int length = ship.GetLength(), orientation = ship.GetOrientation();
  // Orientation 0 runs along y and 1 along x. A ship of length 4 asked for at row 8 is moved back
  // to row 6, so that it covers rows 6 to 9.
  if (orientation == 0 && y + length > 10)
    y = 10 - length;
  if (orientation == 1 && x + length > 10)
    x = 10 - length;
  for (vokProp *fire : fireProps_)
    if (fire)
      fire->SetView(orientation ? kFireViewX : kFireViewY);
  // Stored before Show, which takes the squares of the fires from the ship's placement.
  ship.SetPlacement(x, y, orientation);
  SetView(BattleGeometry::ShipView(type_, orientation, x, y));
  const Point p = BattleGeometry::ShipViewPoint(type_, orientation, x, y);
  SetPosition(p.x, p.y);
  BattleShipsTable *table = gBattleShipsTable;
  if (table && table->GetBoard())
    SetPriority(table->GetBoard()->GetRowPriority(x, requestedRow));
  Show();
}

void BattlePiece::Show() {
  vokView::Show();
  const BattleShip &ship = Ship();
  for (int i = 0; i < ship.GetLength(); ++i)
    if (ship.IsSegmentHit(i))
      StartFire(ship.SegmentX(i), ship.SegmentY(i));
}

void BattlePiece::Hide() {
  vokView::Hide();
  for (vokProp *fire : fireProps_)
    if (fire) {
      // The cycle is removed as well, so a hidden fire does not go on burning; Show starts a new
      // one.
      fire->SetCycle(nullptr);
      fire->Hide();
    }
}

int BattlePiece::SegmentIndex(int x, int y) const {
  const int i = Ship().SegmentAt(x, y);
  if (i < 0)
    ReportAssert("square of the ship", kSource, __LINE__);
  // A square that is not the ship's is reported and treated as segment 0, which keeps the index
  // valid for the fire props.
  return i < 0 ? 0 : i;
}

// The segment's point with the offsets of one of the geometry's uses.
Point BattlePiece::SegmentPoint(int i, int dx, int dy, int cx) const {
  const BattleShip &ship = Ship();
  // Segments are spread evenly from the anchor: with a span of 60 and length 4, segment 2 lies 40
  // along. The length must be at least 2, or this divides by zero.
  const int steps = ship.GetLength() - 1;
  if (ship.GetOrientation()) {
    const BattleGeometry::AnchorX b = BattleGeometry::ShipAnchorX(type_, ship.GetY());
    // Both offsets move the point vertically: dy applies to a ship along x and dx to one along y,
    // while cx shifts either to the left.
    return {GetX() + b.dx - cx + i * b.sx / steps, b.y + dy};
  }
  const BattleGeometry::AnchorY a = BattleGeometry::ShipAnchorY(type_, ship.GetX());
  return {GetX() + a.dx - cx + i * a.sx / steps, GetY() + a.dy + dx + i * a.sy / steps};
}

void BattlePiece::StartFire(int x, int y) {
  const int i = SegmentIndex(x, y);
  const BattleShip &ship = Ship();
  vokProp *&fire = fireProps_[i];
  if (!fire) {
    fire = new vokProp;
    fire->Attach();
  }
  fire->SetView(ship.GetOrientation() ? kFireViewX : kFireViewY);
  // Board rows are 10 priorities apart, so on a ship along y each segment's fire is raised with
  // its row: segment 2 gets 21 above the ship. A ship along x stays within one row.
  fire->SetPriority(GetPriority() + 1 + (ship.GetOrientation() ? 0 : 10 * i));
  const Point p = BattleGeometry::ShipFirePoint(type_, ship.GetOrientation(), ship.GetX(), ship.GetY(), i);
  fire->SetPosition(p.x, p.y);
  fire->SetCel(0);
  fire->Show();
  fire->SetCycle(new ShipFire(kFireWrapCel));
}

Point BattlePiece::GetImpactPoint(int x, int y) const {
  // A square off the ship falls back to segment 0, here without a report.
  const int i = Ship().SegmentAt(x, y) < 0 ? 0 : Ship().SegmentAt(x, y);
  if (Ship().GetOrientation())
    return SegmentPoint(i, 0, 13, x < 5 ? 41 : 39);
  return SegmentPoint(i, -6, 0, x < 5 ? 42 : 39);
}

Point BattlePiece::GetExplosionPoint(int x, int y) const {
  const BattleShip &ship = Ship();
  // A sunk ship has one explosion for the whole hull, placed from its anchor by type, so the
  // square passed in does not matter.
  if (ship.IsSunk()) {
    if (ship.GetOrientation()) {
      const BattleGeometry::AnchorX b = BattleGeometry::ShipAnchorX(type_, ship.GetY());
      return {GetX() + b.dx + kSinkOffsetX[type_].x, b.y + kSinkOffsetX[type_].y};
    }
    const BattleGeometry::AnchorY a = BattleGeometry::ShipAnchorY(type_, ship.GetX());
    return {GetX() + a.dx + kSinkOffsetY[type_].x, GetY() + a.dy + kSinkOffsetY[type_].y};
  }
  const int i = ship.SegmentAt(x, y) < 0 ? 0 : ship.SegmentAt(x, y);
  if (ship.GetOrientation())
    return SegmentPoint(i, 0, -41, 116);
  return SegmentPoint(i, -48, 0, 117);
}

void BattlePiece::TakeHit(vokProp *explosionProp, int x, int y, vokScript *script) {
  BattleShip &ship = Ship();
  if (ship.GetNumHits() > ship.GetLength() || !IsBattleSquare(x, y))
    ReportAssert("numHits <= GetLength() && x >= 0 && x < 10 && y >= 0 && y < 10", kSource, __LINE__);
  // Registered before the IsSunk test below, so that the shot which finishes the ship takes the
  // sinking branch.
  owner_->RegisterHit(x, y);
  const int pan = PanByColumn(x);
  vokSound *sound = gCurrentShellRoom ? gCurrentShellRoom->GetSound1() : nullptr;
  int hideCel = -1;
  vokProp *prop = explosionProp;
  Point point;
  if (ship.IsSunk()) {
    if (sound)
      sound->Play(kSinkSound, -1, nullptr, pan);
    if (!sinkProp_) {
      sinkProp_ = new vokProp;
      sinkProp_->Attach();
    }
    // The sink prop takes over, so the caller's explosion must not stay on screen beside it.
    if (explosionProp && explosionProp != sinkProp_)
      explosionProp->Hide();
    prop = sinkProp_;
    prop->SetView(ship.GetOrientation() ? kSinkViewX[type_] : kSinkViewY[type_]);
    // For a ship along y of length 4 this is 42 above the ship, in front of the last segment's
    // fire at 31.
    prop->SetPriority(GetPriority() + (ship.GetOrientation() ? 12 : 2 + 10 * ship.GetLength()));
    point = GetExplosionPoint(ship.GetX(), ship.GetY());
    // Half of the last cel, so 10 for a last cel of 20; a hit that does not sink passes -1
    // instead.
    hideCel = prop->LastCel() / 2;
  } else {
    if (sound)
      sound->Play(kHitSound, -1, nullptr, pan);
    point = GetExplosionPoint(x, y);
    if (prop)
      prop->SetPriority(GetPriority() + 2 + (ship.GetOrientation() ? 0 : 10 * SegmentIndex(x, y)));
  }
  if (!prop) {
    // With no prop there is no cycle to carry the script, so it is cued at once and the game does
    // not wait.
    if (script)
      script->SetTicks(0);
    return;
  }
  prop->SetPosition(point.x, point.y);
  prop->SetCel(0);
  prop->Show();
  prop->SetCycle(new ShipExplosion(this, hideCel, prop->LastCel(), script));
}

void BattlePiece::ReleaseSinkProp(vokProp *used) {
  // Null releases the sink prop whatever was used; any other prop is not this piece's to release.
  if (used && used != sinkProp_)
    return;
  if (!sinkProp_)
    return;
  sinkProp_->Hide();
  if (!battleshell::AnimationsShown()) {
    // Never under its own running cycle: the cycle removes itself first.
    if (sinkProp_->GetCycle() == nullptr) {
      delete sinkProp_;
      sinkProp_ = nullptr;
    }
  }
}

void BattlePiece::SetCycleAll(vokCycle *cycle) {
  SetCycle(cycle);
  // Only the ship itself gets the new cycle; the sink prop and the fires just lose theirs.
  if (sinkProp_)
    sinkProp_->SetCycle(nullptr);
  for (vokProp *fire : fireProps_)
    if (fire)
      fire->SetCycle(nullptr);
}
