// Text forms of a position: the common FEN text (placement, side, castling, en passant;
// the move counters are read past) and the 64 board letters of the saved position
// record (' ' empty, lower case White, upper case Black, square a8 first).
#pragma once
#include "chess/ChessTypes.h"

#include <string>
#include <string_view>

struct ChessFenPosition {
  int32_t board[64] = {};
  int side = CHSWHITE;
  bool canCastle[2][2] = {}; // [side][0 king side, 1 queen side]
  int epSquare = -1;
};

namespace ChessFen {
// False with a reason in `error` when the text is not a position.
bool Parse(std::string_view text, ChessFenPosition &out, std::string &error);
bool ParseBoardLetters(std::string_view letters, ChessFenPosition &out, std::string &error);
// Loads board, lists, castling words and the en-passant square into the engine position.
void Load(const ChessFenPosition &position);
// Overrides the castling words and en-passant square after the core took the board.
void ApplyCastlingAndEp(const ChessFenPosition &position);
std::string Format(int sideToMove);
std::string MoveText(const ChessMove &move);
int ParseSquare(std::string_view name);
} // namespace ChessFen
