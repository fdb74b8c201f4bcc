// The game of the Anagrams sample: it builds the screen, starts puzzles, takes the typed
// letters, checks and scores words, runs the 90-second count-down, gives the bananas, ends
// the puzzle (all found, Stop, or time-out), records the statistics, and saves and restores
// a puzzle in progress. The room owns it; its script animates found words and the bananas.
#pragma once
#include "Demo/anagrams/rules/AnagramsPlay.h"
#include "Demo/anagrams/rules/AnagramsSaveRecord.h"
#include "Demo/anagrams/rules/AnagramsWordFile.h"
#include "voklib/vokobject.h"

#include <string>

class AnagramsAnimation;
class AnagramsBar;
class AnagramsLines;
class AnagramsPauseBtn;
class AnagramsScore;
class AnagramsStartBtn;
class AnagramsStopBtn;
class AnagramsTimer;
class AnagramsWord;
class vokEvent;
class vokView;

class AnagramsDisplay : public vokObject {
public:
  static constexpr int kMenuStop = 3305002, kMenuPause = 3305003, kMenuResume = 3305004;

  AnagramsDisplay();
  ~AnagramsDisplay() override;
  static AnagramsDisplay *Current();

  void Init();
  void NewGame(bool skipConfirm);
  bool HandleKey(vokEvent *event); // true when claimed
  void TogglePause();
  void RecordStatistics();
  void GetSaveData(uint8_t *buffer);
  // Refuses a damaged record with a message; the current game goes on.
  bool SetSaveData(const uint8_t *buffer);
  static bool CheckSaveData(const uint8_t *buffer, std::string &error);
  void ShowGamePieces(bool shown);
  void ShowBoard(bool shown);
  void ShowPuzzle(bool shown);
  void PlaySound(int number);

  // The bar's word check and its solving of the puzzle (Stop and time-out).
  bool CheckWord(const char *text);
  void SolvePuzzle();
  // One tick of the count-down while it runs.
  void TimerDoit();
  // The room script's ends of a found word's animation and of a puzzle all found.
  void FinishAllFound();

  AnagramsBar *GetBar() const { return bar_; }
  AnagramsTimer *GetTimer() const { return timer_; }
  AnagramsTimer *GetBananaTimer() const { return bananaTimer_; }
  AnagramsScore *GetScore() const { return score_; }
  AnagramsScore *GetTargetCounter() const { return targetCounter_; }
  AnagramsWord *GetLettersRow() const { return lettersRow_; }
  AnagramsWord *GetEntryRow() const { return entryRow_; }
  AnagramsLines *GetSkulls() const { return skulls_; }
  AnagramsAnimation *GetFigures() const { return figures_; }
  AnagramsStartBtn *GetStartButton() const { return startButton_; }
  AnagramsStopBtn *GetStopButton() const { return stopButton_; }
  AnagramsPauseBtn *GetPauseButton() const { return pauseButton_; }
  vokView *GetBananaLabel() const { return bananaLabel_; }
  vokView *GetNoWordsNotice() const { return noWords_; }
  const AnagramsPlay &GetPlay() const { return play_; }
  const AnagramsWordFiles &GetWordFiles() const { return files_; }

  bool IsPaused() const { return paused_; }
  bool IsFinished() const { return finished_; }
  bool IsStopped() const { return stopped_; }
  bool IsGoalReached() const { return goalReached_; }
  bool IsCelebrationDone() const { return celebrationDone_; }
  void SetCelebrationDone(bool done) { celebrationDone_ = done; }
  bool SolvesAutomatically() const { return solveAutomatically_; }
  bool TalkingSkulls() const { return talkingSkulls_; }
  void SetTalkingSkulls(bool on) { talkingSkulls_ = on; }
  int GetTotal() const { return play_.total; }
  const std::string &GetWordFileError() const { return wordFileError_; }
  void LoadWordFiles();

private:
  void ReadOptions();
  void ResetEntry(); // the pool whole again, the entry row empty and hidden
  void ShowPauseButton();
  void SyncSlot(int slot); // a slot's text and kind from the play
  void RestoreFigures(const AnagramsSaveRecord &record);

  AnagramsBar *bar_ = nullptr;
  vokView *overlay_ = nullptr;
  vokView *lettersPanel_ = nullptr;
  AnagramsTimer *timer_ = nullptr;
  AnagramsScore *score_ = nullptr;
  AnagramsScore *targetCounter_ = nullptr;
  AnagramsWord *lettersRow_ = nullptr;
  AnagramsWord *entryRow_ = nullptr;
  AnagramsStartBtn *startButton_ = nullptr;
  AnagramsStopBtn *stopButton_ = nullptr;
  AnagramsPauseBtn *pauseButton_ = nullptr;
  vokView *bananaLabel_ = nullptr;
  AnagramsTimer *bananaTimer_ = nullptr;
  AnagramsLines *skulls_ = nullptr;
  vokView *background_ = nullptr;
  vokView *noWords_ = nullptr; // says so when "ana.dat" is missing or bad
  AnagramsAnimation *figures_ = nullptr;
  int16_t soundTurn_ = 0;
  bool solveAutomatically_ = true;
  float fraction_ = 0.33f;
  bool paused_ = false;
  AnagramsPlay play_;
  bool goalReached_ = false;
  bool celebrationDone_ = false;
  AnagramsWordFiles files_;
  std::string wordFileError_;
  bool finished_ = false;
  bool talkingSkulls_ = true;
  bool obscureWords_ = false;
  bool statisticsRecorded_ = false;
  bool stopped_ = false;
  uint8_t saved_[kAnagramsSaveSize] = {};
};
