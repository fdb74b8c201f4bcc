// The display's saved state: written from the play and the figures, and restored only
// after the whole record has been checked.
#include "Demo/anagrams/AnagramsAnimation.h"
#include "Demo/anagrams/AnagramsBar.h"
#include "Demo/anagrams/AnagramsButtons.h"
#include "Demo/anagrams/AnagramsCounters.h"
#include "Demo/anagrams/AnagramsDisplay.h"
#include "Demo/anagrams/AnagramsRoom.h"
#include "Demo/anagrams/rules/AnagramsSettings.h"
#include "platform/hostcalls.h"
#include "win32/msgbox.h"

#include <cstring>

namespace {
constexpr int kMonkeyRestView = 11064, kFedView = 11049, kTimeUpView = 11050;
} // namespace

void AnagramsDisplay::GetSaveData(uint8_t *buffer) {
  AnagramsRoom *room = AnagramsRoom::Current();
  // In these cases the buffer stays exactly as the caller passed it.
  if (!buffer || !room || room->IsGameOver())
    return;
  AnagramsSaveRecord r;
  r.gameOver = false;
  r.wordCount = play_.list.count;
  for (int i = 0; i < kAnagramsMaxWords; ++i) {
    std::memcpy(r.words[i], play_.list.text[i], 7);
    // Slots past the count are stored as Hidden, whatever kind the list still holds there.
    r.kinds[i] = i < play_.list.count ? play_.list.kind[i] : static_cast<int16_t>(Hidden);
  }
  std::memcpy(r.letters, play_.letters, 7);
  std::memcpy(r.pool, play_.pool, 7);
  std::memcpy(r.entry, play_.entry, 7);
  r.target = play_.target, r.total = play_.total, r.score = play_.score;
  r.timerTicks = timer_->GetTicks();
  r.bananaTicks = bananaTimer_->GetTicks();
  r.goalReached = goalReached_, r.finished = finished_, r.stopped = stopped_;
  r.solveAutomatically = solveAutomatically_;
  // The stored fractions are 0.33, 0.55 and 0.8; another one in a player file is saved as its
  // difficulty's, so the record stays one that a restore accepts.
  r.fractionPercent = static_cast<int>(AnagramsSettings::FractionOf(AnagramsSettings::DifficultyOf(fraction_)) * 100);
  r.talkingSkulls = talkingSkulls_, r.obscureWords = obscureWords_;
  for (int k = 0; k < 2; ++k) {
    const AnagramsFigure *native = figures_->GetNative(k + 1);
    int16_t state = static_cast<int16_t>(native->state);
    // A step under way is not saved as such. A native waiting or stepping with 3 steps left is
    // stored as kIdle with 3 steps, and one with none left as kArrived.
    if (state == AnagramsFigure::kWaiting || state == AnagramsFigure::kStepping)
      state = native->stepsLeft > 0 ? AnagramsFigure::kIdle : AnagramsFigure::kArrived;
    r.nativeState[k] = state;
    r.nativeSteps[k] = native->stepsLeft;
  }
  const int monkey = figures_->GetMonkey()->monkeyState;
  // A reaction that is still due is stored as already done, so a restore shows its still picture
  // and does not play it.
  r.monkeyState = static_cast<int16_t>(monkey == AnagramsMonkey::kBananasDue  ? AnagramsMonkey::kFed
                                       : monkey == AnagramsMonkey::kTimeUpDue ? AnagramsMonkey::kTimeUpDone
                                                                              : monkey);
  r.stepsPassed = figures_->stepsPassed;
  r.stepSize = figures_->stepSize;
  r.Write(saved_);
  std::memcpy(buffer, saved_, kAnagramsSaveSize);
}

// Reads into a local record that is then dropped, so the check changes no game and leaves just the
// verdict and the error text.
bool AnagramsDisplay::CheckSaveData(const uint8_t *buffer, std::string &error) {
  AnagramsSaveRecord record;
  return AnagramsSaveRecord::Read(buffer, kAnagramsSaveSize, record, error);
}

bool AnagramsDisplay::SetSaveData(const uint8_t *buffer) {
  AnagramsRoom *room = AnagramsRoom::Current();
  AnagramsSaveRecord r;
  std::string error;
  if (!room || !AnagramsSaveRecord::Read(buffer, kAnagramsSaveSize, r, error)) {
    ShowMessageBox(("The saved game cannot be restored: " + error + ".").c_str(), "Anagrams", MB_OK);
    return false;
  }
  // These two lines prepare the call to NewGame: a game marked over brings no question, and one
  // marked recorded is not counted. NewGame resets the screen and draws a puzzle of its own, which
  // the code below replaces with the saved one, so the saved values have to be set after it.
  room->SetGameOver(true);
  statisticsRecorded_ = true;
  NewGame(false);
  std::memcpy(saved_, buffer, kAnagramsSaveSize);
  paused_ = false;
  stopped_ = r.stopped;
  room->SetGameOver(r.gameOver);

  play_.list = AnagramsWordList{};
  play_.list.count = r.wordCount;
  for (int i = 0; i < r.wordCount; ++i) {
    std::memcpy(play_.list.text[i], r.words[i], 7);
    play_.list.kind[i] = r.kinds[i];
  }
  bar_->SetWordCount(r.wordCount);
  // Goes through all the slots, not just the saved words, because the puzzle NewGame drew may have
  // filled more of them.
  for (int i = 0; i < kAnagramsMaxWords; ++i) {
    AnagramsWord *slot = bar_->GetSlot(i);
    if (i < r.wordCount) {
      slot->SetText(r.words[i], r.kinds[i]);
      if (r.kinds[i] == Found)
        slot->SetTileCel(3);
      slot->Show();
    } else {
      slot->Hide();
    }
  }
  // Puts the saved letters, pool, entry and points into the play and its widgets together. The two
  // branches that show a board use it.
  auto restoreRows = [&] {
    std::memcpy(play_.letters, r.letters, 7);
    std::memcpy(play_.pool, r.pool, 7);
    std::memcpy(play_.entry, r.entry, 7);
    lettersRow_->SetText(r.letters, LettersRow);
    entryRow_->Clear();
    entryRow_->SetText(r.entry, EntryRow);
    for (int i = 0; r.entry[i]; ++i)
      entryRow_->SetLetterAt(i, r.entry[i]);
    play_.target = r.target, play_.total = r.total, play_.score = r.score;
    targetCounter_->Set(r.target);
    score_->Set(r.score);
    bananaLabel_->SetCel(0);
  };
  // Three cases: a game still running gets its rows and counters back; one over but not stopped
  // has its pieces hidden; a stopped one shows its whole board with the clock halted. The last
  // marks the room's game as over even when the record's gameOver is false.
  if (!r.stopped && !r.gameOver) {
    restoreRows();
    targetCounter_->Show();
    score_->Show();
  } else if (!r.stopped) {
    ShowGamePieces(false);
    ShowPuzzle(false);
    score_->Hide();
    timer_->SetPaused(true);
    timer_->Hide();
  } else {
    timer_->SetPaused(true);
    room->SetGameOver(true);
    restoreRows();
    ShowPuzzle(true);
    pauseButton_->Disable();
    figures_->EndIntro(-1);
  }
  if (!r.gameOver || r.stopped) {
    if (r.goalReached) {
      bananaLabel_->SetCel(7);
      bananaTimer_->SetTicks(r.bananaTicks);
      bananaTimer_->Show();
      bananaLabel_->Show();
    } else {
      bananaTimer_->SetTicks(0);
      bananaTimer_->Hide();
      bananaLabel_->Hide();
    }
  }
  goalReached_ = r.goalReached;
  celebrationDone_ = r.goalReached;
  finished_ = r.finished;
  solveAutomatically_ = r.solveAutomatically;
  fraction_ = r.fractionPercent / 100.0f;
  talkingSkulls_ = r.talkingSkulls;
  obscureWords_ = r.obscureWords;
  // Written back to the settings because NewGame reads its options from there; otherwise the next
  // puzzle would drop the restored ones. The fraction comes from whole percent, so 55 is stored as
  // 0.55.
  if (uint8_t *block = room->Settings()) {
    AnagramsSettings s = AnagramsSettings::Read(block);
    s.solveAutomatically = solveAutomatically_;
    s.fraction = fraction_;
    s.talkingSkulls = talkingSkulls_;
    s.obscureWords = obscureWords_;
    s.Write(block);
  }
  statisticsRecorded_ = !finished_;
  if (!r.gameOver) {
    timer_->SetTicks(r.timerTicks);
    timer_->Show();
  }
  RestoreFigures(r);
  // paused_ was cleared above, so this pauses the restored game, and its words stay hidden until
  // the player resumes. For a game that is over or finished it does nothing.
  TogglePause();
  return true;
}

void AnagramsDisplay::RestoreFigures(const AnagramsSaveRecord &r) {
  AnagramsMonkey *monkey = figures_->GetMonkey();
  // Counted afresh in the loop from the restored states: with one native waiting and one arrived
  // it ends at 1.
  monkey->nativesWaiting = 0;
  for (int k = 1; k <= 2; ++k) {
    AnagramsFigure *native = figures_->GetNative(k);
    const int t = native->type();
    native->state = r.nativeState[k - 1] == AnagramsFigure::kStepping ? int32_t{AnagramsFigure::kWaiting} : int32_t{r.nativeState[k - 1]};
    if (native->state == AnagramsFigure::kArrived) {
      // Type 1 gets view 11056 and type 2 gets 11059.
      native->SetView(11056 + 3 * (t - 1));
      native->SetCel(t == 2 ? 5 : 9);
    } else {
      if (native->state == AnagramsFigure::kWaiting)
        ++monkey->nativesWaiting;
      native->SetView(native->RestView());
      native->SetCel(0);
    }
    native->stepsLeft = r.nativeSteps[k - 1];
    native->animating = false;
  }
  monkey->monkeyState = r.monkeyState;
  monkey->animating = false;
  monkey->idle = true;
  figures_->GetIntroView()->SetCel(0);
  figures_->GetWalker()->Hide();
  // The monkey is set to a fixed view and cel for its saved state, with no animation running.
  if (r.monkeyState == AnagramsMonkey::kTimeUpDone)
    monkey->SetView(kTimeUpView), monkey->SetCel(35);
  else if (r.monkeyState == AnagramsMonkey::kFed)
    monkey->SetView(kFedView), monkey->SetCel(29);
  else
    monkey->SetView(kMonkeyRestView), monkey->SetCel(0);
  figures_->walkerToken = 0;
  figures_->stepsPassed = r.stepsPassed;
  figures_->stepSize = r.stepSize;
  figures_->bananasGiven = r.goalReached;
  figures_->ShowFigures();
  if (figures_->IsIntroRunning()) {
    // The intro is ended before Enable, which would disable the button instead if it still found
    // the intro running.
    figures_->EndIntro(-1);
    pauseButton_->Enable();
  }
}
