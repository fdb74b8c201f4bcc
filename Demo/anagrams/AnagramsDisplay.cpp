/*
 * Runs a game from the drawing of its puzzle to the recording of its result. Init builds the
 * pieces on the screen, NewGame draws a puzzle into play_ and copies it to the bar and the letters
 * row, HandleKey edits the entry and sends it to CheckWord, and TimerDoit moves the clock. play_
 * holds the state of the puzzle and the rows, slots and counters mirror it, so a change to one
 * side needs the matching change on the other. SolvePuzzle and FinishAllFound end a game and
 * record it.
 */
#include "Demo/anagrams/AnagramsDisplay.h"
#include "Demo/anagrams/AnagramsAnimation.h"
#include "Demo/anagrams/AnagramsBar.h"
#include "Demo/anagrams/AnagramsButtons.h"
#include "Demo/anagrams/AnagramsCounters.h"
#include "Demo/anagrams/AnagramsDeleteView.h"
#include "Demo/anagrams/AnagramsLines.h"
#include "Demo/anagrams/AnagramsRoom.h"
#include "Demo/anagrams/AnagramsRoomScript.h"
#include "common/Random.h"
#include "Demo/anagrams/rules/AnagramsSettings.h"
#include "platform/sysfuncs.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "voklib/vokevent.h"
#include "voklib/vokplane.h"
#include "voklib/voksound.h"
#include "platform/hostcalls.h"
#include "win32/msgbox.h"
#include "win32/process.h"
#include "win32/time.h"

#include <cstdio>
#include <cstring>

namespace {
// The display constructed last, not owned. A destructor clears it only when it still points to the
// object being destroyed, so a newer display stays current.
AnagramsDisplay *current = nullptr;

constexpr int kSong = 3000, kFoundSound = 3001, kWrongSound = 3002, kAgainSound = 3003, kLowTimeSound = 3005;
constexpr int kBarView = 11008, kOverlayView = 11009, kPanelView = 11007, kBackgroundView = 11021;
constexpr int kStartView = 11011, kStopView = 11012, kPauseView = 11010, kBananaView = 11013;
constexpr int kNoWordsView = 11022;

vokView *MakeView(int view, int x, int y, int priority) {
  vokView *v = new vokView;
  v->Init(view, x, y, priority, -1);
  v->Attach();
  return v;
}

template <class B> B *MakeButton(B *button, int view, int x, int y) {
  if (Shell *shell = GetProductShell())
    if (vokPlane *plane = shell->GetMainPlane())
      plane->AddButton(button, -1, view, x, y, 45, "", 31, 31, 31, 31, 0);
  return button;
}

template <class T> void DeleteOwned(T *&object) {
  delete object;
  object = nullptr;
}
} // namespace

AnagramsDisplay::AnagramsDisplay() { current = this; }

AnagramsDisplay::~AnagramsDisplay() {
  DeleteOwned(skulls_);
  DeleteOwned(figures_);
  DeleteOwned(bar_);
  DeleteOwned(timer_);
  DeleteOwned(bananaTimer_);
  DeleteOwned(score_);
  DeleteOwned(targetCounter_);
  DeleteOwned(lettersRow_);
  DeleteOwned(entryRow_);
  // The buttons are the main plane's controls: the plane takes them out and deletes them.
  Shell *shell = GetProductShell();
  vokPlane *plane = shell ? shell->GetMainPlane() : nullptr;
  for (vokButton *button : {static_cast<vokButton *>(startButton_), static_cast<vokButton *>(stopButton_),
                            static_cast<vokButton *>(pauseButton_)})
    if (button && plane)
      plane->RemoveButton(button);
  startButton_ = nullptr, stopButton_ = nullptr, pauseButton_ = nullptr;
  DeleteView(overlay_);
  DeleteView(lettersPanel_);
  DeleteView(bananaLabel_);
  DeleteView(background_);
  DeleteView(noWords_);
  if (current == this)
    current = nullptr;
}

AnagramsDisplay *AnagramsDisplay::Current() { return current; }

void AnagramsDisplay::ReadOptions() {
  AnagramsRoom *room = AnagramsRoom::Current();
  const AnagramsSettings s = AnagramsSettings::Read(room ? room->Settings() : nullptr);
  solveAutomatically_ = s.solveAutomatically;
  fraction_ = s.fraction;
  talkingSkulls_ = s.talkingSkulls;
  obscureWords_ = s.obscureWords;
}

void AnagramsDisplay::LoadWordFiles() {
  char program[MAX_PATH] = {};
  // Cuts the path at its last backslash, so Load receives the program's folder without the file
  // name.
  if (GetModuleFileNameA(nullptr, program, sizeof program))
    if (char *cut = std::strrchr(program, '\\'))
      *cut = '\0';
  if (!files_.Load(program, wordFileError_)) {
    ReportAssert("false", "Demo/anadisp", 1027);
    // Keeps wordFileError_ from being empty after a failed load, even when Load gave no reason.
    if (wordFileError_.empty())
      wordFileError_ = "ana.dat: missing";
  }
}

// Each piece is made only while its pointer is null, so a second call reuses what is there and
// puts it back to its starting state. The game pieces end up hidden, with Stop and Pause disabled,
// until a game shows them.
void AnagramsDisplay::Init() {
  if (!lettersPanel_)
    lettersPanel_ = MakeView(kPanelView, AnagramsWord::kPanelX, AnagramsWord::kPanelY, 40);
  if (!background_)
    background_ = MakeView(kBackgroundView, 0, 0, 30);
  background_->Show();
  if (!figures_) {
    figures_ = new AnagramsAnimation;
    figures_->Create(); // and shown
  }
  if (!bar_) {
    bar_ = new AnagramsBar(this);
    bar_->Init(kBarView, 0, 0, 35, -1);
    bar_->Attach();
    bar_->ShowAll();
    // ShowAll ran before there were slots, so it showed just the bar itself; the new slots start
    // with empty text.
    bar_->CreateWordSlots();
  }
  if (!overlay_)
    overlay_ = MakeView(kOverlayView, 0, 0, 36);
  overlay_->Show();
  if (!startButton_)
    startButton_ = MakeButton(new AnagramsStartBtn, kStartView, 238, 17);
  startButton_->SetCel(0);
  startButton_->Show();
  if (!stopButton_)
    stopButton_ = MakeButton(new AnagramsStopBtn, kStopView, 238, 56);
  stopButton_->SetCel(0);
  if (!pauseButton_)
    pauseButton_ = MakeButton(new AnagramsPauseBtn, kPauseView, 40, 18);
  pauseButton_->SetCel(0);
  if (!score_) {
    score_ = new AnagramsScore;
    score_->SetPosition(146, 22);
    score_->Set(0);
  }
  if (!targetCounter_) {
    targetCounter_ = new AnagramsScore;
    targetCounter_->SetPosition(83, 22);
  }
  if (!timer_) {
    timer_ = new AnagramsTimer;
    timer_->SetPosition(180, 37);
  }
  if (!lettersRow_) {
    lettersRow_ = new AnagramsWord(LettersRow);
    lettersRow_->CreateLetters();
  }
  if (!entryRow_) {
    entryRow_ = new AnagramsWord(EntryRow);
    entryRow_->CreateLetters();
  }
  if (!bananaLabel_)
    bananaLabel_ = MakeView(kBananaView, 0, 0, 38);
  bananaLabel_->SetCel(0);
  bananaLabel_->Hide();
  if (!bananaTimer_) {
    bananaTimer_ = new AnagramsTimer;
    bananaTimer_->SetPosition(95, 120);
    // Reset makes the digits and also loads the default 90 seconds, so the ticks have to be set to
    // 0 after it, not before.
    bananaTimer_->Reset(false);
    bananaTimer_->SetTicks(0);
    bananaTimer_->Hide();
  }
  if (!skulls_) {
    skulls_ = new AnagramsLines;
    skulls_->Attach();
  }
  goalReached_ = false;
  stopButton_->Disable();
  pauseButton_->Disable();
  // ShowGamePieces uses most of the pieces without a null test, so it can run only once all of
  // them have been made.
  ShowGamePieces(false);
  ReadOptions();
  LoadWordFiles();
  if (!files_.CanDrawPuzzle() && !noWords_)
    noWords_ = MakeView(kNoWordsView, 0, 0, 60);
  paused_ = false;
}

void AnagramsDisplay::ShowGamePieces(bool shown) {
  const bool intro = figures_ && figures_->IsIntroRunning();
  if (shown) {
    lettersPanel_->Show();
    timer_->Show();
    score_->Show();
    targetCounter_->Show();
    if (!intro) {
      lettersRow_->Show();
      entryRow_->Show();
    }
    // Enable decides for itself: while the intro runs it leaves both buttons and their menu items
    // disabled, although the buttons are shown.
    stopButton_->Enable();
    pauseButton_->Enable();
    stopButton_->Show();
    pauseButton_->Show();
    if (goalReached_) {
      bananaLabel_->Show();
      bananaTimer_->Show();
    }
  } else {
    lettersPanel_->Hide();
    timer_->Hide();
    score_->Hide();
    targetCounter_->Hide();
    lettersRow_->Hide();
    entryRow_->Hide();
    stopButton_->Hide();
    pauseButton_->Hide();
    bananaLabel_->Hide();
    bananaTimer_->Hide();
  }
}

void AnagramsDisplay::ShowBoard(bool shown) {
  if (shown)
    bar_->ShowAll();
  else
    bar_->HideAll();
  ShowGamePieces(shown);
}

// Used for pausing. Unlike ShowBoard it leaves the bar, the clock, the counters and the buttons
// alone and switches just the words and the two letter rows; the score is shown either way.
void AnagramsDisplay::ShowPuzzle(bool shown) {
  bar_->SetWordsShown(shown);
  score_->Show();
  if (shown) {
    lettersRow_->Show();
    entryRow_->Show();
  } else {
    lettersRow_->Hide();
    entryRow_->Hide();
  }
}

void AnagramsDisplay::PlaySound(int number) {
  AnagramsRoom *room = AnagramsRoom::Current();
  Shell *shell = GetProductShell();
  if (!room || (shell && !shell->AreSoundEffectsOn()))
    return;
  // Sounds take turns on the room's two channels, so one started right after another does not go
  // to the channel just used.
  vokSound *channel = soundTurn_ == 0 ? room->GetSound2() : room->GetSound1();
  soundTurn_ = static_cast<int16_t>(1 - soundTurn_);
  if (channel)
    channel->Play(number);
}

void AnagramsDisplay::SyncSlot(int slot) {
  if (AnagramsWord *word = bar_->GetSlot(slot))
    word->SetText(play_.list.text[slot], play_.list.kind[slot]);
}

void AnagramsDisplay::ResetEntry() {
  play_.ClearEntry();
  entryRow_->Clear();
  entryRow_->Hide();
}

void AnagramsDisplay::NewGame(bool skipConfirm) {
  AnagramsRoom *room = AnagramsRoom::Current();
  if (!room)
    return;
  if (figures_->IsIntroRunning())
    figures_->RestartIntro();
  // The question comes before the puzzle and its score are replaced, so a No keeps them.
  // SetSaveData marks the game as over beforehand and is therefore not asked.
  if (!room->IsGameOver()) {
    if (!skipConfirm && ShowMessageBox("Are you sure you want\nto start a new Game?", "Game In Progress", MB_YESNO) == IDNO)
      return;
    if (figures_->IsIntroRunning())
      figures_->EndIntro(16);
  }
  // Counts a game that was left without being recorded. This has to come before the resets below,
  // because RecordStatistics reads goalReached_, play_ and fraction_, and ReadOptions may change
  // the fraction. Games ended by SolvePuzzle or FinishAllFound are already marked as recorded, and
  // nothing is counted during the intro.
  if (!statisticsRecorded_ && !figures_->IsIntroRunning())
    RecordStatistics();
  finished_ = statisticsRecorded_ = stopped_ = false;
  skulls_->StopTalking();
  skulls_->ResetForGame();
  ReadOptions();
  if (AnagramsRoomScript *script = room->GetRoomScript())
    script->ResetBananas();

  AnagramsPuzzle puzzle;
  // Every draw seeds the generator from the calendar clock.
  AnagramsRoom::Generator().Seed(static_cast<uint32_t>(compat::CalendarSeconds()));
  if (!NewPuzzle(files_, obscureWords_, fraction_, AnagramsAnimation::GetNumNatives(), AnagramsRoom::Generator(),
                 puzzle)) {
    if (noWords_)
      noWords_->Show();
    return; // no word file: nothing to play, the room says so
  }
  play_.Start(puzzle);
  // ShowBoard below relies on this count to choose the slots it shows. Slots past the count are
  // not given new text, but they are hidden there.
  bar_->SetWordCount(play_.list.count);
  for (int k = 0; k < kAnagramsMaxWords; ++k)
    if (k < play_.list.count)
      SyncSlot(k);
  lettersRow_->SetText(play_.letters, LettersRow);
  figures_->StartClimb(puzzle.stepSize);
  ResetEntry();
  // Loads 90 * 60 = 5400 ticks and stops the clock. It starts here only when no intro is running;
  // otherwise it stands at 90.
  timer_->SetSeconds(90);
  timer_->Reset(true);
  timer_->SetPaused(true);
  if (!figures_->IsIntroRunning())
    timer_->Start();
  targetCounter_->Set(play_.target);
  score_->Set(0);
  figures_->Reset(play_.target);
  bananaLabel_->Hide();
  bananaTimer_->Hide();
  // Cleared before ShowBoard, which would otherwise bring the banana label and timer back.
  goalReached_ = celebrationDone_ = false;
  // Goes through TogglePause so that the clock, the button's cels and the menu item change
  // together with the flag.
  if (paused_)
    TogglePause();
  ShowBoard(true);
  room->SetGameOver(false);
  if (Shell *shell = GetProductShell()) {
    shell->StopSong();
    if (shell->IsMusicOn())
      shell->PlaySong(kSong);
  }
}

bool AnagramsDisplay::HandleKey(vokEvent *event) {
  AnagramsRoom *room = AnagramsRoom::Current();
  // With automatic solving on, a stopped clock shuts out typing. With it off, words can still be
  // entered after time has run out, because TimerDoit then leaves the puzzle open.
  if (!event || event->type != kEventKeyTyped || !room || room->IsGameOver() || finished_ ||
      (!timer_->IsRunning() && solveAutomatically_))
    return false;
  char key = static_cast<char>(event->key);
  if (key >= 'A' && key <= 'Z')
    key = static_cast<char>(key - 'A' + 'a');
  if (key >= 'a' && key <= 'z') {
    // The row's length is tested first, so a seventh letter never reaches the play. The row takes
    // a letter only after the play has accepted it, which keeps the two equal.
    if (entryRow_->GetLength() >= 6 || !play_.TypeLetter(key))
      return false;
    entryRow_->AddLetter(key);
    entryRow_->Show();
    return event->claimed = true;
  }
  if (event->key == kKeyBackspace) {
    const char *free = std::strchr(play_.pool, '-');
    // The play and the row each drop one letter, or neither does. An unused Backspace is left
    // unclaimed.
    if (entryRow_->GetLength() == 0 || !free)
      return false;
    play_.Backspace();
    entryRow_->RemoveLastLetter();
    return event->claimed = true;
  }
  // Escape is claimed even when the entry is already empty.
  if (key == 27) {
    ResetEntry();
    return event->claimed = true;
  }
  if (key == 13) {
    char word[7] = {};
    std::memcpy(word, play_.entry, sizeof word);
    const bool found = CheckWord(word);
    // Enter is claimed only for a newly found word, but the entry is emptied below whatever the
    // result.
    event->claimed = found;
    if (found) {
      score_->Set(play_.score);
      score_->Show();
      AnagramsRoomScript *script = room->GetRoomScript();
      // The goal can be reached once, and only while the clock runs. With a target of 33, going
      // from 30 to 35 points in time gives the bananas; later words take the other branch and no
      // longer move the figures.
      if (!goalReached_ && play_.score >= play_.target && timer_->IsRunning()) {
        goalReached_ = true;
        celebrationDone_ = false;
        figures_->GiveBananas();
        if (script)
          script->StartBananas();
      } else {
        skulls_->Prompt(AnagramsLines::kWordFound);
        if (!goalReached_ && timer_->IsRunning())
          figures_->AdvanceToScore(play_.score);
      }
    }
    ResetEntry();
    return found;
  }
  return false;
}

bool AnagramsDisplay::CheckWord(const char *text) {
  // Enter on an empty entry ends here, without the wrong-word sound or a remark from the skulls.
  if (!text || !*text)
    return false;
  int slot = -1;
  switch (play_.CheckWord(text, &slot)) {
  case AnagramsCheck::NewWord:
    if (AnagramsWord *word = bar_->GetSlot(slot)) {
      word->SetText(nullptr, Found);
      word->SetTileCel(0);
      word->Show();
    }
    if (AnagramsRoom *room = AnagramsRoom::Current())
      if (AnagramsRoomScript *script = room->GetRoomScript())
        script->AnimateWord(slot);
    PlaySound(kFoundSound);
    return true;
  case AnagramsCheck::AlreadyFound:
    PlaySound(kAgainSound);
    return false;
  case AnagramsCheck::Wrong:
    PlaySound(kWrongSound);
    skulls_->Prompt(AnagramsLines::kWrongWord);
    return false;
  case AnagramsCheck::Empty:
    break;
  }
  return false;
}

void AnagramsDisplay::ShowPauseButton() {
  if (paused_) {
    // While paused the button uses cels 4 to 7. SetCel follows at once, so it does not keep
    // showing a cel of the other set.
    pauseButton_->SetCels(4, 5, 6, 7);
    pauseButton_->SetCel(4);
  } else {
    pauseButton_->SetDefaultCels();
    pauseButton_->SetCel(0);
  }
  pauseButton_->Show();
}

void AnagramsDisplay::TogglePause() {
  AnagramsRoom *room = AnagramsRoom::Current();
  if (!room || room->IsGameOver() || finished_)
    return;
  skulls_->StopTalking();
  // Flipped first, because the calls below all work from the new value.
  paused_ = !paused_;
  timer_->SetPaused(paused_);
  ShowPuzzle(!paused_);
  ShowPauseButton();
  if (paused_)
    room->UpdateMenuItem(kMenuResume, kMenuPause);
  else
    room->UpdateMenuItem(kMenuPause, kMenuResume);
}

void AnagramsDisplay::SolvePuzzle() {
  AnagramsRoom *room = AnagramsRoom::Current();
  skulls_->StopTalking();
  play_.SolvePuzzle();
  // Words the player found keep their look; just those the play has marked Revealed are copied to
  // the bar.
  for (int k = 0; k < play_.list.count; ++k)
    if (play_.list.kind[k] == Revealed) {
      SyncSlot(k);
      bar_->GetSlot(k)->Show();
    }
  // Pausing has to end before SetGameOver(true), since TogglePause does nothing once the game is
  // over. Ending it starts the clock again, so the clock is stopped after this, not before.
  if (paused_)
    pauseButton_->DoClick();
  timer_->SetPaused(true);
  if (room)
    room->SetGameOver(true);
  stopped_ = true;
  RecordStatistics();
  // Stop with time left takes this path too: without the goal, the figures act as if time had run
  // out.
  if (!goalReached_) {
    figures_->TimeUp();
    if (room && room->GetRoomScript())
      room->GetRoomScript()->QueueState(AnagramsRoomScript::kFiguresPlayOn, 1);
  }
}

void AnagramsDisplay::TimerDoit() {
  if (!timer_->IsRunning())
    return;
  // Tick stops the clock as it returns true, so this branch runs once for each run-out.
  if (timer_->Tick()) {
    if (solveAutomatically_) {
      SolvePuzzle();
    } else if (!goalReached_) {
      figures_->TimeUp();
      if (AnagramsRoom *room = AnagramsRoom::Current())
        if (AnagramsRoomScript *script = room->GetRoomScript())
          script->QueueState(AnagramsRoomScript::kFiguresPlayOn, 1);
    }
    return;
  }
  // 120 ticks are two seconds. The clock drops by one tick per call, so an exact comparison meets
  // this moment once in a normal count-down.
  if (timer_->GetTicks() == 120) {
    if (Shell *shell = GetProductShell())
      shell->StopSong();
    PlaySound(kLowTimeSound);
  }
}

void AnagramsDisplay::FinishAllFound() {
  timer_->SetPaused(true);
  // Makes HandleKey and TogglePause refuse input from now on, although the room's game-over flag
  // is not set here.
  finished_ = true;
  RecordStatistics();
  stopped_ = true;
}

void AnagramsDisplay::RecordStatistics() {
  AnagramsRoom *room = AnagramsRoom::Current();
  uint8_t *block = room ? room->Settings() : nullptr;
  if (block) {
    AnagramsSettings s = AnagramsSettings::Read(block);
    const int d = AnagramsSettings::DifficultyOf(fraction_);
    // Without the test for a total above 0, a play with no puzzle would count as fully solved,
    // with 0 of 0 points.
    s.CountGame(d, goalReached_, play_.total > 0 && play_.score == play_.total);
    if (goalReached_) {
      const int32_t ticks = bananaTimer_->GetTicks();
      // 0 stands for no time yet, and fewer ticks are better: with 900 stored, 750 replaces it and
      // 1000 does not.
      if (s.bestTime[d] == 0 || s.bestTime[d] > ticks)
        s.bestTime[d] = ticks;
    }
    s.Write(block);
    if (Shell *shell = GetProductShell())
      shell->SaveMainPlayer();
  }
  // Set even when there was no settings block to write to, so NewGame does not try the same game
  // again.
  statisticsRecorded_ = true;
}
