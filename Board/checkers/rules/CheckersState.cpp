/*
 * Plays one game on the `position` record. NewGame lays out the board, IsMoveLegal judges a move,
 * MakeMove carries it out, and EndTurn closes each of these changes by passing the turn if asked
 * and testing for the end. A cell holds 0 when empty, 1 or -1 for a man and 2 or -2 for a king,
 * the sign being the colour. While a piece can go on jumping, `jumper` holds its square and the
 * same player stays on turn.
 */
#include "checkers/rules/CheckersState.h"
#include "checkers/rules/CheckersHost.h"
#include "common/SaturatingAdd.h"

#include <cstdlib>
#include <initializer_list>

namespace {
constexpr char kSource[] = "Board/checkersstate";
#define CHECKERS_ASSERT(condition, text)                                                                  \
  do {                                                                                                     \
    if (!(condition))                                                                                      \
      CheckersHost::Assert(text, kSource, __LINE__);                                                       \
  } while (0)

// Indexed [y][x]. Entries are player numbers, with 2 for empty; NewGame turns them into colours,
// so player 0 starts at the bottom whichever colour it has.
constexpr int8_t kStartTable[8][8] = {
    {2, 1, 2, 1, 2, 1, 2, 1}, {1, 2, 1, 2, 1, 2, 1, 2}, {2, 1, 2, 1, 2, 1, 2, 1}, {2, 2, 2, 2, 2, 2, 2, 2},
    {2, 2, 2, 2, 2, 2, 2, 2}, {0, 2, 0, 2, 0, 2, 0, 2}, {2, 0, 2, 0, 2, 0, 2, 0}, {0, 2, 0, 2, 0, 2, 0, 2},
};

// Points one or two squares off the board still fit int8_t, so neighbours can be built first and
// tested for the edge afterwards.
CheckersPoint At(int x, int y) { return {static_cast<int8_t>(x), static_cast<int8_t>(y)}; }
} // namespace

void CheckersState::Init() {
  position.gameNumber = 0;
  NewGame();
}

void CheckersState::NewGame() {
  CheckersPosition &p = position;
  CountUp(p.gameNumber);
  p.moveCount = 0;
  p.result = 0;
  // Depends on options.colour, which must be settled before the game starts: with colour 1 for
  // player 0, player 1 begins.
  p.currentPlayer = static_cast<int8_t>(GetColorPlayer(-1));
  p.lastFrom = p.lastTo = kNoSquare;
  p.jumpCount = 0;
  p.jumper = kNoSquare;
  p.reserved = 0;
  p.event = -1;
  p.lastWasJump = 0;
  p.resultShown = 0;
  p.kingsMade[0] = p.kingsMade[1] = 0;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      const int entry = kStartTable[y][x];
      p.board[y * 8 + x] = entry == 2 ? 0 : GetPlayerColor(entry);
      p.kingDirection[y * 8 + x] = 0;
    }
  // Keeps the starting player but raises moveCount from 0 to 1, the value IsFreshGame looks for.
  EndTurn(false);
}

bool CheckersState::IsCurrentPlayerHuman() const { return CheckersHost::IsHuman(position.currentPlayer); }

int CheckersState::GetBoardPiece(CheckersPoint p) const {
  return IsPointOnBoard(p) ? position.board[p.y * 8 + p.x] : 0;
}

int CheckersState::CountPieces(int player, bool kings) const {
  const int colour = GetPlayerColor(player);
  int n = 0;
  // An empty cell has colour 0, which matches neither player.
  for (int v : position.board)
    if (GetPieceColor(v) == colour && IsPieceKing(v) == kings)
      ++n;
  return n;
}

bool CheckersState::IsFreshGame() const {
  // The count is 2 once a computer that begins has made its opening move; the human has still done
  // nothing then.
  return position.moveCount == 1 || (position.moveCount == 2 && !CheckersHost::IsHuman(GetFirstPlayer()));
}

bool CheckersState::CanStep(CheckersPoint p, int player) const {
  const int v = GetBoardPiece(p);
  if (v == 0 || GetPieceColor(v) != GetPlayerColor(player))
    return false;
  const int d = GetPlayerDirection(player);
  for (int dy : {d, -d}) {
    // Forward comes first in the list, so a man leaves the loop before the backward row is tried.
    if (dy == -d && !IsPieceKing(v))
      break;
    for (int dx : {-1, 1})
      if (IsPointEmptyOnBoard(At(p.x + dx, p.y + dy)))
        return true;
  }
  return false;
}

// Gives 0 to 4, looking only at the board and not at whose turn it is. For player 0, a man on
// (2,5) with an enemy on (3,4) and nothing on (4,3) counts one jump.
int CheckersState::CountJumps(CheckersPoint p, int player) const {
  const int v = GetBoardPiece(p);
  if (v == 0 || GetPieceColor(v) != GetPlayerColor(player))
    return 0;
  const int d = GetPlayerDirection(player);
  const int enemy = GetOppositeColor(GetPlayerColor(player));
  int n = 0;
  for (int dy : {d, -d}) {
    if (dy == -d && !IsPieceKing(v))
      break;
    for (int dx : {-1, 1}) {
      const CheckersPoint over = At(p.x + dx, p.y + dy);
      if (IsPointOnBoard(over) && GetPieceColor(GetBoardPiece(over)) == enemy &&
          IsPointEmptyOnBoard(At(p.x + 2 * dx, p.y + 2 * dy)))
        ++n;
    }
  }
  return n;
}

// Pure board geometry: the turn, the jumper and the must-jump option play no part, so it can also
// be asked for the opponent, as IsPieceCapturable does.
bool CheckersState::IsJumpPossible(int player, CheckersPoint from, CheckersPoint to) const {
  if (!IsPointOnBoard(from) || !IsPointOnBoard(to))
    return false;
  const int v = GetBoardPiece(from);
  if (v == 0 || GetPieceColor(v) != GetPlayerColor(player))
    return false;
  if (std::abs(to.x - from.x) != 2 || std::abs(to.y - from.y) != 2)
    return false;
  if (GetDirectionY(from, to) != GetPlayerDirection(player) && !IsPieceKing(v))
    return false;
  const CheckersPoint over = At((from.x + to.x) / 2, (from.y + to.y) / 2);
  return GetBoardPiece(to) == 0 && GetPieceColor(GetBoardPiece(over)) == GetOppositeColor(GetPlayerColor(player));
}

// Tries the four diagonal lines through p, with the attacker on one side and its landing square on
// the other. A piece on the edge fails them all, because one end is off the board.
bool CheckersState::IsPieceCapturable(CheckersPoint p, int byPlayer) const {
  const int x = p.x, y = p.y;
  return IsJumpPossible(byPlayer, At(x - 1, y - 1), At(x + 1, y + 1)) ||
         IsJumpPossible(byPlayer, At(x + 1, y + 1), At(x - 1, y - 1)) ||
         IsJumpPossible(byPlayer, At(x + 1, y - 1), At(x - 1, y + 1)) ||
         IsJumpPossible(byPlayer, At(x - 1, y + 1), At(x + 1, y - 1));
}

bool CheckersState::HasAnyMove(int player, bool jumpsOnly) const {
  // In mid-chain only the jumper's further jumps count, even when steps were asked for.
  if (position.jumper.x != -1)
    return CanJump(position.jumper, player);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      const CheckersPoint p = At(x, y);
      if ((!jumpsOnly && CanStep(p, player)) || CanJump(p, player))
        return true;
    }
  return false;
}

bool CheckersState::IsMoveLegal(int player, CheckersPoint from, CheckersPoint to, int *reason) const {
  int ignored;
  int &why = reason ? *reason : ignored;
  why = kCheckersLegal;
  if (player != position.currentPlayer) {
    CHECKERS_ASSERT(false, "false");
    return false;
  }
  if (!IsPointOnBoard(from) || !IsPointOnBoard(to)) {
    why = kCheckersNotLegal;
    return false;
  }
  const int v = GetBoardPiece(from);
  const int colour = GetPlayerColor(player);
  if (GetPieceColor(v) != colour) {
    why = v != 0 ? kCheckersNotYourPiece : kCheckersNotLegal;
    return false;
  }
  const int dx = std::abs(to.x - from.x), dy = std::abs(to.y - from.y);
  if (position.jumper.x != -1) {
    // Dropping the piece back on its own square passes this test, so that it ends as
    // kCheckersPutBack and not as kCheckersMustGoOn.
    if (!(from == position.jumper) || (!(to == from) && (dx != 2 || dy != 2))) {
      why = kCheckersMustGoOn;
      return false;
    }
  }
  // GetDirectionY calls equal rows -1, which does no harm here: both uses below also require a row
  // distance of 1 or 2.
  const bool forward = GetDirectionY(from, to) == GetPlayerDirection(player) || IsPieceKing(v);
  if (dx == 2 && dy == 2 && forward && GetBoardPiece(to) == 0 &&
      GetPieceColor(GetBoardPiece(At((from.x + to.x) / 2, (from.y + to.y) / 2))) == GetOppositeColor(colour))
    return true;
  if (dx == 1 && dy == 1 && GetBoardPiece(to) == 0) {
    if (!forward) {
      why = kCheckersManBackwards;
      return false;
    }
    // Jumps have already returned true above, so the must-jump rule has only steps to refuse. A
    // jump by any of the player's pieces is enough to refuse one.
    if (IsMustJump() && HasAnyMove(player, true)) {
      why = kCheckersMustJump;
      return false;
    }
    return true;
  }
  why = to == from ? kCheckersPutBack : kCheckersNotLegal;
  return false;
}

void CheckersState::CrownPiece(CheckersPoint p) {
  int &v = Cell(p);
  // Doubling keeps the colour: -1 becomes -2. A king must not come here again, as 4 is no piece.
  if (v == 1 || v == -1)
    v *= 2;
  else
    CHECKERS_ASSERT(false, "false");
}

// Ask IsMoveLegal first: the asserts here cover neither the must-jump rule nor a chain in
// progress. Later assignments to `event` replace earlier ones, so a crowning outranks a jump, and
// the end of the game, set in EndTurn, outranks both.
void CheckersState::MakeMove(int player, CheckersPoint from, CheckersPoint to) {
  CHECKERS_ASSERT(player == GetCurrentPlayer(), "p == GetCurrentPlayer()");
  CHECKERS_ASSERT(IsPointEmptyOnBoard(to), "IsPointEmptyOnBoard(to)");
  if (!IsPointOnBoard(from) || !IsPointOnBoard(to))
    return;
  CheckersPosition &p = position;
  // The value before any crowning; the test for the crown row below relies on it.
  const int piece = Cell(from);
  p.jumper = kNoSquare;
  bool endOfTurn = true;
  int d = 0;
  const int dx = std::abs(to.x - from.x), dy = std::abs(to.y - from.y);
  const int next = GetNextPlayer(player);
  if (dx == 2 && dy == 2) {
    d = GetDirectionY(from, to);
    CHECKERS_ASSERT(d == GetPlayerDirection(player) || IsPieceKing(piece),
                    "directionY == GetPlayerDirection(p) || IsPieceKing(piece)");
    const CheckersPoint jumped = At((from.x + to.x) / 2, (from.y + to.y) / 2);
    CHECKERS_ASSERT(GetPieceColor(GetBoardPiece(jumped)) == GetOppositeColor(GetPlayerColor(player)),
                    "GetPieceColor(GetBoardPiece(jumped)) == GetOppositeColor(GetPlayerColor(p))");
    Cell(to) = piece;
    Cell(from) = 0;
    Cell(jumped) = 0;
    p.jumper = to;
    CountUp(p.jumpCount);
    // jumpCount runs over the whole chain, since only a passed turn resets it. A chain of two or
    // more gives event 1; a single jump gives event 0 only if the piece cannot be retaken and the
    // move before was no jump. lastWasJump still describes that earlier move, so it is set after
    // this test.
    if (CanJump(to, player))
      endOfTurn = false;
    else if (p.jumpCount > 1)
      p.event = 1;
    else if (!IsPieceCapturable(to, next) && p.lastWasJump == 0)
      p.event = 0;
    p.lastWasJump = 1;
  } else {
    p.lastWasJump = 0;
    if (dx == 1 && dy == 1) {
      d = GetDirectionY(from, to);
      CHECKERS_ASSERT(d == GetPlayerDirection(player) || IsPieceKing(piece),
                      "directionY == GetPlayerDirection(p) || IsPieceKing(piece)");
      Cell(to) = piece;
      Cell(from) = 0;
    }
  }
  // A jump ends the turn only when no further jump exists, so this can hold only after a move that
  // took nothing.
  if (!IsPieceCapturable(to, next) && HasMultipleJumps(to, player) && endOfTurn)
    p.event = 3;
  // Crowning always ends the turn. CanJump ran while the piece was still a man, so the new king's
  // backward jumps have to wait. A king returning to this row is not counted again, because
  // `piece` is then already 2 or -2.
  if ((piece == 1 || piece == -1) && to.y == GetCrownRow(player)) {
    CrownPiece(to);
    CountUp(p.kingsMade[player]);
    p.jumper = kNoSquare;
    endOfTurn = true;
    p.event = 2;
  }
  if (IsPieceKing(Cell(to))) {
    p.kingDirection[from.y * 8 + from.x] = 0;
    // A king on an end row is turned back towards the board; elsewhere it keeps the direction it
    // moved in.
    p.kingDirection[to.y * 8 + to.x] = to.y == 0 ? 1 : to.y == 7 ? -1 : d;
  }
  p.lastFrom = from;
  p.lastTo = to;
  EndTurn(endOfTurn);
}

// The player to move loses when no move is left: player 0 stuck gives 2, a win for player 1. A
// result already set by Resign or DeclareDraw is kept.
void CheckersState::UpdateResult() {
  if (position.result == 0 && !HasAnyMove(position.currentPlayer, false))
    position.result = position.currentPlayer == 0 ? 2 : 1;
}

// The player must change and the jumper be cleared before UpdateResult, which would otherwise test
// the side that has just moved, or its jumper alone. With false the turn stays, for a chain, a new
// game or an ended one, yet moveCount still rises.
void CheckersState::EndTurn(bool nextPlayer) {
  if (nextPlayer) {
    position.jumpCount = 0;
    position.jumper = kNoSquare;
    position.currentPlayer = static_cast<int8_t>(GetNextPlayer(position.currentPlayer));
  }
  UpdateResult();
  if (position.result != 0)
    position.event = 6;
  position.computerWaited = 0;
  CountUp(position.moveCount);
}

// Gives up the rest of a chain; the jumps already made stand.
void CheckersState::StopJumping() {
  CHECKERS_ASSERT(IsCurrentPlayerHuman(), "IsCurrentPlayerHuman()");
  CHECKERS_ASSERT(position.jumper.x != -1, "jumper.x != -1");
  EndTurn(true);
}

void CheckersState::Resign() {
  // 3 means that player 0 gave up, 4 that player 1 did. The one resigning is always the player on
  // turn.
  position.result = position.currentPlayer == 0 ? 3 : 4;
  EndTurn(false);
}

void CheckersState::DeclareDraw() {
  position.result = 5;
  EndTurn(false);
}

// Call it between games, before NewGame: the board stores colours and not players, so a swap
// during play would hand each side the other's pieces.
void CheckersState::SwapColorsIfAlternating() {
  if (options.alternate)
    options.colour = GetOppositeColor(options.colour);
}
