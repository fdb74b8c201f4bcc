/*
 * Builds and drives the animated views around the anagrams game. Create makes the views and must
 * run before Reset, Doit and the scoring calls, which use the figures unchecked. AdvanceToScore,
 * GiveBananas and TimeUp only set states and counters on the figures; the movement follows in
 * Doit, which calls each figure's Animate. The figures share one walker, walkerToken and the
 * monkey's idle flag, and Doit also runs the intro whose end starts the game's timer.
 */
#include "Demo/anagrams/AnagramsAnimation.h"
#include "Demo/anagrams/AnagramsButtons.h"
#include "Demo/anagrams/AnagramsCounters.h"
#include "Demo/anagrams/AnagramsDeleteView.h"
#include "Demo/anagrams/AnagramsDisplay.h"
#include "Demo/anagrams/AnagramsRoom.h"
#include "Demo/anagrams/AnagramsWord.h"

#include <algorithm>

namespace {
constexpr int kIntroView = 11063, kLoopView = 11020, kOverlayView = 11043, kSpriteView = 11019;
constexpr int kWalkerView = 11054;

// The view is attached at (0, 0), and the caller keeps the pointer and has to delete it.
vokView *MakeView(int view, int priority, int cel = 0) {
  vokView *v = new vokView;
  v->Init(view, 0, 0, priority, -1);
  v->Attach();
  v->SetCel(cel);
  return v;
}
} // namespace

AnagramsAnimation::AnagramsAnimation() = default;

AnagramsAnimation::~AnagramsAnimation() {
  HideFigures();
  for (AnagramsFigure *&figure : figures_) {
    delete figure;
    figure = nullptr;
  }
  DeleteView(intro_);
  DeleteView(loop_);
  DeleteView(overlay_);
  DeleteView(walker_);
  for (vokView *&sprite : sprites_)
    DeleteView(sprite);
}

// Can be called again: views that exist are kept, and only missing ones are made. The monkey is
// figure 0, and figures 1 and 2 are the natives, built with types 2 and 3.
void AnagramsAnimation::Create() {
  const int priorities[3] = {2, 5, 4};
  for (int k = 0; k < 3; ++k)
    if (!figures_[k]) {
      figures_[k] = k == 0 ? new AnagramsMonkey : new AnagramsFigure(k + 1);
      figures_[k]->Init(figures_[k]->RestView(), 0, 0, priorities[k], -1);
      figures_[k]->Attach();
    }
  GetMonkey()->Hide();
  if (!intro_)
    intro_ = MakeView(kIntroView, 25, 0);
  if (!loop_)
    loop_ = MakeView(kLoopView, 8);
  walkerToken = 0;
  if (!walker_) {
    walker_ = new vokActor;
    walker_->Init(kWalkerView, 0, 0, 7, -1);
    walker_->Attach();
    walker_->Hide();
  }
  if (!overlay_)
    overlay_ = MakeView(kOverlayView, 9);
  for (vokView *&sprite : sprites_)
    if (!sprite) {
      sprite = new vokView;
      sprite->Init(kSpriteView, 300 + AnagramsRoom::RandomBelow(300), 30 + AnagramsRoom::RandomBelow(250), 2, -1);
      sprite->Attach();
      sprite->SetCel(6);
    }
  bananasGiven = false;
  ShowFigures();
}

// Puts the figures back for a new round; two natives with two steps each give the four steps of a
// climb. The thresholds, stepsPassed and stepSize, are not touched here but set by StartClimb.
void AnagramsAnimation::Reset(int) {
  for (AnagramsFigure *figure : figures_) {
    figure->ResetLook();
    figure->stepsLeft = 2;
  }
  AnagramsMonkey *monkey = GetMonkey();
  monkey->monkeyState = AnagramsMonkey::kRest;
  for (int k = 1; k <= 2; ++k)
    figures_[k]->state = AnagramsFigure::kIdle;
  walker_->Hide();
  walkerToken = 0;
  monkey->idle = true;
  monkey->nativesWaiting = 0;
  bananasGiven = false;
  ShowFigures();
}

void AnagramsAnimation::EndIntro(int cel) {
  introRunning_ = false;
  introCel_ = -1;
  if (intro_)
    intro_->SetCel(cel < 0 ? 0 : cel);
}

// Sends a native off for each threshold the score has gone beyond. With stepSize 25 a score of 60
// passes 25 and 50, so two steps are due; a score of exactly 50 passes only the first.
void AnagramsAnimation::AdvanceToScore(int score) {
  AnagramsMonkey *monkey = GetMonkey();
  while (static_cast<float>(score) > static_cast<float>(stepsPassed + 1) * stepSize) {
    ++stepsPassed;
    // Only natives that are not already waiting or stepping can be chosen, and among them those
    // with the most steps left, so the two climb evenly. A tie is settled at random.
    int most = 0;
    for (int k = 1; k <= 2; ++k)
      if (figures_[k]->state != AnagramsFigure::kWaiting && figures_[k]->state != AnagramsFigure::kStepping &&
          figures_[k]->stepsLeft > most)
        most = figures_[k]->stepsLeft;
    AnagramsFigure *candidates[2];
    int count = 0;
    for (int k = 1; k <= 2 && most > 0; ++k)
      if (figures_[k]->state != AnagramsFigure::kWaiting && figures_[k]->state != AnagramsFigure::kStepping &&
          figures_[k]->stepsLeft == most)
        candidates[count++] = figures_[k];
    if (count == 0) {
      // No native is free, so the threshold is handed back and a later call tries it again. With
      // stepSize 25 a jump from 0 to 80 sends both natives off for 25 and 50, and the step for 75
      // waits. This exit also bounds the loop to two steps a call.
      --stepsPassed;
      return;
    }
    AnagramsFigure *chosen = candidates[AnagramsRoom::RandomBelow(count)];
    chosen->state = AnagramsFigure::kWaiting;
    --chosen->stepsLeft;
    ++monkey->nativesWaiting;
    monkey->monkeyState = AnagramsMonkey::kNativesStepping;
  }
}

// Natives already waiting or stepping are left alone, so nativesWaiting does not count them twice.
// The monkey's state is set last and replaces whatever it was doing.
void AnagramsAnimation::GiveBananas() {
  AnagramsMonkey *monkey = GetMonkey();
  for (int k = 1; k <= 2; ++k) {
    AnagramsFigure *native = figures_[k];
    if (native->state <= AnagramsFigure::kStepEnded && native->stepsLeft > 0) {
      native->state = AnagramsFigure::kWaiting;
      --native->stepsLeft;
      ++monkey->nativesWaiting;
    }
  }
  monkey->monkeyState = AnagramsMonkey::kBananasDue;
  monkey->animating = true;
  bananasGiven = true;
}

void AnagramsAnimation::TimeUp() {
  AnagramsMonkey *monkey = GetMonkey();
  // Once the time-up act is done, further calls must not start it again.
  if (monkey->monkeyState == AnagramsMonkey::kTimeUpDone)
    return;
  monkey->monkeyState = AnagramsMonkey::kTimeUpDue;
  monkey->animating = true;
}

void AnagramsAnimation::Doit() {
  ++frames_;
  // The intro moves on every tenth frame. introCel_ starts at -1, which shows cel 0 as well, so
  // cel 15 appears at frame 170 and the end comes at frame 180. Only then do the letter rows
  // appear and the timer start, so the intro costs no playing time.
  if (introRunning_ && frames_ % 10 == 0) {
    walkerToken = 0;
    if (introCel_ == 16) {
      introCel_ = 0;
      introRunning_ = false;
      AnagramsDisplay *display = AnagramsDisplay::Current();
      if (display && display->GetLettersRow()) {
        display->GetLettersRow()->Show();
        display->GetEntryRow()->Show();
      }
      if (AnagramsRoom *room = AnagramsRoom::Current())
        room->SetGameOver(false);
      if (display && display->GetTimer())
        display->GetTimer()->Start();
    }
    intro_->SetCel(introCel_ < 0 ? 0 : introCel_);
    ++introCel_;
    intro_->Show();
  }
  AnagramsMonkey *monkey = GetMonkey();
  // The monkey is animated before the natives, and all three get the same token and idle flag, so
  // a change by one is seen by the next within the same frame.
  for (AnagramsFigure *figure : figures_)
    figure->Animate(&walkerToken, &monkey->idle, walker_);
  if (frames_ % 5 == 0) {
    loop_->SetCel(loop_->GetCel() >= 20 ? 0 : loop_->GetCel() + 1);
    for (vokView *sprite : sprites_) {
      // Each sprite drifts by at most 2 in either direction, and its cel changes likewise. The
      // limits hold it in its area: from x 301 a move of -2 ends at 300.
      const int x = std::clamp(sprite->GetX() + AnagramsRoom::RandomBelow(5) - 2, kSpriteMinX, kSpriteMaxX);
      const int y = std::clamp(sprite->GetY() + AnagramsRoom::RandomBelow(5) - 2, kSpriteMinY, kSpriteMaxY);
      const int cel = std::clamp(sprite->GetCel() + AnagramsRoom::RandomBelow(5) - 2, 0, 15);
      sprite->SetPosition(x, y);
      sprite->SetCel(cel);
    }
  }
  ShowFigures();
}

// Doit calls this at the end of each frame, so views hidden by HideFigures come back with the next
// Doit. The monkey is only shown here, never hidden.
void AnagramsAnimation::ShowFigures() {
  figures_[1]->Show();
  figures_[2]->Show();
  AnagramsRoom *room = AnagramsRoom::Current();
  AnagramsMonkey *monkey = GetMonkey();
  // The monkey appears during play once it is no longer idle and the intro is over. After its
  // feast or time-up act it stays visible even when the game is over.
  if ((room && !room->IsGameOver() && !monkey->idle && !introRunning_) ||
      monkey->monkeyState == AnagramsMonkey::kFed || monkey->monkeyState == AnagramsMonkey::kTimeUpDone)
    monkey->Show();
  for (vokView *view : {intro_, loop_, overlay_})
    if (view)
      view->Show();
  for (vokView *sprite : sprites_)
    if (sprite)
      sprite->Show();
}

// The null checks matter because the destructor calls this even if Create never ran.
void AnagramsAnimation::HideFigures() {
  for (AnagramsFigure *figure : figures_)
    if (figure)
      figure->Hide();
  for (vokView *view : {intro_, loop_, overlay_})
    if (view)
      view->Hide();
  for (vokView *sprite : sprites_)
    if (sprite)
      sprite->Hide();
}
