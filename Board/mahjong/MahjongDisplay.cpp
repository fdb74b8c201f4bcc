/*
 * Keeps one actor for each place of the tile board and two selection markers, and owns them all.
 * Init creates them hidden, and RefreshTiles then brings them in line with the classic state.
 */
#include "mahjong/MahjongDisplay.h"
#include "mahjong/MahjongFamilyObjects.h"
#include "mahjong/MahjongRoom.h"
#include "mahjong/MahjongTileDisplay.h"
#include "voklib/vokview.h"

namespace {
const int kMarkerView = 2044;
}

MahjongDisplay::~MahjongDisplay() {
  for (vokView *&m : markers_) {
    if (m)
      m->Hide();
    delete m;
    m = nullptr;
  }
  for (MahjongTileDisplay *&t : tiles_) {
    delete t;
    t = nullptr;
  }
}

// Call this once per display: it overwrites the pointers without deleting what they held.
void MahjongDisplay::Init() {
  if (gMahjong.room)
    gMahjong.room->SetBackground();
  for (int i = 0; i < MAHJONG_MAXTILES; ++i) {
    tiles_[i] = new MahjongTileDisplay;
    tiles_[i]->Init(i, MJTileRecord{0, 0, 0, 6, -1});
    tiles_[i]->Hide();
  }
  for (vokView *&m : markers_) {
    m = new vokView;
    m->Init(kMarkerView, 0, 0, 50, -1);
    m->Hide();
  }
}

void MahjongDisplay::RefreshTiles() {
  const MJMahjongState *s = gMahjong.classicState;
  if (!s)
    return;
  for (int i = 0; i < MAHJONG_MAXTILES; ++i) {
    MahjongTileDisplay *actor = tiles_[i];
    if (!actor)
      continue;
    // Face 0 marks a place without a tile.
    if (s->GetTileFace(i) != 0 && !s->IsTileRemoved(i)) {
      actor->SetTile(i, s->GetTileRecord(i), false, false);
      actor->Show();
      // Markers are only shown here; taking one away is left to HideMarker.
      if (i == s->GetSelection(0))
        ShowMarker(i, 0);
      else if (i == s->GetSelection(1))
        ShowMarker(i, 1);
    } else {
      actor->Hide();
    }
  }
}

void MahjongDisplay::HideAllTiles() {
  for (MahjongTileDisplay *t : tiles_)
    if (t)
      t->Hide();
}

// The marker copies the actor's position and lies one priority above it, so the actor must be
// placed first, as RefreshTiles does with SetTile.
void MahjongDisplay::ShowMarker(int tile, int which) {
  MahjongTileDisplay *actor = FindTileActor(tile);
  if (which < 0 || which > 1 || !markers_[which] || !actor)
    return;
  vokView *m = markers_[which];
  m->SetView(kMarkerView);
  m->SetCel(0);
  m->SetPosition(actor->GetX(), actor->GetY());
  m->SetPriority(actor->GetPriority() + 1);
  m->Show();
}

void MahjongDisplay::HideMarker(int which) {
  if (which >= 0 && which <= 1 && markers_[which])
    markers_[which]->Hide();
}

// The search goes by the index an actor carries, not by its slot in the array.
MahjongTileDisplay *MahjongDisplay::FindTileActor(int tile) const {
  for (MahjongTileDisplay *t : tiles_)
    if (t && t->GetTileIndex() == tile)
      return t;
  return nullptr;
}
