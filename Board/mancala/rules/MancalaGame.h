// The game of Mancala for two seats: the position (held by the stones), whose turn it is,
// sowing with captures and extra sowings, the end sweep, the move list with undo, the
// replay that restores a saved game, the statistics, the comments and the board's input.
// The room script runs its states; what it shows is plain data the room draws.
#pragma once
#include "common/Random.h"
#include "mancala/rules/MancalaHost.h"
#include "mancala/rules/MancalaMove.h"
#include "mancala/rules/MancalaPits.h"
#include "mancala/rules/MancalaPlayer.h"
#include "mancala/rules/MancalaSaveBlock.h"
#include "mancala/rules/MancalaSearch.h"
#include "mancala/rules/MancalaSettings.h"
#include "mancala/rules/MancalaSnapshot.h"
#include "mancala/rules/MancalaStone.h"

#include <memory>
#include <string>

namespace mancala {
// Room script states.
enum State { kStateSeed = 0, kStateTurn = 1, kStateDecide = 2, kStateThink = 3, kStatePickUp = 4, kStateDrop = 5,
             kStateEndSowing = 7, kStateGameOver = 8, kStateWin = 9, kStateResigned = 10, kStateStatistics = 11,
             kStateNext = 12 };
enum Event { kEventTurn = 1, kEventSown = 2, kEventTurnPasses = 3, kEventGameOver = 4, kEventResign = 5 };
enum InputKind { kPress, kRelease, kMove, kKey };
constexpr int kModLeft = 8, kModRight = 16;

struct Highlight {
  int cel = 0, x = 0, y = 0;
  bool shown = false;
};
struct Label {
  std::string text;
  int x = 0, y = 0;
  bool shown = false;
};
} // namespace mancala

class MancalaGame {
public:
  explicit MancalaGame(MancalaHost &host);
  virtual ~MancalaGame();
  MancalaGame(const MancalaGame &) = delete;
  MancalaGame &operator=(const MancalaGame &) = delete;

  void Init();
  void PostMove(uint8_t type, uint32_t value, int16_t pit = 0);
  void ProcessMove(const MancalaMove &move);
  bool SowStep(int phase);
  bool EndSowing();
  bool IsSideEmpty() const;
  void Undo(bool singleStep);
  void ConfirmResign();
  void FillSaveBlock();
  // Checks the block first: false (and nothing changed) for a damaged one.
  bool RestoreFromSaveBlock();
  // Whether a saved blob replays from its seed with the given stones per pit.
  static bool CheckSaveBlock(const MancalaSaveBlock &b, int stonesPerPit);
  void RecordStatistics();
  void SetHumanMayAct(int16_t flag);
  int16_t GetHumanMayAct() const { return humanMayAct; }
  int16_t GetResignThreshold() const;
  void SetWaitingForHuman(bool flag) { waitingForHuman = flag; }
  MancalaPlayer *GetCurrentPlayer() { return players[currentPlayer & 1].get(); }
  int16_t CountInPit(int pit) const;
  void TakeSnapshot(MancalaSnapshot &out) const;
  void ReplayMove(MancalaSnapshot &s, int pit);
  void SilenceCharacters() { host_.SilenceCharacters(); }
  void ComputerMove();
  // One state of the room script's turn flow.
  void RunState(int state);
  void ReportEvent(int event);
  // The board's input: true when the event is claimed.
  bool HandleInput(mancala::InputKind kind, int x, int y, int modifiers, int key = 0);

  bool IsHuman(int seat) { return host_.IsHuman(seat & 1); }
  int16_t GetScore(int seat) const { return CountInPit(seat == 0 ? 6 : 13); }
  int Winner() const; // -1 for a tie; a resignation gives the other seat
  bool IsFresh() const { return fresh != 0; }
  MancalaSettings Options() const { return ReadMancalaSettings(host_.Settings()); }
  MancalaHost &Host() { return host_; }
  Random &Generator() { return *generator; }
  void UpdatePit(int pit);
  void UpdateAllPits();
  void ShowPitHighlight(int pit, bool show) { ShowHighlight(pitHighlight, pit, show); }
  void ShowSowHighlight(int pit, bool show) { ShowHighlight(sowHighlight, pit, show); }
  void ShowCount(int pit, bool show);
  void ShowLanding(int pit, bool show);

  int16_t humanGamesStarted = 0;
  int16_t currentPlayer = 0;
  int16_t startingPlayer = 0;
  int16_t humanMayAct = 0;
  int16_t selectedPit = 0;
  int16_t lastCapture = 0;
  int16_t sowingsThisTurn = 1;
  std::unique_ptr<MancalaPlayer> players[2];
  uint8_t fresh = 1;
  uint8_t turnPasses = 0;
  MancalaSaveBlock saveBlock;
  MancalaPiece stones[mancala::kMaxStones];
  std::unique_ptr<MancalaSearch> search;
  std::unique_ptr<Random> generator;
  uint8_t dropSound = 0;
  int16_t stoneTotal = 48;
  int16_t moveCount = 0;
  int16_t moveList[kMancalaMaxMoves] = {};
  uint32_t seed = 0;
  uint8_t waitingForHuman = 0;
  bool movesLost = false; // a sowing past the list's end: undo and saving are off

  // What the board draws besides the stones.
  mancala::Highlight pitHighlight, sowHighlight;
  mancala::Label counts[mancala::kPits];
  mancala::Label landing;
  bool pressed = false;
  int pressedPit = -1;

private:
  void PlaceStones();
  void Capture(int pit);
  void ShowHighlight(mancala::Highlight &h, int pit, bool show);
  int PitUnder(int x, int y) const;
  void UpdateMenus();

  MancalaHost &host_;
  int sowPosition_ = 0;
};

extern MancalaGame *gMancalaGame;
