/*
 * Ties one side's rules state to what the table shows: aiming grid, panels, buttons, missile cell
 * and shot animations. Actions change side_ first and then redraw from what it reports, so the
 * screen follows the rules. A shot starts in ToggleTarget, is resolved by FireTarget, flies in
 * LaunchShot and is painted by ClearResolvedTarget. The aiming grid belongs to the table's board
 * and is shared, so ControlsButtons decides whether this player may touch it outside the refresh
 * methods. Init has to come first, as it links the two sides and creates the pieces.
 */
#include "battleships/BattlePlayer.h"
#include "battleships/BattleAimGrid.h"
#include "battleships/BattleBoard.h"
#include "battleships/BattleButtons.h"
#include "battleships/BattlePDA.h"
#include "battleships/BattlePiece.h"
#include "battleships/BattlePowerCell.h"
#include "battleships/BattleShellCalls.h"
#include "battleships/BattleShipsTable.h"
#include "battleships/BattleStatusText.h"
#include "battleships/CompositeBattleAnimation.h"
#include "battleships/RoomBattleShips.h"
#include "platform/sysfuncs.h"
#include "platform/trace.h"
#include "voklib/vokscript.h"

#include <initializer_list>

namespace {
const char kSource[] = "battling player";
const int kCountdownTicks = 10;
const int kHintVolleyFull = 1000192, kHintSquareTaken = 1000193;

// Looked up afresh on each call and null while there is no table or board, so callers test the
// result.
BattleAimGrid *AimGrid() {
  BattleShipsTable *table = gBattleShipsTable;
  return table && table->GetBoard() ? table->GetBoard()->GetAimGrid() : nullptr;
}

// The square state doubles as the cel number. With markSunk off a sunk square is drawn as a plain
// hit, while the rules state stays SQUARESTATE_SUNK.
int ShownCel(int state) {
  return state == SQUARESTATE_SUNK && !battleshell::Options().markSunk ? SQUARESTATE_HIT : state;
}

void RefreshPanelsWithoutShips() {
  if (BattleShipsTable *table = gBattleShipsTable)
    table->RefreshPanels(false, false);
}
} // namespace

BattlePlayer::BattlePlayer() = default;

// missileCell_ was handed in through SetMissileCell and is not deleted here.
BattlePlayer::~BattlePlayer() {
  for (BattlePiece *&piece : pieces_) {
    delete piece;
    piece = nullptr;
  }
  delete pda_;
}

void BattlePlayer::Init(int number) {
  BattleShipsTable *table = gBattleShipsTable;
  // Picked by the number argument rather than GetOpponent(), because side_ has no number until its
  // Init below.
  BattlePlayer *opponent = table ? (number == 0 ? table->GetPlayerTwo() : table->GetPlayerOne()) : nullptr;
  if (!pda_)
    pda_ = new BattlePDA(this, number);
  side_.Init(number, opponent ? &opponent->side_ : nullptr);
  // The link is set in both directions, so it is complete whichever of the two players is
  // initialised last.
  if (opponent)
    opponent->side_.SetOpponent(&side_);
  for (int type = 0; type < kBattleShips; ++type) {
    // A repeated Init keeps the existing pieces and only resets them.
    if (!pieces_[type])
      pieces_[type] = new BattlePiece(type, this);
    pieces_[type]->Reset();
  }
}

bool BattlePlayer::IsHuman() const { return battleshell::IsHuman(GetNumber()); }

BattlePlayer *BattlePlayer::GetOpponent() const {
  BattleShipsTable *table = gBattleShipsTable;
  return table ? (GetNumber() == 0 ? table->GetPlayerTwo() : table->GetPlayerOne()) : nullptr;
}

bool BattlePlayer::ControlsButtons() const {
  BattleShipsTable *table = gBattleShipsTable;
  return GetNumber() == 0 || (table && table->IsTwoHumans());
}

void BattlePlayer::UpdateButtons() {
  BattleShipsTable *table = gBattleShipsTable;
  if (!table || !ControlsButtons())
    return;
  // One target is enough to allow clearing, but firing waits until the whole list is full.
  table->EnableClearAll(side_.GetNumTargeted() > 0);
  table->EnableFire(side_.IsTargetListFull());
}

// In a hot-seat game only the side-2 cell shows: it counts for whoever aims.
BattlePowerCell *BattlePlayer::ShownMissileCell() const {
  BattleShipsTable *table = gBattleShipsTable;
  return table && table->IsTwoHumans() ? table->GetMissileCell(0) : missileCell_;
}

int BattlePlayer::ToggleTarget(int x, int y, bool allowRemove) {
  const int before = side_.GetNumTargeted();
  // Taken before the toggle, since the hints below compare old and new. The -1 keeps Opp from
  // being asked about a square off the board.
  const int was = IsBattleSquare(x, y) ? side_.Opp(x, y).state : -1;
  const int state = side_.ToggleTarget(x, y, allowRemove);
  if (BattlePowerCell *cell = ShownMissileCell(); side_.GetNumTargeted() != before && cell)
    cell->ShowMissiles(side_.GetMissilesLeft());
  if (gRoomBattleShips && IsHuman()) {
    // Empty before and still empty after means the toggle was refused. A square already shot at
    // gets the other hint.
    if (was == SQUARESTATE_EMPTY && state == SQUARESTATE_EMPTY)
      gRoomBattleShips->GameHook3(0, kHintVolleyFull, x, y, 0, 0);
    else if (was >= SQUARESTATE_MISS && was <= SQUARESTATE_SUNK)
      gRoomBattleShips->GameHook3(0, kHintSquareTaken, x, y, 0, 0);
  }
  UpdateButtons();
  return state;
}

void BattlePlayer::ClearAllTargets() {
  BattleAimGrid *grid = ControlsButtons() ? AimGrid() : nullptr;
  // The grid is wiped before side_ is cleared: the loop finds the squares by their targeted state,
  // which the clearing removes.
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x)
      if (side_.Opp(x, y).state == SQUARESTATE_TARGETED && grid)
        grid->SetSquareCel(x, y, 0);
  side_.ClearAllTargets();
  if (BattlePowerCell *cell = ShownMissileCell())
    cell->ShowMissiles(side_.GetMissilesLeft());
  if (BattleShipsTable *table = gBattleShipsTable; table && ControlsButtons()) {
    table->EnableClearAll(false);
    table->EnableFire(false);
  }
}

void BattlePlayer::FireTarget(int i, vokScript *scriptToCue) {
  // A bad index or a free slot still cues the script at once, so a firing sequence waiting on it
  // moves on.
  if (i < 0 || i >= kBattleMaxTargets || side_.Target(i).IsFree()) {
    if (scriptToCue)
      scriptToCue->SetTicks(0);
    return;
  }
  BattleShipsTable *table = gBattleShipsTable;
  if (table && table->IsTwoHumans()) {
    // Both players share one grid in a hot-seat game, so it is switched to the shooter's view
    // before the shot flies.
    RefreshAimGrid();
    RefreshPanelsWithoutShips();
    char line[256];
    battleshell::Format(line, sizeof line, "SID_BATTLING_FIRING_FORMAT", battleshell::PlayerName(1 - GetNumber()));
    table->ShowStatus(line, 2);
  }
  BattleTarget shot;
  bool hit = false;
  // The rules fill in shot and hit here; the animation is told the outcome and does not decide it.
  side_.FireTarget(i, shot, hit);
  LaunchShot(shot.x, shot.y, hit, scriptToCue);
}

void BattlePlayer::LaunchShot(int x, int y, bool hit, vokScript *scriptToCue) {
  if (!IsBattleSquare(x, y) || !scriptToCue) {
    ReportAssert("targetX >= 0 && targetX < 10 && targetY >= 0 && targetY < 10 && scriptToCue", kSource, __LINE__);
    if (scriptToCue)
      scriptToCue->SetTicks(0);
    return;
  }
  BattleShipsTable *table = gBattleShipsTable;
  // Only player two in a game that is not hot-seat fires toward the viewer. In a hot-seat game
  // both players' shots go out, as each is seen from the shooter's seat.
  const int direction =
      GetNumber() == 1 && table && !table->IsTwoHumans() ? CompositeBattleAnimation::kIncoming : CompositeBattleAnimation::kOutgoing;
  scriptToCue->SetScript(new CompositeBattleAnimation(GetNumber(), direction, x, y, hit, scriptToCue));
}

void BattlePlayer::RegisterHit(int x, int y) {
  // A result of zero or more is the type of the ship this hit sank; a negative one means nothing
  // sank.
  const int sunk = side_.RegisterHitOnOwnShip(x, y);
  if (sunk >= 0) {
    char name[64];
    battleshell::Format(name, sizeof name, sunk == 0   ? "SID_BATTLING_SHIPNAME0"
                                           : sunk == 1 ? "SID_BATTLING_SHIPNAME1"
                                           : sunk == 2 ? "SID_BATTLING_SHIPNAME2"
                                           : sunk == 3 ? "SID_BATTLING_SHIPNAME3"
                                                       : "SID_BATTLING_SHIPNAME4");
    DebugPrintf("Player %s's %s sunk!\n", GetNumber() == 0 ? "One" : "Two", name);
  }
}

void BattlePlayer::ClearResolvedTarget(int i) {
  if (i < 0 || i >= kBattleMaxTargets || side_.Target(i).IsFree())
    return;
  // A copy, because the slot is emptied on the next line while its square is still needed for the
  // repaint.
  const BattleTarget target = side_.Target(i);
  side_.ClearResolvedTarget(i);
  if (ControlsButtons())
    if (BattleAimGrid *grid = AimGrid())
      grid->SetSquareCel(target.x, target.y, ShownCel(side_.Opp(target.x, target.y).state));
  if (battleshell::Options().miniGrids)
    RefreshPanelsWithoutShips();
}

void BattlePlayer::ChooseTargets() {
  BattleShipsTable *table = gBattleShipsTable;
  side_.ChooseTargets(table && table->IsEvalTraceOn());
  // The countdown starts from the full salvo, not from the missiles left, and cues the room's
  // script when it reaches 0.
  if (missileCell_)
    missileCell_->SetScript(new BattlePowerCellScript(side_.GetMissiles(), 0, kCountdownTicks,
                                                      gRoomBattleShips ? gRoomBattleShips->GetScript() : nullptr));
}

void BattlePlayer::RefreshAimGrid() {
  BattleAimGrid *grid = AimGrid();
  if (!grid)
    return;
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x)
      grid->SetSquareCel(x, y, ShownCel(side_.Opp(x, y).state));
}

void BattlePlayer::RefreshAimGrid(bool reveal) {
  BattleShipsTable *table = gBattleShipsTable;
  if (table && table->IsTwoHumans()) {
    // In a hot-seat game the call may be made on either player; the grid is redrawn for the one
    // who is aiming.
    if (BattlePlayer *aiming = table->GetAimingPlayer())
      aiming->RefreshAimGrid();
    RefreshPanelsWithoutShips();
    return;
  }
  if (battleshell::Options().miniGrids)
    RefreshPanelsWithoutShips();
  // Outside a hot-seat game the aiming grid shows player one's shots alone, so player two stops
  // after the panels.
  if (GetNumber() != 0)
    return;
  BattleAimGrid *grid = AimGrid();
  if (!grid)
    return;
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) {
      const BattleCell &cell = side_.Opp(x, y);
      int cel = ShownCel(cell.state);
      // Reveal marks only untouched squares that hold a ship. A hit, sunk or targeted square keeps
      // its own cel.
      if (reveal && cell.state == SQUARESTATE_EMPTY && cell.ship != SHIP_NONE)
        cel = 5;
      grid->SetSquareCel(x, y, cel);
    }
}

void BattlePlayer::HideAllShips() {
  for (BattlePiece *piece : pieces_)
    if (piece) {
      piece->Hide();
      piece->ReleaseSinkProp();
    }
}

void BattlePlayer::ShowAfloatShips() {
  // A sunk ship is passed over, not hidden, so one that is already on view stays there.
  for (BattlePiece *piece : pieces_)
    if (piece && !piece->Ship().IsSunk())
      piece->ShowAt(-1, -1);
}
