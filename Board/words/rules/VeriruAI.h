// The computer player of Veriru. Think does one step a tick: the start and thinking pause,
// the rated lines, words from those lines, longer board words (intermediate and expert),
// hooks onto board words (expert), the choice by level and the hand-over. The letter
// search resumes where it stopped; outside the hooks a call stops after 60 ticks. Every
// candidate is tried on the board with the real rules and taken back at once.
#pragma once
#include "words/rules/VeriruAIMove.h"
#include "words/rules/VeriruAIPlay.h"
#include "words/rules/VeriruAIWord.h"
#include "words/rules/VeriruState.h"
#include <string>

class VeriruGame;
class VeriruHost;

class VeriruAI {
public:
  enum class Step { kNothing, kPass, kPlace };
  static constexpr int kIdle = 8, kDone = 9;

  VeriruAI(VeriruState &state, VeriruGame &game, VeriruHost &host);
  void NewGame() {
    stall_ = 0;
    moveIndex_ = -1;
  }
  void StartTurn(bool computerToMove, int skillLevel);
  void SetIdle() { phase_ = kIdle; }
  int Phase() const { return phase_; }
  int Level() const { return level_; }
  void SetSpeed(int speed) { speed_ = speed; } // the shell's speed; 0 thinks at once
  // One step; kPass: the room ends the turn with a pass; kPlace: it lays Chosen().
  Step Think();
  const VeriruAIPlay &Chosen() const { return chosen_; }
  const VeriruAIPlayList &Found() const { return found_; }
  const VeriruAIPlayList &Hooks() const { return hooks_; }
  const VeriruAIPlayList &Extensions() const { return extensions_; }
  const VeriruAIMoveList &Moves() const { return moves_; }

  // Exposed for tests and the benchmark.
  bool FindMoves();
  bool TryPlay(VeriruSquare anchor, int offset, const std::string &text, int direction, int &rating);
  int RatePlay(VeriruSquare start, int direction);
  bool ShouldClearBoard(int extra) const;
  int GetClearBonus() const;
  int RateThreat() const;
  bool LineHasPinkSquare(VeriruSquare square, int direction) const;

private:
  enum class Mode { kFound, kHook, kExtend };
  enum class Result { kExhausted, kEnough, kPaused, kGiveUp };
  // The letter search: fills the "-" slots of pattern_ from base_ on with rack letters.
  struct Search {
    bool active = false;
    char pattern[VERIRU_BOARD_DIMENSION + 1] = {};
    char word[VERIRU_BOARD_DIMENSION + 1] = {};
    int length = 0;                             // of the pattern
    char rack[VERIRU_NUM_RACK_LETTERS][8] = {}; // letters per depth
    int index[VERIRU_NUM_RACK_LETTERS] = {};
    uint32_t tried[VERIRU_NUM_RACK_LETTERS] = {}; // letters tried at a depth, to try each once
    int slot[VERIRU_NUM_RACK_LETTERS] = {};
    int depth = 0, wordEnd = 0;
    int base = 0;   // where the word starts in the pattern
    int minEnd = 0; // the word end must reach this
    int maxEnd = 0; // and may not pass this
  };

  Step Start();
  Step WordsFromLines();
  void EndLineStage();
  void ExtendStep();
  void HookStep();
  Step Choose();
  Step Pass();

  void RateLine(int direction, VeriruSquare anchor);
  void BeginSearch(const char *pattern, int length, int base, int minEnd, int maxEnd, const char *rack);
  Result RunSearch(Mode mode, bool budget);
  Result Complete(Mode mode);
  bool NextSlot(int from, int &slot) const;
  Result ExtendWord(); // the current board word, from extendStart_ down
  bool BeginExtendStart();
  void AfterExtensions();
  bool FindHook();
  bool IsNewFoundPlay(const VeriruAIPlayList &list, const std::string &text) const;
  bool IsNewExtension(const std::string &text) const;
  int Along(VeriruSquare s, int direction) const { return direction == WOD_HORIZONTAL ? s.x : s.y; }
  VeriruSquare OnLine(VeriruSquare through, int direction, int pos) const;

  VeriruState &state_;
  VeriruGame &game_;
  VeriruHost &host_;
  VeriruAIMoveList moves_;
  VeriruAIPlayList found_, hooks_, extensions_;
  VeriruAIWordList words_;
  VeriruAIMove scratch_;
  const VeriruAIMove *current_ = nullptr; // the move the search fills plays for
  int level_ = 1, phase_ = kIdle, stall_ = 0, speed_ = 0;
  int foundCount_ = 0, moveLimit_ = 15, skipChance_ = 40;
  int moveIndex_ = -1, wordIndex_ = 0, hookIndex_ = 0;
  bool firstPlay_ = false;
  // The board word being extended: its start being searched and the plays kept for it.
  bool extending_ = false;
  int extendStart_ = 0, extendLowest_ = 0, extendLast_ = 0, extendKept_ = 0;
  char hookLetter_ = 0;
  VeriruAIPlay chosen_;
  char savedRack_[VERIRU_NUM_RACK_LETTERS] = {};
  Search search_;
  uint32_t begun_ = 0; // the ticks when this Think call began
};
