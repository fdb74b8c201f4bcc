/*
 * Keeps a tile view for each occupied board cell in step with the game record and marks the words
 * a dragged tile would join. Sync makes, reuses or deletes views from the record's cell bytes,
 * while Place and Take move single tiles between syncs. For the word line, a screen point becomes
 * a cell, the cell is tested for a legal letter, and the letter runs through it are drawn with a
 * pool of marker views that are hidden rather than deleted. The board owns the tiles in its cells
 * until Take hands one over.
 */
#include "doublecross/DblCrossBoard.h"
#include "doublecross/DblCrossBonusTile.h"
#include "doublecross/DblCrossDisplay.h"
#include "doublecross/DblCrossTileDisp.h"
#include "platform/sysfuncs.h"
#include "shell/Character.h"
#include "voklib/vokview.h"

DblCrossBoard::~DblCrossBoard() {
  Clear();
  for (vokView *&v : line_) {
    delete v;
    v = nullptr;
  }
}

bool DblCrossBoard::ScreenToCell(int px, int py, int *x, int *y) {
  // The range test must come before the division, which rounds toward zero: px 138 would give (138
  // - 139) / 24 = 0 and pass for column 0. The point (190, 70) gives cell (2, 1).
  if (px < kLeft || py < kTop || px >= kLeft + kCell * DBLCROSS_SIZE || py >= kTop + kCell * DBLCROSS_SIZE)
    return false;
  *x = (px - kLeft) / kCell;
  *y = (py - kTop) / kCell;
  return true;
}

bool DblCrossBoard::CanPlaceLetter(const DblCrossState &s, int x, int y) {
  if (!DblCrossState::OnBoard(x, y))
    return false;
  const uint8_t c = s.Cell(x, y);
  if (CellIsLetter(c) || c == DBL_BLOCK_SPACE)
    return false;
  static const int kDx[4] = {-1, 1, 0, 0}, kDy[4] = {0, 0, -1, 1};
  // Walks outward in four directions and stops at the first cell without a letter, so a stable
  // letter behind a gap does not count, while one reached over unstable letters does.
  for (int d = 0; d < 4; ++d)
    for (int cx = x + kDx[d], cy = y + kDy[d]; DblCrossState::OnBoard(cx, cy) && s.IsLetter(cx, cy);
         cx += kDx[d], cy += kDy[d])
      if (s.IsStable(cx, cy))
        return true;
  return false;
}

bool DblCrossBoard::WordLine(const DblCrossState &s, int x, int y, bool across, int *first, int *last) {
  const int dx = across ? 1 : 0, dy = across ? 0 : 1;
  // Each side runs over letters, up to an unstable one beyond the stable letters it passed.
  auto reach = [&](int sign) {
    int n = 0;
    bool passedStable = false;
    // The break skips ++n, so the letter that ends the run is left out. Going outward, unstable,
    // stable, unstable gives 2, while unstable, unstable, stable gives 3.
    for (int cx = x + sign * dx, cy = y + sign * dy; s.IsLetter(cx, cy); cx += sign * dx, cy += sign * dy, ++n) {
      if (s.IsStable(cx, cy))
        passedStable = true;
      else if (passedStable)
        break;
    }
    return n;
  };
  const int a = reach(-1), b = reach(1);
  // On false, first and last stay unset, so callers must test the result.
  if (a + b == 0)
    return false;
  *first = (across ? x : y) - a;
  *last = (across ? x : y) + b;
  return true;
}

void DblCrossBoard::Sync(const DblCrossState &s, int bonusValue) {
  for (int y = 0; y < DBLCROSS_SIZE; ++y)
    for (int x = 0; x < DBLCROSS_SIZE; ++x) {
      DblCrossTileDisp *&v = cells_[y * DBLCROSS_SIZE + x];
      const uint8_t b = s.Cell(x, y);
      if (b == 0) {
        DblCrossDisplay::DeleteTile(v);
        continue;
      }
      // The low five bits are the letter, 1 to 26, or a special space above that. 0x43 is a 'C' of
      // seat 2; 0x83, with the top bit set, is a stable 'C' without an owner.
      const int low = b & 0x1F;
      int kind = 0;
      if (low > 26) {
        const int k = FindSpecial(s, x, y);
        if (k < 0) {
          ReportAssert("false", "dbldisp", __LINE__);
          continue;
        }
        kind = 30000 + static_cast<uint8_t>(s.special[k].kind);
      }
      const bool bonus = kind == DblCrossTileDisp::kSpecialBody;
      // A bonus space needs the derived view that can write a value. A view of the wrong type is
      // dropped here and made anew below, which keeps the static_casts further down valid.
      if (v && bonus != (dynamic_cast<DblCrossBonusTile *>(v) != nullptr))
        DblCrossDisplay::DeleteTile(v);
      if (!v) {
        if (bonus) {
          v = new DblCrossBonusTile;
          ReleaseFromRoomChange(v);
          v->Init(DblCrossTileDisp::kSpecialBody, 0, 0, DblCrossTileDisp::kRestLayer, -1);
        } else {
          v = DblCrossDisplay::NewTile(char(low + 0x40), DblCrossTileDisp::kUnstableBody);
        }
      }
      v->SetLetter(char(low + 0x40));
      v->SetKind(kind);
      v->SetBoardPos(x, y);
      v->SetRackSlot(-1);
      v->SetPickable(false);
      v->SetLit(false);
      v->dragging = false;
      if (kind == 0) {
        if (b & 0x80) {
          v->SetStable(true);
          v->SetColour(0);
          v->SetOwner(-1);
        } else {
          const int owner = (b & 0xE0) >> 5;
          v->SetOwner(int16_t(owner));
          v->SetColour(DblCrossDisplay::ColourIn(s, owner));
          v->SetStable(s.IsStable(x, y));
        }
      } else {
        v->SetStable(false);
        v->SetColour(0);
        v->SetOwner(-1);
      }
      if (bonus) {
        static_cast<DblCrossBonusTile *>(v)->SetValue(bonusValue);
        static_cast<DblCrossBonusTile *>(v)->SetBonusLayer(DblCrossTileDisp::kRestLayer);
      } else {
        v->SetLayer(DblCrossTileDisp::kRestLayer);
      }
      // The home must be set before Refresh, because a bonus tile places its digits from it.
      v->SetHome(CellX(x), CellY(y));
      v->HideBlast(); // a blast's marks go with the report that showed them
      v->Refresh();
    }
}

DblCrossTileDisp *DblCrossBoard::Tile(int x, int y) const {
  return DblCrossState::OnBoard(x, y) ? cells_[y * DBLCROSS_SIZE + x] : nullptr;
}

void DblCrossBoard::Place(DblCrossTileDisp *tile, int x, int y) {
  // When the tile is refused here, it still belongs to the caller.
  if (!tile || !DblCrossState::OnBoard(x, y))
    return;
  DblCrossTileDisp *&cell = cells_[y * DBLCROSS_SIZE + x];
  // A tile put back into its own cell must not be deleted.
  if (cell != tile)
    DblCrossDisplay::DeleteTile(cell);
  cell = tile;
  tile->dragging = false;
  tile->SetRackSlot(-1);
  tile->SetPickable(false);
  tile->SetBoardPos(x, y);
  tile->SetLayer(DblCrossTileDisp::kRestLayer);
  tile->SetHome(CellX(x), CellY(y));
  tile->Refresh();
}

DblCrossTileDisp *DblCrossBoard::Take(int x, int y) {
  if (!DblCrossState::OnBoard(x, y))
    return nullptr;
  DblCrossTileDisp *t = cells_[y * DBLCROSS_SIZE + x];
  // The cell must let go of the tile, or a later Sync, Place or Clear would delete it under its
  // new owner.
  cells_[y * DBLCROSS_SIZE + x] = nullptr;
  return t;
}

void DblCrossBoard::ShowTiles(bool show) {
  for (DblCrossTileDisp *t : cells_)
    if (t)
      show ? t->Refresh() : t->HideAll();
  if (!show)
    HideWordLines();
}

void DblCrossBoard::SetBonusValue(int value) {
  for (DblCrossTileDisp *t : cells_)
    if (auto *bonus = dynamic_cast<DblCrossBonusTile *>(t)) {
      // Hidden tiles take the value too, but are not redrawn, so nothing appears before they are
      // next refreshed.
      bonus->SetValue(value);
      if (!bonus->IsHidden())
        bonus->Refresh();
    }
}

void DblCrossBoard::ShowWordLines(const DblCrossState &s, int px, int py) {
  int x, y;
  if (!ScreenToCell(px, py, &x, &y) || !CanPlaceLetter(s, x, y)) {
    HideWordLines();
    return;
  }
  int used = 0;
  for (int across = 0; across < 2; ++across) {
    int first, last;
    if (!WordLine(s, x, y, across == 1, &first, &last))
      continue;
    // Both directions draw from the one pool of markers, so used runs on from the row to the
    // column.
    for (int i = first; i <= last && used < 2 * DBLCROSS_SIZE; ++i) {
      vokView *&v = line_[used++];
      if (!v) {
        v = OwnedFeature(new vokView);
        v->Init(kWordLineView, 0, 0, kWordLinePriority, -1);
      }
      v->SetPosition(across ? CellX(i) : CellX(x), across ? CellY(y) : CellY(i));
      // Cels 0 to 2 are the start, middle and end of a column, 3 to 5 those of a row. A row from 3
      // to 6 gets cels 3, 4, 4, 5.
      v->SetCel(across ? 3 + (i == first ? 0 : i == last ? 2 : 1) : (i == first ? 0 : i == last ? 2 : 1));
      v->Show();
    }
  }
  // Markers left over from a longer line drawn before must go.
  for (int i = used; i < 2 * DBLCROSS_SIZE; ++i)
    if (line_[i])
      line_[i]->Hide();
}

void DblCrossBoard::HideWordLines() {
  for (vokView *v : line_)
    if (v)
      v->Hide();
}

int DblCrossBoard::WordLineCount() const {
  int n = 0;
  for (vokView *v : line_)
    n += v && !v->IsHidden();
  return n;
}

void DblCrossBoard::Clear() {
  // DeleteTile also nulls the cell, so Clear may run again, as it does in the destructor.
  for (DblCrossTileDisp *&t : cells_)
    DblCrossDisplay::DeleteTile(t);
}
