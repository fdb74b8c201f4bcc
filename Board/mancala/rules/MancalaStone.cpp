/*
 * Gives a stone its spot in a pit. MoveToPit scores a grid of spots by their distance from the
 * stones already there, keeps the best, shifts it slightly, then lets NudgeNeighbours push close
 * stones aside. The random choices come from the game's generator, so the number and order of
 * draws must stay the same for a replay from the seed to rebuild the same picture.
 */
#include "mancala/rules/MancalaStone.h"
#include "mancala/rules/MancalaGame.h"
#include "mancala/rules/MancalaPits.h"

using namespace mancala;

namespace {
// A limit of zero or less gives 0 without advancing the generator.
int Draw(MancalaGame &game, int limit) { return limit > 0 ? static_cast<int>(game.Generator().Next(uint32_t(limit))) : 0; }
} // namespace

void MancalaPiece::Reset() {
  look = 0;
  offsetX = offsetY = 0;
  priority = 0;
  celVariant = 0;
  pit = kNotPlaced;
  alpha = 255;
  shown = false;
}

// Nine looks share a view: look 20 gives the first view plus 4, and Cel() starts it at cel 16.
int MancalaPiece::BaseView() const { return kFirstStoneView + 2 * (look / 9); }

void MancalaPiece::MoveToPit(MancalaGame &game, int p) {
  if (p < 0 || p >= kPits)
    return;
  // The stones already lying there, by index.
  const MancalaPiece *listed[kMaxStones];
  int n = 0;
  for (int k = 0; k < game.stoneTotal && k < kMaxStones; ++k)
    if (&game.stones[k] != this && game.stones[k].pit == p)
      listed[n++] = &game.stones[k];
  pit = static_cast<uint8_t>(p);
  priority = static_cast<uint8_t>(n + 10);
  celVariant = static_cast<uint8_t>(Draw(game, 8));
  // The search radius grows with the pile: 13 stones make two rows in a row pit, radius 18, but
  // one in a store, radius 14.
  const int rows = IsStore(p) ? n / 12 : n / 6;
  const int r = rows < 4 ? 4 * rows + 10 : 22;
  const int h = Pit(p).bottom - Pit(p).top;
  const int ox = OriginX(p), oy = OriginY(p);
  auto inPit = [&](int sx, int sy) { return IsInPit(r, ox + sx, oy + sy, p); };
  int bestScore = -20000, bestX = 40, bestY = 40;
  for (int yy = 0; yy <= h + 2 * r; yy += 5)
    for (int xx = 0; xx <= 2 * r; xx += 5) {
      const int sx = 40 - r + xx, sy = 40 - r + yy;
      if (!inPit(sx, sy))
        continue;
      int score = 1000;
      bool near = false;
      for (int i = 0; i < n; ++i) {
        const int d = Distance(sx, sy, listed[i]->offsetX, listed[i]->offsetY);
        // Crowding costs the square of the shortfall below 20: a stone 15 away costs 25, one 5
        // away costs 225.
        if (d < 20)
          score -= (20 - d) * (20 - d);
        if (d < 11)
          near = true;
      }
      if (!near)
        score += 200;
      // Spots on the rim pay a flat cost and draw nothing; inner ones draw a small random bonus.
      if (xx < 5 || xx > 2 * r - 5)
        score -= r / 2;
      else
        score += Draw(game, r / 2);
      if (yy < 5 || yy > h + 2 * r - 5)
        score -= r / 2;
      else
        score += Draw(game, r / 2);
      score = static_cast<int16_t>(score);
      if (score > bestScore || (score == bestScore && Draw(game, 2) != 0)) {
        bestScore = score;
        bestX = sx;
        bestY = sy;
      }
      // Makes the last column fall exactly on the right edge: with r 14, xx goes 25, back to 23,
      // then 28.
      if (xx > 2 * r - 5 && xx < 2 * r)
        xx = 2 * r - 5;
    }
  if (inPit(bestX + 2, bestY) && inPit(bestX - 2, bestY))
    bestX += Draw(game, 5) - 2;
  if (inPit(bestX, bestY + 2) && inPit(bestX, bestY - 2))
    bestY += Draw(game, 5) - 2;
  offsetX = static_cast<uint8_t>(bestX);
  offsetY = static_cast<uint8_t>(bestY);
  // Must follow the new pit and offsets, since neighbours are measured from them.
  const bool nudged = NudgeNeighbours(game);
  if (game.dropSound)
    game.Host().PlaySound(nudged ? kNudgeSound : kDropSound);
  alpha = 255;
}

bool MancalaPiece::NudgeNeighbours(MancalaGame &game) {
  bool moved = false;
  for (int k = 0; k < game.stoneTotal && k < kMaxStones; ++k) {
    MancalaPiece &other = game.stones[k];
    if (&other == this || other.pit != pit || Distance(other.offsetX, other.offsetY, offsetX, offsetY) >= 20)
      continue;
    const int dx = Draw(game, 3);
    // Pushes the neighbour 0 to 2 away from this stone; equal offsets move to the higher side.
    other.offsetX = static_cast<uint8_t>(other.offsetX < offsetX ? other.offsetX - dx : other.offsetX + dx);
    const int dy = Draw(game, 3);
    other.offsetY = static_cast<uint8_t>(other.offsetY < offsetY ? other.offsetY - dy : other.offsetY + dy);
    other.celVariant = static_cast<uint8_t>(Draw(game, 8));
    moved = true;
  }
  return moved;
}
