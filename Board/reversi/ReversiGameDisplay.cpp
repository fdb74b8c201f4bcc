// The discs on the screen: their redraw, the flip animation, the blinking seat marker and
// the score dialog.
#include "reversi/ReversiBoard.h"
#include "reversi/ReversiGame.h"
#include "reversi/ReversiPiece.h"
#include "reversi/ReversiPlayer.h"
#include "reversi/ReversiRoom.h"
#include "reversi/ReversiScoreDialog.h"
#include "platform/sysfuncs.h"
#include "shell/Shell.h"
#include "voklib/voksound.h"

#include <algorithm>

namespace {
const int kSquare = 45, kLeft = 139, kTop = 39;
const int kFlatCel1 = 0, kFlatCel2 = 6, kLastCel1 = 51, kLastCel2 = 54;
const int kTurnSound = 5000;
const int kBlinkPhase = 19, kDimmed = 64;

// Start and end cels of the turn by direction (dx, dy).
struct Turn {
  int dx, dy, start, end;
};
// Start and end lie 6 cels apart in each row, so a disc turns in six steps. The rows are written
// for a mover of colour 2, and SetupFlips shifts them for colour 1.
const Turn kTurns[] = {{1, 0, 0, 6},    {1, 1, 12, 18},  {0, 1, 24, 30}, {-1, 1, 36, 42},
                       {-1, 0, 12, 6},  {-1, -1, 24, 18}, {0, -1, 36, 30}, {1, -1, 48, 42}};

const Turn &TurnOf(int dx, int dy) {
  for (const Turn &t : kTurns)
    if (t.dx == dx && t.dy == dy)
      return t;
  return kTurns[0];
}
} // namespace

void ReversiGame::SquareToScreen(int x, int y, int &px, int &py) {
  px = kLeft + kSquare * x;
  py = kTop + kSquare * y;
}

// Points outside the grid go to the nearest edge square: px 600 gives 461 / 45 = 10, clamped to 7.
// Callers that care must check the area themselves.
void ReversiGame::ScreenToSquare(int px, int py, int &x, int &y) {
  x = std::clamp((px - kLeft) / kSquare, 0, 7);
  y = std::clamp((py - kTop) / kSquare, 0, 7);
}

void ReversiGame::RefreshPieces() {
  const int view = GetDiscView();
  // The disc placed last gets a cel of its own, so the latest move stands out.
  const ReversiPiece *last =
      moveCount_ > 0 ? FindPieceAt(history_[moveCount_ - 1].x, history_[moveCount_ - 1].y) : nullptr;
  for (ReversiPiece *piece : pieces_) {
    if (!piece)
      continue;
    if (piece->colour == 0) {
      piece->Hide();
      continue;
    }
    int px, py;
    SquareToScreen(piece->x, piece->y, px, py);
    piece->SetPosition(px, py);
    piece->SetView(view);
    if (piece == last)
      piece->SetCel(piece->colour == 1 ? kLastCel1 : kLastCel2);
    else
      piece->SetCel(piece->colour == 1 ? kFlatCel1 : kFlatCel2);
    piece->Show();
  }
}

// Walks outward from the placed disc in the eight directions and queues the discs that
// ComputeFlips marked. Within a direction the delays are 0, 3, 6 and so on, so the turning spreads
// away from the new disc.
void ReversiGame::SetupFlips(int mx, int my) {
  for (ReversiFlip &flip : flips_)
    flip = ReversiFlip{};
  const int mover = GetColourAt(mx, my);
  int k = 0;
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy) {
      if (dx == 0 && dy == 0)
        continue;
      const Turn &turn = TurnOf(dx, dy);
      int start = turn.start, end = turn.end;
      // Colour 1 plays the following six cels: for direction (1, 0) the row 0 to 6 becomes 6 to
      // 12.
      if (mover == 1) {
        start += turn.end - turn.start;
        end += turn.end - turn.start;
      }
      int j = 0;
      for (int x = mx + dx, y = my + dy; IsOnBoard(x, y) && k < 64; x += dx, y += dy) {
        if (!flipMarks_[x * 8 + y])
          continue;
        ReversiPiece *piece = FindPieceAt(x, y);
        if (!piece) {
          ReportAssert("flipInfo[total].piece", "reversi", 490);
          continue;
        }
        flips_[k++] = {piece, static_cast<int16_t>(3 * j++), static_cast<int16_t>(start), static_cast<int16_t>(end)};
        // StepFlips reads this new colour to choose the flat cel at the end of the turn.
        piece->colour = static_cast<int16_t>(mover);
      }
    }
}

// Returns true while a disc has changed its cel in this step; mere waiting does not count. That is
// enough because the next disc in line starts 3 steps later, well within the six steps of the one
// before it.
bool ReversiGame::StepFlips() {
  bool busy = false;
  for (ReversiFlip &flip : flips_) {
    if (!flip.piece)
      continue;
    if (flip.delay > 0) {
      --flip.delay;
      continue;
    }
    if (flip.cel == flip.endCel)
      continue;
    // The distance is 6 only before a disc's first step, so its sound plays once.
    if (std::abs(flip.endCel - flip.cel) == 6 && gReversiRoom && gReversiRoom->GetSound2())
      gReversiRoom->GetSound2()->Play(kTurnSound);
    flip.cel = static_cast<int16_t>(flip.cel + (flip.endCel > flip.cel ? 1 : -1));
    if (flip.cel == flip.endCel)
      flip.piece->SetCel(flip.piece->colour == 1 ? kFlatCel1 : kFlatCel2);
    else
      flip.piece->SetCel(flip.cel);
    busy = true;
  }
  return busy;
}

// Also stops the characters' speech, so a remark about a move does not outlast its undoing.
void ReversiGame::ClearFlips() {
  if (Shell *shell = GetProductShell())
    shell->SilenceCharacters();
  for (ReversiFlip &flip : flips_)
    flip = ReversiFlip{};
}

void ReversiGame::BlinkMarker(bool reset) {
  vokView *m0 = players_[0] ? players_[0]->GetMarker() : nullptr;
  vokView *m1 = players_[1] ? players_[1]->GetMarker() : nullptr;
  // A marker that belongs to neither player any longer is forgotten, not touched, since the
  // pointer may be out of date.
  if (dimmedMarker_ && dimmedMarker_ != m0 && dimmedMarker_ != m1)
    dimmedMarker_ = nullptr;
  if (reset) {
    blinkCounter_ = 0;
    if (dimmedMarker_)
      dimmedMarker_->SetAlpha(255);
    dimmedMarker_ = nullptr;
  }
  // The marker changes on every twentieth call. A resetting call already counts as the first, so
  // the dimming comes 19 calls after it.
  if (++blinkCounter_ <= kBlinkPhase)
    return;
  blinkCounter_ = 0;
  if (!dimmedMarker_) {
    vokView *current = players_[currentSeat_] ? players_[currentSeat_]->GetMarker() : nullptr;
    // While a modal plane is open no marker is newly dimmed, but one already dimmed still returns
    // to full.
    if (current && !(gShell && gShell->GetModalPlane())) {
      current->SetAlpha(kDimmed);
      dimmedMarker_ = current;
    }
  } else {
    dimmedMarker_->SetAlpha(255);
    dimmedMarker_ = nullptr;
  }
}

void ReversiGame::ShowScoreDialog() {
  if (scoreDialog_)
    return;
  scoreDialog_ = new ReversiScoreDialog;
  scoreDialog_->CreateControls();
  scoreDialog_->Center(0, 0);
  scoreDialog_->Show();
}

// The shell deletes a disposed plane at the end of the tick.
void ReversiGame::CloseScoreDialog() {
  if (scoreDialog_)
    scoreDialog_->Dispose();
  // Dropping the pointer at once lets ShowScoreDialog open a new dialog before the old one is
  // deleted.
  scoreDialog_ = nullptr;
}
