/*
 * Walks a repertoire table that alternates groups of opponent moves and engine moves, each group
 * being a count followed by its entries. An entry names a move and the line it belongs to, and
 * matching_ holds the lines the game can still be following. SetSide or Reset rewinds the table;
 * FirstMove then opens the game, or NextMove answers the opponent, and both move readPosition_ on,
 * so calls must follow the game move by move. Once a move has no entry in play, NextMove refuses
 * until the next Reset.
 */
#include "chess/ChessBook.h"

#include "chess/ChessHost.h"
#include "chess/ChessPosition.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {
int SquareIndex(const char *name) {
  for (int s = 0; s < 64; ++s)
    if (name[0] == squareName[s][0] && name[1] == squareName[s][1])
      return s;
  return -1;
}
} // namespace

// Reads the first four characters, so text after them is ignored: "e2e4" gives 52 and 36. On
// false, from and to may be untouched or hold -1.
bool ParseBookMove(const char *entry, int &from, int &to) {
  if (!entry || std::strlen(entry) < 4)
    return false;
  from = SquareIndex(entry);
  to = SquareIndex(entry + 2);
  return from >= 0 && to >= 0;
}

void ChessBook::SetSide(int side) {
  side_ = side;
  Reset();
}

void ChessBook::Reset() {
  readPosition_ = 0;
  lineFixed_ = outOfBook_ = started_ = false;
  fixedLine_ = 0;
  matching_.Clear();
  opponent_.Clear();
  chosen_.Clear();
}

int ChessBook::ReadCount() {
  const std::span<const char *const> table = ChessBookTable(side_);
  if (readPosition_ >= static_cast<int>(table.size()))
    return 0;
  return std::atoi(table[readPosition_++]);
}

const char *ChessBook::ReadEntry() {
  const std::span<const char *const> table = ChessBookTable(side_);
  if (readPosition_ + 1 >= static_cast<int>(table.size()))
    return nullptr;
  return table[readPosition_++];
}

// Fills the entries with the next group; returns its size.
int ChessBook::ReadGroup() {
  const int n = ReadCount();
  if (n <= 0)
    return 0;
  CHESS_ASSERT(n <= kMaxEntries, kChessBookSource);
  int kept = 0;
  for (int i = 0; i < n; ++i) {
    const char *text = ReadEntry();
    if (!text) {
      ChessHost::Assert("nextMove", kChessBookSource, __LINE__);
      break;
    }
    // Entries beyond the array are still read, so that readPosition_ ends at the next group's
    // count.
    if (kept >= kMaxEntries)
      continue;
    Entry &e = entries_[kept++];
    const char *comma = std::strchr(text, ',');
    const size_t length = comma ? static_cast<size_t>(comma - text) : std::strlen(text);
    const size_t copied = length < kMoveTextSize - 1 ? length : kMoveTextSize - 1;
    std::memcpy(e.move, text, copied);
    e.move[copied] = '\0';
    e.line = comma ? std::atoi(comma + 1) : 0;
    int from, to;
    // A malformed entry is logged but kept; Propose parses it again and refuses it.
    if (!ParseBookMove(e.move, from, to))
      ChessHost::Debug((std::string("book entry is not a move: ") + text + "\n").c_str());
  }
  return kept;
}

bool ChessBook::SameMove(int a, int b) const { return std::strncmp(entries_[a].move, entries_[b].move, 4) == 0; }

void ChessBook::FixIfSingleLine() {
  if (!lineFixed_ && matching_.CountActive() == 1) {
    fixedLine_ = matching_.FirstActive();
    lineFixed_ = true;
  }
}

// Collects the lines of the entries that play the same move as entry `like`, and
// keeps only those lines in play unless one line is already followed.
void ChessBook::NarrowTo(ChessLineSet &lines, int count, int like) {
  lines.Clear();
  for (int i = 0; i < count; ++i)
    if (SameMove(i, like))
      lines.Add(entries_[i].line);
  if (!lineFixed_)
    matching_.IntersectWith(lines);
}

bool ChessBook::Propose(int entry, ChessMove &out) const {
  int from, to;
  if (!ParseBookMove(entries_[entry].move, from, to))
    return false;
  out = ChessMove{};
  out.from = static_cast<int8_t>(from);
  out.to = static_cast<int8_t>(to);
  return true;
}

bool ChessBook::FirstMove(ChessMove &out) {
  Reset();
  const int n = ReadGroup();
  if (n == 0) {
    ChessHost::Assert("numMoves", kChessBookSource, __LINE__);
    return false;
  }
  const int pick = ChessHost::Random(n);
  CHESS_ASSERT((0 <= pick) && (pick <= n), kChessBookSource);
  if (!Propose(pick, out))
    return false;
  for (int i = 0; i < n; ++i)
    if (SameMove(i, pick))
      matching_.Add(entries_[i].line);
  started_ = true;
  return true;
}

bool ChessBook::NextMove(const ChessMove &last, ChessMove &out) {
  if (outOfBook_)
    return false;
  const int opponentCount = ReadGroup();
  if (opponentCount == 0) {
    outOfBook_ = true;
    return false;
  }
  int matched = -1, found = 0;
  for (int i = 0; i < opponentCount; ++i) {
    int from, to;
    if (!ParseBookMove(entries_[i].move, from, to) || from != last.from || to != last.to)
      continue;
    // Entries of dropped lines may set this too; its move text is what counts, while found tells
    // whether a line still in play has the move.
    matched = i;
    // Playing Black, this is the book's first group, so it fills matching_ instead of being tested
    // against it.
    if (!started_) {
      matching_.Add(entries_[i].line);
      ++found;
    } else if (matching_.Contains(entries_[i].line)) {
      ++found;
    }
  }
  started_ = true;
  if (found == 0) {
    outOfBook_ = true;
    return false;
  }
  FixIfSingleLine();
  NarrowTo(opponent_, opponentCount, matched);

  // The engine's group: only entries of lines still in play are kept.
  const int engineCount = ReadGroup();
  if (engineCount == 0) {
    outOfBook_ = true;
    return false;
  }
  int kept = 0;
  ChessLineSet keptLines;
  keptLines.Clear();
  for (int i = 0; i < engineCount; ++i)
    if (matching_.Contains(entries_[i].line)) {
      // Compacting in place works because kept never exceeds i.
      entries_[kept++] = entries_[i];
      keptLines.Add(entries_[i].line);
    }
  if (!lineFixed_) {
    matching_.IntersectWith(keptLines);
    FixIfSingleLine();
  }

  int pick = -1;
  if (lineFixed_) {
    for (int i = 0; i < kept; ++i)
      if (entries_[i].line == fixedLine_)
        pick = i;
  } else {
    // One entry stands for each different move, so a move shared by three lines gets no larger
    // share of the draw than a move of one line.
    int distinct[kMaxEntries], k = 0;
    for (int i = 0; i < kept; ++i) {
      int from, to;
      if (!matching_.Contains(entries_[i].line) || !ParseBookMove(entries_[i].move, from, to))
        continue;
      CHESS_ASSERT((0 <= from) && (from < 64), kChessBookSource);
      bool seen = false;
      for (int j = 0; j < k && !seen; ++j)
        seen = SameMove(distinct[j], i);
      if (!seen)
        distinct[k++] = i;
    }
    if (k > 0) {
      const int r = k == 1 ? 0 : ChessHost::Random(k - 1);
      CHESS_ASSERT((0 <= r) && (r < k), kChessBookSource);
      pick = distinct[r];
    }
  }
  if (pick < 0 || !Propose(pick, out)) {
    outOfBook_ = true;
    return false;
  }
  NarrowTo(chosen_, kept, pick);
  return true;
}
