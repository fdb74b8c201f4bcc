// The computer player's records: a scored window of a line through a stable letter, lists of
// them by one criterion, and a candidate play.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct DblCrossAnalysis {
  int32_t x = -1, y = -1; // the anchor: a stable letter
  int16_t pointScore = -1, specialScore = -1, crowdScore = -1;
  uint8_t specialNear = 0;
  int16_t length = 0, penalty = 0;
  int16_t anchorOffset = -1; // the anchor's place in the window
  char pattern[18] = {};     // the window's letters, '-' where a tile is needed
  int32_t dir = 2;           // 2 across, 1 down
  int16_t Score(int criterion) const {
    return criterion == 1 ? pointScore : criterion == 2 ? specialScore : crowdScore;
  }
};

// Kept in descending order of its criterion (1 pointScore, 2 specialScore, 3 crowdScore).
class DblCrossAnalysisList {
public:
  void Init(int n, int criterion);
  void ResetScores() { count_ = 0; }
  // Takes the entry when there is room or it scores at least the last one; false otherwise.
  bool Insert(const DblCrossAnalysis &a);
  int Count() const { return count_; }
  const DblCrossAnalysis &At(int i) const { return entries_[static_cast<size_t>(i)]; }
  int Criterion() const { return criterion_; }

private:
  std::vector<DblCrossAnalysis> entries_;
  int capacity_ = 0, criterion_ = 1, count_ = 0;
};

struct DblCrossCompPlay {
  char word[16] = {};
  int16_t searchOrder = 0;
  int32_t x = -1, y = -1; // its anchor
  int16_t anchorOffset = 0;
  int32_t dir = 2;
  int16_t colourMask = 0; // colours of opponents' unstable letters it runs through (bit c - 1)
};
