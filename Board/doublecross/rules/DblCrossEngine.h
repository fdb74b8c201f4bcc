// Double Cross's rule book and computer player: judging a played tile or bomb against the
// dictionary, making words and stable tiles, the special spaces, bombs and removals with
// every score change reported step by step; and the computer's search for plays, spread
// over the server's steps in slices of at most 60 ticks.
#pragma once
#include "doublecross/rules/DblCrossAnalysis.h"
#include "doublecross/rules/DblCrossPartWord.h"
#include "doublecross/rules/DblCrossReport.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

class DblCrossServer;
struct DblCrossState;

class DblCrossEngine {
public:
  static const int kSliceTicks = 60, kListSize = 25, kCandidates = 5;

  explicit DblCrossEngine(DblCrossServer *server); // loads the dictionary
  ~DblCrossEngine();                               // unloads it
  DblCrossEngine(const DblCrossEngine &) = delete;
  DblCrossEngine &operator=(const DblCrossEngine &) = delete;

  // Rules (run inside the server's calls).
  bool EvaluatePlacement(char letter, int x, int y, int rackSlot, int slotIndex);
  void PlayBomb(int code, int x, int y, int slotIndex);
  void BuildPartWords(DblCrossPartWordList &list, int x, int y, int dirFilter, int colourFilter);
  bool IsPlacementLegal(int x, int y, DblCrossPartWordList &list, bool onBlock = false);
  const DblCrossPartWord *FindShortest(const DblCrossPartWordList &list, int dir) const;
  std::optional<DblCrossPartWord> FindLongestWord(int dir, const DblCrossPartWordList &list);
  bool IsOrphan(int x, int y, int dir) const;
  std::string PartWordComment(bool legal);
  bool IsDestroyedByBomb(int x, int y) const;

  // Computer player.
  void DoComputerTurn();
  void ResetTurn();
  bool ChooseBomb(int *code, int *x, int *y, int *slot);
  void AnalyseBoard();
  void AnalyseLine(int dir, int x, int y);
  bool ShouldExchange() const;
  int16_t RateCandidate(const DblCrossCompPlay &play) const;
  bool TryWordOnBoard(const char *word, int x, int y, int anchorOffset, int dir, int16_t *colourMask);
  // Places the next letter of a chosen word; false when the word is done.
  bool PlaceNextLetter(int player, int x, int y, int dir, int anchorOffset, int16_t colourMask, const char *word);

  int ComputerState() const { return computerState_; }
  int CandidateCount() const { return static_cast<int>(candidates_.size()); }
  const DblCrossCompPlay *Chosen() const { return chosen_ >= 0 ? &candidates_[static_cast<size_t>(chosen_)] : nullptr; }
  const DblCrossAnalysisList &List(int criterion) const { return lists_[criterion - 1]; }
  int32_t ColourBombed() const { return colourBombed_; }
  uint32_t SearchNodes() const { return searchNodes_; }
  uint32_t Slices() const { return slices_; }
  // Writes every step of the computer's search to out, a line each (null: nothing): the
  // windows of each line and the lists they entered, each pass and where it ended, what each
  // search cut and weighed, the slices, the choice and how the turn ended.
  void SetTrace(std::ostream *out) { trace_ = out; }

private:
  struct Frame {
    int8_t pos, nrem, next, tiles;
    char rem[7];
  };
  DblCrossState &S() const;
  int Multiplier() const;
  void AddScore(int player, int delta, bool floorZero);
  void Step(int kind, int x, int y, int player, int value16, int value8, const std::string &text, int flag = 0,
            int x2 = 0, int y2 = 0);
  bool MadeWords(const std::optional<DblCrossPartWord> &h, const std::optional<DblCrossPartWord> &v, int x, int y,
                 int slot);
  void StabilizeWord(int x, int y, bool played, const DblCrossPartWord &word, int dir, int playedPoints);
  void Stabilize(int x, int y, int points);
  void TrimWordEnds(const DblCrossPartWord &word, int dir);
  void RemoveTile(int x, int y, int dirA, int dirB, bool restart, bool checkOrphans, bool both, const std::string &text);
  void BombLine(int dir, int x, int y);
  void ColourBomb(int code, int colour, int x, int y, bool destroy, int mysteryIndex);
  void MysteryOutcome(int k, int x, int y, int player, bool wordMade);
  void RecheckWords(int dir, int colour, int x, int y, bool any);
  std::string GainBomb(int code); // the text of the step
  bool StillOnBoard(const DblCrossPartWord &w) const;

  struct LayResult {
    int refusedAt = -1; // the word's letter the server would refuse, -1 none
    std::string why;
  };
  LayResult LayAsServerWould(const char *word, int x0, int y0, int dir, int anchorOffset, int16_t colourMask);
  bool SettleLaidTile(int x, int y, std::string &bag, bool *turnOver);

  void StartSearch(const DblCrossAnalysis &a);
  // Runs the search until it is exhausted (true) or the slice is over (false).
  bool RunSearch(uint32_t sliceStart, bool *enough);
  bool NextAnalysis(); // false at the end of a pass
  void Choose();
  void FinishTurn();
  bool HoldsBomb() const;
  int RackLetters() const;

  static const char *DirName(int dir) { return dir == 2 ? "across" : "down"; }
  void TraceLine(const char *format, ...) const __attribute__((format(printf, 2, 3)));
  void TraceTurn() const;
  void TraceWindow(const DblCrossAnalysis &w, int start, const char *kinds, int points, int weight, int factor,
                   bool fits1, bool fits3, bool in1, bool in2, bool in3) const;
  void TraceLists() const;
  std::string DescribeAnalysis(const DblCrossAnalysis &a, int criterion) const;
  bool TracePassEnd(const char *why) const; // false, for NextAnalysis to give
  void TraceSearchEnd(bool enough);
  bool TraceRefusal(const char *word, const char *why) const; // false, for TryWordOnBoard to give

  DblCrossServer *server_;
  DblCrossPartWordList placementWords_, recheckWords_, crossWords_;
  std::vector<std::pair<int, int>> removedCells_;
  int32_t bombCode_ = 0, bombX_ = -1, bombY_ = -1, colourBombed_ = 0;
  std::unique_ptr<DblCrossReport> report_;

  int computerState_ = 0, thinkTicks_ = 0, level_ = 1, maxAnalyses_ = 25, ignoreChance_ = 20;
  DblCrossAnalysisList lists_[3];
  std::vector<DblCrossCompPlay> candidates_;
  int16_t searchOrder_ = 0;
  int analysisIndex_ = -1, pass_ = 1, chosen_ = -1;
  bool searching_ = false;
  DblCrossAnalysis current_;
  std::vector<Frame> stack_;
  char prefix_[18] = {};
  uint32_t searchNodes_ = 0, slices_ = 0;
  std::ostream *trace_ = nullptr;
  std::string traceCuts_;
  uint32_t traceNodes_ = 0;
};
