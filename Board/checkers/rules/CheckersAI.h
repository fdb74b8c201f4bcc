// The computer player of Checkers: random play for the lowest levels, a fixed-depth search
// with cut-offs on a board of its own (the computer always red, moving up toward squares
// 1..4) for levels 2 and 3; draw offers and the comment after a move.
#pragma once
#include "checkers/rules/CheckersPosition.h"

#include <cstdint>
#include <vector>

class CheckersState;

// Search-square codes.
enum { OPEN = 0, REDMAN = 1, REDKING = 2, BLACKMAN = -1, BLACKING = -2, OFFBOARD = 99 };
enum { CHECKER_LIGHT = 0, CHECKER_DARK = 1 };

// One square of the search board: its four diagonal neighbours (0 up-left, 1 up-right,
// 2 down-left, 3 down-right; 0 for none) and what stands on it.
struct Sqr {
  int32_t neighbour[4]{};
  int32_t contents = OFFBOARD;
};

// One search node: one step or one single jump.
struct Tree {
  int32_t fromSqr = 0, toSqr = 0;
  int32_t capSqr = 0;  // the jumped square, 0 for a step
  int32_t capChkr = 0; // what stood on it
  int32_t value = -1000;
  bool IsJump() const { return capSqr != 0; }
};

// What a computer character may say about the last move; situations -1 for none.
struct CheckersComment {
  int seat = 1;
  int first = -1, second = -1;
  float secondChance = 0.5f;
  float importance = 1.0f;
};

class CheckersAI {
public:
  explicit CheckersAI(CheckersState &state) : state_(state) {}

  // A legal move for `player` (the player to move) at level 0..3; false, writing nothing,
  // only when the level is outside 0..3 or the player has no move.
  bool GetMove(int player, int level, CheckersPoint *from, CheckersPoint *to);
  bool AcceptsDraw(int player) const;
  bool GetComment(int event, bool playerOneIsComputer, CheckersComment *comment) const;

  // Random play: strict keeps a move that lowers the mover's jumpable pieces or leaves
  // the moved piece safe when it can; loose refuses a fifth of the draws at once.
  bool PickRandomPlay(int player, CheckersPoint *from, CheckersPoint *to, bool loose);

  // The search frame for the player the computer plays.
  static CheckersPoint SquarePoint(int square, int player);
  static int PointSquare(CheckersPoint point, int player); // 0 for no dark square
  // The root moves of the search board for the player to move, as generated.
  std::vector<Tree> RootMoves(int player);
  uint64_t NodesSearched() const { return nodes_; }
  // One leaf scored as the search scores it: the search board's squares 1..32 (index 0
  // unused) after the reply, the branch's first three moves, the move number, the level and
  // the computer's men at the root; no king ending and no kings on both sides at the root.
  struct Leaf {
    int32_t board[33] = {};
    Tree m1, m2, m3;
    int moveNumber = 0, level = 2, menAtRoot = 0;
  };
  int ScoreLeaf(const Leaf &leaf);
  int OpeningLine() const { return openingLine_; }
  // The last search's scripted ending move in search squares, 0 for none.
  int ScriptedFrom() const { return scriptFrom_; }
  int ScriptedTo() const { return scriptTo_; }

private:
  void SetRequest(int player, int level);
  void ChooseMove(CheckersPoint *from, CheckersPoint *to);
  void BuildSquares();
  void Search();
  void Generate(int side, std::vector<Tree> &out, bool counting);
  int EvaluateReplies(int side, int bound);
  int EvaluateLeaf();
  void Apply(const Tree &node);
  void Undo(const Tree &node);
  void ApplyAndExtend(const Tree &node, int side, std::vector<Tree> &chain);
  void UndoChain(const Tree &node, std::vector<Tree> &chain);
  int SearchM3(const Tree &m1, const Tree &m2, Tree &m3);
  int SearchM4(Tree &m4, const Tree &m3);
  bool IsShuffleMove(const Tree &m1) const;
  void OpeningReply(Tree &move); // CheckersAIBook.cpp
  // CheckersAIEndings.cpp: two kings against one and three against two.
  void NoteEndings();
  void TwoKingsScript(int side);
  void ThreeKingsScript(int side);
  int TwoKingsPenalty(const Tree &m1) const;
  int ThreeKingsPenalty(const Tree &m1) const;
  int KingStepTerm(const Tree &m1) const;
  int DevelopmentBonus() const;
  bool IsSafePlay(int player, CheckersPoint from, CheckersPoint to);
  bool ReducesVulnerability(int player, CheckersPoint from, CheckersPoint to);
  bool IsJumpable(CheckersPoint p) const;
  int CountJumpable() const;

  CheckersState &state_;
  int player_ = 0, otherPlayer_ = 1, level_ = 2;
  Sqr squares_[33];
  int m_ = 0;
  // Root counts.
  int redMen_ = 0, redKings_ = 0, blackMen_ = 0, blackKings_ = 0, total_ = 0, balance_ = 0;
  int lastBlackKing_ = 0;
  bool kingsBothSides_ = false, redKingSeen_ = false;
  bool twoKings_ = false, threeKings_ = false;
  std::vector<int> redKingSquares_, blackKingSquares_; // ascending
  int scriptFrom_ = 0, scriptTo_ = 0; // the endings' move, 0 for none
  int penalty_ = 0;                   // of the root move being searched
  // The branch being searched, for the leaf terms.
  const Tree *m1_ = nullptr, *m2_ = nullptr, *m3_ = nullptr;
  int kingStep_ = 0;
  Tree best_;
  uint64_t nodes_ = 0;
  // Kept from one decision to the next.
  int lastFrom_ = 0, lastTo_ = 0, beforeFrom_ = 0, beforeTo_ = 0;
  int openingLine_ = -1;
  bool bookLeft_ = false;
  int opponentFrom_ = 0, opponentTo_ = 0; // the opponent's last move, 0 for none
};
