/*
 * Runs the room's timed sequences as a state machine in which ChangeState does one step and queues
 * the next one some ticks later. A found word turns its tiles first, and only then does control
 * pass to the bananas, the win or the figures. The word slot, the banana count and the running
 * flag carry the progress between steps.
 */
#include "Demo/anagrams/AnagramsRoomScript.h"
#include "Demo/anagrams/AnagramsAnimation.h"
#include "Demo/anagrams/AnagramsBar.h"
#include "Demo/anagrams/AnagramsCounters.h"
#include "Demo/anagrams/AnagramsDisplay.h"
#include "Demo/anagrams/AnagramsRoom.h"
#include "platform/sysfuncs.h"
#include "voklib/vokview.h"

namespace {
constexpr int kBananaSound = 3007;
}

// Only arms the count. The kBananas state itself is entered when it is queued, as kFoundWord does
// after its tiles have turned.
void AnagramsRoomScript::StartBananas() {
  bananaCount_ = 7;
  bananasRunning_ = true;
}

void AnagramsRoomScript::AnimateWord(int slot) {
  // A word found while the last one still turns: that one shows its letters at once.
  AnagramsDisplay *display = AnagramsDisplay::Current();
  if (AnagramsWord *turning = display && slot != wordIndex_ ? display->GetBar()->GetSlot(wordIndex_) : nullptr)
    if (turning->GetKind() == Found && turning->GetTileCel() < 3) {
      turning->SetTileCel(3);
      turning->Show();
    }
  wordIndex_ = static_cast<int16_t>(slot);
  QueueState(kFoundWord, 2);
}

void AnagramsRoomScript::ChangeState(int state) {
  vokScript::ChangeState(state);
  AnagramsRoom *room = AnagramsRoom::Current();
  AnagramsDisplay *display = room ? room->GetDisplay() : nullptr;
  // The same state is queued again for the next tick, so a pause delays a step without losing it
  // or advancing any count.
  if (display && display->IsPaused()) {
    QueueState(state, 1);
    return;
  }
  switch (state) {
  case kOpen:
    if (room) {
      room->CreateDisplay();
      room->OpenGettingStarted(false, 0);
    }
    break;
  case kBananas: {
    if (!display)
      break;
    if (bananaCount_ == 7)
      display->PlaySound(kBananaSound);
    vokView *label = display->GetBananaLabel();
    // Count 7 shows cel 0 and count 0 shows cel 7, so the label takes eight steps, two ticks
    // apart. A count already reset to -1 also gives cel 7.
    label->SetCel(7 - (bananaCount_ < 0 ? 0 : bananaCount_));
    label->Show();
    if (bananaCount_ == 0) {
      AnagramsTimer *banana = display->GetBananaTimer();
      // The time taken is the full count-down less the ticks still left on the timer.
      banana->SetTicks(kAnagramsCountdownTicks - display->GetTimer()->GetTicks());
      banana->Show();
    }
    if (--bananaCount_ >= 0) {
      QueueState(kBananas, 2);
      break;
    }
    bananasRunning_ = false;
    // The last word may have come while the bananas counted in: the puzzle ends here then.
    if (!display->IsFinished() && display->GetPlay().score == display->GetTotal()) {
      display->FinishAllFound();
      QueueState(kWin, 1);
    }
    break;
  }
  case kFoundWord: {
    AnagramsWord *word = display ? display->GetBar()->GetSlot(wordIndex_) : nullptr;
    if (!word)
      break;
    const int cel = word->GetTileCel();
    // The cel goes 0, 1, 2, 3, one step every two ticks. At 3, or at -1 for a word that isn't
    // Found, the code below chooses what follows.
    if (cel >= 0 && cel < 3) {
      word->SetTileCel(static_cast<int16_t>(cel + 1));
      word->Show();
      QueueState(kFoundWord, 2);
      break;
    }
    // Bananas go before the win check, which they make themselves when their count ends.
    if (bananasRunning_) {
      QueueState(kBananas, 1);
      break;
    }
    if (display->GetPlay().score == display->GetTotal()) {
      display->FinishAllFound();
      QueueState(kWin, 1);
      break;
    }
    if (display->GetFigures() && !display->GetTimer()->IsRunning())
      QueueState(kFiguresPlayOn, 1);
    break;
  }
  case kFiguresPlayOn:
    if (display && display->GetFigures() && !display->GetTimer()->IsRunning()) {
      display->GetFigures()->Doit();
      QueueState(kFiguresPlayOn, 1);
    }
    break;
  case kWin:
    // Set before the animation receives this script, so the follow-up state is already in place.
    SetNextState(kWinEnded);
    if (room)
      room->StartWinAnimation(this, 0, 0);
    break;
  case kWinEnded:
    if (display && display->IsStopped() && room)
      room->SetGameOver(true);
    break;
  default:
    ReportAssert("false", "Demo/anaroom", 479);
    break;
  }
}
