// The computer player's half of the engine: thinking, bombs, the analysis of the lines
// through stable letters, the word search in slices, the choice and the laying of a word.
#include "common/Random.h"
#include "dictionary/wgdict.h"
#include "doublecross/rules/DblCrossEngine.h"
#include "doublecross/rules/DblCrossHost.h"
#include "doublecross/rules/DblCrossServer.h"
#include "doublecross/rules/DblCrossState.h"

#include <cstdlib>
#include <cstring>

namespace {

// Runs a computer turn as a small state machine that advances one state per call of
// DoComputerTurn. After a thinking delay and perhaps a bomb, the lines through stable letters are
// scored into three lists, and a depth-first search over an explicit stack fills scored windows
// with rack letters. Words that survive a trial laying become candidates; one is chosen and then
// laid a single tile per call. The board, curPlayer and the rack are read afresh from the shared
// state, while the lists, stack, candidates and pass number live in the engine between calls, so
// ResetTurn has to clear them before a new turn.
int Dx(int dir) { return dir == 2 ? 1 : 0; }
// Direction 2 runs along a row and 1 down a column; the same two codes are used for analyses,
// candidates and part words.
int Dy(int dir) { return dir == 1 ? 1 : 0; }

enum {
  CS_START = 0,
  CS_THINK = 1,
  CS_BOMB = 2,
  CS_ANALYSE = 3,
  CS_SEARCH = 4,
  CS_THIRD_PASS = 5,
  CS_CHOOSE = 6,
  CS_PLACE = 7,
  CS_GIVE_UP = 8,
};

// Blank slots, marked '-', are skipped, and a rack with no letters gives false, so an empty rack
// never counts as a bad one.
bool AllIn(const char rack[6], const char *set) {
  int letters = 0;
  for (int i = 0; i < 6; ++i) {
    if (rack[i] == '-')
      continue;
    ++letters;
    if (!std::strchr(set, rack[i]))
      return false;
  }
  return letters > 0;
}

// The word's next square needing a tile, as the computer lays a word: back from the anchor to
// the word's start, then on from the anchor; -1 when every square holds a letter.
int NextSquareToLay(const DblCrossState &s, int x0, int y0, int dx, int dy, int anchorOffset, int len) {
  // Working outward from the anchor keeps each new tile joined to letters already there. With
  // anchorOffset 2 and five squares, all empty but the anchor, the order is 1, 0, 3, 4. The anchor
  // itself is not tested.
  for (int i = anchorOffset - 1; i >= 0; --i)
    if (!s.IsLetter(x0 + i * dx, y0 + i * dy))
      return i;
  for (int i = anchorOffset + 1; i < len; ++i)
    if (!s.IsLetter(x0 + i * dx, y0 + i * dy))
      return i;
  return -1;
}

} // namespace

void DblCrossEngine::ResetTurn() {
  // The last turn's bomb must not stop this turn's word.
  bombCode_ = 0;
  bombX_ = bombY_ = -1;
  colourBombed_ = 0;
  // With thinkTicks_ at 0, CS_START leads to the thinking delay first and not straight to the
  // search.
  computerState_ = CS_START;
  thinkTicks_ = 0;
  candidates_.clear();
  chosen_ = -1;
  searching_ = false;
  stack_.clear();
  analysisIndex_ = -1;
  pass_ = 1;
}

int DblCrossEngine::RackLetters() const { return S().RackCount(S().curPlayer); }

bool DblCrossEngine::HoldsBomb() const {
  const char *b = S().bombRack[S().curPlayer];
  return b[0] != '-' || b[1] != '-';
}

// A rack is bad when it holds only awkward letters, only vowels or only consonants, or a Q without
// a U. Y stands in both the vowel and the consonant set, so it rescues neither kind of rack.
bool DblCrossEngine::ShouldExchange() const {
  const DblCrossState &s = S();
  const char *rack = s.rack[s.curPlayer];
  if (AllIn(rack, "FGJPVQXZ") || AllIn(rack, "AEIOUY") || AllIn(rack, "BCDFGHJKLMNPQRSTVWXYZ"))
    return true;
  return std::memchr(rack, 'Q', 6) && !std::memchr(rack, 'U', 6);
}

// Weighs the best row for an 'E' bomb, the best column for an 'N' bomb and both for an 'A' bomb,
// then picks the bomb whose lines gain most. The outputs are written only when the result is true.
bool DblCrossEngine::ChooseBomb(int *code, int *x, int *y, int *slot) {
  const DblCrossState &s = S();
  const int cur = s.curPlayer;
  Random &random = server_->host->Generator();
  // The random part makes the computer ask for a richer target on some turns than on others; a row
  // or column never qualifies on a first count below 2.
  int threshold = static_cast<int>(random.Next(4)) + 2;
  int slotOf[3] = {-1, -1, -1}; // 'E', 'N', 'A'
  for (int i = 0; i < 2; ++i) {
    const char c = s.bombRack[cur][i];
    const int k = c == 'E' ? 0 : c == 'N' ? 1 : c == 'A' ? 2 : -1;
    // With two bombs of one kind the first slot is used.
    if (k >= 0 && slotOf[k] < 0)
      slotOf[k] = i;
  }
  const bool hasE = slotOf[0] >= 0, hasN = slotOf[1] >= 0, hasA = slotOf[2] >= 0;
  // Only unstable letters count: an opponent's is worth 1 and the computer's own costs 1. A row
  // with four of theirs and one of its own gains 3.
  auto gain = [&](int cx, int cy) {
    if (!s.IsUnstableLetter(cx, cy))
      return 0;
    return TileOwner(s, cx, cy) == cur ? -1 : 1;
  };
  int bestRow = -1, rowGain = 0, bestCol = -1, colGain = 0;
  if (hasE || hasA)
    for (int row = 0; row < 15; ++row) {
      int count = 0;
      for (int cx = 0; cx < 15; ++cx)
        count += gain(cx, row);
      // The bar rises to each new best, and since an equal count also passes, the last of several
      // equal rows wins.
      if (count >= threshold) {
        bestRow = row;
        threshold = count;
        rowGain = count;
      }
    }
  // Once a row has met the bar, a column needs a gain of just 1, because it can then add to an 'A'
  // bomb. Without a row the column must meet the full threshold itself.
  int colThreshold = bestRow >= 0 ? 1 : threshold;
  if (hasN || hasA)
    for (int col = 0; col < 15; ++col) {
      int count = 0;
      for (int cy = 0; cy < 15; ++cy)
        count += gain(col, cy);
      if (count >= colThreshold) {
        bestCol = col;
        colThreshold = count;
        colGain = count;
      }
    }
  if (bestRow < 0 && bestCol < 0)
    return false;
  int pick = -1;
  // 'A' is taken when both lines gain, or when the only gaining line has no bomb of its own kind
  // in the rack. With a row gain of 4, a column gain of 1 and 'A' and 'E' held, 'A' wins.
  // Otherwise 'N' is tested before 'E', so equal gains go to the column.
  if (hasA && ((rowGain >= 1 && colGain >= 1) || (colGain >= 1 && !hasN) || (rowGain >= 1 && !hasE)))
    pick = 2;
  else if (hasN && (!hasE || colGain >= rowGain) && bestCol >= 0)
    pick = 1;
  else if (hasE && (!hasN || rowGain >= colGain) && bestRow >= 0)
    pick = 0;
  if (pick < 0)
    return false;
  *code = pick == 0 ? 30048 : pick == 1 ? 30047 : 30049;
  *slot = slotOf[pick];
  *x = bestCol >= 0 ? bestCol : 7;
  *y = bestRow >= 0 ? bestRow : 7;
  // A direction without a target has been aimed at 7, the middle of the squares 0 to 14.
  return true;
}

// Scores both lines through each stable letter, from the board as it stands now. It must run again
// after any change to the board, since windows keep copies of the letters they cross.
void DblCrossEngine::AnalyseBoard() {
  for (DblCrossAnalysisList &l : lists_)
    l.ResetScores();
  candidates_.clear();
  chosen_ = -1;
  const DblCrossState &s = S();
  for (int y = 0; y < 15; ++y)
    for (int x = 0; x < 15; ++x)
      if (s.IsLetter(x, y) && s.IsStable(x, y)) {
        AnalyseLine(2, x, y);
        AnalyseLine(1, x, y);
      }
}

// Scores the windows of one line that contain the anchor (ax, ay) and offers each to the three
// lists. A window is a start square plus the longest stretch the rack could fill from there; the
// search may later stop short of its end.
void DblCrossEngine::AnalyseLine(int dir, int ax, int ay) {
  const DblCrossState &s = S();
  const int cur = s.curPlayer, r = RackLetters();
  const int dx = Dx(dir), dy = Dy(dir);
  // Only the first of a row of adjoining stable letters serves as anchor, so that the same line is
  // not analysed once per letter. The square before may lie off the board, so IsLetter has to
  // answer for coordinate -1.
  if (r == 0 || (s.IsLetter(ax - dx, ay - dy) && s.IsStable(ax - dx, ay - dy))) {
    if (trace_ && r > 0)
      TraceLine("line %s %c(%d,%d): not an anchor (a stable letter before it)", DirName(dir), s.Letter(ax, ay), ax,
                ay);
    return;
  }
  const int a = dir == 2 ? ax : ay;
  auto X = [&](int i) { return dir == 2 ? i : ax; };
  auto Y = [&](int i) { return dir == 2 ? ay : i; };
  auto isBlock = [&](int i) { return s.Cell(X(i), Y(i)) == DBL_BLOCK_SPACE; };
  auto isLetter = [&](int i) { return s.IsLetter(X(i), Y(i)); };
  auto needsTile = [&](int i) { return !isLetter(i) && !isBlock(i); };
  // Walk back over letters and up to r squares needing tiles.
  int start = a, gaps = 0;
  // The walk stops at the gap after the r-th, not at the r-th itself, so letters beyond the last
  // fillable gap still join. With r 2, anchor 7, gaps at 6, 5 and 3 and a letter at 4, start
  // becomes 4.
  for (int i = a - 1; i >= 0; --i) {
    if (isBlock(i))
      break;
    if (needsTile(i)) {
      if (gaps == r)
        break;
      ++gaps;
    }
    start = i;
  }
  // The line: forward from the walk's start to r squares needing tiles past the anchor.
  int end = a, after = 0;
  // The squares after the anchor get their own allowance of r gaps, as a window may spend the
  // whole rack on that side. end is one past the last square.
  for (int i = a; i < 15; ++i) {
    if (isBlock(i))
      break;
    if (i > a && needsTile(i)) {
      if (after == r)
        break;
      ++after;
    }
    end = i + 1;
  }
  bool anyGap = false;
  int letters = 0;
  for (int i = start; i < end; ++i) {
    anyGap = anyGap || needsTile(i);
    letters += isLetter(i);
  }
  // With no gap in reach no tile could be laid, and a word has to lay at least one.
  if (!anyGap) {
    if (trace_)
      TraceLine("line %s %c(%d,%d): squares %d..%d need no tile", DirName(dir), s.Letter(ax, ay), ax, ay, start,
                end - 1);
    return;
  }
  // More letters on the line narrow the near zone below: 5 - n gives a distance of 4, 3 or 2 for
  // one, two, or three and more letters.
  const int n = letters > 3 ? 3 : letters;
  // The run is the unbroken stretch of letters around the anchor, unstable ones included.
  int runStart = a, runEnd = a;
  while (runStart - 1 >= 0 && isLetter(runStart - 1))
    --runStart;
  while (runEnd + 1 < 15 && isLetter(runEnd + 1))
    ++runEnd;
  if (trace_)
    TraceLine("line %s %c(%d,%d): walk from %d, squares %d..%d, run %d..%d, n %d, rack %d", DirName(dir),
              s.Letter(ax, ay), ax, ay, start, start, end - 1, runStart, runEnd, n, r);
  // The value of a special square.
  auto specialValue = [&](int i) {
    // Special squares are worth 7 for a mystery, a third of the bonus plus 2 for a bonus square,
    // and 8 or 5 for a bomb square, depending on whether it is a coloured bomb. A bonusValue of 30
    // gives 12.
    const uint8_t c = s.Cell(X(i), Y(i));
    if (c == DBL_MYSTERY_SPACE)
      return 7;
    if (c == DBL_BONUS_SPACE)
      return server_->bonusValue / 3 + 2;
    if (c == DBL_BOMB_SPACE) {
      const int k = FindSpecial(s, X(i), Y(i));
      return k >= 0 && s.special[k].kind >= '+' && s.special[k].kind <= '.' ? 8 : 5;
    }
    return 0;
  };
  // Looks at the two neighbours across the line: a tile laid beside a letter there also forms a
  // crossing word, which has to be legal too.
  auto crossed = [&](int i) {
    return s.IsLetter(X(i) + Dy(dir), Y(i) + Dx(dir)) || s.IsLetter(X(i) - Dy(dir), Y(i) - Dx(dir));
  };
  const int firstStart = start, lastStart = runStart;
  std::vector<int> starts;
  for (int st = firstStart; st <= lastStart && st <= a; ++st)
    starts.push_back(st);
  // Starts run up to the first letter of the run, then jump to the anchor, since the letters
  // between belong to a word that has already begun. With start 3, run start 5 and anchor 7 the
  // starts are 3, 4, 5 and 7.
  if (starts.empty() || starts.back() != a)
    starts.push_back(a);
  for (size_t k = 0; k < starts.size(); ++k) {
    const int st = starts[k];
    const bool onStable = isLetter(st) && s.IsStable(X(st), Y(st));
    // A word starting here would be joined to the unstable letter before it, so the window would
    // not show the real word. A start on a stable letter is exempt.
    if (st > 0 && isLetter(st - 1) && !s.IsStable(X(st - 1), Y(st - 1)) && !onStable) {
      if (trace_)
        TraceLine("  start %d: not tried (right after an unstable letter)", st);
      continue;
    }
    DblCrossAnalysis w;
    w.x = ax;
    w.y = ay;
    w.dir = dir;
    w.anchorOffset = static_cast<int16_t>(a - st);
    // A window starting at the anchor grows only forward, so its distances count from the end of
    // the run; the others count from its beginning.
    const int ref = st == a ? runEnd : runStart;
    int points = 0, special = 0, crowd = 0, weight = 0, penalty = 0, factor = 1, used = 0, len = 0;
    // One mark per square for the trace. Digits mean an owner's number on a letter and a special's
    // value on a gap; the pattern at the same index tells which.
    char kinds[18] = {};
    // The computer's own unstable letters just before a stable start stay outside the word, and
    // each lowers the score by 2.
    if (onStable)
      for (int i = st - 1; i >= 0 && isLetter(i) && TileOwner(s, X(i), Y(i)) == cur && !s.IsStable(X(i), Y(i)); --i)
        penalty -= 2;
    for (int i = st; i < 15 && len < 17; ++i) {
      if (isBlock(i) && i > a)
        break;
      if (isBlock(i))
        break;
      // The window ends at the first gap the rack can no longer fill, but letters following the
      // last filled gap are still taken in.
      if (needsTile(i)) {
        if (used == r)
          break;
        ++used;
      }
      const int dist = std::abs(i - ref);
      const bool near = dist <= 5 - n;
      if (isLetter(i)) {
        const bool stable = s.IsStable(X(i), Y(i));
        const int owner = TileOwner(s, X(i), Y(i));
        // Weight grows with the letters already on the line: 2 for a stable one, 1 for the
        // computer's own unstable one and 2 for an opponent's, the last two 1 more from the fifth
        // square on. An opponent's letter also brings a penalty.
        if (stable)
          weight += 2;
        else if (owner == cur)
          weight += i - st < 4 ? 1 : 2;
        else {
          penalty -= 2;
          weight += i - st < 4 ? 2 : 3;
        }
        kinds[len] = stable ? 'S' : static_cast<char>('1' + owner);
        w.pattern[len++] = s.Letter(X(i), Y(i));
        continue;
      }
      w.pattern[len] = '-';
      const int value = specialValue(i);
      if (value) {
        kinds[len] = value < 10 ? static_cast<char>('0' + value) : '+';
        // A special outside the near zone counts half, rounded down, so a mystery drops from 7 to
        // 3.
        points += near ? value : value / 2;
        special += value;
        if (dist <= 2) {
          crowd += value;
          // A special within two squares doubles the factor for the entire window, and in the
          // third pass specialNear also changes which dictionary test the search uses.
          w.specialNear = 1;
          factor = 2;
        }
      } else if (crossed(i)) {
        kinds[len] = 'C';
        // A crossed square earns less than an open one, and costs a penalty, because the crossing
        // word limits the letters that fit.
        points += near ? 2 : 1;
        penalty -= 1;
      } else {
        kinds[len] = 'E';
        points += near ? 4 : 2;
        if (dist <= 2)
          special += 1;
        // This tests the window's start, not the square, so a window starting within two squares
        // of the run gains 2 for each open square.
        if (std::abs(st - runStart) <= 2)
          crowd += 2;
      }
      ++len;
    }
    if (len <= w.anchorOffset)
      continue;
    w.length = static_cast<int16_t>(len);
    // The point score combines these sums. Points 13, a start 2 squares from the run, factor 2,
    // weight 2 and penalty -1 give (13 - 2) * 2 - 2 - 1 = 19.
    w.penalty = static_cast<int16_t>(penalty);
    // Every window, the anchor's own too, is measured from the first letter of the run.
    w.pointScore = static_cast<int16_t>((points - std::abs(st - runStart)) * factor - weight + penalty);
    w.specialScore = static_cast<int16_t>(special);
    // The inner term peaks at weight 8 and falls by 1 for each step away from it. Crowd 4, weight
    // 6, penalty -1 and factor 2 give 4 + (8 - 1) * 2 = 18.
    w.crowdScore = static_cast<int16_t>(crowd + ((10 - std::abs(weight - 8)) + penalty) * factor);
    // List 1 wants windows long enough for a legal word and not too full of letters; list 3 wants
    // crowded ones with the anchor near the front. List 2 is offered each window, as the last
    // resort of the third pass.
    const bool fits1 = len >= server_->minWordSize && weight <= 8, fits3 = weight >= 6 && w.anchorOffset <= 2;
    const bool in1 = fits1 && lists_[0].Insert(w);
    const bool in2 = lists_[1].Insert(w);
    const bool in3 = fits3 && lists_[2].Insert(w);
    if (trace_)
      TraceWindow(w, st, kinds, points, weight, factor, fits1, fits3, in1, in2, in3);
    // Later starts would only drop the stable letter this window begins with, so the remaining
    // ones are given up, the anchor's own included.
    if (onStable) {
      if (trace_ && k + 1 < starts.size())
        TraceLine("  starts %d..%d not tried (this window starts on a stable letter)%s", starts[k + 1], starts.back(),
                  starts.back() == a ? ", the anchor's own among them" : "");
      break;
    }
  }
}

// Cheap checks against the bare board come first, and the full trial laying runs only for a word
// that passes them. The mask, written on success if the caller wants it, names the opponents whose
// unstable letters the word uses.
bool DblCrossEngine::TryWordOnBoard(const char *word, int x, int y, int anchorOffset, int dir, int16_t *colourMask) {
  DblCrossState &s = S();
  const int cur = s.curPlayer, len = static_cast<int>(std::strlen(word));
  const int dx = Dx(dir), dy = Dy(dir);
  const int x0 = x - anchorOffset * dx, y0 = y - anchorOffset * dy;
  // The word is a straight line, so testing its two ends covers the squares between.
  if (!DblCrossState::OnBoard(x0, y0) || !DblCrossState::OnBoard(x0 + (len - 1) * dx, y0 + (len - 1) * dy))
    return TraceRefusal(word, "off the board");
  int16_t mask = 0;
  bool laysTile = false;
  for (int i = 0; i < len; ++i) {
    const int cx = x0 + i * dx, cy = y0 + i * dy;
    if (s.IsLetter(cx, cy)) {
      if (s.Letter(cx, cy) != word[i])
        return TraceRefusal(word, "a board letter differs");
      if (!s.IsStable(cx, cy)) {
        // Colours count from 1, so colour 3 sets bit 2, the value 4. A letter without an owner
        // sets no bit, as there is no colour to look up.
        const int owner = TileOwner(s, cx, cy);
        if (owner >= 0 && owner != cur)
          mask = static_cast<int16_t>(mask | 1 << (s.colour[owner] - 1));
      }
    } else if (s.Cell(cx, cy) == DBL_BLOCK_SPACE) {
      return TraceRefusal(word, "a block square");
    } else {
      laysTile = true;
    }
  }
  if (!laysTile)
    return TraceRefusal(word, "it lays no tile");
  const LayResult laid = LayAsServerWould(word, x0, y0, dir, anchorOffset, mask);
  if (laid.refusedAt >= 0) {
    if (trace_)
      TraceLine("    %s refused: its letter %c at (%d,%d): %s", word, word[laid.refusedAt], x0 + laid.refusedAt * dx,
                y0 + laid.refusedAt * dy, laid.why.c_str());
    return false;
  }
  if (colourMask)
    *colourMask = mask;
  return true;
}

// Lays the word on the board as PlaceNextLetter and the server will lay it, letter by letter,
// each judged by the placement test and followed by what the server does next on the board
// and the rack: the words it makes stabilise their letters and trim their ends, a coloured
// bomb goes off, a rack filler refills the rack from the bag. A letter judged on the bare
// board alone could pass where the server, after an earlier letter's word stabilised the
// line, refuses it. The game is put back as it was.
DblCrossEngine::LayResult DblCrossEngine::LayAsServerWould(const char *word, int x0, int y0, int dir,
                                                           int anchorOffset, int16_t colourMask) {
  DblCrossState &s = S();
  DblCrossServer &srv = *server_;
  const int cur = s.curPlayer, len = static_cast<int>(std::strlen(word));
  const int dx = Dx(dir), dy = Dy(dir);
  // The trial plays on the live state, so the board, racks and specials are copied whole and put
  // back below. Anything further that a trial step changes has to be saved and restored here as
  // well.
  const DblCrossState saved = s;
  const int16_t savedSpecial = srv.lastSpecial;
  const int32_t savedBomb[4] = {bombCode_, bombX_, bombY_, colourBombed_};
  // The report is moved out and must be moved back before the return, or the real turn would lose
  // its steps.
  std::unique_ptr<DblCrossReport> report = std::move(report_); // no steps are written meanwhile
  // Refills in the trial draw from this copy, so the real bag keeps its letters.
  std::string bag = srv.GetBag() ? srv.GetBag()->Letters() : std::string();
  LayResult result;
  // The same stop rule as in PlaceNextLetter; the two must agree, or the trial would judge a
  // different laying from the real one.
  while (!(colourBombed_ && (colourMask & (1 << (colourBombed_ - 1))) && colourBombed_ != s.colour[cur])) {
    // The next square is worked out from the board each time, because a bomb or a trimmed word may
    // have changed it since the last letter.
    const int at = NextSquareToLay(s, x0, y0, dx, dy, anchorOffset, len);
    if (at < 0)
      break;
    // Running out of a letter ends the trial without a refusal, just as the real laying simply
    // stops there.
    char *slot = static_cast<char *>(std::memchr(s.rack[cur], word[at], 6));
    if (!slot)
      break;
    *slot = '-';
    const int cx = x0 + at * dx, cy = y0 + at * dy;
    srv.lastSpecial = static_cast<int16_t>(FindSpecial(s, cx, cy));
    // The cell holds the letter's number from 1 for A, so C is 3, joined with the bits of the
    // player's colour.
    s.SetCell(cx, cy, static_cast<uint8_t>((word[at] - 'A' + 1) | DblCrossServer::colourBits[cur]));
    bool turnOver = false;
    if (!SettleLaidTile(cx, cy, bag, &turnOver)) {
      result.refusedAt = at;
      result.why = PartWordComment(false);
      break;
    }
    if (turnOver)
      break;
  }
  s = saved;
  srv.lastSpecial = savedSpecial;
  bombCode_ = savedBomb[0];
  bombX_ = savedBomb[1];
  bombY_ = savedBomb[2];
  colourBombed_ = savedBomb[3];
  // Cells noted as removed during the trial are still on the restored board, so the note is
  // dropped.
  removedCells_.clear();
  report_ = std::move(report);
  return result;
}

// EvaluatePlacement's judgement and its changes to the board and the rack, for a tile just set
// at (x, y) on the special space srv.lastSpecial (or none), BAG the letters the bag still
// gives: false when the tile is refused; turnOver when the tile ends the turn (a black hole).
bool DblCrossEngine::SettleLaidTile(int x, int y, std::string &bag, bool *turnOver) {
  DblCrossState &s = S();
  DblCrossServer &srv = *server_;
  const int cur = s.curPlayer;
  // Bomb marks describe this one tile; an earlier tile's bomb must not seem to have gone off
  // again.
  bombCode_ = 0;
  bombX_ = bombY_ = -1;
  colourBombed_ = 0;
  const int k = srv.lastSpecial;
  const char kind = k >= 0 ? s.special[k].kind : 0;
  if (!IsPlacementLegal(x, y, placementWords_, kind == '\''))
    return false;
  if (k >= 0) {
    const int outcome = kind == '&' ? srv.MysteryOutcome(k - 21) : -1;
    const int value = outcome >= 0 ? srv.valueTable.Outcome(outcome) : 0;
    if ((kind >= '+' && kind <= '.') || (value >= 30043 && value <= 30046)) {
      // Both sources map to colours 1 to 4: kind '+' less '*' gives 1, and outcome value 30046
      // less 30042 gives 4.
      const int c = kind == '&' ? value - 30042 : kind - '*';
      // A bomb of the player's own colour goes off too, but is not noted in colourBombed_, which
      // is what halts the word.
      const bool own = c == s.colour[cur];
      if (!own)
        colourBombed_ = c;
      ColourBomb(kind == '&' ? value : 30000 + kind, c, x, y, !own, kind == '&' ? outcome : -1);
      // The bomb may have altered the letters around the tile, so the part words gathered by the
      // placement test are built again.
      BuildPartWords(placementWords_, x, y, 0, 0);
    } else if (value == 30050) {
      *turnOver = true;
      return true;
    }
  }
  // The bomb may have taken away the tile itself, and then no word is left to settle.
  if (!s.IsLetter(x, y))
    return true;
  // The letters drawn are cut from the front of the copy, so a second refill in the same trial
  // gets the ones after them.
  if (kind == '&' && srv.valueTable.Outcome(srv.MysteryOutcome(k - 21)) == 300)
    bag.erase(0, static_cast<size_t>(DblCrossServer::FillRack(s.rack[cur], bag)));
  const std::optional<DblCrossPartWord> h = FindLongestWord(2, placementWords_), v = FindLongestWord(1, placementWords_);
  // Only a tile that makes words both ways has points here: lengths 4 and 3 give 7, and a single
  // word gives 0.
  const int playedPoints = h && v ? h->Length() + v->Length() : 0;
  if (h)
    StabilizeWord(x, y, h && v, *h, 2, playedPoints);
  // Settling the row word can trim letters the column word needs, so the column word is checked
  // again first.
  if (v && StillOnBoard(*v))
    StabilizeWord(x, y, false, *v, 1, playedPoints);
  return true;
}

// Length above the minimum is the base, and letters and specials shift it by amounts that grow
// with the word. With a minimum of 3, a five-letter word over one opponent's unstable letter and a
// bomb of its own colour rates 3 - 5 + 21 = 19.
int16_t DblCrossEngine::RateCandidate(const DblCrossCompPlay &play) const {
  const DblCrossState &s = S();
  const int cur = s.curPlayer, len = static_cast<int>(std::strlen(play.word));
  const int dx = Dx(play.dir), dy = Dy(play.dir);
  const int x0 = play.x - play.anchorOffset * dx, y0 = play.y - play.anchorOffset * dy;
  int rate = len - server_->minWordSize + 1;
  for (int i = 0; i < len; ++i) {
    const int cx = x0 + i * dx, cy = y0 + i * dy;
    if (s.IsLetter(cx, cy)) {
      if (!s.IsStable(cx, cy))
        rate += TileOwner(s, cx, cy) == cur ? len : -len;
      continue;
    }
    const int k = FindSpecial(s, cx, cy);
    if (k < 0)
      continue;
    const char kind = s.special[k].kind;
    if (kind >= '+' && kind <= '.')
      rate += len + (kind - '*' == s.colour[cur] ? 16 : 8);
    else if (kind == '1')
      rate += len + 7;
    else if (kind == '/' || kind == '0')
      rate += len + 5;
    else if (kind == '$')
      rate += len + server_->bonusValue;
    else if (kind == '&')
      rate += len + 15;
  }
  return static_cast<int16_t>(rate);
}

// Puts one frame on the stack: position 0, no tiles used, and the rack's letters packed to the
// front of rem. A next of -1 marks a frame whose prefix has not been judged yet.
void DblCrossEngine::StartSearch(const DblCrossAnalysis &a) {
  current_ = a;
  if (trace_) {
    TraceLine("pass %d #%d: %s", pass_, analysisIndex_, DescribeAnalysis(a, pass_ == 1 ? 1 : pass_ == 2 ? 3 : 2).c_str());
    traceCuts_.clear();
    traceNodes_ = 0;
  }
  stack_.clear();
  Frame root{};
  root.pos = 0;
  root.next = -1;
  root.tiles = 0;
  const DblCrossState &s = S();
  root.nrem = 0;
  for (char c : s.rack[s.curPlayer])
    if (c != '-')
      root.rem[root.nrem++] = c;
  stack_.push_back(root);
  searching_ = true;
}

// Returns false when the time slice ran out with frames left, so that the next call resumes from
// the same stack, and true when the window is exhausted or enough candidates exist.
bool DblCrossEngine::RunSearch(uint32_t sliceStart, bool *enough) {
  DblCrossHost *host = server_->host;
  WordDictionary *dict = host->Dictionary();
  const DblCrossAnalysis &a = current_;
  const int W = a.length;
  const bool third = pass_ == 3;
  // In the third pass, next to a special or with an empty bag, a prefix that passes the
  // dictionary's lookup counts as a word without the IsWord test.
  const bool noCheck = third && (a.specialNear || server_->bag->Size() == 0);
  const int minLen = third ? 2 : server_->minWordSize;
  // At least one node a call, so that a slice always gets somewhere.
  for (bool first = true; !stack_.empty(); first = false) {
    if (!first && host->Ticks() - sliceStart >= static_cast<uint32_t>(kSliceTicks)) {
      if (trace_)
        TraceLine("  slice over after %d ticks at \"%.*s\" (depth %d); the next step goes on from there", kSliceTicks,
                  static_cast<int>(stack_.back().pos), prefix_, static_cast<int>(stack_.size()));
      return false;
    }
    ++searchNodes_;
    ++traceNodes_;
    const size_t top = stack_.size() - 1;
    Frame &f = stack_[top];
    const int pos = f.pos;
    if (f.next == -1) {
      f.next = 0;
      // The lists begin at two letters: a single letter prunes nothing.
      if (pos >= 2) {
        // A prefix that leads to no word cuts off everything below it. Without a dictionary the
        // result is false, so the search ends with no candidates.
        const bool entry = third && a.specialNear ? dict && dict->IsEntry(prefix_, static_cast<uint16_t>(pos), 2)
                                                  : dict && dict->IsComputerWord(prefix_, static_cast<uint16_t>(pos),
                                                                                 static_cast<uint8_t>(level_));
        if (!entry) {
          if (trace_)
            traceCuts_ += " " + std::string(prefix_, static_cast<size_t>(pos));
          stack_.pop_back();
          continue;
        }
        // The word must reach over the anchor and use at least one rack tile; a prefix failing
        // this is still extended.
        if (pos >= minLen && pos > a.anchorOffset && f.tiles > 0) {
          char word[18] = {};
          std::memcpy(word, prefix_, static_cast<size_t>(pos));
          const bool isWord = noCheck || (dict && dict->IsWord(word, server_->minWordSize, false,
                                                               static_cast<uint8_t>(level_)));
          // The offset is not compared, so a word that could cross the anchor at two of its
          // letters is kept in one place only, the first that fits.
          bool fresh = isWord && pos <= 15;
          for (const DblCrossCompPlay &c : candidates_)
            fresh = fresh && !(std::strcmp(c.word, word) == 0 && c.x == a.x && c.y == a.y && c.dir == a.dir);
          if (trace_ && !fresh)
            TraceLine("    %s: %s", word, isWord ? "already a candidate" : "not a word");
          int16_t mask = 0;
          if (fresh && TryWordOnBoard(word, a.x, a.y, a.anchorOffset, a.dir, &mask)) {
            if (trace_)
              TraceLine("    %s: candidate %d", word, static_cast<int>(candidates_.size()));
            DblCrossCompPlay play;
            std::memcpy(play.word, word, static_cast<size_t>(pos));
            play.searchOrder = searchOrder_++;
            play.x = a.x;
            play.y = a.y;
            play.anchorOffset = a.anchorOffset;
            play.dir = a.dir;
            play.colourMask = mask;
            candidates_.push_back(play);
            if (static_cast<int>(candidates_.size()) >= kCandidates) {
              *enough = true;
              // Emptying the stack marks this search as finished, so it is not resumed.
              stack_.clear();
              return true;
            }
          }
        }
      }
      if (pos >= W) {
        stack_.pop_back();
        continue;
      }
      // A letter on the board allows one continuation and costs no tile. 127 lies beyond any rack
      // count, so the frame is dropped when control returns to it.
      if (a.pattern[pos] != '-') {
        prefix_[pos] = a.pattern[pos];
        f.next = 127;
        // The child is a copy, since push_back may move the stack and leave references into it
        // dangling.
        Frame child = f;
        child.pos = static_cast<int8_t>(pos + 1);
        child.next = -1;
        stack_.push_back(child);
        continue;
      }
    }
    Frame &g = stack_[top];
    if (a.pattern[g.pos] != '-' || g.next >= g.nrem) {
      stack_.pop_back();
      continue;
    }
    const int i = g.next++;
    const char c = g.rem[i];
    // A letter tried before at this position would open the same branch again: with A, A, B left,
    // the second A is skipped.
    bool repeated = false;
    for (int j = 0; j < i; ++j)
      repeated = repeated || g.rem[j] == c;
    if (repeated)
      continue;
    prefix_[g.pos] = c;
    Frame child = g;
    child.pos = static_cast<int8_t>(g.pos + 1);
    child.next = -1;
    child.tiles = static_cast<int8_t>(g.tiles + 1);
    // Closes the gap left by the used letter, keeping the order: taking B from A, B, C leaves A,
    // C.
    for (int j = i; j < child.nrem - 1; ++j)
      child.rem[j] = child.rem[j + 1];
    --child.nrem;
    stack_.push_back(child);
  }
  return true;
}

// Moves to the next window of the pass's list and starts its search; false means the pass is over.
// Passes 1, 2 and 3 read lists 1, 3 and 2.
bool DblCrossEngine::NextAnalysis() {
  const int criterion = pass_ == 1 ? 1 : pass_ == 2 ? 3 : 2;
  const DblCrossAnalysisList &list = lists_[criterion - 1];
  while (true) {
    ++analysisIndex_;
    if (analysisIndex_ >= list.Count() || analysisIndex_ >= kListSize)
      return TracePassEnd(list.Count() < kListSize ? "the list holds no more" : "index 25");
    const DblCrossAnalysis &a = list.At(analysisIndex_);
    // Ending at the first low score relies on the lists being ordered from best to worst.
    if (pass_ == 1 && a.pointScore < 1)
      return TracePassEnd("pointScore below 1");
    // The second pass looks at five windows at most, indexes 0 to 4.
    if (pass_ == 2 && (a.crowdScore < 1 || analysisIndex_ > 4))
      return TracePassEnd(a.crowdScore < 1 ? "crowdScore below 1" : "index above 4");
    // The order says nothing about the offset, so such a window is skipped and does not end the
    // pass.
    if (pass_ == 3 && a.anchorOffset > RackLetters()) {
      if (trace_)
        TraceLine("pass 3 #%d passed over: anchorOffset %d exceeds the rack's %d letters", analysisIndex_,
                  a.anchorOffset, RackLetters());
      continue;
    }
    StartSearch(a);
    return true;
  }
}

void DblCrossEngine::Choose() {
  Random &random = server_->host->Generator();
  int best = -1;
  int16_t bestRate = 0;
  for (size_t i = 0; i < candidates_.size(); ++i) {
    const int16_t rate = RateCandidate(candidates_[i]);
    const bool better = best < 0 || rate > bestRate ||
                        (rate == bestRate && candidates_[i].searchOrder < candidates_[static_cast<size_t>(best)].searchOrder);
    // The first candidate is taken without a draw, so a non-empty list always yields a choice. A
    // later, better one must beat ignoreChance_ in a draw, which makes weaker levels miss good
    // words more often.
    const bool taken = better && (best < 0 || static_cast<int>(random.Next(100)) > ignoreChance_);
    if (trace_)
      TraceLine("rate %s: %d%s", candidates_[i].word, rate, taken ? ", chosen" : better ? ", ignored" : "");
    if (taken) {
      best = static_cast<int>(i);
      bestRate = rate;
    }
  }
  chosen_ = best;
}

// Lays one tile per call and finds its square from the current board, so no progress needs to be
// remembered. False means that the word is complete or cannot go on.
bool DblCrossEngine::PlaceNextLetter(int player, int x, int y, int dir, int anchorOffset, int16_t colourMask,
                                     const char *word) {
  DblCrossState &s = S();
  // The word counted on unstable letters of the colours in the mask; once a bomb of such a colour
  // has gone off, those letters may be gone.
  if (colourBombed_ && (colourMask & (1 << (colourBombed_ - 1))) && colourBombed_ != s.colour[player])
    return false;
  const int dx = Dx(dir), dy = Dy(dir), len = static_cast<int>(std::strlen(word));
  const int x0 = x - anchorOffset * dx, y0 = y - anchorOffset * dy;
  const int at = NextSquareToLay(s, x0, y0, dx, dy, anchorOffset, len);
  if (at < 0)
    return false;
  int slot = -1;
  for (int i = 0; i < 6 && slot < 0; ++i)
    if (s.rack[player][i] == word[at])
      slot = i;
  if (slot < 0)
    return false; // the rack lacks the letter: the word ends here
  server_->PlayTile(word[at], x0 + at * dx, y0 + at * dy, static_cast<int16_t>(player), static_cast<int16_t>(slot));
  return true;
}

void DblCrossEngine::FinishTurn() {
  DblCrossServer &srv = *server_;
  Random &random = srv.host->Generator();
  // Drawn even when no exchange is possible, so the random sequence does not depend on the bag or
  // on the tiles placed.
  const int r = static_cast<int>(random.Next(2));
  computerState_ = CS_START;
  // After a tile has been placed, or with an empty bag, the turn just ends. Otherwise a draw of 1
  // or a bad rack leads to an exchange.
  const bool exchange = !srv.placedThisTurn && srv.bag->Size() > 0 && (r == 1 || ShouldExchange());
  if (trace_)
    TraceLine("give up: placed %d, bag %d, Random(2) %d, ShouldExchange %s: %s", srv.placedThisTurn,
              static_cast<int>(srv.bag->Size()), r, ShouldExchange() ? "yes" : "no", exchange ? "exchange" : "end the turn");
  if (exchange)
    srv.ExchangeRack();
  else
    srv.EndTurn();
}

// Meant to be called repeatedly; each call handles one state, and only the thinking, search and
// placing states normally last for several calls.
void DblCrossEngine::DoComputerTurn() {
  DblCrossServer &srv = *server_;
  DblCrossState &s = S();
  const int cur = s.curPlayer;
  // Skills 1 to 3 become levels 0 to 2, and anything else plays as level 1.
  level_ = s.skill[cur] >= 1 && s.skill[cur] <= 3 ? s.skill[cur] - 1 : 1;
  int speed = srv.host->Speed() / 2 + 1;
  speed = speed > 5 ? 5 : speed < 1 ? 1 : speed;
  switch (computerState_) {
  case CS_START:
    if (thinkTicks_ == 0) {
      computerState_ = CS_THINK;
      break;
    }
    // Levels 0, 1 and 2 get 15, 25 and 35 windows, with ignore chances of 40, 20 and 0.
    maxAnalyses_ = level_ * 10 + 15;
    ignoreChance_ = (2 - level_) * 20;
    computerState_ = HoldsBomb() ? CS_BOMB : CS_ANALYSE;
    break;
  case CS_THINK: {
    ++thinkTicks_;
    // A zero timeLimit is treated as 45. The division drops the remainder, so 45 at speed 4 waits
    // 4 * 80 = 320 ticks, and a limit below 10 ends the wait at the first tick.
    const int T = s.timeLimit ? s.timeLimit : 45;
    if (thinkTicks_ >= (T / 10) * (10 * speed + 40))
      computerState_ = CS_START;
    break;
  }
  case CS_BOMB: {
    int code = 0, x = 7, y = 7, slot = 0;
    if (ChooseBomb(&code, &x, &y, &slot))
      srv.PlayBomb(static_cast<int16_t>(code), x, y, static_cast<int16_t>(cur), static_cast<int16_t>(slot));
    // The analysis follows the bomb so that it scores the board the bomb has left.
    computerState_ = CS_ANALYSE;
    break;
  }
  case CS_ANALYSE:
    if (trace_)
      TraceTurn();
    AnalyseBoard();
    if (trace_)
      TraceLists();
    pass_ = 1;
    analysisIndex_ = -1;
    searching_ = false;
    searchOrder_ = 0;
    computerState_ = CS_SEARCH;
    break;
  case CS_SEARCH: {
    const uint32_t sliceStart = srv.host->Ticks();
    ++slices_;
    // Goes through as many windows as the slice allows; a change of pass also leaves the loop and
    // continues at the next call.
    while (computerState_ == CS_SEARCH) {
      if (!searching_) {
        if (!NextAnalysis()) {
          if (!candidates_.empty())
            computerState_ = CS_CHOOSE;
          else if (pass_ == 1) {
            pass_ = 2;
            analysisIndex_ = -1;
          } else if (pass_ == 2)
            computerState_ = CS_THIRD_PASS;
          else
            computerState_ = CS_GIVE_UP;
          break;
        }
      }
      bool enough = false;
      if (!RunSearch(sliceStart, &enough))
        break; // the slice is over: go on from here at the next step
      searching_ = false;
      if (trace_)
        TraceSearchEnd(enough);
      // The window limit counts only once a candidate exists; until then the pass runs on to its
      // own end.
      if (enough || (analysisIndex_ + 1 >= maxAnalyses_ && !candidates_.empty()))
        computerState_ = CS_CHOOSE;
    }
    break;
  }
  case CS_THIRD_PASS:
    pass_ = 3;
    analysisIndex_ = -1;
    computerState_ = CS_SEARCH;
    break;
  case CS_CHOOSE:
    Choose();
    computerState_ = chosen_ >= 0 ? CS_PLACE : CS_GIVE_UP;
    break;
  case CS_PLACE: {
    const DblCrossCompPlay *play = Chosen();
    const int len = play ? static_cast<int>(std::strlen(play->word)) : 0;
    // A negative ticksLeft means there is no clock to check. A five-letter word at speed 4 needs 5
    // * 30 * 2 + 120 = 420 ticks, and the test is repeated before each letter with the full
    // length.
    if (!play || (srv.ticksLeft >= 0 && len * (5 * speed + 10) * 2 + 120 > srv.ticksLeft)) {
      computerState_ = CS_GIVE_UP;
      break;
    }
    if (!PlaceNextLetter(cur, play->x, play->y, play->dir, play->anchorOffset, play->colourMask, play->word)) {
      // When the word can go no further the computer thinks again and looks for another on the new
      // board. The turn ends only once a search finds nothing or the clock is too short.
      candidates_.clear();
      chosen_ = -1;
      thinkTicks_ = 0;
      computerState_ = CS_THINK;
    }
    break;
  }
  case CS_GIVE_UP:
  default:
    FinishTurn();
    break;
  }
}
