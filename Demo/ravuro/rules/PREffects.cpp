/*
 * Runs the board's animations as small state machines: each Doit call counts one tick, and when
 * the wait is over ChangeState does one step and queues the next state with its delay. Most
 * constructors take pieces out of their cells at once, so the board's counts and links are already
 * up to date while the effect still draws the removed pieces fading. The wild card and the drop
 * also put new pieces into cells and fade them in through plain pointers, because the cells own
 * them. PRAppearScript stands apart, with its own tick counter and no queue.
 */
#include "Demo/ravuro/rules/PREffects.h"
#include "Demo/ravuro/rules/PRBoard.h"

using namespace ravuro;

namespace {
PRPiece Overlay(int view, const PRGrid *cell, int priority) {
  PRPiece o;
  o.view = view;
  o.cel = 0;
  o.x = cell->Left(), o.y = cell->Top();
  o.priority = priority;
  return o;
}
void Visit(const std::unique_ptr<PRPiece> &p, const PRSpriteVisitor &visit) {
  if (p && p->shown)
    visit(*p);
}
} // namespace

bool PREffect::Doit(PRBoard &board) {
  // A wait of 1 runs on the next tick; Queue(0, 4) runs on the fourth call.
  if (--wait_ > 0)
    return true;
  // Set before ChangeState, whose Queue call replaces it. Without it, a state that returns true
  // and queues nothing would run again on every tick.
  wait_ = 1 << 30;
  return ChangeState(board, next_);
}

// --- RemoveFromBoard

RemoveFromBoard::RemoveFromBoard(PRBoard &board, const std::vector<PRGrid *> &matched,
                                 const std::vector<PRGrid *> &falling) {
  for (PRGrid *g : matched) {
    if (!g->HasPiece()) {
      board.GetHost()->Assert("tmpGrid->myPiece", __FILE__, __LINE__);
      continue;
    }
    overlays_.push_back(Overlay(2508, g, g->priority + 1));
    matched_.push_back(g->RemovePiece());
  }
  // Comes after the matched cells are emptied, so a cell in both lists gives up its piece only
  // once.
  for (PRGrid *g : falling)
    if (g->HasPiece())
      falling_.push_back(g->RemovePiece());
  Queue(0, 4);
}

bool RemoveFromBoard::ChangeState(PRBoard &board, int state) {
  if (state == 1) {
    // Reports the pieces beyond the first three: 3 matched and 2 falling give 2.
    board.ReportMatch(int(matched_.size() + falling_.size()) - 3);
    return false;
  }
  // Steps 11 to 19, after the matched pieces are hidden at step 8; the second argument goes from
  // 135 down to 55.
  if (step_ > 10)
    for (auto &p : falling_)
      p->MoveDownAndFade(20, 255 - (step_ + 1) * 10);
  switch (step_) {
  case 0:
    board.GetHost()->PlaySound(kMatchChannel, 3014403);
    for (PRPiece &o : overlays_)
      o.shown = true;
    break;
  // Steps 2, 4 and 6 give alpha 191, 127 and 63, with overlay cels 1, 2 and 3.
  case 2: case 4: case 6:
    for (auto &p : matched_)
      p->alpha = 255 - 64 * (step_ / 2);
    for (PRPiece &o : overlays_)
      o.cel = step_ / 2;
    break;
  case 8:
    for (auto &p : matched_)
      p->shown = false;
    for (PRPiece &o : overlays_)
      o.shown = false;
    break;
  case 9:
    if (!falling_.empty())
      board.GetHost()->PlaySound(kFallChannel, 3014404);
    break;
  }
  step_++;
  // Steps 0 to 19 take one tick each, then state 1 reports the match and ends the effect.
  Queue(step_ >= 20 ? 1 : 0, 1);
  return true;
}

void RemoveFromBoard::ForEachSprite(const PRSpriteVisitor &visit) const {
  for (auto &p : matched_)
    Visit(p, visit);
  for (auto &p : falling_)
    Visit(p, visit);
  for (const PRPiece &o : overlays_)
    if (o.shown)
      visit(o);
}

// --- RemoveSinglePieceFromBoard

RemoveSinglePieceFromBoard::RemoveSinglePieceFromBoard(PRBoard &, PRGrid *cell)
    : overlay_(Overlay(2508, cell, cell->priority + 1)) {
  // Null when the cell was empty. The overlay plays all the same, so uses of piece_ are guarded.
  piece_ = cell->RemovePiece();
  Queue(0, 4);
}

bool RemoveSinglePieceFromBoard::ChangeState(PRBoard &, int state) {
  if (state == 1)
    return false;
  if (step_ == 0)
    overlay_.shown = true;
  if (step_ == 2 || step_ == 4 || step_ == 6) {
    if (piece_)
      piece_->alpha = 255 - 64 * (step_ / 2);
    overlay_.cel = step_ / 2;
  }
  if (step_ == 8) {
    if (piece_)
      piece_->shown = false;
    overlay_.shown = false;
    Queue(1, 1);
    return true;
  }
  step_++;
  Queue(0, 1);
  return true;
}

void RemoveSinglePieceFromBoard::ForEachSprite(const PRSpriteVisitor &visit) const {
  Visit(piece_, visit);
  if (overlay_.shown)
    visit(overlay_);
}

// --- BombExplosion

BombExplosion::BombExplosion(PRGrid *centre, PRBoard &board) : centreLeft_(centre->Left()), centreTop_(centre->Top()) {
  std::vector<PRGrid *> cells{centre};
  for (int d = 0; d < 6; d++)
    if (PRGrid *n = board.GetNeighbour(centre, d))
      cells.push_back(n);
  // Empty cells add nothing, so PieceCount can be lower than the number of cells hit.
  for (PRGrid *g : cells)
    if (g->HasPiece())
      pieces_.push_back(g->RemovePiece());
  Queue(0, 1);
}

bool BombExplosion::ChangeState(PRBoard &board, int state) {
  if (state == 0) {
    explosion_.view = 2460 + board.GetHost()->RandomInRange(0, 2);
    explosion_.priority = 6100;
    // Uses the position saved at construction, so a later move of the cell does not shift the
    // explosion.
    explosion_.x = centreLeft_ - 9, explosion_.y = centreTop_ - 22;
    explosion_.cel = 0;
    explosion_.shown = true;
    board.GetHost()->PlaySound(kEffectChannel, 3014408);
    Queue(1, 1);
    return true;
  }
  explosionTicks_++;
  // Three ticks a cel: tick 3 gives cel 1, and tick 24 gives cel 8, which ends the effect.
  explosion_.cel = explosionTicks_ / kExplosionCelSpeed;
  if (explosion_.cel >= kExplosionCels)
    return false;
  // The pieces get 255, 236 and so on down to 8, the fourteenth value; the next, -11, is never
  // applied.
  if (alpha_ > 0) {
    for (auto &p : pieces_)
      p->alpha = alpha_;
    alpha_ -= 19;
  }
  Queue(1, 1);
  return true;
}

void BombExplosion::ForEachSprite(const PRSpriteVisitor &visit) const {
  for (auto &p : pieces_)
    Visit(p, visit);
  if (explosion_.shown)
    visit(explosion_);
}

// --- WildCardTransform

WildCardTransform::WildCardTransform(int colourKind, PRGrid *wildCell, PRBoard &board) : wildCell_(wildCell) {
  std::unique_ptr<PRPiece> piece = board.NewPiece(colourKind, true);
  piece->alpha = 0;
  piece->shown = true;
  newPiece_ = piece.get();
  // Has to come before SetPiece, which refuses an occupied cell.
  wild_ = wildCell->RemovePiece();
  // A refused piece is destroyed at the end of this statement, so the plain pointer to it must be
  // dropped.
  if (std::unique_ptr<PRPiece> refused = wildCell->SetPiece(std::move(piece)))
    newPiece_ = nullptr;
  if (wild_)
    wild_->cel += 12;
  Queue(0, 1);
}

bool WildCardTransform::ChangeState(PRBoard &board, int state) {
  if (state == 0) {
    board.GetHost()->PlaySound(kEffectChannel, 3014402);
    Queue(1, 10);
    return true;
  }
  if (state == 1) {
    // Takes 26 ticks, alpha_ going from 255 to 5. That leaves the new piece at 250, and state 2
    // raises it to 255.
    if (alpha_ >= 0) {
      if (wild_)
        wild_->alpha = alpha_;
      if (newPiece_)
        newPiece_->alpha = 255 - alpha_;
      alpha_ -= 10;
      Queue(1, 1);
    } else {
      Queue(2, 1);
    }
    return true;
  }
  if (newPiece_ && wildCell_->GetPiece() == newPiece_)
    newPiece_->alpha = 255;
  // Matches wait until the fade is over, and the bottom row is tested on the board as they leave
  // it.
  board.ResolveMatches(wildCell_);
  if (board.BottomRowOccupied())
    board.GetHost()->DeadZoneReached(board.playerIndex);
  board.UpdateHighlights();
  return false;
}

void WildCardTransform::ForEachSprite(const PRSpriteVisitor &visit) const { Visit(wild_, visit); }

// --- WipeOut

WipeOut::WipeOut(PRBoard &board, PRGrid *landing, PRGrid *wipeCell) {
  const int row = wipeCell->rowIndex;
  // A wipe in column 0 sweeps right, otherwise left. The loops leave out the edge column where the
  // sweep starts, whose piece becomes wipe_.
  left_ = wipeCell->column != 0;
  if (!left_) {
    for (int c = 1; c < kColumns; c++)
      pieces_[c] = board.GetGrid(row, c)->RemovePiece();
  } else {
    for (int c = kColumns - 2; c >= 0; c--)
      pieces_[c] = board.GetGrid(row, c)->RemovePiece();
  }
  const int priority = wipeCell->priority + 100;
  wipe_ = wipeCell->RemovePiece();
  if (wipe_)
    wipe_->priority = priority;
  // A landing piece in the swept row was already taken by the loops above; one in another row
  // needs an effect of its own.
  if (landing && landing->rowIndex != row && landing->HasPiece())
    board.effects.push_back(std::make_unique<RemoveSinglePieceFromBoard>(board, landing));
  Queue(0, 1);
}

int WipeOut::TakenCount() const {
  int n = 0;
  for (auto &p : pieces_)
    n += p != nullptr;
  return n;
}

bool WipeOut::ChangeState(PRBoard &board, int state) {
  const int dir = left_ ? -1 : 1;
  switch (state) {
  case 0:
    if (wipe_)
      wipe_->view = left_ ? 2511 : 2512, wipe_->cel = 0, wipe_->spin.reset();
    board.GetHost()->PlaySound(kEffectChannel, 3014401);
    Queue(1, 1);
    return true;
  case 1:
    if (wipe_)
      wipe_->MoveRight(15 * dir), wipe_->cel = 1;
    step_ = 1;
    Queue(2, 5);
    return true;
  case 2:
    step_++;
    if (step_ < 9) {
      if (wipe_)
        wipe_->MoveRight(31 * dir), wipe_->cel = step_;
      // Sweeping right, steps 2 to 8 hide columns 1 to 7; sweeping left, they hide columns 6 to 0.
      const int passed = left_ ? 8 - step_ : step_ - 1;
      if (passed >= 0 && passed < kColumns && pieces_[passed])
        pieces_[passed]->shown = false;
      Queue(2, 5);
    } else {
      step_ = 0;
      if (wipe_)
        wipe_->view = 2510, wipe_->cel = 0;
      Queue(3, 5);
    }
    return true;
  case 3:
    if (wipe_ && step_ == 4)
      wipe_->cel = 1;
    if (wipe_ && step_ == 8)
      wipe_->cel = 2;
    if (step_ == 12) {
      if (wipe_)
        wipe_->shown = false;
      Queue(4, 1);
    } else {
      Queue(3, 1);
    }
    step_++;
    return true;
  default:
    // This effect clears busy only here, so it has to be ticked to its end.
    board.busy = false;
    board.UpdateHighlights();
    board.UpdatePreview();
    return false;
  }
}

void WipeOut::ForEachSprite(const PRSpriteVisitor &visit) const {
  Visit(wipe_, visit);
  for (auto &p : pieces_)
    Visit(p, visit);
}

// --- PRQueueScript

PRQueueScript::PRQueueScript(int &incoming, PRBoard &board) : board_(board) {
  PRHost *host = board.GetHost();
  // incoming is the caller's own counter: pieces left over when the row is full stay counted
  // there.
  while (!board.IsRowFull() && incoming > 0) {
    const int column = host->RandomInRange(0, 7);
    const int row = board.GetDropRow(column);
    if (row < 0)
      continue;
    incoming--;
    PRGrid *cell = board.GetGrid(row, column);
    std::unique_ptr<PRPiece> piece = board.NewPiece(host->RandomNumber(kColours), true);
    piece->alpha = 0;
    piece->shown = true;
    PRPiece *p = piece.get();
    const int kind = p->kind;
    if (cell->SetPiece(std::move(piece)))
      continue;
    pieces_.push_back({cell, p});
    PRPiece sparkle;
    sparkle.view = kSparkleView;
    // Each kind has a run of 14 cels: kind 2 starts at 28, and the 13 ticks of state 0 bring it to
    // 41.
    sparkle.cel = kind * 14;
    sparkle.x = p->x, sparkle.y = p->y;
    sparkle.priority = p->priority + 1;
    sparkle.shown = true;
    sparkles_.push_back(sparkle);
  }
  Queue(0, 1);
}

// Compares addresses before the piece is used, since it may have been removed from its cell and
// deleted while the script runs.
PRPiece *PRQueueScript::Live(const Drop &d) const { return d.cell->GetPiece() == d.piece ? d.piece : nullptr; }

PRQueueScript::~PRQueueScript() {
  // Settles the pieces however the script ended, even in mid-fade. It reads the board, which must
  // therefore outlive the script.
  const bool dead = board_.BottomRowOccupied();
  for (const Drop &d : pieces_)
    if (PRPiece *p = Live(d)) {
      if (dead)
        p->shown = false;
      else
        p->alpha = 255;
    }
}

bool PRQueueScript::ChangeState(PRBoard &board, int state) {
  if (board.BottomRowOccupied())
    return false;
  if (state == 0) {
    for (PRPiece &s : sparkles_)
      s.cel++;
    step_++;
    if (step_ == 2)
      board.GetHost()->PlaySound(kDropChannel, 3014427);
    Queue(step_ >= 14 ? 1 : 0, 1);
    return true;
  }
  if (state == 1) {
    const int v = alpha_ + 25;
    const int a = v <= 255 ? v : 255;
    for (const Drop &d : pieces_)
      if (PRPiece *p = Live(d))
        p->alpha = a;
    for (PRPiece &s : sparkles_)
      s.alpha = v <= 255 ? 255 - v : 0;
    Queue(v <= 255 ? 1 : 2, 1);
    // Adds v rather than 25, so the fade speeds up: v runs 25, 50, 100, 200, 400, and the fifth
    // tick makes the pieces opaque.
    alpha_ += v;
    return true;
  }
  board.UpdateHighlights();
  board.UpdatePreview();
  return false;
}

void PRQueueScript::ForEachSprite(const PRSpriteVisitor &visit) const {
  for (const PRPiece &s : sparkles_)
    if (s.shown && s.alpha > 0)
      visit(s);
}

// --- PRAppearScript

PRAppearScript::PRAppearScript(PRBoard &board) : board_(board) {}

bool PRAppearScript::Doit() {
  // Read again on each tick, so the script ends once the board has no third piece.
  PRPiece *piece = board_.thirdPiece.get();
  if (!piece)
    return false;
  ticks_++;
  if (state_ == 0) {
    board_.appearFlash.cel = board_.appearFlash.cel + (ticks_ % 2 == 0 && ticks_ <= kFlashTicks ? 1 : 0);
    if (ticks_ >= kFlashTicks)
      state_ = 1, ticks_ = 0;
    return true;
  }
  // Only odd ticks change alpha. From 0 it goes 63, 126, 189, 252, and the fifth step, on tick 9,
  // passes 255 and ends the script.
  if (ticks_ % 2 != 1)
    return true;
  const int a = piece->alpha + 63;
  if (a <= 255) {
    piece->alpha = a;
    board_.appearFlash.alpha = 255 - a;
    return true;
  }
  piece->alpha = 255;
  board_.appearFlash.alpha = 0;
  board_.appearFlash.shown = false;
  return false;
}
