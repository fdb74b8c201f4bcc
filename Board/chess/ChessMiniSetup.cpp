/*
 * Runs a small editable chess board inside a dialog page: Build creates the palette, the board
 * view and two markers, and AddPiece, RemovePiece and LoadFromGame then change the listed pieces.
 * That list is the position: PieceAt searches it, Letters turns it into 64 letters, and IsChanged
 * and Apply compare those letters with the engine or pack them into a record for the game. SetPage
 * has to come before Build, since views are created through the dialog it stores. Squares run from
 * 0 at a8 to 63 at h1, and uppercase letters are Black.
 */
#include "chess/ChessMiniSetup.h"
#include "chess/ChessEngine.h"
#include "chess/ChessGame.h"
#include "chess/ChessRecord.h"
#include "chess/ChessRoom.h"
#include "chess/ChessSetupFigure.h"
#include "platform/hostcalls.h"
#include "platform/sysfuncs.h"
#include "voklib/vokplane.h"
#include "voklib/voktab.h"

#include <algorithm>
#include <cctype>
#include <cstring>

int ChessMiniSetup::dragOffsetX = 0;
int ChessMiniSetup::dragOffsetY = 0;

namespace {
const char kSource[] = "Board/chessroom";
const int kPiecePriority = 30, kMarkerPriority = 20, kBoardPriority = 2;
const uint8_t kDimmed = 100, kOpaque = 255;
const int kOffScreen = 1000;
// Palette rows 1..5 from the top: queen, rook, bishop, knight, pawn; Black left, White right.
const char kPaletteLetters[5] = {'q', 'r', 'b', 'n', 'p'};
const int kPaletteBlackX = 186, kPaletteWhiteX = 213;
int PaletteY(int row) { return 64 + 28 * row; }
bool IsBlackLetter(char letter) { return std::isupper(static_cast<unsigned char>(letter)) != 0; }
} // namespace

ChessMiniSetup *CurrentMiniSetup() { return gChessRoom ? gChessRoom->miniSetup : nullptr; }

bool MiniSetupActive() { return gChessGame && gChessGame->IsCurrentPlayerHuman(); }

bool SetupPieceLook(char letter, int &view, int &cel) {
  static const char kKinds[] = "pnbrqk";
  const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  // A zero letter is kept from strchr, which would match the end of the string and give a cel past
  // the six kinds.
  const char *at = lower ? std::strchr(kKinds, lower) : nullptr;
  if (!at || !std::isalpha(static_cast<unsigned char>(letter)))
    return false;
  view = IsBlackLetter(letter) ? ChessMiniSetup::kBlackView : ChessMiniSetup::kWhiteView;
  cel = static_cast<int>(at - kKinds);
  return true;
}

ChessMiniSetup::~ChessMiniSetup() { Forget(); }

void ChessMiniSetup::Forget() {
  pieces.clear();
  board = nullptr;
  selectionMarker = targetMarker = nullptr;
}

// Creates a piece view through the dialog, which callers check first; a piece of a disabled panel
// is drawn dimmed. An unknown letter raises the assert but still yields a view, with the white
// set's cel 0.
ChessSetupPiece *ChessMiniSetup::NewPiece(char letter, int x, int y, int id) {
  auto *piece = new ChessSetupPiece;
  piece->letter = letter;
  int view = 0, cel = 0;
  const bool known = SetupPieceLook(letter, view, cel);
  if (!known)
    ReportAssert("FALSE", kSource, __LINE__);
  dialog->AddView(piece, id, known ? view : kWhiteView, x, y, kPiecePriority, known ? cel : 0,
                  enabled ? kOpaque : kDimmed, false);
  if (page)
    page->AddToPage(piece);
  return piece;
}

void ChessMiniSetup::Build() {
  // Drops pointers left from an earlier dialog before new views replace them; with no dialog the
  // panel stays empty.
  Forget();
  chosenLetter = 0;
  if (!dialog)
    return;
  // Set before the first NewPiece, which picks the alpha from it; Apply later relies on the same
  // value.
  enabled = MiniSetupActive();
  for (int row = 1; row <= 5; ++row) {
    const char white = kPaletteLetters[row - 1];
    const char black = static_cast<char>(std::toupper(static_cast<unsigned char>(white)));
    // Row 1 takes ids 1050 and 1051, row 5 takes 1058 and 1059, which stops just short of
    // kSelectionId at 1060.
    const int id = kFirstPaletteId + 2 * (row - 1);
    NewPiece(black, kPaletteBlackX, PaletteY(row), id)->Show();
    NewPiece(white, kPaletteWhiteX, PaletteY(row), id + 1)->Show();
  }
  board = new ChessSetupBoard;
  dialog->AddView(board, kBoardId, kBoardView, 41, 93, kBoardPriority, 0, kOpaque, false);
  if (page)
    page->AddToPage(board);
  selectionMarker = dialog->AddView(nullptr, kSelectionId, kMarkerView, kPaletteBlackX - 2, PaletteY(5) - 2,
                                    kMarkerPriority, 0, kOpaque, false);
  targetMarker = dialog->AddView(nullptr, kTargetId, kMarkerView, kOffScreen, kOffScreen, kMarkerPriority, 1, kOpaque,
                                 false);
  for (vokView *marker : {selectionMarker, targetMarker})
    if (marker && page)
      page->AddToPage(marker);
  chosenLetter = 'P';
}

// Does not look for a piece already on the square; with two listed there, PieceAt reports the
// earlier one.
ChessSetupPiece *ChessMiniSetup::AddPiece(char letter, int rank, int file) {
  if (!dialog || rank < 1 || rank > 8 || file < 'a' || file > 'h')
    return nullptr;
  ChessSetupPiece *piece = NewPiece(letter, SquareX(file), SquareY(rank), kPieceId);
  piece->rank = static_cast<signed char>(rank);
  piece->file = static_cast<char>(file);
  piece->Show();
  pieces.push_back(piece);
  return piece;
}

void ChessMiniSetup::RemovePiece(ChessSetupPiece *piece) {
  if (!piece)
    return;
  pieces.erase(std::remove(pieces.begin(), pieces.end(), piece), pieces.end());
  // Hidden and off the page, but left to the dialog: the piece may be handling its own event.
  piece->Hide();
  piece->dragging = false;
  if (page)
    page->RemoveFromPage(piece);
}

bool ChessMiniSetup::IsListed(const ChessSetupPiece *piece) const {
  return std::find(pieces.begin(), pieces.end(), piece) != pieces.end();
}

char ChessMiniSetup::PieceAt(int rank, int file) const {
  for (const ChessSetupPiece *piece : pieces)
    if (piece->rank == rank && piece->file == file)
      return piece->letter;
  return ' ';
}

void ChessMiniSetup::SquareAt(int x, int y, int &rank, int &file) {
  // The open bounds leave 53..171 and 96..214, so the quotients stay within 0..7. At x 100 and y
  // 150 they are 48 / 15 = 3 and 55 / 15 = 3, which is d5.
  if (x > 52 && x < 172 && y > 95 && y < 215) {
    rank = 8 - (y - 95) / 15;
    file = 'a' + (x - 52) / 15;
  } else {
    rank = file = -1;
  }
}

// One more piece of the letter keeps its side within 8 pawns and promoted pieces.
bool ChessMiniSetup::CanAdd(char letter) const {
  const bool black = IsBlackLetter(letter);
  int q = 0, r = 0, b = 0, n = 0, p = 0;
  for (const ChessSetupPiece *piece : pieces) {
    if (IsBlackLetter(piece->letter) != black)
      continue;
    switch (std::tolower(static_cast<unsigned char>(piece->letter))) {
    case 'q': ++q; break;
    case 'r': ++r; break;
    case 'b': ++b; break;
    case 'n': ++n; break;
    case 'p': ++p; break;
    default: break;
    }
  }
  // Anything beyond one queen and two rooks, bishops or knights must have come from a pawn. Two
  // queens, three knights and six pawns make a surplus of 2, and 6 + 2 = 8 uses up the side.
  const int surplus = std::max(q - 1, 0) + std::max(r - 2, 0) + std::max(b - 2, 0) + std::max(n - 2, 0);
  if (p + surplus < 8)
    return true;
  // With no pawn left to spend, a piece fits only while its original places are not filled; a pawn
  // is refused.
  switch (std::tolower(static_cast<unsigned char>(letter))) {
  case 'q': return q == 0;
  case 'r': return r < 2;
  case 'b': return b < 2;
  case 'n': return n < 2;
  default: return false;
  }
}

void ChessMiniSetup::RemoveAll() {
  while (!pieces.empty())
    RemovePiece(pieces.back());
}

void ChessMiniSetup::Clear() {
  RemoveAll();
  AddPiece('k', 1, 'e');
  AddPiece('K', 8, 'e');
}

void ChessMiniSetup::LoadFromGame() {
  // Emptied before the game check, so without a game the panel is left blank.
  RemoveAll();
  if (!gChessGame)
    return;
  ChessEngine *engine = gChessGame->GetEngine();
  for (int square = 0; square < 64; ++square) {
    const char letter = ChessRecordLetter(engine->GetSquare(square));
    if (letter && letter != ' ')
      AddPiece(letter, 8 - square / 8, 'a' + square % 8);
  }
}

void ChessMiniSetup::Letters(char out[64]) const {
  for (int square = 0; square < 64; ++square)
    out[square] = PieceAt(8 - square / 8, 'a' + square % 8);
}

bool ChessMiniSetup::IsChanged() const {
  if (!gChessGame)
    return false;
  char letters[64];
  Letters(letters);
  for (int square = 0; square < 64; ++square)
    if (ChessRecordLetter(gChessGame->GetEngine()->GetSquare(square)) != letters[square])
      return true;
  return false;
}

void ChessMiniSetup::Apply(bool blackToMove) {
  if (!enabled || !gChessGame)
    return;
  const int side = blackToMove ? 1 : 0;
  // An unchanged position with the same side to move is not sent, so confirming the dialog leaves
  // the running game alone.
  if (!IsChanged() && gChessGame->GetEngineSideToMove() == side)
    return;
  char letters[64];
  Letters(letters);
  ChessRecord position;
  for (int square = 0; square < 64; ++square)
    ChessRecordCode(letters[square], position.board[square]);
  position.sideToMove = static_cast<uint8_t>(side);
  uint8_t blob[kChessRecordSize];
  WriteChessRecord(position, blob);
  gChessGame->SetPosition(blob);
}

void ChessMiniSetup::ShowTarget(int rank, int file) {
  if (!targetMarker)
    return;
  // Two pixels up and left of the square's piece position: e4 gives 111 and 154, where its piece
  // sits at 113 and 156.
  targetMarker->SetPosition((file - 'a') * 15 + 51, (8 - rank) * 15 + 94);
  targetMarker->Show();
}

void ChessMiniSetup::HideTarget() {
  if (targetMarker)
    targetMarker->SetPosition(kOffScreen, kOffScreen);
}

void ChessMiniSetup::SelectPalettePiece(const ChessSetupPiece *piece) {
  if (selectionMarker && piece)
    selectionMarker->SetPosition(piece->GetX() - 2, piece->GetY() - 2);
  if (piece)
    chosenLetter = piece->letter;
}

ChessSetupPiece *ChessMiniSetup::ReplacePalettePiece(const ChessSetupPiece *taken) {
  if (!taken || !dialog)
    return nullptr;
  // The copy is not added to pieces, so it stays out of the position, and it carries kPieceId
  // instead of its row's palette id.
  ChessSetupPiece *copy = NewPiece(taken->letter, taken->GetX(), taken->GetY(), kPieceId);
  copy->Show();
  return copy;
}

void ChessMiniClearButton::DoClick() {
  if (ChessMiniSetup *setup = CurrentMiniSetup())
    setup->Clear();
}

void ChessMiniResetButton::DoClick() {
  if (ChessMiniSetup *setup = CurrentMiniSetup())
    setup->Reset();
}
