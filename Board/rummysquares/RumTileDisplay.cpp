/*
 * Turns mouse events on a tile's picture into changes of the working board and rack. A press
 * starts a left drag of one tile or a right drag of its whole line, and the leftDrag and rightDrag
 * flags keep one from starting or ending during the other. A left drag leaves the state alone
 * until the release. A right drag saves a snapshot and takes the line off the board at the press,
 * so its release must either find the line a new place or restore that snapshot.
 */
#include "rummysquares/RumTileDisplay.h"
#include "rummysquares/RumDisplay.h"
#include "rummysquares/RumGame.h"
#include "rummysquares/RumObjects.h"
#include "rummysquares/RumRoom.h"
#include "rummysquares/RumTexts.h"
#include "rummysquares/rules/RumState.h"
#include "platform/hostcalls.h"
#include "shell/Shell.h"
#include "voklib/vokevent.h"
#include "win32/msgbox.h"

namespace {
const int kRestPriority = 500, kDragPriority = 5000, kDropSound = 3016007;

void PlayDrop() {
  if (Shell *shell = GetProductShell())
    shell->PlaySound(kDropSound, nullptr, 0, -1, -1, 0);
}
} // namespace

RumTileDisplay::RumTileDisplay() { draggable_ = true; }

bool RumTileDisplay::WantsEvent(vokEvent *event) {
  Shell *shell = GetProductShell();
  if (!event || event->claimed || !gRumState || !gRumRoom || !shell)
    return false;
  // Input can come between the tick that ends a play and the tick of the step that opens the
  // person's turn: a press there would see the board before that play, and the step would then
  // undo the drag. The step runs first (OpenTurn does nothing unless that turn is pending).
  if (event->type == kEventMousePressed && gRumGame)
    gRumGame->OpenTurn();
  if (!shell->IsPlayerHuman(gRumState->GetCurrentSeat()) || gRumRoom->IsScriptBusy() || gRumState->IsGameOver())
    return false;
  // A held picture follows every move, wherever the pointer is.
  if (event->type == kEventMouseMoved)
    return dragging;
  return vokActor::WantsEvent(event);
}

void RumTileDisplay::OnLeftDown(vokEvent *event) {
  if (!OnMe(event) || event->claimed)
    return;
  if (rightDrag) {
    event->claimed = true;
    return;
  }
  leftDrag = true;
  TrackMouseDown(event);
  event->claimed = true;
  dragging = true;
  // Keeps the pointer's offset inside the picture so that it does not jump: a press at x 130 on a
  // picture at 100 keeps 30, and a move to 150 puts the picture at 120.
  grabX_ = event->x - GetX();
  grabY_ = event->y - GetY();
  // Decided at the press and kept for the drop, because DropTile lets only a tile from the hand go
  // onto the rack.
  fromHand = gRumState->IsTileInHand(0, tile);
  startX = GetX();
  startY = GetY();
  SetPriority(kDragPriority);
}

void RumTileDisplay::OnMouseMove(vokEvent *event) {
  if (!dragging)
    return;
  if (rightDrag) {
    if (gRumDisplay)
      gRumDisplay->LayOutDraggedSet(tile, set, event->x - grabX_, event->y - grabY_);
  } else {
    SetPosition(event->x - grabX_, event->y - grabY_);
  }
  event->claimed = true;
}

void RumTileDisplay::OnLeftUp(vokEvent *event) {
  if (event->claimed)
    return;
  if (rightDrag || !leftDrag) {
    event->claimed = true;
    return;
  }
  leftDrag = false;
  TrackMouseUp(event);
  event->claimed = true;
  dragging = false;
  SetPriority(kRestPriority);
  PlayDrop();
  DropTile(event->x, event->y);
  if (gRumGame)
    gRumGame->UpdateControls();
}

void RumTileDisplay::BackToStart() { SetPosition(startX, startY); }

void RumTileDisplay::DropTile(int x, int y) {
  RumState *state = gRumState;
  RumGrid &board = state->GetWorkingBoard();
  RumRack &rack = state->GetWorkingRack();
  int row, column;
  const int cell = state->GetGeometry().HitTest(x, y, row, column);
  if (cell >= 0) {
    // The tile's own cell counts as taken too, since a left drag has not removed it from the board
    // yet; dropping it there just puts the picture back.
    if (board.GetTile(cell) != -1) {
      BackToStart();
      return;
    }
    // The tile may come from either place, so both let go of it before it is put down; otherwise
    // it could stand in two places.
    rack.RemoveTile(tile);
    board.RemoveTile(tile);
    board.PutTile(cell, tile);
    SetPosition(board.GetCellX(cell), board.GetCellY(cell));
    return;
  }
  if (RumRack::HitTest(x, y, row, column)) {
    if (!fromHand) {
      ShowMessageBox(RumText("SID_RUMMYSQUARES_CANNOTRACKUNPLAYED"), RumText("SID_RUMMYSQUARES_RUMMYSQUARES"), MB_OK);
      BackToStart();
      return;
    }
    if (rack.TileOn(row, column)) {
      BackToStart();
      return;
    }
    board.RemoveTile(tile);
    rack.RemoveTile(tile);
    rack.PutTile(tile, row, column);
    int px, py;
    if (rack.GetTilePosition(tile, px, py))
      SetPosition(px, py);
    return;
  }
  BackToStart();
}

void RumTileDisplay::OnRightDown(vokEvent *event) {
  if (!OnMe(event) || event->claimed)
    return;
  if (leftDrag) {
    event->claimed = true;
    return;
  }
  RumState *state = gRumState;
  // FindSet also fills set, which the moves and the drop work on. A tile in no board line leaves
  // the event unclaimed.
  if (!state->GetWorkingBoard().FindSet(tile, set))
    return;
  rightDrag = true;
  TrackMouseDown(event);
  event->claimed = true;
  dragging = true;
  grabX_ = event->x - GetX();
  grabY_ = event->y - GetY();
  setDrag = true;
  if (gRumDisplay)
    gRumDisplay->setDrag = true;
  // Must come before the removals below, or the snapshot would lack the very line it has to bring
  // back.
  state->SaveBoardSnapshot();
  for (int i = 0; i < set.GetLength(); ++i) {
    if (gRumDisplay)
      if (RumTileDisplay *picture = gRumDisplay->GetTile(set[i]))
        picture->SetPriority(kDragPriority);
    state->GetWorkingBoard().RemoveTile(set[i]);
  }
  int row = 0, column = 0;
  state->GetGeometry().HitTest(event->x, event->y, row, column);
  pressRow = row;
  pressColumn = column;
}

void RumTileDisplay::OnRightUp(vokEvent *event) {
  if (event->claimed)
    return;
  if (leftDrag || !rightDrag) {
    event->claimed = true;
    return;
  }
  rightDrag = false;
  TrackMouseUp(event);
  event->claimed = true;
  if (gRumDisplay)
    gRumDisplay->setDrag = false;
  setDrag = false;
  dragging = false;
  PlayDrop();
  // Clears the line's tiles from the board once more, so that DropSet starts with none of them on
  // it.
  for (int i = 0; i < set.GetLength(); ++i)
    gRumState->GetWorkingBoard().RemoveTile(set[i]);
  DropSet();
  if (gRumGame)
    gRumGame->UpdateControls();
}

// Aims by a point 10 right and 10 down inside the first tile's picture, not by the pointer. If
// that cell does not fit, it tries distances 1 to 4 along the row and the column, never
// diagonally: from row 2, column 5 the first tries are (2,4), (2,6), (1,5) and (3,5). The cell
// under the press is passed over in these tries.
void RumTileDisplay::DropSet() {
  RumState *state = gRumState;
  RumDisplay *display = gRumDisplay;
  RumGrid &board = state->GetWorkingBoard();
  RumTileDisplay *first = display ? display->GetTile(set[0]) : nullptr;
  int row = 0, column = 0, start = -1;
  bool fits = false;
  if (first && display && state->GetGeometry().HitTest(first->GetX() + 10, first->GetY() + 10, row, column) >= 0) {
    fits = display->FindSetPlace(row, column, set, start);
    for (int d = 1; d <= 4 && !fits; ++d) {
      const int tries[4][2] = {{row, column - d}, {row, column + d}, {row - d, column}, {row + d, column}};
      for (const auto &t : tries) {
        if (t[0] == pressRow && t[1] == pressColumn)
          continue;
        if (display->FindSetPlace(t[0], t[1], set, start)) {
          fits = true;
          break;
        }
      }
    }
  }
  const int len = set.GetLength();
  if (fits) {
    for (int i = 0; i < len; ++i) {
      board.PutTile(start + i, set[i]);
      if (RumTileDisplay *picture = display->GetTile(set[i])) {
        picture->SetPosition(board.GetCellX(start + i), board.GetCellY(start + i));
        picture->SetPriority(kRestPriority);
      }
    }
    return;
  }
  // The pictures are placed only after the restore, because GetTilePosition reads their cells from
  // the board.
  state->RestoreBoardSnapshot();
  for (int i = 0; i < len; ++i) {
    int x, y;
    RumTileDisplay *picture = display ? display->GetTile(set[i]) : nullptr;
    if (picture && board.GetTilePosition(set[i], x, y)) {
      picture->SetPosition(x, y);
      picture->SetPriority(kRestPriority);
    }
  }
}
