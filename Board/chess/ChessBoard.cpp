/*
 * Shows the engine's chess position as a board view with a pool of 32 piece views, 64 click zones
 * and markers for the last move and check. The engine holds the real position: PlacePieces copies
 * it into the pool, where a captured piece is a free one. Init creates the views and may run
 * again, as it makes only what is absent. Squares are numbered from 0 to 63, and markers are
 * placed through DisplaySquare, so they follow the side the board is seen from.
 */
#include "chess/ChessBoard.h"
#include "chess/ChessCore.h"
#include "chess/ChessEngine.h"
#include "chess/ChessGame.h"
#include "chess/ChessPDA.h"
#include "chess/ChessPiece.h"
#include "chess/ChessZone.h"
#include "platform/sysfuncs.h"
#include "voklib/vokview.h"

namespace {
// The two marker numbers are bases: file a uses base + 1 and file h base + 8.
const int kBoardView = 26113, kMarkerView = 26158, kCheckView = 26168;
const int kBoardPriority = 180, kMarkerPriority = 185;

// Marker origins by file (a..h) and rank (1..8).
const int kMarkerXY[8][8][2] = {
    {{25, 377}, {44, 342}, {61, 311}, {76, 283}, {89, 258}, {101, 235}, {111, 214}, {121, 196}},
    {{95, 378}, {111, 342}, {124, 311}, {136, 283}, {145, 258}, {155, 235}, {162, 214}, {169, 196}},
    {{170, 378}, {179, 342}, {187, 311}, {195, 283}, {201, 258}, {207, 235}, {213, 214}, {217, 196}},
    {{236, 378}, {248, 342}, {251, 311}, {256, 283}, {260, 258}, {262, 235}, {264, 214}, {266, 196}},
    {{303, 378}, {316, 342}, {316, 311}, {316, 283}, {315, 258}, {316, 235}, {315, 214}, {315, 196}},
    {{378, 378}, {382, 342}, {377, 311}, {375, 283}, {371, 258}, {368, 235}, {366, 214}, {363, 196}},
    {{450, 378}, {446, 342}, {438, 311}, {433, 283}, {425, 258}, {419, 235}, {415, 214}, {412, 196}},
    {{523, 378}, {513, 342}, {501, 311}, {489, 283}, {481, 258}, {474, 235}, {466, 214}, {459, 196}},
};

// Read afresh at each call, so a changed setting counts from the next use. Without the disc the
// flat board is used whatever the setting says.
bool Board2D() { return ReadChessSettings(ChessSettingsBlock()).board2D != 0 || RunningWithoutDisc(); }

ChessEngine *Engine() { return gChessGame ? gChessGame->GetEngine() : nullptr; }

vokView *NewMarker() {
  vokView *v = new vokView;
  v->Attach();
  // Only a starting view; PlaceMarker picks the real one before the marker is shown.
  v->SetView(kMarkerView + 1);
  v->SetPriority(kMarkerPriority);
  v->Hide();
  return v;
}
} // namespace

ChessBoard::ChessBoard() { flipped_ = ReadChessSettings(ChessSettingsBlock()).playerIsWhite == 0; }

ChessBoard::~ChessBoard() {
  for (ChessPiece *&p : pieces_) {
    delete p;
    p = nullptr;
  }
  for (ChessZone *&z : zones_) {
    delete z;
    z = nullptr;
  }
  delete check_;
  delete from_;
  delete to_;
}

void ChessBoard::Init() {
  if (!IsAttached())
    Attach();
  SetView(kBoardView);
  vokView::SetPosition(0, 0);
  SetPriority(kBoardPriority);
  SetCel(0);
  Board2D() ? Hide() : Show();
  for (vokView **m : {&from_, &to_, &check_})
    if (!*m)
      *m = NewMarker();
  PlacePieces();
  for (ChessPiece *p : pieces_)
    if (!p->IsCaptured())
      p->Show();
  for (int d = 0; d < 64; ++d) {
    if (!zones_[d])
      zones_[d] = new ChessZone;
    zones_[d]->Set(d);
  }
}

// Fills the pool from its start in square order, so a piece view does not stay with one chessman.
// Entries past the last occupied square keep their old state, which is why ResetPieces captures
// all of them first.
void ChessBoard::PlacePieces() {
  for (ChessPiece *&p : pieces_)
    if (!p) {
      p = new ChessPiece;
      p->Init();
      // A new piece starts out free, so the pool is usable even when there is no engine to fill
      // it.
      p->Capture();
    }
  ChessEngine *engine = Engine();
  if (!engine)
    return;
  const bool hidden = Board2D();
  int k = 0;
  for (int s = 0; s < 64 && k < 32; ++s) {
    const int32_t c = engine->GetSquare(s);
    if (c == 0)
      continue;
    ChessPiece *p = pieces_[k++];
    p->Init();
    p->SetCode(c);
    p->SetSquare(s);
    p->UpdateView();
    p->UpdatePosition();
    hidden ? p->Hide() : p->Show();
  }
}

void ChessBoard::ResetPieces() {
  for (ChessPiece *p : pieces_)
    if (p) {
      p->Capture();
      // Undoes any fading, since the view may now stand for another piece.
      p->SetAlpha(255);
    }
  PlacePieces();
}

// The move markers were placed for the old side, so they are hidden rather than left on the wrong
// squares; the pieces are laid out anew from the engine.
void ChessBoard::Flip() {
  flipped_ = !flipped_;
  HideFromMarker();
  HideToMarker();
  ResetPieces();
}

ChessZone *ChessBoard::ZoneAt(int x, int y) const {
  for (ChessZone *z : zones_)
    if (z && z->Contains(x, y))
      return z;
  return nullptr;
}

int ChessBoard::SquareAt(int x, int y) const {
  const ChessZone *z = ZoneAt(x, y);
  return z ? z->GetSquare() : -1;
}

ChessPiece *ChessBoard::PieceAt(int square) const { return PieceAtExcept(square, nullptr); }

// `except` lets a caller look past a piece that already stands on the square. The search runs from
// the end of the pool, so of two pieces sharing a square the later entry is found.
ChessPiece *ChessBoard::PieceAtExcept(int square, const ChessPiece *except) const {
  for (int i = 31; i >= 0; --i) {
    ChessPiece *p = pieces_[i];
    if (p && p != except && !p->IsCaptured() && p->GetSquare() == square)
      return p;
  }
  return nullptr;
}

ChessPiece *ChessBoard::FirstFreePiece() const {
  for (ChessPiece *p : pieces_)
    if (p && p->IsCaptured())
      return p;
  return nullptr;
}

// Black's codes are negative. An empty square, code 0, counts as White's, and without an engine
// White is taken to be on move.
bool ChessBoard::IsSideToMovePiece(int32_t code) const {
  ChessEngine *engine = Engine();
  const bool blackToMove = engine && engine->GetSideToMove() == CHSBLACK;
  return blackToMove ? code < 0 : code >= 0;
}

void ChessBoard::PlaceMarker(vokView *marker, int baseView, int square) {
  if (!marker || square < 0 || square > 63)
    return;
  const int d = DisplaySquare(square);
  // Display square 0 is file 0, rank 8: view base + 1, cel 7, at (121, 196). Square 63 is file 7,
  // rank 1: view base + 8, cel 0, at (523, 378).
  const int file = d % 8, rank = 8 - d / 8;
  marker->SetView(baseView + file + 1);
  marker->SetCel(rank - 1);
  marker->SetPosition(kMarkerXY[file][rank - 1][0], kMarkerXY[file][rank - 1][1]);
}

void ChessBoard::ShowFromMarker(int square) {
  if (square < 0 || square > 63)
    return;
  // Placed even while the board is hidden, so that ShowAll can later show it where it belongs.
  PlaceMarker(from_, kMarkerView, square);
  if (IsShown())
    from_->Show();
}

void ChessBoard::ShowToMarker(int square) {
  if (square < 0 || square > 63)
    return;
  PlaceMarker(to_, kMarkerView, square);
  if (IsShown())
    to_->Show();
}

void ChessBoard::ShowLastMove(int from, int to) {
  ShowFromMarker(from);
  ShowToMarker(to);
}

void ChessBoard::HideFromMarker() {
  if (from_)
    from_->Hide();
}

void ChessBoard::HideToMarker() {
  if (to_)
    to_->Hide();
}

void ChessBoard::HideCheckMarker() {
  if (check_)
    check_->Hide();
}

void ChessBoard::UpdateCheckMarker() {
  ChessEngine *engine = Engine();
  if (!engine)
    return;
  ChessCore *core = engine->GetCore();
  int s = core->WhiteCheckSquare();
  // Black's square is asked for only when White's gives -1, so one marker is enough.
  if (s == -1)
    s = core->BlackCheckSquare();
  if (s == -1) {
    HideCheckMarker();
    if (gChessPDA)
      gChessPDA->GetBoard()->HideCheckMarker();
    return;
  }
  checkSquare_ = s;
  PlaceMarker(check_, kCheckView, s);
  // Only one board shows the check: this marker stays hidden while the PDA is up, but the PDA's
  // board is told the square either way.
  if (!gChessPDA || !gChessPDA->IsShown())
    check_->Show();
  else
    check_->Hide();
  if (gChessPDA)
    gChessPDA->GetBoard()->ShowCheckMarker(s);
}

// Sets the alpha of up to two pieces standing in front of a square, seen from the person's side,
// leaving out the selected one. From square 28 it reaches 20 and 12 when personSide is 1,
// otherwise 36 and 44, and it stops at the board's edge.
void ChessBoard::FadeFront(int square, uint8_t alpha) {
  const int step = gChessGame && gChessGame->personSide == 1 ? -8 : 8;
  for (int i = 1, s = square + step; i <= 2 && s >= 0 && s < 64; ++i, s += step)
    if (s != selected_)
      if (ChessPiece *p = PieceAt(s))
        p->SetAlpha(alpha);
}

void ChessBoard::ClearFade() {
  if (faded_ != -1) {
    // Goes over the same squares again with full alpha, so faded_ must still hold the square that
    // was used for fading.
    FadeFront(faded_, 255);
    faded_ = -1;
  }
}

void ChessBoard::RemovePieceAt(int square) {
  if (ChessPiece *p = PieceAt(square))
    p->Capture();
}

void ChessBoard::RestorePieceAt(int square, int32_t code) {
  if (code == 0)
    return;
  // Clearing the square first avoids two pieces on it and also returns one to the pool, so a full
  // pool still has a free piece if the square was occupied.
  RemovePieceAt(square);
  ChessPiece *p = FirstFreePiece();
  if (!p) {
    ReportAssert("false", "Board/chessmisc", __LINE__);
    return;
  }
  p->SetAlpha(255);
  p->SetCode(code);
  p->SetSquare(square);
  p->Release();
  // On a hidden board the piece has to stay hidden; ShowAll will show it.
  if (!IsShown())
    p->Hide();
}

void ChessBoard::ShowAll(bool withMarkers) {
  Show();
  for (ChessPiece *p : pieces_)
    if (p && !p->IsCaptured()) {
      // Codes and squares may have changed while the board was hidden, so both picture and place
      // are refreshed before showing.
      p->UpdateView();
      p->UpdatePosition();
      p->Show();
    }
  if (withMarkers && from_)
    from_->Show();
}

// Hides all three markers, but ShowAll can bring back only the from marker; the others need
// ShowToMarker and UpdateCheckMarker.
void ChessBoard::HideAll() {
  Hide();
  HideFromMarker();
  HideToMarker();
  HideCheckMarker();
  for (ChessPiece *p : pieces_)
    if (p)
      p->Hide();
}
