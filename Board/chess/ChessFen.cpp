/*
 * Translates between text and positions: FEN or saved board letters go into a ChessFenPosition,
 * and the engine's live position comes out as FEN. Parsing touches only the caller's structure;
 * the shared chessPos changes when Load or ApplyCastlingAndEp is called with the result. Squares
 * count from a8 = 0 along each rank down to h1 = 63, and positive piece codes are White.
 */
#include "chess/ChessFen.h"

#include "chess/ChessPosition.h"

#include <cctype>
#include <cstring>

namespace {
constexpr char kFenLetters[] = " pnbrqk"; // by piece type

int32_t CodeFromFenLetter(char c) {
  // The search starts past the blank, so a space is no piece, and the index found is the piece
  // type: 'N' is found at 2 and gives 2, 'n' gives -2. strchr also finds the terminating null,
  // hence the test for '\0' below.
  const char *hit = std::strchr(kFenLetters + 1, std::tolower(static_cast<unsigned char>(c)));
  if (!hit || c == '\0')
    return 0;
  const int32_t type = static_cast<int32_t>(hit - kFenLetters);
  return std::isupper(static_cast<unsigned char>(c)) ? type : -type;
}

// Cuts the next field off the front of the text. At the end of the text it returns an empty field,
// which is how Parse sees that later fields were left out.
std::string_view NextField(std::string_view &text) {
  while (!text.empty() && text.front() == ' ')
    text.remove_prefix(1);
  const size_t end = text.find(' ');
  const std::string_view field = text.substr(0, end);
  text.remove_prefix(end == std::string_view::npos ? text.size() : end);
  return field;
}

bool ParsePlacement(std::string_view field, int32_t (&board)[64], std::string &error) {
  int square = 0;
  for (const char c : field) {
    if (c == '/') {
      if (square % 8 != 0 || square == 0) {
        error = "a rank of the placement does not hold 8 squares";
        return false;
      }
      continue;
    }
    if (c >= '1' && c <= '8') {
      // The bound on square keeps a run of empty squares from writing past the end of the board.
      for (int i = 0; i < c - '0' && square < 64; ++i)
        board[square++] = EMPTY;
      continue;
    }
    const int32_t code = CodeFromFenLetter(c);
    if (code == 0 || square >= 64) {
      error = std::string("unexpected '") + c + "' in the placement";
      return false;
    }
    board[square++] = code;
  }
  if (square != 64) {
    error = "the placement does not cover 64 squares";
    return false;
  }
  return true;
}
} // namespace

namespace ChessFen {
int ParseSquare(std::string_view name) {
  if (name.size() != 2 || name[0] < 'a' || name[0] > 'h' || name[1] < '1' || name[1] > '8')
    return -1;
  // Rank 8 is row 0, so "e4" gives (8 - 4) * 8 + 4 = 36.
  return (8 - (name[1] - '0')) * 8 + (name[0] - 'a');
}

bool Parse(std::string_view text, ChessFenPosition &out, std::string &error) {
  // Fields missing from the text keep these defaults: White to move, no castling rights and no
  // en-passant square.
  out = ChessFenPosition{};
  if (!ParsePlacement(NextField(text), out.board, error))
    return false;
  const std::string_view side = NextField(text);
  if (side == "b")
    out.side = CHSBLACK;
  else if (side != "w" && !side.empty()) {
    error = "the side to move is not w or b";
    return false;
  }
  const std::string_view castling = NextField(text);
  for (const char c : castling) {
    const char *rights = "KQkq";
    // A null character would match the end of the rights string and give index 4, outside
    // canCastle, so it is turned into no hit.
    const char *hit = c ? std::strchr(rights, c) : nullptr;
    if (c == '-')
      continue;
    if (!hit) {
      error = "unexpected castling letter";
      return false;
    }
    // The order KQkq packs side and wing into the index: 'q' is 3, which gives side 1 (Black) and
    // wing 1 (queen side).
    const int index = static_cast<int>(hit - rights);
    out.canCastle[index / 2][index % 2] = true;
  }
  const std::string_view ep = NextField(text);
  if (!ep.empty() && ep != "-") {
    out.epSquare = ParseSquare(ep);
    if (out.epSquare < 0) {
      error = "the en-passant field is not a square";
      return false;
    }
  }
  return true;
}

bool ParseBoardLetters(std::string_view letters, ChessFenPosition &out, std::string &error) {
  out = ChessFenPosition{};
  if (letters.size() != 64) {
    error = "board letters must be 64 characters";
    return false;
  }
  for (int s = 0; s < 64; ++s) {
    const char c = letters[s];
    if (c == ' ') {
      out.board[s] = EMPTY;
      continue;
    }
    const int32_t code = CodeFromFenLetter(c);
    if (code == 0) {
      error = std::string("unexpected board letter '") + c + "'";
      return false;
    }
    out.board[s] = -code; // the record writes White in lower case
  }
  // Castling follows the board alone, as a set-up position does.
  for (int side = 0; side < 2; ++side) {
    const ChessHomeSquares &home = homeSquares[side];
    const int32_t sign = side == CHSWHITE ? 1 : -1;
    const bool king = out.board[home.king] == sign * CHESS_KING;
    out.canCastle[side][0] = king && out.board[home.kingRook] == sign * CHESS_ROOK;
    out.canCastle[side][1] = king && out.board[home.queenRook] == sign * CHESS_ROOK;
  }
  return true;
}

// The engine stores lost rights, not held ones, so each missing right becomes a "moved" flag. A
// right also needs its king and rook at home, whatever the text claims: White with only 'K' and
// all pieces at home gets just QUEEN_ROOK_MOVED.
void ApplyCastlingAndEp(const ChessFenPosition &position) {
  for (int side = 0; side < 2; ++side) {
    const ChessHomeSquares &home = homeSquares[side];
    const int32_t sign = side == CHSWHITE ? 1 : -1;
    int32_t word = 0;
    if (position.board[home.king] != sign * CHESS_KING)
      word |= KING_MOVED;
    if (!position.canCastle[side][0] || position.board[home.kingRook] != sign * CHESS_ROOK)
      word |= KING_ROOK_MOVED;
    if (!position.canCastle[side][1] || position.board[home.queenRook] != sign * CHESS_ROOK)
      word |= QUEEN_ROOK_MOVED;
    chessPos.side[side].castle = word;
  }
  ChessPosition::SetEpSquare(position.epSquare);
}

// The castling words and en-passant square go in last, so the position's own values replace
// whatever the board set-up left there.
void Load(const ChessFenPosition &position) {
  ChessPosition::SetBoard(position.board);
  ChessPosition::RebuildPieceLists();
  ApplyCastlingAndEp(position);
}

std::string Format(int sideToMove) {
  std::string text;
  for (int row = 0; row < 8; ++row) {
    int gap = 0;
    for (int file = 0; file < 8; ++file) {
      const int32_t code = chessPos.gameBoard[row * 8 + file];
      if (code == EMPTY) {
        ++gap;
        continue;
      }
      // A gap never exceeds the 8 squares of a rank, so one digit is enough.
      if (gap)
        text += static_cast<char>('0' + gap);
      gap = 0;
      const char letter = kFenLetters[PieceType(code)];
      text += code > 0 ? static_cast<char>(std::toupper(letter)) : letter;
    }
    if (gap)
      text += static_cast<char>('0' + gap);
    if (row < 7)
      text += '/';
  }
  text += sideToMove == CHSWHITE ? " w " : " b ";
  std::string rights;
  for (int side = 0; side < 2; ++side) {
    const ChessHomeSquares &home = homeSquares[side];
    const int32_t word = chessPos.side[side].castle;
    const int32_t sign = side == CHSWHITE ? 1 : -1;
    // A right is written only if the flags allow it and the king still stands at home; the rook is
    // tested the same way below.
    const bool open = !(word & (CASTLED_KING_SIDE | CASTLED_QUEEN_SIDE | KING_MOVED)) && chessPos.gameBoard[home.king] == sign * CHESS_KING;
    if (open && !(word & KING_ROOK_MOVED) && chessPos.gameBoard[home.kingRook] == sign * CHESS_ROOK)
      rights += side == CHSWHITE ? 'K' : 'k';
    if (open && !(word & QUEEN_ROOK_MOVED) && chessPos.gameBoard[home.queenRook] == sign * CHESS_ROOK)
      rights += side == CHSWHITE ? 'Q' : 'q';
  }
  text += rights.empty() ? "-" : rights;
  text += ' ';
  text += chessPos.epSquare >= 0 ? squareName[chessPos.epSquare] : "-";
  // The two move counters are fixed text and do not reflect the game's record.
  text += " 0 1";
  return text;
}

// Gives the two square names and, for a promotion, a piece letter that is lower case for both
// sides, as in "e7e8q".
std::string MoveText(const ChessMove &move) {
  std::string text = std::string(squareName[move.from]) + squareName[move.to];
  if (move.flags & MOVE_PROMOTION)
    text += kFenLetters[PieceType(move.extra)];
  return text;
}
} // namespace ChessFen
