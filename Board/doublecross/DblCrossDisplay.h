// Everything on the Double Cross table: the board, the seat panels with their racks, the
// buttons, the turn clock, the comment lines and the game-properties plate. It takes the
// server's news from the room, keeps the table in step with the game-state record, takes a
// person's tiles and drops, and hands play reports to the room script to be played out.
#pragma once
#include "doublecross/DblCrossBoard.h"
#include "doublecross/DblCrossPlayer.h"
#include "doublecross/rules/DblCrossMessage.h"
#include "doublecross/rules/DblCrossSettings.h"
#include "doublecross/rules/DblCrossState.h"
#include "voklib/vokprop.h"

#include <memory>
#include <string>
#include <vector>

class DblCrossClient;
class DblCrossComments;
class DblCrossFinalScoresDlg;
class DblCrossGameProps;
class DblCrossTileDisp;
class DblCrossTimer;
class vokButton;
class vokEvent;

// The kinds of a general comment, one bit each (ChooseSituation's mask).
enum DblCrossCommentKind : uint8_t {
  DCT_SCORE = 0x01,
  DCT_STANDINGS = 0x02,
  DCT_MY_SCORE = 0x04,
  DCT_LUCK = 0x08,
  DCT_SILENT = 0x10,
  DCT_GAME_RESULT = 0x20,
  DCT_WAITING = 0x40,
};

class DblCrossDisplay : public vokProp {
public:
  static constexpr int kStartView = 30030, kPassView = 30031, kNewLettersView = 30032;

  DblCrossDisplay();
  ~DblCrossDisplay() override;
  DblCrossDisplay(const DblCrossDisplay &) = delete;
  DblCrossDisplay &operator=(const DblCrossDisplay &) = delete;

  // Builds the table's widgets (first time) and shows the table empty until the deal.
  void Init(bool made);
  void SetClient(DblCrossClient *client) { client_ = client; }
  void Doit() override;

  // ---- The server's news ----
  void GameStarted(const DblCrossState &state);
  void NextTurn(const DblCrossState &state);
  void SyncTable(const DblCrossState &state);
  void SyncPlayers(const DblCrossState &state);
  void OnPlayReport(const DblCrossPlayReport &report);
  void FinishReport();
  void OnTileTakenBack();
  void RackExchanged(int seat);
  void GameOver(); // the server ended the game: controls off, then the penalties count out
  void EndOfGame(); // the penalties are shown: the result, the final scores
  void Restore(const DblCrossSavedState &saved);
  // Deals played out by the room script: at Start the racks seat by seat, at a turn change the
  // letters the last mover drew one by one; then the turn opens.
  void StartDeal(const DblCrossState &state);
  bool DealNext();
  void DealDone();
  // A rack filler's letters (the rack after the draw) to be fed in one by one within the
  // report; false when nothing was drawn.
  bool QueueDrawnLetters(int seat, const char rack[6], int drawn);
  bool IsDealing() const { return dealing_; }
  void Reset();
  void ApplySettings(); // the options that need no new deal

  // ---- Controls ----
  void StartPressed();
  void PassPressed();
  void NewLettersPressed();
  void ButtonSound(int number); // a button released over itself; the room script waits for it
  void TogglePause();
  void Undo();
  void TimeIsUp();
  void SetTurnTimerRunning(bool on);
  void ShowFinalScores();
  void DisposeFinalScores();
  void ForgetFinalScores(DblCrossFinalScoresDlg *dialog) {
    if (finalScores_ == dialog)
      finalScores_ = nullptr;
  }
  void UpdateButtons();
  void ShowTiles(bool show);
  // The table's keys: Ctrl+Z takes back a tile, G asks for new letters, P passes. True when
  // the key was taken.
  bool HandleKey(vokEvent *event);

  // ---- A person's tiles ----
  bool AcceptsTileInput() const;
  // A click picks a tile up (px, py: the pointer, -1 its own place) or, with null, puts the
  // held one down.
  void PickUp(DblCrossTileDisp *tile, int px = -1, int py = -1);
  DblCrossTileDisp *HeldTile() const { return held_; }
  DblCrossTileDisp *GhostTile() const { return ghost_; }
  void MoveGhost(int px, int py); // the copy of a picked-up tile under the pointer
  void DropTile(DblCrossTileDisp *tile, int x, int y);
  void DragOver(int px, int py); // the word lines under a dragged tile
  void ForgetTile(DblCrossTileDisp *tile);
  void CancelDrag();
  bool SlideDraggedTileHome(); // false when no tile is being dragged

  // ---- Comments (DblCrossSituations.cpp) ----
  // A comment of one of the kinds of the mask on the mover's play worth points: the situation
  // id (or -1) and the seat to say it in talker (-1 any computer, -2 none).
  int ChooseSituation(uint8_t kinds, int points, int16_t *talker);
  // The most important remark on a play report; its talker goes to *talker.
  int ChooseReportSituation(const DblCrossPlayReport &report, int16_t *talker);
  int FindSituation(int situation) const;
  // Hands the situation to the talker's character; the lines script is cued when it ends.
  // False when nothing was handed over (a line under way, speech off, no computer).
  bool SayLine(int situation, int16_t talker);
  bool HasComputerSeat() const;
  int LastSaid() const { return lastSaid_; } // the last situation handed to a character
  void StopIdleComments() { idleTicks_ = -1; } // the person acted
  bool IsTalking() const { return talking_; }
  void SetTalking(bool on) { talking_ = on; }
  int HumanWinner() const { return humanWinner_; }
  bool FinalScoresPending() const { return finalScoresPending_; }
  // The scores the comments look at; tests set them.
  int ShownScore(int seat) const;
  int RackTileCount(int seat) const;

  // ---- The table's parts ----
  static DblCrossTileDisp *NewTile(char letter, int view);
  static void DeleteTile(DblCrossTileDisp *&tile);
  static int ColourIn(const DblCrossState &state, int seat);
  static DblCrossSettings MainSettings();
  int ColourOfSeat(int seat) const { return ColourIn(shown_, seat); }
  bool PlaySound(int number);
  // The sound of a mystery space's outcome (its value: points, 200, 300, a bomb's or the black
  // hole's view); its number.
  static int MysterySound(int outcome);
  void PlayMysterySound(int outcome) { PlaySound(MysterySound(outcome)); }
  bool IsHumanSeat(int seat) const;
  // The seated player's name; an empty seat has none.
  const char *SeatName(int seat) const;
  int Factor() const; // the speed factor f of the table's waits, 1-5

  DblCrossBoard &Board() { return board_; }
  DblCrossPlayer &Player(int seat) { return *players_[seat < 0 ? 0 : seat > 3 ? 3 : seat]; }
  DblCrossComments *Comments() const { return comments_; }
  DblCrossGameProps *GameProps() const { return props_; }
  DblCrossTimer *Timer() const { return timer_.get(); }
  vokButton *Button(int id) const { return id >= 1 && id <= 3 ? buttons_[id - 1] : nullptr; }
  void ForgetButton(vokButton *button) {
    for (vokButton *&b : buttons_)
      if (b == button)
        b = nullptr;
  }
  DblCrossFinalScoresDlg *FinalScores() const { return finalScores_; }
  const DblCrossState &Shown() const { return shown_; }
  DblCrossClient *Client() const { return client_; }

  int CurrentSeat() const { return curPlayer_; }
  void SetCurrentSeat(int seat) { curPlayer_ = seat; } // the mover a report is about, the seat penalised
  int NumPlayers() const { return shown_.numPlayers; }
  bool IsPaused() const { return paused_; }
  bool AcceptsMessages() const { return acceptMessages_; }
  void SetAcceptMessages(bool on) { acceptMessages_ = on; }
  bool GameOverShown() const { return gameOverShown_; }
  bool UndoAvailable() const { return undoAvailable_; }
  bool IsReportShowing() const { return reportShowing_; }
  bool HumanPlay() const { return humanPlay_; }
  int BonusValue() const { return bonusValue_; }
  void NextBonusValue(); // the ladder's next value, its last value once past its end
  int Multiplier() const { return multiplier_; }
  void SetMultiplier(int m) { multiplier_ = m; }
  // The marker of a doubler active for the rest of the turn.
  void ShowDoubler(bool on);
  bool DoublerShown() const;
  void NoteTilePlaced() {
    ++tilesPlaced_;
    laidThisTurn_ = true;
  }
  // New Letters can act: a person's turn in which no tile was laid, with tiles in the bag.
  bool NewLettersCanAct() const;
  bool SoundPending() const { return soundPending_; }
  void ClearSoundPending() { soundPending_ = false; }
  int TicksLeft() const;
  int ShownSeconds() const;
  const std::string &CommentLine(int line) const;

private:
  void BuildWidgets();
  void OpenTurn(const DblCrossState &state);
  void ShowTimer();
  void SetPickable(int seat, bool on);
  void EnableSaveAndRestore(bool on);
  void Refused(const char *text, DblCrossTileDisp *tile);
  void SendHome(DblCrossTileDisp *tile);
  void SlideHome(DblCrossTileDisp *tile);
  void HideGhost();
  bool InGame() const;

  DblCrossClient *client_ = nullptr;
  DblCrossState shown_;
  DblCrossBoard board_;
  std::unique_ptr<DblCrossPlayer> players_[4];
  DblCrossComments *comments_ = nullptr;
  DblCrossGameProps *props_ = nullptr;
  std::unique_ptr<DblCrossTimer> timer_;
  vokButton *buttons_[3] = {};
  DblCrossFinalScoresDlg *finalScores_ = nullptr;
  vokView *doubler_ = nullptr;
  DblCrossTileDisp *held_ = nullptr, *ghost_ = nullptr;
  static constexpr int kGhostPriority = 10;
  int curPlayer_ = -1, prevPlayer_ = -1, turnSeat_ = -1; // turnSeat_: the seat whose turn was opened
  int bonusValue_ = 5, bonusIndex_ = 0, multiplier_ = 1;
  bool paused_ = false, acceptMessages_ = true, undoAvailable_ = false, reportShowing_ = false;
  bool humanPlay_ = false, laidThisTurn_ = false, turnEnding_ = false, gameOverShown_ = false;
  int tilesPlaced_ = 0; // tiles laid this turn and still on the board
  bool soundPending_ = false, built_ = false, dealing_ = false, talking_ = false, finalScoresPending_ = false;
  bool endFace_ = false; // the start button shows its end-of-game face
  int humanWinner_ = -1, idleTicks_ = 0, lastSaid_ = -1;
  struct DealItem {
    int seat;
    bool wholeRack; // else a beat of the seat's refill feed
  };
  // The refill of a seat's rack to the record's letters, fed in from slot 0; the deal's beats.
  void FeedRack(int seat, const DblCrossState &record, const std::vector<int> &keptSlots, int drawn);
  std::vector<DealItem> deal_;
  int situations_[24] = {};
};

extern DblCrossDisplay *gDblCrossDisplay;
