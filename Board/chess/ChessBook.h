// The built-in opening repertoire: reads its table one move group at a time, keeps
// the lines still consistent with the game and proposes the engine's next move.
#pragma once
#include "chess/ChessLineSet.h"
#include "chess/ChessTypes.h"

#include <span>

// The compiled-in tables: side 1 the book for the engine as White, side 0 as Black.
std::span<const char *const> ChessBookTable(int side);

// The two square names of an entry's move text; false when they are not squares.
bool ParseBookMove(const char *entry, int &from, int &to);

class ChessBook {
public:
  static constexpr int kMaxEntries = 50;
  static constexpr int kMoveTextSize = 12;

  void SetSide(int side);
  void Reset();
  int ReadCount();
  const char *ReadEntry();
  bool FirstMove(ChessMove &out);
  bool NextMove(const ChessMove &last, ChessMove &out);

  bool IsOutOfBook() const { return outOfBook_; }
  bool HasFixedLine() const { return lineFixed_; }
  int FixedLine() const { return fixedLine_; }

private:
  struct Entry {
    char move[kMoveTextSize];
    int32_t line;
  };
  int ReadGroup();
  bool SameMove(int a, int b) const;
  void FixIfSingleLine();
  void NarrowTo(ChessLineSet &lines, int count, int like);
  bool Propose(int entry, ChessMove &out) const;

  Entry entries_[kMaxEntries] = {};
  bool started_ = false;
  ChessLineSet matching_, opponent_, chosen_;
  int32_t readPosition_ = 0;
  int32_t side_ = 1;
  int32_t fixedLine_ = 0;
  bool lineFixed_ = false;
  bool outOfBook_ = false;
};
