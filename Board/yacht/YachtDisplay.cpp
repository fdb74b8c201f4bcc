/*
 * Owns the views that draw the table and copies the game's sprites into them. The constructor
 * makes each view hidden and at the origin; from then on Sync hands each sprite to SyncView, so
 * positions and frames are decided in the game and not here. Game and display share nothing but
 * those sprites, and the display keeps a reference to the game, which must outlive it.
 */
#include "yacht/YachtDisplay.h"
#include "platform/globals.h"
#include "voklib/vokcycle.h"
#include "yacht/YachtControls.h"
#include "yacht/rules/YachtGame.h"

using namespace yacht;

namespace {
template <class View> View *Make(View *view, int number, int priority) {
  view->Init(number, 0, 0, priority, -1);
  view->Attach();
  view->Hide();
  return view;
}
} // namespace

YachtDisplay::YachtDisplay(YachtGame &game) : game_(game), fullCopy_(gFramework.fullCopy) {
  for (int d = 0; d < kNumDice; ++d) {
    flying_[d] = Make(new vokView, kFlyingView, 900);
    dice_[d] = Make(new YachtDieView(d), kNearView, 900);
    dice_[d]->SetPixelHitTest(true);
  }
  cup_ = Make(new YachtDiceCup, kCupView + 5, 910);
  icon_ = Make(new YachtCupIcon, fullCopy_ ? kFullCopyIconView : kCupIconView, 800);
  icon_->SetCycle(new vokCycleForward);
  icon_->SetCycleSpeed(fullCopy_ ? 30 : 2);
  sheet_ = Make(new vokView, kBigSheetView, 1);
  foot_ = Make(new vokView, kSheetFootView, 1);
  highlight_ = Make(new vokView, kHighlightView, 100);
}

YachtDisplay::~YachtDisplay() {
  for (int d = 0; d < kNumDice; ++d) {
    delete dice_[d];
    delete flying_[d];
  }
  delete cup_;
  delete icon_;
  delete sheet_;
  delete foot_;
  delete highlight_;
}

vokView *YachtDisplay::GetDieView(int die) const { return die >= 0 && die < kNumDice ? dice_[die] : nullptr; }

// A sprite that is not shown only hides its view, whose other values stay stale until the sprite
// is shown again. Setters run only on a difference. Show comes last, so a view appears with its
// new picture and place already set.
void YachtDisplay::SyncView(vokView *view, const YachtSprite &s, bool cel) {
  if (!view)
    return;
  if (!s.shown) {
    if (view->IsShown())
      view->Hide();
    return;
  }
  if (view->GetView() != s.view)
    view->SetView(s.view);
  if (cel && view->GetCel() != s.cel)
    view->SetCel(s.cel);
  if (view->GetPriority() != s.priority)
    view->SetPriority(s.priority);
  if (view->GetX() != s.x || view->GetY() != s.y)
    view->SetPosition(s.x, s.y);
  if (!view->IsShown())
    view->Show();
}

void YachtDisplay::Sync() {
  for (int d = 0; d < kNumDice; ++d) {
    SyncView(dice_[d], game_.Die(d));
    SyncView(flying_[d], game_.flying[d]);
  }
  SyncView(cup_, game_.cup);
  // The icon has its own forward cycler, so its cel is not copied: doing so would pull the
  // animation back to the sprite's cel at each Sync.
  SyncView(icon_, game_.cupIcon, false);
  SyncView(sheet_, game_.bigSheet);
  SyncView(foot_, game_.sheetFoot);
  SyncView(highlight_, game_.highlight);
}
