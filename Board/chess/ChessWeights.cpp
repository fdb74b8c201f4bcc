/*
 * Scores a position for the search and keeps the table of weights behind the scores. ScoreLeaf
 * calls Evaluate, which works out the open files and occupied squares, then takes both sides'
 * scores from a cache or has EvaluateSide compute them; ScoreLeaf adds material and a random
 * nudge. The side evaluation reads what Evaluate has just prepared, so it must not run on its own.
 * Weights come from RegisterWeights and SetWeight, or from a text file with one line per slot.
 */
#include "chess/ChessWeights.h"

#include "chess/ChessBits.h"
#include "chess/ChessCore.h"
#include "chess/ChessHost.h"
#include "chess/ChessMoveGen.h"
#include "chess/ChessPosition.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// Indexed by square, with a8 first. The table is the same upside down, so both colours use it
// without mirroring: a pawn on e4 (36) or e5 (28) earns 8.
const int32_t centreWeight[64] = {
    0, 1, 1, 1, 1, 1, 1, 0, //
    1, 2, 3, 4, 4, 3, 2, 1, //
    1, 2, 5, 7, 7, 5, 2, 1, //
    1, 2, 6, 8, 8, 6, 2, 1, //
    1, 2, 6, 8, 8, 6, 2, 1, //
    1, 2, 5, 7, 7, 5, 2, 1, //
    1, 2, 3, 4, 4, 3, 2, 1, //
    0, 1, 1, 1, 1, 1, 1, 0};

namespace {
struct DefaultWeight {
  int slot;
  int32_t value;
  const char *name;
};

// A slot without an entry here, such as W_DEVELOPMENT, is 0 after RegisterWeights and adds nothing
// until it is set.
const DefaultWeight kDefaults[] = {
    {W_PAWNS_DOUBLED, -2, "Pawns doubled"},
    {W_PAWNS_TRIPLED, -4, "Pawns tripled"},
    {W_BOTH_BISHOPS, 3, "Both bishops"},
    {W_ROOKS_DOUBLED, 8, "Rooks doubled"},
    {W_QUEEN_BATTERY, 8, "Queen battery"},
    {W_ROOK_ON_7TH, 6, "Rook on 7th rank"},
    {W_PAWN_BLOCKED, 0, "Pawn 2nd and blocked"},
    {W_KING_PAWN_COVER, 11, "King pawn cover"},
    {W_ROOK_OPEN_FILE, 7, "Rook on open file"},
    {W_KNIGHT_RIM, -10, "Knight on rim"},
    {W_KNIGHT_CENTER, 10, "Knight center"},
    {W_KING_OPEN_FILE, -20, "King on open file"},
    {W_KING_ESCAPE, -50, "King Escape Squares (punish<needed)"},
    {W_KING_ESCAPE_MIN, 1, "Min number required for king safety"},
    {W_KNIGHT_FORK, 4, "Knight fork"},
    {W_BISHOP_MOBILITY, 1, "Activate bishop mobility"},
    {W_BISHOP_X, 1, "bishop mobility factor X"},
    {W_BISHOP_Y, 1, "bishop mobility factor Y"},
    {W_QUEEN_MOBILITY, 1, "Activate queen mobility"},
    {W_QUEEN_X, 1, "queen mobility factor X"},
    {W_QUEEN_Y, 1, "queen mobility factor Y"},
    {W_ROOK_MOBILITY, 1, "Activate rook mobility"},
    {W_ROOK_X, 1, "rook mobility factor X"},
    {W_ROOK_Y, 1, "rook mobility factor Y"},
    {W_KNIGHT_FORKS_ON, 1, "Activate knight forks"},
    {W_POS_X, 1, "Pos X"},
    {W_POS_Y, 1, "Pos Y"},
    {W_RANDOM_NUDGE, 5, "random leaf nudge"},
    {W_SCHEME_1, 1, "do scheme 1"},
    {W_SCHEME_2, 0, "do scheme 2"},
    {W_SCORE_SCHEME_1, 1, "do score scheme 1"},
    {W_SCORE_SCHEME_2, 0, "do score scheme 2"},
};

constexpr int32_t kForkBonus = 14;

// Files and ranks count from 1, so this is the block of 16 squares from c3 to f6. A knight on e5
// is in it, one on b2 is neither here nor on the edge.
bool IsCentre(int sq) {
  const int file = chessGeo.fileOf[sq], rank = chessGeo.rankOf[sq];
  return file >= 3 && file <= 6 && rank >= 3 && rank <= 6;
}

bool IsEdge(int sq) {
  const int file = chessGeo.fileOf[sq], rank = chessGeo.rankOf[sq];
  return file == 1 || file == 8 || rank == 1 || rank == 8;
}

// A zero divisor (a hand-edited weights file) leaves the value unscaled; equal factors
// small enough for an exact product leave it as it is too.
int32_t Scale(int32_t value, int32_t x, int32_t y) {
  if (y == 0 || (x == y && x <= (1 << 20) && x >= -(1 << 20)))
    return value;
  // The product is formed as a double, so it cannot overflow an int32_t, and the result is cut
  // towards zero: 7 scaled by 2/3 gives 4, -7 gives -4.
  return static_cast<int32_t>(std::trunc(static_cast<double>(value) * x / y));
}

// Every empty square along the rays counts, and the first occupied one when it holds an enemy.
template <int First, int Last, typename Count>
[[gnu::always_inline]] inline int32_t Mobility(const ChessSideState &own, int type, uint64_t occupied, uint64_t ownSquares, Count bitCount) {
  // Removing the own squares drops a friendly blocker from the reach. A rook on a1 with its own
  // pawn on a3 and the first rank otherwise empty counts a2 and b1 to h1, which makes 8.
  int32_t count = 0;
  for (int i = 0; i < own.pieceTypeCt[type]; ++i)
    count += bitCount(ChessSliderReach<First, Last>(own.pieceList[type][i], occupied) & ~ownSquares);
  return count;
}

// Black's rooks count differently: along each ray only the first occupied square, of
// either colour; the empty squares before it do not count.
template <typename Count>
[[gnu::always_inline]] inline int32_t BlackRookMobility(const ChessSideState &own, uint64_t occupied, Count bitCount) {
  // Keeping only occupied squares leaves at most one per ray, so a rook adds 0 to 4.
  int32_t count = 0;
  for (int i = 0; i < own.pieceTypeCt[CHESS_ROOK]; ++i)
    count += bitCount(ChessSliderReach<0, 4>(own.pieceList[CHESS_ROOK][i], occupied) & occupied);
  return count;
}

struct CountByCall {
  int operator()(uint64_t bits) const { return ChessBitCount(bits); }
};
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// The target attribute lets the builtin become the processor's own instruction, so this may run
// only where ChessBitCountIsAnInstruction has said yes.
struct CountByInstruction {
  __attribute__((target("popcnt"))) int operator()(uint64_t bits) const { return __builtin_popcountll(bits); }
};
#endif
} // namespace

// Gives one side's positional points, without material, as a plus for that side. It relies on
// openFile and occupied_ being set for both colours and on pawnsOnFile being zeroed, since it only
// counts upwards. The bit counter is a template parameter so that it can be inlined into each of
// the two builds.
template <typename Count> [[gnu::always_inline]] inline int32_t ChessWeights::EvaluateSideCounting(int side, Count bitCount) {
  const ChessSideState &own = chessPos.side[side];
  const ChessHomeSquares &home = homeSquares[side];
  const int32_t *board = chessPos.gameBoard;
  const int32_t sign = side == CHSWHITE ? 1 : -1;
  const auto w = [this](int slot) { return slots[slot].value; };
  ChessCore *core = chessCore;
  const bool opening = core && core->inOpening;
  const uint64_t ownSquares = occupied_[side], occupied = occupied_[0] | occupied_[1];
  int32_t score = 0;

  if (opening) {
    // All four minor pieces must have left home; one still standing there cancels the bonus. The
    // sign turns a piece type into this side's board code.
    if (board[home.queenKnight] != sign * CHESS_KNIGHT && board[home.queenBishop] != sign * CHESS_BISHOP &&
        board[home.kingBishop] != sign * CHESS_BISHOP && board[home.kingKnight] != sign * CHESS_KNIGHT)
      score += w(W_DEVELOPMENT);
    if (own.castle & CASTLED_KING_SIDE)
      score += 50;
    if (own.castle & CASTLED_QUEEN_SIDE)
      score += 30;
  }

  // Pawns: only the first doubled or tripled file counts.
  // On the home rank, a pawn on the g or h file covers the king in the opening, and one on
  // the c to f files counts as blocked with a piece of its own side just ahead.
  int32_t *onFile = pawnsOnFile[side];
  uint64_t pawns = 0;
  for (int i = 0; i < own.pieceTypeCt[CHESS_PAWN]; ++i) {
    const int sq = own.pieceList[CHESS_PAWN][i];
    // Bit 0 is a8 and bit 63 is h1, so moving one rank towards Black is a shift right by 8.
    pawns |= uint64_t(1) << (sq & 63);
    ++onFile[chessGeo.fileOf[sq]];
    score += centreWeight[sq];
  }
  constexpr uint64_t kFileA = 0x0101010101010101ull;
  constexpr uint64_t kKingFiles = kFileA << 6 | kFileA << 7, kCentreFiles = kFileA << 2 | kFileA << 3 | kFileA << 4 | kFileA << 5;
  const uint64_t onHomeRank = pawns & (side == CHSWHITE ? 0x00ff000000000000ull : 0x000000000000ff00ull);
  if (onHomeRank) {
    if (opening)
      score += bitCount(onHomeRank & kKingFiles) * w(W_KING_PAWN_COVER);
    // A white pawn on e2 is bit 52 and the square ahead, e3, is bit 44. Each such square held by
    // an own piece adds the weight once.
    const uint64_t centre = onHomeRank & kCentreFiles, ahead = side == CHSWHITE ? centre >> 8 : centre << 8;
    score += bitCount(ahead & ownSquares) * w(W_PAWN_BLOCKED);
  }
  for (int file = 1; file <= 8; ++file)
    if (onFile[file] >= 2) {
      score += onFile[file] == 2 ? w(W_PAWNS_DOUBLED) : w(W_PAWNS_TRIPLED);
      break;
    }

  for (int i = 0; i < own.pieceTypeCt[CHESS_KNIGHT]; ++i) {
    const int sq = own.pieceList[CHESS_KNIGHT][i];
    if (IsEdge(sq))
      score += w(W_KNIGHT_RIM);
    if (IsCentre(sq))
      score += w(W_KNIGHT_CENTER);
    if (w(W_KNIGHT_FORKS_ON) && core) {
      // KnightFork takes no argument and gets the knight's square through lastMove. The field is
      // left on the last knight looked at, which TakeCached has to reproduce.
      core->lastMove.to = static_cast<int8_t>(sq);
      // A fork needs two enemy pieces in reach; only then is it worth the full test.
      const uint64_t inReach = chessMasks.knight[sq] & occupied_[1 - side];
      // Clearing the lowest set bit leaves something only if there were at least two: binary 0110
      // leaves 0100, while 0100 leaves 0.
      if ((inReach & (inReach - 1)) && core->KnightFork())
        score += kForkBonus;
    }
  }

  const int bishops = own.pieceTypeCt[CHESS_BISHOP];
  if (bishops == 2)
    score += w(W_BOTH_BISHOPS);
  // The summed mobility is multiplied by the number of bishops: with factors of 1, two bishops
  // reaching 5 and 7 squares add 2 * 12 = 24. Queens work the same way, and rooks too, by adding
  // the sum once per rook in the loop below.
  if (!opening && w(W_BISHOP_MOBILITY) && bishops > 0)
    score += bishops * Scale(Mobility<4, 8>(own, CHESS_BISHOP, occupied, ownSquares, bitCount), w(W_BISHOP_X), w(W_BISHOP_Y));
  const int queens = own.pieceTypeCt[CHESS_QUEEN];
  if (!opening && w(W_QUEEN_MOBILITY) && queens > 0)
    score += queens * Scale(Mobility<0, 8>(own, CHESS_QUEEN, occupied, ownSquares, bitCount), w(W_QUEEN_X), w(W_QUEEN_Y));

  const int rooks = own.pieceTypeCt[CHESS_ROOK];
  const int32_t rookMobility = !opening && w(W_ROOK_MOBILITY) && rooks > 0
                                   ? Scale(side == CHSWHITE ? Mobility<0, 4>(own, CHESS_ROOK, occupied, ownSquares, bitCount)
                                                            : BlackRookMobility(own, occupied, bitCount),
                                           w(W_ROOK_X), w(W_ROOK_Y))
                                   : 0;
  // File 0 stands for no queen and matches no rook, as files start at 1. Only the first queen in
  // the list counts, so with two of them the list order matters.
  const int queenFile = queens > 0 ? chessGeo.fileOf[own.pieceList[CHESS_QUEEN][0]] : 0;
  const int seventhRank = side == CHSWHITE ? 7 : 2;
  for (int i = 0; i < rooks; ++i) {
    const int sq = own.pieceList[CHESS_ROOK][i];
    const int file = chessGeo.fileOf[sq];
    if (!opening) {
      if (openFile[file])
        score += 2 * w(W_ROOK_OPEN_FILE);
      score += rookMobility;
    }
    // Later rooks are compared with the first one only, and the pair counts only on a file without
    // pawns of either colour. With three rooks the result can therefore depend on the list order.
    if (i == 0)
      firstRookFile = file;
    else if (file == firstRookFile && openFile[file])
      score += w(W_ROOKS_DOUBLED);
    if (file == queenFile)
      score += w(W_QUEEN_BATTERY);
    if (chessGeo.rankOf[sq] == seventhRank)
      score += w(W_ROOK_ON_7TH);
  }

  const int king = ChessPosition::KingSquare(side);
  // A negative square means there is no king to score.
  if (king >= 0) {
    if (openFile[chessGeo.fileOf[king]])
      score += w(W_KING_OPEN_FILE);
    // Counts empty neighbouring squares, whether attacked or not. With the default minimum of 1
    // the penalty falls only on a king that has none.
    const int emptyAround = bitCount(chessMasks.king[king] & ~occupied);
    if (emptyAround < w(W_KING_ESCAPE_MIN))
      score += w(W_KING_ESCAPE);
  }
  return score;
}

// The leaf evaluation is most of a search: built once with the processor's bit count inline
// and once calling the chosen count.
int32_t ChessWeights::EvaluateSide(int side) {
  // The processor is asked once, on the first call, and the answer is kept.
  static const bool instruction = ChessBitCountIsAnInstruction();
  return instruction ? EvaluateSideByInstruction(side) : EvaluateSideByCall(side);
}

int32_t ChessWeights::EvaluateSideByCall(int side) { return EvaluateSideCounting(side, CountByCall{}); }

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
__attribute__((target("popcnt"))) int32_t ChessWeights::EvaluateSideByInstruction(int side) {
  return EvaluateSideCounting(side, CountByInstruction{});
}
#else
int32_t ChessWeights::EvaluateSideByInstruction(int side) { return EvaluateSideByCall(side); }
#endif

ChessWeights::ChessWeights() : cache_(size_t(1) << kCacheBits) {}

// Raising the search number retires all older entries without touching them, because Evaluate
// accepts only entries stamped with the current number.
void ChessWeights::BeginSearch() {
  caching_ = true;
  if (++search_ == 0) { // the counter wrapped: no entry may pass for this search's
    for (CachedScores &entry : cache_)
      entry = CachedScores{};
    search_ = 1;
  }
}

// A hit leaves every field as the evaluation itself would have.
void ChessWeights::TakeCached(const CachedScores &entry) {
  whiteScore = entry.whiteScore;
  blackScore = entry.blackScore;
  ChessCore *core = chessCore;
  // White goes first and Black second, as in Evaluate, so firstRookFile and lastMove.to end with
  // the same side's value. The pawn counts are added to arrays that Evaluate has just zeroed.
  for (int side = 0; side < 2; ++side) {
    const ChessSideState &s = chessPos.side[side];
    for (int i = 0; i < s.pieceTypeCt[CHESS_PAWN]; ++i)
      ++pawnsOnFile[side][chessGeo.fileOf[s.pieceList[CHESS_PAWN][i]]];
    if (s.pieceTypeCt[CHESS_ROOK] > 0)
      firstRookFile = chessGeo.fileOf[s.pieceList[CHESS_ROOK][0]];
    const int knights = s.pieceTypeCt[CHESS_KNIGHT];
    if (knights > 0 && slots[W_KNIGHT_FORKS_ON].value && core)
      core->lastMove.to = static_cast<int8_t>(s.pieceList[CHESS_KNIGHT][knights - 1]);
  }
}

// Prepares the shared tables and sets whiteScore and blackScore. Open files are found from both
// colours' pawns before either side is scored, because each side's rooks and king depend on them.
void ChessWeights::Evaluate() {
  whiteScore = blackScore = 0;
  std::memset(pawnsOnFile, 0, sizeof pawnsOnFile);
  for (int file = 1; file <= 8; ++file)
    openFile[file] = true;
  for (int side = 0; side < 2; ++side) {
    const ChessSideState &s = chessPos.side[side];
    for (int i = 0; i < s.pieceTypeCt[CHESS_PAWN]; ++i)
      openFile[chessGeo.fileOf[s.pieceList[CHESS_PAWN][i]]] = false;
  }
  // In the end game both scores stay 0, so ScoreLeaf rests on material and the nudge.
  if (chessCore && chessCore->inEndGame)
    return;
  // The lists hold what the board holds: every piece, on its square.
  const uint64_t white = chessPos.side[CHSWHITE].squares, black = chessPos.side[CHSBLACK].squares;
  occupied_[CHSWHITE] = white;
  occupied_[CHSBLACK] = black;

  // Scores of a position depend on its pieces' squares, the opening's castling words and,
  // with a second queen, a third rook or not one king, the lists' order: those go uncached.
  const ChessSideState &w = chessPos.side[CHSWHITE], &b = chessPos.side[CHSBLACK];
  CachedScores *entry = nullptr;
  int32_t flags = 0;
  uint64_t key = 0;
  if (caching_ && chessCore && w.pieceTypeCt[CHESS_QUEEN] < 2 && b.pieceTypeCt[CHESS_QUEEN] < 2 &&
      w.pieceTypeCt[CHESS_ROOK] < 3 && b.pieceTypeCt[CHESS_ROOK] < 3 && w.pieceTypeCt[CHESS_KING] == 1 &&
      b.pieceTypeCt[CHESS_KING] == 1) {
    // Castling is scored only in the opening, so only then do its words tell positions apart. With
    // White castled king side (2) and Black's word 0 the flags are 1 | 2 << 8 = 513.
    flags = chessCore->inOpening ? 1 | (w.castle & 0xff) << 8 | (b.castle & 0xff) << 16 : 0;
    // The multiplication carries the small flags into the high bits, from which the cache index is
    // taken. Clearing the index's lowest bit makes it even, so pair[1] is always in the table.
    key = w.key ^ b.key ^ uint64_t(flags) * 0x9e3779b97f4a7c15ull;
    // Two places a position may stand in; a new one takes the place of the older.
    CachedScores *pair = &cache_[(key >> (64 - kCacheBits)) & ~size_t(1)];
    for (int i = 0; i < 2; ++i) {
      const CachedScores &e = pair[i];
      // The index uses only part of the key, so the whole key is compared, and the occupied
      // squares and flags as well, before a stored score is believed.
      if (e.search == search_ && e.key == key && e.occupied == (white | black) && e.flags == flags) {
        TakeCached(e);
        return;
      }
    }
    // The newer entry moves to the second place and the first is filled once both sides have been
    // scored.
    pair[1] = pair[0];
    entry = &pair[0];
  }
  whiteScore = Scale(EvaluateSide(CHSWHITE), slots[W_POS_X].value, slots[W_POS_Y].value);
  blackScore = Scale(EvaluateSide(CHSBLACK), slots[W_POS_X].value, slots[W_POS_Y].value);
  if (entry)
    *entry = {key, white | black, search_, flags, whiteScore, blackScore};
}

// The result is seen from the given side: positive means that side stands better. With score
// scheme 1, material of 3900 against 3600 and position scores of 40 against 25 give 3940 - 3625 =
// 315 before the nudge.
int32_t ChessWeights::ScoreLeaf(int side) {
  Evaluate();
  const int other = 1 - side;
  const int32_t ownMaterial = chessPos.side[side].material, otherMaterial = chessPos.side[other].material;
  const int32_t ownScore = side == CHSWHITE ? whiteScore : blackScore;
  const int32_t otherScore = side == CHSWHITE ? blackScore : whiteScore;
  const int32_t x = slots[W_POS_X].value, y = slots[W_POS_Y].value;
  int32_t result;
  if (slots[W_SCORE_SCHEME_1].value) {
    result = (ownMaterial + ownScore) - (otherMaterial + otherScore);
  } else if (slots[W_SCORE_SCHEME_2].value) {
    const double dp = ownScore - otherScore;
    result = static_cast<int32_t>(std::trunc(ownMaterial - otherMaterial + (y == 0 ? dp : dp * x / y)));
  } else {
    // A lead of 201 or more grows as material leaves the board, which favours even trades for the
    // side ahead. 3000 against 2700 gives 300 + 45 = 345; after each side loses 500 it is 300 + 55
    // = 355.
    int32_t dm = ownMaterial - otherMaterial;
    if (std::abs(dm) >= 201) {
      const int32_t push = (10240 - (ownMaterial + otherMaterial)) / 100;
      dm += dm > 0 ? push : -push;
    }
    result = dm + Scale(ownScore - otherScore, x, y);
  }
  // The nudge is added outside the cache, so a cached position still gets its own draw.
  return result + ChessHost::Random(slots[W_RANDOM_NUDGE].value);
}

void ChessWeights::RegisterWeights() {
  // All slots are cleared first, so nothing from an earlier load or setting survives in a slot
  // without a default.
  for (ChessWeightSlot &slot : slots) {
    slot.value = 0;
    slot.name[0] = '\0';
  }
  for (const DefaultWeight &d : kDefaults)
    SetWeight(d.slot, d.value, d.name);
}

// A slot out of range is reported and ignored. A null name clears the stored one, and one too long
// is reported and cut to leave room for the terminator.
void ChessWeights::SetWeight(int slot, int value, const char *name) {
  if (slot < 0 || slot >= MAX_TVAR) {
    ChessHost::Assert("(0<=var) && (var<MAX_TVAR)", kChessSearchSource, __LINE__);
    return;
  }
  slots[slot].value = value;
  if (!name) {
    slots[slot].name[0] = '\0';
    return;
  }
  const size_t length = std::strlen(name);
  if (length >= kWeightNameSize)
    ChessHost::Assert("strlen(vName) < 40", kChessSearchSource, __LINE__);
  const size_t kept = length < kWeightNameSize ? length : kWeightNameSize - 1;
  std::memcpy(slots[slot].name, name, kept);
  slots[slot].name[kept] = '\0';
}

// The line's position in the file selects the slot. A file with fewer lines leaves the remaining
// slots as they were, and names are never changed.
bool ChessWeights::LoadWeights(const char *fileName) {
  std::FILE *file = std::fopen(fileName, "r");
  if (!file)
    return false;
  char line[256];
  for (int slot = 0; slot < MAX_TVAR && std::fgets(line, sizeof line, file); ++slot) {
    // strtol stops at the first character that is not part of the number, so the name SaveWeights
    // puts after it is ignored; a line without a number sets 0.
    slots[slot].value = static_cast<int32_t>(std::strtol(line, nullptr, 10));
    // A line longer than the buffer is read past, not taken as further slots.
    while (!std::strchr(line, '\n') && std::fgets(line, sizeof line, file)) {
    }
  }
  std::fclose(file);
  PrintWeights();
  return true;
}

bool ChessWeights::SaveWeights(const char *fileName) const {
  // Everything goes to a temporary file first, so a failed write leaves the existing weights file
  // as it was.
  const std::string temporary = std::string(fileName) + ".tmp";
  std::FILE *file = std::fopen(temporary.c_str(), "w");
  if (!file)
    return false;
  bool ok = true;
  for (const ChessWeightSlot &slot : slots)
    ok = std::fprintf(file, "%d \t;%s\n", slot.value, slot.name) > 0 && ok;
  // Buffered output may fail only when the file is closed, so the result of fclose counts too.
  ok = std::fclose(file) == 0 && ok;
  if (!ok || std::rename(temporary.c_str(), fileName) != 0) {
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

void ChessWeights::PrintWeights() const {
  char line[80];
  for (const ChessWeightSlot &slot : slots) {
    std::snprintf(line, sizeof line, "%d \t%s\n", slot.value, slot.name);
    ChessHost::Debug(line);
  }
}
