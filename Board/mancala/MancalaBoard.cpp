/*
 * Mirrors the game's state onto views and text labels, and feeds mouse and key events back into
 * the game. The constructor creates the stones, highlights and labels hidden; Sync then copies
 * picture, position and visibility from the game, setting a value where it differs from what is
 * shown. HandleEvent hands an event to the game and syncs straight afterwards, so the answer to a
 * click shows without waiting for the next tick. The board keeps a reference to the game, so the
 * game must outlive it.
 */
#include "mancala/MancalaBoard.h"
#include "mancala/rules/MancalaGame.h"
#include "mancala/rules/MancalaPits.h"
#include "shell/Shell.h"
#include "voklib/vokevent.h"
#include "voklib/vokplane.h"
#include "voklib/voktext.h"

#include <string>

using namespace mancala;

namespace {
const int kCountFont = 20, kHighlightPriority = 2, kCountPriority = 3, kLandingPriority = 4;
const vokColor kInk{1, 1, 1};

vokView *NewHighlight(int view) {
  vokView *v = new vokView;
  v->Init(view, 0, 0, kHighlightPriority, -1);
  v->Hide();
  return v;
}

vokText *NewLabel(vokPlane *plane, int width, int height, int priority) {
  vokText *t = plane->AddText(nullptr, -1, "0", kCountFont, width, height, 0, 0, priority,
                              kAlignCenter | kAlignMiddle, -1);
  // AddText may give no label; the null is passed on to the caller, and SyncLabel skips it.
  if (t) {
    t->SetFont(kCountFont, -1, kInk);
    t->Hide();
  }
  return t;
}

void SyncHighlight(vokView *view, const Highlight &h) {
  if (!view)
    return;
  // A hidden highlight keeps its old cel and position; both are brought up to date before it is
  // shown again.
  if (!h.shown) {
    if (view->IsShown())
      view->Hide();
    return;
  }
  if (view->GetCel() != h.cel)
    view->SetCel(h.cel);
  if (view->GetX() != h.x || view->GetY() != h.y)
    view->SetPosition(h.x, h.y);
  if (!view->IsShown())
    view->Show();
}

void SyncLabel(vokText *text, const Label &l) {
  if (!text)
    return;
  if (!l.shown) {
    if (text->IsShown())
      text->Hide();
    return;
  }
  // The label's text is a std::string, so this compares characters and not pointers.
  if (l.text != text->GetText())
    text->SetText(l.text.c_str());
  if (text->GetLeft() != l.x || text->GetTop() != l.y)
    text->SetPosition(l.x, l.y);
  if (!text->IsShown())
    text->Show();
}
} // namespace

MancalaBoard::MancalaBoard(MancalaGame &game) : game_(game) {
  Init(kBoardView, kBoardX, kBoardY, 1, -1);
  Show();
  for (MancalaStoneView *&view : stones_) {
    view = new MancalaStoneView;
    view->Init(kFirstStoneView, 0, 0, 10, -1);
    view->SetPixelHitTest(true);
    view->Hide();
  }
  pitHighlight_ = NewHighlight(kPitHighlightView);
  sowHighlight_ = NewHighlight(kSowHighlightView);
  // Without a shell or a main plane the labels stay null and the board works without counts.
  if (vokPlane *plane = gShell ? gShell->GetMainPlane() : nullptr) {
    for (vokText *&label : counts_)
      label = NewLabel(plane, 26, 14, kCountPriority);
    landing_ = NewLabel(plane, 19, 19, kLandingPriority);
  }
}

MancalaBoard::~MancalaBoard() {
  for (MancalaStoneView *&view : stones_) {
    delete view;
    view = nullptr;
  }
  delete pitHighlight_;
  delete sowHighlight_;
  // The labels belong to the plane and are removed through it, while the stones and highlights
  // above are deleted directly.
  if (vokPlane *plane = gShell ? gShell->GetMainPlane() : nullptr) {
    for (vokText *label : counts_)
      if (label)
        plane->RemoveText(label, -1);
    if (landing_)
      plane->RemoveText(landing_, -1);
  }
}

void MancalaBoard::Sync() {
  for (int k = 0; k < kMaxStones; ++k) {
    const MancalaPiece &stone = game_.stones[k];
    vokView *view = stones_[k];
    // Stones at or past the game's total are hidden even if still marked as shown: with a total of
    // 48, the views from 48 up stay hidden.
    if (!stone.shown || k >= game_.stoneTotal) {
      if (view->IsShown())
        view->Hide();
      continue;
    }
    if (view->GetView() != stone.view)
      view->SetView(stone.view);
    if (view->GetCel() != stone.Cel())
      view->SetCel(stone.Cel());
    if (view->GetPriority() != stone.priority)
      view->SetPriority(stone.priority);
    if (view->GetX() != stone.x || view->GetY() != stone.y)
      view->SetPosition(stone.x, stone.y);
    if (view->GetAlpha() != stone.alpha)
      view->SetAlpha(stone.alpha);
    if (!view->IsShown())
      view->Show();
  }
  SyncHighlight(pitHighlight_, game_.pitHighlight);
  SyncHighlight(sowHighlight_, game_.sowHighlight);
  for (int p = 0; p < kPits; ++p)
    SyncLabel(counts_[p], game_.counts[p]);
  SyncLabel(landing_, game_.landing);
}

void MancalaBoard::HandleEvent(vokEvent *event) {
  if (!event || event->claimed)
    return;
  bool claimed = false;
  switch (event->type) {
  case kEventKeyTyped:
    claimed = game_.HandleInput(kKey, 0, 0, event->modifiers, event->key);
    break;
  case kEventMousePressed:
    claimed = game_.HandleInput(kPress, event->x, event->y, event->modifiers);
    break;
  case kEventMouseReleased:
    claimed = game_.HandleInput(kRelease, event->x, event->y, event->modifiers);
    break;
  case kEventMouseMoved:
    claimed = game_.HandleInput(kMove, event->x, event->y, event->modifiers);
    break;
  default:
    // Other event types leave the game as it was, so there is nothing to sync.
    return;
  }
  // The mark is set but not cleared here; an event the game declines stays open to other handlers.
  if (claimed)
    event->claimed = true;
  Sync();
}
