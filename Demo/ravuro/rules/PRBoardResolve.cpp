// What a landed shot does: bombs, wild cards, wipe-outs, matched groups and the pieces that
// lose their hold, then the dead zone; and the highlight aid of the first two rounds.
#include "Demo/ravuro/rules/PRBoard.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

using namespace ravuro;

// Puts the flown piece into its cell and picks the reaction from two kinds: s, the shot, and k,
// the piece it struck. The paths that leave busy set keep the next shot waiting.
void PRBoard::PieceLanded(PRGrid *grid) {
  // The stop cell the flight found; the landing cell itself when it reached the top.
  PRGrid *t = flight_ && flight_->stopGrid ? flight_->stopGrid : grid;
  std::unique_ptr<PRPiece> piece = std::move(flyingPiece);
  flight_.reset();
  ClearHighlights();
  if (!grid || !piece) { // nowhere to rest: the shot is lost
    busy = false;
    return;
  }
  piece->spin.reset();
  const int s = piece->kind;
  if (std::unique_ptr<PRPiece> refused = grid->SetPiece(std::move(piece))) {
    // The cell was taken meanwhile: the nearest empty neighbour takes the shot.
    PRGrid *other = nullptr;
    for (int d = 0; d < 6 && !other; d++)
      if (PRGrid *n = GetNeighbour(grid, d); n && n->IsEmpty())
        other = n;
    if (!other) {
      busy = false;
      return;
    }
    other->SetPiece(std::move(refused));
    grid = other;
  }
  // Read after the shot is placed. If t is the landing cell itself, k is the shot's own kind, so a
  // colour that reached the top is resolved as a plain shot.
  const int k = t ? t->Kind() : -1;
  // Tested first, so a bomb on either side wins over wild cards and wipe-outs.
  if (s == kBomb || k == kBomb) {
    host_->Trace("Starting Bomb Explosion \n");
    effects.push_back(std::make_unique<BombExplosion>(s == kBomb ? grid : t, *this));
    busy = false;
  } else if ((s == kWild && k >= 0 && k != kWipe) || (s != kWild && k == kWild)) {
    if ((s == kWild && IsColour(k)) || (IsColour(s) && k == kWild)) {
      host_->Trace("wild card hit\n");
      // A wild shot takes the struck colour in its own cell; a struck wild card takes the shot's
      // colour where it stands.
      if (s == kWild)
        effects.push_back(std::make_unique<WildCardTransform>(k, grid, *this));
      else
        effects.push_back(std::make_unique<WildCardTransform>(s, t, *this));
      return;
    }
    if (s == kWild && k == kWild) {
      host_->Trace("Wildcard hit another wildcard");
      busy = false;
      return;
    }
    // A colour shot next to... nothing else reaches here; treat as a plain shot.
    ResolveMatches(grid);
  } else if (k == kWipe) {
    effects.push_back(std::make_unique<WipeOut>(*this, grid, t));
  } else {
    ResolveMatches(grid);
  }
  if (BottomRowOccupied()) {
    host_->DeadZoneReached(playerIndex);
    return;
  }
  UpdateHighlights();
  UpdatePreview();
}

void PRBoard::ClearVisited() { std::memset(visited, 0, sizeof visited); }

// The marks left by CollectMatches must survive until CollectHanging is done, because
// CollectCluster treats marked cells as already gone.
void PRBoard::ResolveMatches(PRGrid *grid) {
  ClearVisited();
  matchList.clear();
  CollectMatches(grid);
  char line[48];
  std::snprintf(line, sizeof line, "MatchList size: %d:\n", int(matchList.size()));
  host_->Trace(line);
  if (matchList.size() >= 3) {
    CollectHanging();
    ClearHighlights();
    effects.push_back(std::make_unique<RemoveFromBoard>(*this, matchList, hangList));
    matchList.clear();
    hangList.clear();
    UpdateHighlights();
    UpdatePreview();
  }
  busy = false;
}

// Follows links from cell to cell, so a piece without equal neighbours gives a list of one.
// Marking before going on stops it from running in circles.
void PRBoard::CollectMatches(PRGrid *g) {
  if (!g || g->IsEmpty() || visited[g->rowIndex][g->column])
    return;
  visited[g->rowIndex][g->column] = true;
  matchList.push_back(g);
  for (int d = 0; d < 6; d++)
    if (g->links[d])
      CollectMatches(GetNeighbour(g, d));
}

// Tests the cluster next to each matched cell. Several matched cells can border the same cluster,
// so cells already listed are skipped.
void PRBoard::CollectHanging() {
  hangList.clear();
  for (PRGrid *m : matchList) {
    for (int d = 0; d < 6; d++) {
      clusterList.clear();
      CollectCluster(GetNeighbour(m, d));
      if (!clusterList.empty() && !IsClusterAnchored())
        for (PRGrid *g : clusterList)
          if (std::find(hangList.begin(), hangList.end(), g) == hangList.end())
            hangList.push_back(g);
    }
    char line[96];
    std::snprintf(line, sizeof line, "Hanglist size:%d for piece on row:%d grid:%d \n", int(hangList.size()),
                  m->rowIndex, m->column);
    host_->Trace(line);
  }
}

// Goes by touch and not by links, since pieces of different kinds hold each other up.
void PRBoard::CollectCluster(PRGrid *g) {
  if (!g || g->IsEmpty() || visited[g->rowIndex][g->column])
    return;
  if (std::find(clusterList.begin(), clusterList.end(), g) != clusterList.end())
    return;
  clusterList.push_back(g);
  for (int d = 0; d < 6; d++)
    CollectCluster(GetNeighbour(g, d));
}

// Rows down to the ceiling level count as attached: at level 2, a piece in rows 0 to 2 holds the
// whole cluster.
bool PRBoard::IsClusterAnchored() {
  const int top = pusher.level;
  for (PRGrid *g : clusterList)
    if (g->rowIndex <= top)
      return true;
  return false;
}

void PRBoard::HighlightKind(int kind) {
  if (!roundsMode || round > 2 || !IsColour(kind))
    return;
  for (auto &row : prRows)
    for (PRGrid &g : row->cells)
      if (g.Kind() == kind && std::any_of(std::begin(g.links), std::end(g.links), [](bool l) { return l; })) {
        g.GetPiece()->cel += 12;
        highlighted.push_back({&g, g.GetPiece()});
      }
}

void PRBoard::ClearHighlights() {
  // The pointers are only compared, because a piece that left its cell may no longer exist.
  for (auto &[grid, piece] : highlighted)
    if (grid->GetPiece() == piece)
      piece->cel -= 12;
  highlighted.clear();
}

void PRBoard::UpdateHighlights() {
  // Without clearing first, a lit piece would be raised twice, by 24 cels.
  ClearHighlights();
  if (currentPiece)
    HighlightKind(currentPiece->kind);
}
