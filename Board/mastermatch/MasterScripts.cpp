/*
 * Plays the peg drop and the lid movements as small state machines that change one cel at a time.
 * MasterRoom::RunChildScript starts them while the room script waits, and their last state calls
 * EndMasterChildScript, which wakes the room script again. They look up the board through
 * gMasterRoom in every state, so a missing display skips the drawing but not the ending.
 */
#include "mastermatch/MasterScripts.h"
#include "mastermatch/MasterBoardDisplay.h"
#include "mastermatch/MasterDisplay.h"
#include "mastermatch/MasterLayout.h"
#include "mastermatch/MasterPieceDisplay.h"
#include "mastermatch/MasterRoom.h"
#include "platform/sysfuncs.h"
#include "shell/Shell.h"
#include "voklib/vokactor.h"

using namespace MasterLayout;

namespace {
const int kDropTicks = 2, kLidTicks = 10;

void PlaySound(int number) {
  if (Shell *shell = GetProductShell())
    shell->PlaySound(number, nullptr, 0, -1, -1, 0);
}

MasterBoardDisplay *Board(int board) {
  return gMasterRoom && gMasterRoom->Display() ? gMasterRoom->Display()->GetBoard(board) : nullptr;
}

// A lid changes only while it is shown.
void SetLid(int board, int cel) {
  if (MasterBoardDisplay *b = Board(board); b && b->GetLid()->IsShown())
    b->GetLid()->SetCel(cel);
}
} // namespace

// The room script is woken before SetScript deletes the child. A HandleState that calls this must
// leave at once and touch none of its members afterwards.
void EndMasterChildScript(vokScript *script) {
  vokScript *room = static_cast<vokScript *>(script->GetClient());
  if (!room)
    return;
  room->SetTicks(0);
  room->SetScript(nullptr); // deletes the script
}

void MasterPieceDropScript::HandleState() {
  MasterBoardDisplay *board = Board(board_);
  MasterPieceDisplay *peg = board ? board->GetPeg(row_, position_) : nullptr;
  switch (GetState()) {
  case 0:
    if (peg) {
      peg->Setup(board_, row_, position_, colour_);
      peg->SetCel(kFirstDropCel);
    }
    QueueState(1, kDropTicks);
    break;
  case 1:
    // A missing peg goes straight to the last state, so the room script is still released.
    if (!peg || peg->GetCel() >= kRestCel) {
      QueueState(2, 0);
    } else {
      peg->SetCel(peg->GetCel() + 1);
      QueueState(1, kDropTicks);
    }
    break;
  case 2:
    PlaySound(kDropSound);
    EndMasterChildScript(this);
    break;
  default:
    ReportAssert("false", "masterdisplay", 1058);
    break;
  }
}

// The lids pass through cels 0, 1 and 2 with 10 ticks between them, so the room script waits about
// 20 ticks.
void MasterOpenLidsScript::HandleState() {
  switch (GetState()) {
  case 0:
    PlaySound(kLidSound);
    SetLid(0, 0);
    SetLid(1, 0);
    QueueState(1, kLidTicks);
    break;
  case 1:
    SetLid(0, 1);
    SetLid(1, 1);
    QueueState(2, kLidTicks);
    break;
  case 2:
    SetLid(0, 2);
    SetLid(1, 2);
    EndMasterChildScript(this);
    break;
  default:
    ReportAssert("false", "masterdisplay", 1088);
    break;
  }
}

// Runs the opening cels backwards for a single board: 2, 1, 0.
void MasterCloseLidScript::HandleState() {
  switch (GetState()) {
  case 0:
    PlaySound(kLidSound);
    SetLid(board_, 2);
    QueueState(1, kLidTicks);
    break;
  case 1:
    SetLid(board_, 1);
    QueueState(2, kLidTicks);
    break;
  case 2:
    SetLid(board_, 0);
    EndMasterChildScript(this);
    break;
  default:
    ReportAssert("false", "masterdisplay", 1123);
    break;
  }
}
