// Leaf scores of the search: material, the positional terms of the tuning table,
// and a small random part. The table has a plain text form for tuning.
#pragma once
#include "chess/ChessTypes.h"

#include <vector>

constexpr int MAX_TVAR = 100;
constexpr int kWeightNameSize = 40;

struct ChessWeightSlot {
  int32_t value;
  char name[kWeightNameSize];
};

// Slots the evaluation reads.
enum ChessWeightIndex : int {
  W_PAWNS_DOUBLED = 0, W_PAWNS_TRIPLED, W_BOTH_BISHOPS, W_ROOKS_DOUBLED, W_QUEEN_BATTERY, W_ROOK_ON_7TH,
  W_PAWN_BLOCKED, W_KING_PAWN_COVER, W_ROOK_OPEN_FILE, W_KNIGHT_RIM, W_KNIGHT_CENTER, W_KING_OPEN_FILE,
  W_KING_ESCAPE, W_KING_ESCAPE_MIN, W_KNIGHT_FORK, W_BISHOP_MOBILITY, W_BISHOP_X, W_BISHOP_Y,
  W_QUEEN_MOBILITY, W_QUEEN_X, W_QUEEN_Y, W_ROOK_MOBILITY, W_ROOK_X, W_ROOK_Y, W_KNIGHT_FORKS_ON,
  W_POS_X, W_POS_Y, W_RANDOM_NUDGE, W_SCHEME_1, W_SCHEME_2, W_SCORE_SCHEME_1, W_SCORE_SCHEME_2,
  W_DEVELOPMENT = 45
};

extern const int32_t centreWeight[64];

class ChessWeights {
public:
  ChessWeights();

  int32_t whiteScore = 0, blackScore = 0;
  bool openFile[9] = {};             // index 1 = a-file .. 8 = h-file
  int32_t pawnsOnFile[2][9] = {};    // per side
  int32_t firstRookFile = 0;
  ChessWeightSlot slots[MAX_TVAR] = {};

  int32_t ScoreLeaf(int side);
  void Evaluate();
  void RegisterWeights();
  // Names longer than the field are cut to fit.
  void SetWeight(int slot, int value, const char *name);
  bool LoadWeights(const char *fileName);
  bool SaveWeights(const char *fileName) const;
  void PrintWeights() const;
  // Between these, a position met again (by another move order) takes its scores from
  // the first time: the search brackets itself with them.
  void BeginSearch();
  void EndSearch() { caching_ = false; }

private:
  struct CachedScores { // 32 bytes: the table stays in the processor's nearer caches
    uint64_t key = 0, occupied = 0;
    uint32_t search = 0;
    int32_t flags = 0;
    int32_t whiteScore = 0, blackScore = 0;
  };
  static constexpr int kCacheBits = 13;

  int32_t EvaluateSide(int side);
  // The evaluation with the bit count it is given: the processor's instruction or the call.
  template <typename Count> int32_t EvaluateSideCounting(int side, Count count);
  int32_t EvaluateSideByCall(int side);
  int32_t EvaluateSideByInstruction(int side);
  void TakeCached(const CachedScores &entry);
  uint64_t occupied_[2] = {}; // each side's squares as bits, as the lists hold them
  std::vector<CachedScores> cache_;
  uint32_t search_ = 0;
  bool caching_ = false;
};
