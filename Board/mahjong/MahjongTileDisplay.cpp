/*
 * Draws one tile and turns mouse events on it into calls on the game or the layout maker. SetTile
 * chooses the picture from the mode and the classic state, then PlaceAt uses ScreenPlace to turn
 * grid coordinates into pixels and a drawing priority. WantsEvent filters events before the mouse
 * handlers act: in play they select or reveal tiles, in the maker they drag, place and drop them.
 * StartRemoval turns the same object into its removal effect and passes the follow-up to a script.
 */
#include "mahjong/MahjongTileDisplay.h"
#include "mahjong/MJLayoutMakerDisplay.h"
#include "mahjong/MJMahjongDisplay.h"
#include "mahjong/MJMahjongGame.h"
#include "mahjong/MJMahjongPlayerDisplay.h"
#include "mahjong/MahjongFamilyObjects.h"
#include "mahjong/MahjongRoom.h"
#include "platform/globals.h"
#include "platform/sysfuncs.h"
#include "mahjong/rules/MJMemoryState.h"
#include "mahjong/rules/MahjongRules.h"
#include "shell/Shell.h"
#include "voklib/vokcycle.h"
#include "voklib/vokevent.h"
#include "voklib/vokscript.h"

#include <algorithm>

namespace {
const int kChineseFaces = 2061, kEgyptianFaces = 1043, kMarkers = 2044, kSmallTile = 3005110;
const int kMakerCel = 1, kBackCel = 2, kEffectPriority = 5000, kUndo = 3005004;

// Rises to 18, stays at 19 for 19 to 31, then falls again: 32 gives 19, 33 gives 18 and 49 gives
// 2. ScreenPlace adds these as its steps down a column.
int G(int t) { return t <= 18 ? t : t < 32 ? 19 : 51 - t; }

MJMahjongState *State() { return gMahjong.classicState; }

bool InMaker() { return gMahjong.room && gMahjong.room->GetGameMode() == 3; }
bool InMemory() { return gMahjong.room && gMahjong.room->GetGameMode() == 4; }

// Decides for both the sound and the animation, so GetRemovalEffect and StartRemoval agree.
bool EffectsPlay() {
  Shell *shell = GetProductShell();
  return shell && shell->AreAnimationsOn() && !gFramework.fullCopy;
}
} // namespace

// A smaller z is a higher layer, shifted right and up and given a higher priority. Within a layer
// the priority grows to the left and downward along diagonals. For x 0 to 30 and y 0 to 17, a + b
// runs from 1 to 575, so the 576 between layers keeps them from overlapping. Example: x 29, y 1, z
// 6 gives a = 2 + 1 = 3 and b = G(4) = 4, so priority 17 at (523, 87); with z 5 it is priority 593
// at (529, 81).
MahjongScreenPlace MahjongTileDisplay::ScreenPlace(int x, int y, int z, bool small) {
  const int layers = 6 - z;
  int a = 0, b = 0;
  for (int c = x; c <= 30; ++c)
    a += std::min(31 - c, 18);
  for (int r = 1; r <= y; ++r)
    b += G(r + 32 - x);
  const int priority = 10 + 576 * layers + a + b;
  if (small)
    return {344 + 5 * x + 3 * layers, 88 + 7 * y - 3 * layers, priority};
  return {59 + 16 * x + 6 * layers, 66 + 21 * y - 6 * layers, priority};
}

// Passing a plane also makes the tile small; without one it is a full-size tile.
void MahjongTileDisplay::Init(int tile, const MJTileRecord &record, vokPlane *plane) {
  if (plane)
    SetPlane(plane);
  Attach();
  SetPixelHitTest(true);
  SetTile(tile, record, false, plane != nullptr);
}

// The order of the cases matters: small tiles and maker tiles ignore face and selection. In a
// face-down game a tile shows its back unless the caller reveals it or it is one of the two
// selected.
void MahjongTileDisplay::SetTile(int tile, const MJTileRecord &record, bool reveal, bool small) {
  tile_ = tile;
  small_ = small;
  const MJMahjongState *state = State();
  const bool maker = gMahjong.room && gMahjong.room->GetGameMode() == 3;
  int view, cel;
  if (small) {
    view = kSmallTile, cel = 0;
  } else if (maker) {
    view = kMarkers, cel = kMakerCel;
  } else if (state && state->GetFaceDown() && !reveal && tile != state->GetSelection(0) &&
             tile != state->GetSelection(1)) {
    view = kMarkers, cel = kBackCel;
  } else {
    view = state && state->GetTileSet() == 1 ? kEgyptianFaces : kChineseFaces;
    // Faces count from 1 and cels from 0, so face 28 uses cel 27; a face of 0 is held at cel 0.
    cel = std::max(0, record.face - 1);
  }
  if (GetView() != view)
    SetView(view);
  SetCel(cel);
  PlaceAt(record.x, record.y, record.z, small);
}

// A view must be set first, as SetTile does before calling this.
void MahjongTileDisplay::PlaceAt(int x, int y, int z, bool small) {
  if (GetView() == 0)
    ReportAssert("GetView() != 0", "mahjongdisplay", __LINE__);
  const MahjongScreenPlace place = ScreenPlace(x, y, z, small);
  SetPriority(place.priority);
  SetPosition(place.x, place.y);
}

bool MahjongTileDisplay::WantsEvent(vokEvent *event) {
  if (small_)
    return false;
  // Tested before the claimed and hit checks, so a tile being dragged keeps getting moves and the
  // left release even when the pointer has left it.
  if (InMaker() && IsLeftPressed() &&
      (event->type == kEventMouseMoved || (event->type == kEventMouseReleased && (event->modifiers & kModLeftButton))))
    return true;
  if (event->claimed || IsHidden() || !OnMe(event))
    return false;
  if (InMaker())
    return gMahjong.makerDisplay != nullptr;
  MJMahjongState *state = State();
  MJMahjongDisplay *display = gMahjong.classicDisplay;
  if (!state || !display)
    return false;
  // In a timed game, tiles take no events while the current player's panel is absent or its clock
  // is stopped.
  if (state->UseTimer()) {
    MJMahjongPlayerDisplay *panel = display->GetPanel(state->GetCurrentPlayer());
    if (!panel || panel->IsClockStopped())
      return false;
  }
  return true;
}

// In the maker a press only records the button state, which OnMouseMove and OnLeftUp need to
// recognise a drag.
void MahjongTileDisplay::OnLeftDown(vokEvent *event) {
  TrackMouseDown(event);
  if (!InMaker() && gMahjong.classicGame)
    gMahjong.classicGame->TileClicked(tile_);
  event->claimed = true;
}

void MahjongTileDisplay::OnRightDown(vokEvent *event) {
  TrackMouseDown(event);
  if (InMaker()) {
    ClearPressed();
    if (gMahjong.makerDisplay)
      gMahjong.makerDisplay->DropTile(event, tile_, true);
  } else if (gMahjong.classicDisplay) {
    // In play the right button acts on the selected pair, not on the tile under the pointer.
    gMahjong.classicDisplay->RemoveSelectedPair();
  }
  event->claimed = true;
}

void MahjongTileDisplay::OnLeftUp(vokEvent *event) {
  if (InMaker() && IsLeftPressed() && gMahjong.makerDisplay) {
    // The press is cleared after the tile is placed, which ends the drag, and the count is updated
    // last so that it includes this placement.
    gMahjong.makerDisplay->PlaceTile(event, tile_);
    ClearPressed();
    event->claimed = true;
    gMahjong.makerDisplay->UpdateTileCount();
  }
  vokActor::OnLeftUp(event);
}

void MahjongTileDisplay::OnMouseMove(vokEvent *event) {
  MJMahjongState *state = State();
  if (InMaker()) {
    // A covered tile cannot be dragged; the rule is checked again on each move.
    if (IsLeftPressed() && state && gMahjong.makerDisplay && !MahjongRules::IsTileCovered(*state, tile_))
      gMahjong.makerDisplay->DragTile(event, tile_);
    return;
  }
  MJMahjongDisplay *display = gMahjong.classicDisplay;
  // The rest is the hover reveal, which applies only to face-down games and waits while the
  // display is busy.
  if (!state || !display || !state->GetFaceDown() || !OnMe(event) || display->IsBusy())
    return;
  SetTile(tile_, state->GetTileRecord(tile_), true, false);
  Show();
  const int hovered = display->GetHoveredTile();
  // The tile hovered before is cleared unless it is this one, already removed or the first
  // selected tile, which has to stay face up. This must come before SetHoveredTile overwrites the
  // old index.
  if (hovered >= 0 && hovered != tile_ && !state->IsTileRemoved(hovered) && hovered != state->GetSelection(0))
    display->ClearHover();
  display->SetHoveredTile(tile_);
  event->claimed = true;
}

MahjongRemovalEffect MahjongTileDisplay::GetRemovalEffect() const {
  const MJMahjongState *state = State();
  int set = state ? state->GetTileSet() : 0;
  int face = state ? state->GetTileFace(tile_) : 0;
  if (InMemory()) { // the tile index is 100 x row + column
    const MJMemoryState *memory = gMahjong.memoryState;
    set = memory ? memory->GetTileSet() : 0;
    // Index 203 is row 2, column 3, and the column is passed first.
    face = memory && tile_ >= 0 ? memory->GetTileFace(tile_ % 100, tile_ / 100) : 0;
  }
  const int tx = GetX(), ty = GetY();
  MahjongRemovalEffect e{};
  // Faces 28..42 have effects of their own (views 1024 + face and 2017 + face), the rest share one.
  struct Row {
    int first, last, egyptianSound, dx, dy, chineseSound;
  };
  // The ranges cover 28 to 42 without gaps or overlaps, so a face finds at most one row. The
  // offsets dx and dy serve only the tile set other than 1.
  static const Row kRows[] = {{28, 28, 3200, -17, -35, 3032}, {29, 29, 3200, -10, -54, 3032},
                              {30, 30, 3200, -17, -35, 3032}, {31, 31, 3200, -19, -36, 3032},
                              {32, 34, 3201, 0, -50, 3056},   {35, 36, 3202, -64, -63, 3078},
                              {37, 37, 3202, -14, -50, 3078}, {38, 38, 3202, -9, -52, 3078},
                              {39, 42, 3206, 0, -19, 3031}};
  const Row *row = nullptr;
  for (const Row &r : kRows)
    if (face >= r.first && face <= r.last)
      row = &r;
  if (set == 1) {
    // Face 33 gives view 1057 here and 2050 in the other set. Tile set 1 uses one offset for all
    // its effects.
    e.view = row ? 1024 + face : 1067;
    e.sound = row ? row->egyptianSound : 3207;
    e.x = tx - 94, e.y = ty - 147;
  } else {
    e.view = row ? 2017 + face : 2060;
    e.sound = row ? row->chineseSound : 3027;
    e.x = tx + (row ? row->dx : 0), e.y = ty + (row ? row->dy : -15);
  }
  // Without animations the shared sound replaces the face's own.
  if (!EffectsPlay())
    e.sound = set == 1 ? 3207 : 3027;
  return e;
}

// Plays the removal effect on this object, or only the sound when effects are off. A null caller
// means no sound and no script to go on with.
void MahjongTileDisplay::StartRemoval(vokScript *caller) {
  const MahjongRemovalEffect effect = GetRemovalEffect();
  Shell *shell = GetProductShell();
  if (EffectsPlay() && shell) {
    if (gMahjong.room)
      gMahjong.room->DisableMenuItem(kUndo);
    if (caller)
      shell->PlaySound(effect.sound, nullptr, 0, -1, -1, 0);
    SetView(effect.view);
    SetCel(0);
    SetPosition(effect.x, effect.y);
    // The shell's speed setting is used only up to 6.
    SetCycleSpeed(std::min(shell->GetSpeed(0), 6));
    // For z 0 to 6 a resting tile's priority is at most 10 + 3456 + 575 = 4041, so the added 5000
    // lifts the effect above all resting tiles.
    SetPriority(GetPriority() + kEffectPriority);
    Show();
    if (InMemory()) {
      // Memory gives the cycle the caller itself; the classic path below uses the room's script
      // instead and sets phase 3 first.
      SetCycle(new vokCycleForwardTo(LastCel(), caller));
      return;
    }
    if (gMahjong.classicState)
      gMahjong.classicState->SetGamePhase(3);
    vokScript *script = gMahjong.room ? gMahjong.room->GetScript() : nullptr;
    // State 1 is where the room script runs DoPhase, so the game's next step is queued before the
    // cycle that is given this script begins.
    if (script && caller)
      script->QueueState(1, -1);
    SetCycle(new vokCycleForwardTo(LastCel(), caller ? script : nullptr));
  } else if (caller) {
    if (shell)
      shell->PlaySound(effect.sound, nullptr, 0, -1, -1, 0);
    // No cycle runs in this branch, so the caller's ticks are set directly, even when there is no
    // shell to play the sound.
    caller->SetTicks(0);
  }
}
