/*
 * Counts a turn down in ticks, sixty to a second, and shows what is left. Start fills the clock
 * but leaves it stopped until it is set running; each Tick then takes one off. At zero, Tick has a
 * held or dragged tile sent back before it reports the end to the display.
 */
#include "doublecross/DblCrossTimer.h"
#include "doublecross/DblCrossDisplay.h"
#include "shell/Character.h"
#include "voklib/vokview.h"

namespace {
void DeleteView(vokView *&view) {
  delete view;
  view = nullptr;
}
} // namespace

DblCrossTimer::~DblCrossTimer() {
  DeleteView(tens_);
  DeleteView(units_);
  DeleteView(plate_);
}

void DblCrossTimer::Start(int player) {
  if (player >= 0)
    player_ = int16_t(player);
  auto make = [](vokView *&view, int number, int x, int y, int priority) {
    if (!view) {
      view = OwnedFeature(new vokView);
      view->Init(number, x, y, priority, -1);
    } else {
      view->SetPosition(x, y);
    }
  };
  make(plate_, kPlateView, 0, 0, 5);
  make(tens_, kDigitView, kDigitX, kDigitY, 6);
  make(units_, kDigitView, kDigitX + 15, kDigitY, 6);
  running_ = false;
  ticks_ = limit_ * 60;
  warned_ = false;
  Refresh();
  if (DblCrossDisplay *display = gDblCrossDisplay)
    display->SetTurnTimerRunning(true);
}

void DblCrossTimer::SetPaused(bool paused) {
  DblCrossDisplay *display = gDblCrossDisplay;
  // A running clock can be paused at any time, but a stopped one resumes only while the display
  // accepts messages and game over is not shown.
  if (running_ || (display && display->AcceptsMessages() && !display->GameOverShown()))
    running_ = !paused;
}

void DblCrossTimer::AdjustTicks(int32_t n) {
  if (n >= 0)
    ticks_ = n;
  else
    ticks_ = ticks_ + n > 0 ? ticks_ + n : 0;
}

void DblCrossTimer::Refresh() {
  DblCrossDisplay *display = gDblCrossDisplay;
  const int colour = display ? display->ColourOfSeat(display->CurrentSeat() >= 0 ? display->CurrentSeat() : 0) : 1;
  // Seconds are rounded up, so 61 ticks show 2, 60 show 1, and 0 appears only when no ticks are
  // left.
  const int s = ShownSeconds();
  if (plate_)
    plate_->SetCel(colour - 1);
  if (tens_)
    tens_->SetCel(s / 10 % 10);
  if (units_)
    units_->SetCel(s % 10);
  // A clock hidden by Hide keeps its cels up to date without coming back into view.
  if (shown_)
    Show();
}

void DblCrossTimer::Show() {
  shown_ = true;
  for (vokView *view : {plate_, tens_, units_})
    if (view)
      view->Show();
}

void DblCrossTimer::Hide() {
  shown_ = false;
  for (vokView *view : {plate_, tens_, units_})
    if (view)
      view->Hide();
}

void DblCrossTimer::Tick() {
  if (!running_)
    return;
  DblCrossDisplay *display = gDblCrossDisplay;
  if (ticks_ > 0) {
    --ticks_;
    Refresh();
    // 600 ticks are ten seconds; warned_ keeps the sound to one playing until the next Start.
    if (ticks_ <= 600 && !warned_) {
      warned_ = true;
      if (display)
        display->PlaySound(1001);
    }
    return;
  }
  if (display && display->HeldTile()) {
    display->CancelDrag(); // the tile goes home; the turn ends on the next tick
    return;
  }
  if (display && display->SlideDraggedTileHome())
    return; // a tile in the middle of a drag glides back; the turn ends on the next tick
  // Stopped before the call, so the end is reported once and a Run made inside TimeIsUp would not
  // be undone here.
  running_ = false;
  if (display)
    display->TimeIsUp();
}
