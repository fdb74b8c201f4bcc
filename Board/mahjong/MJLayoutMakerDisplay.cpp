/*
 * Turns pointer positions into grid places and writes them to the tile records of the shared
 * classic state. PlaceTile and DropTile commit a place, while DragTile writes no record itself, so
 * a refused drop still finds the old place there. The layer comes from the maker game's overlap
 * test, so without that game object no place is found. Init has to run before UpdateTileCount,
 * which uses the grid, banner and texts unchecked.
 */
#include "mahjong/MJLayoutMakerDisplay.h"
#include "mahjong/MJLayoutMakerGame.h"
#include "mahjong/MahjongFamilyObjects.h"
#include "mahjong/MahjongLayoutGrid.h"
#include "mahjong/MahjongRoom.h"
#include "mahjong/MahjongTileDisplay.h"
#include "mahjong/rules/MahjongHost.h"
#include "mahjong/rules/MahjongRules.h"
#include "shell/Shell.h"
#include "voklib/vokevent.h"
#include "voklib/voktext.h"
#include "voklib/vokview.h"

#include <algorithm>
#include <cstdio>

namespace {
const int kBannerView = 2352, kBannerCel = 1, kCountFont = 2, kInstructionFont = 4, kTextAlignment = 48;

MJMahjongState *State() { return gMahjong.classicState; }
const char *Text(const char *key) { return GetProductShell() ? GetProductShell()->GetString(key) : key; }

bool InsideGrid(int px, int py) { return px >= 59 && px <= 571 && py >= 66 && py <= 444; }
// One pixel tighter on each side than InsideGrid: at x 59 a dragged tile already follows the
// pointer freely, yet a drop there does not remove it.
bool InsideDragArea(int px, int py) { return px >= 60 && px <= 570 && py >= 67 && py <= 443; }

bool Covered(int tile) { return State() && MahjongRules::IsTileCovered(*State(), tile); }
} // namespace

MJLayoutMakerDisplay::~MJLayoutMakerDisplay() {
  for (vokFeature *f : {static_cast<vokFeature *>(grid_), static_cast<vokFeature *>(banner_),
                        static_cast<vokFeature *>(count_), static_cast<vokFeature *>(instructions_)})
    if (f)
      f->Hide();
  delete grid_;
  delete banner_;
  delete count_;
  delete instructions_;
}

void MJLayoutMakerDisplay::Init() {
  MahjongDisplay::Init();
  grid_ = new MahjongLayoutGrid;
  grid_->Init();
  banner_ = new vokView;
  banner_->Init(kBannerView, 182, -5, 9, -1);
  banner_->SetCel(kBannerCel);
  count_ = new vokText;
  // Drawn over the banner (priority 9), which would hide it one above the grid.
  count_->Init("", kCountFont, 251, 28, 191, 0, 10, kTextAlignment, -1);
  instructions_ = new vokText;
  instructions_->Init("", kInstructionFont, 251, 15, 191, 27, 10, kTextAlignment, -1);
  instructions_->SetTextToFit(Text("SID_MAHJONG_INSTRUCTIONS_WINDOWS"));
  char text[80];
  std::snprintf(text, sizeof text, Text("SID_MAHJONG_TILECOUNT_FORMAT"), 0, Text("SID_MAHJONG_TILES"));
  count_->SetText(text);
  // State -1 takes a record out of the layout, the same mark DropTile gives a removed tile.
  if (MJMahjongState *s = State())
    for (MJTileRecord &t : s->GetTiles())
      t.state = -1;
}

void MJLayoutMakerDisplay::UpdateTileCount() {
  if (gMahjong.room)
    gMahjong.room->SetBackground();
  grid_->Show();
  banner_->Show();
  const int n = State() ? State()->CountTilesInLayout() : 0;
  char text[80];
  std::snprintf(text, sizeof text, Text("SID_MAHJONG_TILECOUNT_FORMAT"), n,
                Text(n == 1 ? "SID_MAHJONG_TILE" : "SID_MAHJONG_TILES"));
  count_->SetText(text);
  count_->Show();
  instructions_->Show();
  RefreshTiles();
}

const char *MJLayoutMakerDisplay::GetCountText() const { return count_ ? count_->GetText() : ""; }

bool MJLayoutMakerDisplay::GridCell(int px, int py, int &column, int &row) {
  // The pointer is at the tile's centre, so this shift gives its top left corner.
  const int a = px - 16, b = py - 21;
  if (!(a > 59 && a < 571 && b > 66 && b < 444))
    return false;
  // A tile spans two cells each way, so the caps keep its second cell within 32 columns and 18
  // rows. Pointer 100, 100 gives a 84 and b 79, so column 1 and row 0; a at 570 would give 31 and
  // is held to 30.
  column = std::min((a - 59) / 16, 30);
  row = std::min((b - 66) / 21, 16);
  return true;
}

bool MJLayoutMakerDisplay::PlaceForPoint(int px, int py, int tile, MJGridPlace &place) const {
  const MJMahjongState *s = State();
  MJLayoutMakerGame *maker = gMahjong.makerGame;
  int column = 0, row = 0;
  if (!s || !maker || !GridCell(px, py, column, row))
    return false;
  // Layers count downward: 6 is the ground and 0 the top, so 6 stands when no layer has an
  // overlap.
  int z = 6;
  // A tile still over its own cell keeps its layer without a search.
  if (tile >= 0 && s->GetTileState(tile) == 0 && s->GetTileX(tile) == column && s->GetTileY(tile) == row) {
    z = s->GetTileZ(tile);
  } else {
    for (int layer = 0; layer <= 6; ++layer)
      if (maker->OverlapsOtherTile(column, row, layer, tile)) {
        // The search runs from the top, so the first hit is the highest tile below: an overlap in
        // layer 4 gives 3, and one in layer 0 gives -1, which is refused.
        z = layer - 1;
        break;
      }
    MahjongHost::Debug("*** Z is %d\n", z);
  }
  if (z < 0)
    return false;
  place = {column, row, z};
  return true;
}

int MJLayoutMakerDisplay::PlaceTile(vokEvent *event, int tile) {
  MJMahjongState *s = State();
  if (!s || !event)
    return -1;
  const int t = tile >= 0 ? tile : s->FindUnusedTile();
  MJGridPlace place{};
  if (t >= 0 && !(tile >= 0 && Covered(tile)) && PlaceForPoint(event->x, event->y, t, place)) {
    MJTileRecord &r = s->Tile(t);
    // The casts lose nothing, since x is at most 30, y at most 16 and z at most 6 for a tile
    // placed here.
    r.x = static_cast<int8_t>(place.x);
    r.y = static_cast<int8_t>(place.y);
    r.z = static_cast<int8_t>(place.z);
    r.state = 0;
    r.face = 1;
    return t;
  }
  // An existing tile that was refused leaves the layout if released off the grid; otherwise its
  // record stays as it was.
  if (tile >= 0)
    DropTile(event, tile, false);
  return -1;
}

void MJLayoutMakerDisplay::DragTile(vokEvent *event, int tile) {
  MahjongTileDisplay *actor = FindTileActor(tile);
  if (!actor || !event || Covered(tile))
    return;
  MJGridPlace place{};
  if (!InsideDragArea(event->x, event->y) || !PlaceForPoint(event->x, event->y, tile, place))
    actor->SetPosition(event->x - 16, event->y - 21);
  else
    actor->PlaceAt(place.x, place.y, place.z, false);
  event->claimed = true;
}

void MJLayoutMakerDisplay::DropTile(vokEvent *event, int tile, bool remove) {
  MJMahjongState *s = State();
  if (!s || !event || tile < 0 || tile >= MAHJONG_MAXTILES)
    return;
  MJGridPlace place{};
  if (remove || !InsideGrid(event->x, event->y)) {
    MJTileRecord &r = s->Tile(tile);
    r.x = r.y = r.z = r.state = -1;
    event->claimed = true;
  } else if (!Covered(tile) && PlaceForPoint(event->x, event->y, tile, place)) {
    MJTileRecord &r = s->Tile(tile);
    r.x = static_cast<int8_t>(place.x);
    r.y = static_cast<int8_t>(place.y);
    r.z = static_cast<int8_t>(place.z);
  }
  // Also runs after a refused drop, when the drag may have moved the actor away from its unchanged
  // record.
  UpdateTileCount();
}
