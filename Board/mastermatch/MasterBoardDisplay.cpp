/*
 * Builds the pictures and buttons of one code board once, hidden, then lays them out afresh from
 * the rules' state whenever Show runs. Peg colours, button states and feedback are read from the
 * room's MasterState and not kept here, so a change in the rules appears with the next Show.
 * Clicks come back through ButtonPressed, which checks them against the same state, passes a
 * hand-in to the game and lets the room continue. Init has to run before Show lays anything out,
 * and what it creates is owned here until the destructor.
 */
#include "mastermatch/MasterBoardDisplay.h"
#include "mastermatch/MasterDisplay.h"
#include "mastermatch/MasterHole.h"
#include "mastermatch/MasterLayout.h"
#include "mastermatch/MasterPieceDisplay.h"
#include "mastermatch/MasterPlayerDisplay.h"
#include "mastermatch/MasterRoom.h"
#include "mastermatch/rules/MasterGame.h"
#include "mastermatch/rules/MasterState.h"
#include "platform/sysfuncs.h"
#include "voklib/vokbutton.h"

#include <initializer_list>

using namespace MasterLayout;

namespace {
// A higher priority lies in front: pegs cover their holes, and a row's button at 10 covers the
// black and white counts at 4 until it is hidden.
const int kPanelPriority = 3, kHolePriority = 4, kCountPriority = 4, kPegPriority = 5, kButtonPriority = 10;
const int kMarkerPriority = 50, kLidPriority = 100;

vokView *NewView(int view, int priority) {
  vokView *v = new vokView;
  v->Init(view, 0, 0, priority, -1);
  v->Hide();
  return v;
}

vokButton *NewButton(int view, int id) {
  vokButton *b = new vokButton;
  b->Init(view, 0, 0, kButtonPriority, id);
  b->SetDefaultCels();
  b->SetHotkey(' ');
  b->Hide();
  return b;
}

MasterHole *NewHole(int board, int row, int k) {
  MasterHole *h = new MasterHole(board, row, k);
  h->Init(kHoleView, 0, 0, kHolePriority, -1);
  h->Hide();
  return h;
}

MasterPieceDisplay *NewPeg() {
  MasterPieceDisplay *p = new MasterPieceDisplay;
  // Setup shows the peg and needs a colour that has a picture, so it gets 0 here and Hide has to
  // follow.
  p->Setup(0, 0, 0, 0);
  p->SetPriority(kPegPriority);
  p->Hide();
  return p;
}

// A board peg at its hole, or hidden when the hole is empty.
void PlacePeg(MasterPieceDisplay *peg, const MasterHole *hole, int board, int row, int k, int colour) {
  // Place, cel and priority are set again even for a hidden peg, since a drag changes all three. A
  // hole at (100, 50) puts its peg at (90, 41).
  peg->SetPosition(hole->GetX() + kPegFromHoleX, hole->GetY() + kPegFromHoleY);
  peg->SetCel(kRestCel);
  peg->SetPriority(kPegPriority);
  if (colour < 0)
    peg->Hide();
  else
    peg->Setup(board, row, k, colour);
}
} // namespace

void MasterBoardDisplay::Init(int board) {
  board_ = board;
  vokView::Init(kBoardView, 0, 0, board + 1, -1);
  vokView::Hide();
  codePanel_ = NewView(kPanelView, kPanelPriority);
  for (auto &peg : codePegs_)
    peg = NewPeg();
  for (int k = 0; k < 5; ++k)
    codeHoles_[k] = NewHole(board, -1, k);
  // Ids are the board times 100 plus the row, with 20 for the code: board 1 has 100 to 114 and
  // 120. MasterDisplay picks the board from them.
  codeButton_ = NewButton(kCodeButtonView, board * 100 + 20);
  lid_ = new vokActor;
  lid_->Init(kLidView, 0, 0, kLidPriority, -1);
  lid_->SetCel(2);
  lid_->Hide();
  for (int r = 0; r < 15; ++r) {
    rowBacks_[r] = NewView(kRowBackView, kPanelPriority);
    rowPanels_[r] = NewView(kPanelView, kPanelPriority);
    blacks_[r] = NewView(kBlackView, kCountPriority);
    whites_[r] = NewView(kWhiteView, kCountPriority);
    rowButtons_[r] = NewButton(kRowButtonView, board * 100 + r);
    for (auto &peg : pegs_[r])
      peg = NewPeg();
    for (int k = 0; k < 5; ++k)
      holes_[r][k] = NewHole(board, r, k);
  }
  marker_ = NewView(kMarkerView, kMarkerPriority);
}

// Rows beyond the game's row count give null here, so a dropped peg can't land in an unused row;
// GetPeg takes any of the 15 built rows.
MasterHole *MasterBoardDisplay::GetHole(int row, int position) const {
  if (position < 0 || position > 4 || row < -1 || row >= MasterState::GetRowCount())
    return nullptr;
  return row == -1 ? codeHoles_[position] : holes_[row][position];
}

MasterPieceDisplay *MasterBoardDisplay::GetPeg(int row, int position) const {
  if (position < 0 || position > 4 || row < -1 || row > 14)
    return nullptr;
  return row == -1 ? codePegs_[position] : pegs_[row][position];
}

void MasterBoardDisplay::Show() {
  MasterRoom *room = gMasterRoom;
  if (!room || !room->State() || !codePanel_)
    return;
  const MasterState &state = *room->State();
  const MasterBoard &data = state.Board(board_);
  const int pegs = MasterState::GetPegCount(), rows = MasterState::GetRowCount();
  const bool twoBoards = MasterState::GetBoardCount() == 2;
  const int current = state.GetCurrentPlayer();
  const bool otherCodeSet = !twoBoards || state.Board(1 - board_).codeSet;
  int bx, by;
  BoardPosition(board_, MasterState::GetBoardCount(), bx, by);
  SetPosition(bx, by);
  vokView::Show();
  lid_->SetPosition(bx, by);

  codePanel_->SetPosition(bx + kCodePanelX, by + kCodePanelY);
  codePanel_->Show();
  for (int k = 0; k < 5; ++k) {
    MasterHole *hole = codeHoles_[k];
    hole->SetPosition(codePanel_->GetX() + HoleOffset(pegs, k), codePanel_->GetY());
    if (k < pegs) {
      hole->Show();
      PlacePeg(codePegs_[k], hole, board_, -1, k, data.code[k]);
    } else {
      hole->Hide();
      codePegs_[k]->Hide();
    }
  }
  codeButton_->SetPosition(bx, by);
  if (!data.codeSet) {
    codeButton_->Show();
    // A code is set by the player whose board this is not, so the button is disabled on the
    // current player's own board.
    codeButton_->SetEnabled(board_ != current);
  } else {
    codeButton_->Hide();
  }

  // All 15 rows are visited, not just those in play, so that rows left from a larger setting get
  // hidden.
  for (int r = 0; r < 15; ++r) {
    vokView *panel = rowPanels_[r];
    panel->SetPosition(bx + kRowPanelX, by + RowPanelY(rows, r));
    rowBacks_[r]->SetPosition(panel->GetX(), panel->GetY());
    vokButton *button = rowButtons_[r];
    button->SetPosition(panel->GetX(), panel->GetY());
    // Enabled first because an earlier Show may have disabled it; the waiting test below takes
    // that back.
    button->Enable();
    if (r < rows) {
      panel->Show();
      rowBacks_[r]->Show();
      if (!data.rowScored[r]) {
        button->Show();
        // A row can be handed in only on the current player's board, once the codes are set and
        // the row before it is scored. With a guess count of 2 and row 1 not yet scored, row 2
        // passes the count test but still waits for row 1.
        const bool waiting = !data.codeSet || r > state.GetGuessCount(board_) || board_ != current ||
                             (r >= 1 && !data.rowScored[r - 1]) || !otherCodeSet;
        if (waiting)
          button->Disable();
      } else {
        button->Hide();
      }
    } else {
      panel->Hide();
      rowBacks_[r]->Hide();
      button->Hide();
    }
    for (int k = 0; k < 5; ++k) {
      MasterHole *hole = holes_[r][k];
      hole->SetPosition(panel->GetX() + HoleOffset(pegs, k), panel->GetY());
      const bool shown = r < rows && k < pegs;
      if (shown)
        hole->Show();
      else
        hole->Hide();
      PlacePeg(pegs_[r][k], hole, board_, r, k, shown ? data.guess[r][k] : -1);
    }
    blacks_[r]->Hide();
    whites_[r]->Hide();
    int white = 0, black = 0;
    // The counts are placed as soon as the row is complete, even before its hand-in, because the
    // button still lies over them. Cel 0 is used for a count of one, so 3 black sets cel 2, and a
    // count of 0 shows nothing.
    if (r < rows && r <= state.LastCompleteRow(board_) && state.ScoreRow(board_, r, white, black)) {
      if (black > 0) {
        blacks_[r]->SetPosition(panel->GetX(), panel->GetY());
        blacks_[r]->SetCel(black - 1);
        blacks_[r]->Show();
      }
      if (white > 0) {
        whites_[r]->SetPosition(panel->GetX(), panel->GetY());
        whites_[r]->SetCel(white - 1);
        whites_[r]->Show();
      }
    }
  }

  // The marker steps back to a complete row that still waits for its hand-in: with a count of 3
  // and row 2 not scored it goes to row 2, not 3. The test after it relies on the enabled flags
  // set in the loop above.
  int g = state.GetGuessCount(board_);
  if (g > 0 && g <= rows && !data.rowScored[g - 1])
    --g;
  if (g >= 0 && g < rows && rowButtons_[g]->IsEnabled()) {
    marker_->SetPosition(rowPanels_[g]->GetX() - 14, rowPanels_[g]->GetY() - 3);
    marker_->Show();
  } else {
    marker_->Hide();
  }
  lid_->SetCel(state.IsCodeOpen(board_) ? 2 : 0);
  lid_->Show();
}

void MasterBoardDisplay::Hide() {
  vokView::Hide();
  if (!codePanel_)
    return;
  lid_->Hide();
  codePanel_->Hide();
  codeButton_->Hide();
  for (int k = 0; k < 5; ++k) {
    codeHoles_[k]->Hide();
    codePegs_[k]->Hide();
  }
  for (int r = 0; r < 15; ++r) {
    for (vokView *v : {rowBacks_[r], rowPanels_[r], blacks_[r], whites_[r]})
      v->Hide();
    rowButtons_[r]->Hide();
    for (int k = 0; k < 5; ++k) {
      holes_[r][k]->Hide();
      pegs_[r][k]->Hide();
    }
  }
  marker_->Hide();
}

MasterBoardDisplay::~MasterBoardDisplay() {
  delete lid_;
  delete codePanel_;
  delete codeButton_;
  for (int k = 0; k < 5; ++k) {
    delete codeHoles_[k];
    delete codePegs_[k];
  }
  for (int r = 0; r < 15; ++r) {
    for (vokView *v : {rowBacks_[r], rowPanels_[r], blacks_[r], whites_[r]})
      delete v;
    delete rowButtons_[r];
    for (int k = 0; k < 5; ++k) {
      delete holes_[r][k];
      delete pegs_[r][k];
    }
  }
  delete marker_;
}

void MasterBoardDisplay::ButtonPressed(int id) {
  MasterRoom *room = gMasterRoom;
  if (!room || !room->State() || !room->Game() || room->IsScriptBusy() || room->IsComputerToMove())
    return;
  MasterState &state = *room->State();
  const int current = state.GetCurrentPlayer();
  MasterPlayerDisplay *panel = current >= 0 && room->Display() ? room->Display()->GetPanel(current) : nullptr;
  if (id == board_ * 100 + 20) {
    if (board_ == current)
      return;
    if (!state.IsCodeComplete(board_)) {
      room->ShowMessage("SID_MASTER_COMPLETECODE");
    } else {
      // No tray has colour -1, so this drops the selection before the hand-in.
      if (panel)
        panel->SelectColor(-1);
      if (room->Game()->HandInCode(board_) && codeButton_)
        codeButton_->Hide(); // at once, not at the next step's refresh
    }
  } else {
    if (board_ != current)
      return;
    // For board 1, ids 100 to 114 pass and 115 is reported; its code button, 120, was dealt with
    // above.
    if (id < board_ * 100 || id >= board_ * 100 + 15) {
      ReportAssert("buttonID >= index * 100 && buttonID < 15 + index * 100", "masterdisplay", 509);
      return;
    }
    const int row = id - board_ * 100;
    // Only the last complete row can be handed in, and only while it is not scored. Otherwise the
    // row still being filled brings a message, and other rows bring none.
    if (row == state.LastCompleteRow(board_) && !state.Board(board_).rowScored[row]) {
      if (panel)
        panel->SelectColor(-1);
      if (room->Game()->HandInRow(board_) && rowButtons_[row])
        rowButtons_[row]->Hide(); // the row's feedback under it shows at once
    } else if (row == state.GetGuessCount(board_)) {
      room->ShowMessage("SID_MASTER_COMPLETEGUESS");
    }
  }
  // Tested again because the calls above may have set a script going.
  if (!room->IsScriptBusy())
    room->Continue(0);
}
