/*
 * Builds a four-button box for a pawn's promotion and holds the caller in a nested frame loop
 * until it is answered. CreateControls makes the buttons in the colour set beforehand, RunModal
 * shows them and runs the shell, and a click stores its piece in the current game's
 * promotionChoice and sets done, which ends the loop. The caller reads the answer from the game,
 * not from the dialog.
 */
#include "chess/ChessPromoteDialog.h"
#include "chess/ChessGame.h"
#include "chess/ChessRoom.h"
#include "chess/ChessTypes.h"
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "shell/Shell.h"
#include "voklib/voktext.h"

namespace {
const int kTitleFont = 73, kPromptFont = 31;
const struct {
  int32_t piece;
  int view, x;
} kButtons[4] = {{WQUEEN, 25083, 23}, {WROOK, 25084, 53}, {WBISHOP, 25081, 83}, {WKNIGHT, 25082, 111}};

const char *Text(const char *key) { return GetProductShell() ? GetProductShell()->GetString(key) : key; }
} // namespace

void ChessPieceButton::DoClick() {
  SetState(0);
  if (!dialog)
    return;
  // Hiding leaves the object alive: RunModal is still reading done, and the room deletes the
  // dialog in a later frame.
  dialog->Hide();
  dialog->chosen = true;
  if (gChessGame)
    gChessGame->promotionChoice = piece;
  dialog->done = true;
}

ChessPromoteDialog::ChessPromoteDialog(int, int modal) : vokDialogBox(modal != 0, nullptr) {}

ChessPromoteDialog::~ChessPromoteDialog() {
  for (ChessPieceButton *&b : buttons_) {
    RemoveButton(b); // the plane deletes it
    b = nullptr;
  }
}

void ChessPromoteDialog::CreateControls() {
  AddText(nullptr, 1, Text("SID_CHESS_PROMOTEPAWN"), kTitleFont, 155, 25, 3, 3, 1, kAlignMiddle | kAlignRight, -1);
  AddText(nullptr, 2, Text("SID_CHESS_CHOOSPIECE_COLON"), kPromptFont, 138, 40, 15, 39, 1,
          kAlignCenter | kAlignMiddle, -1);
  for (int i = 0; i < 4; ++i) {
    // A second call keeps the buttons already made, so a colour set after the first call does not
    // reach them.
    if (buttons_[i])
      continue;
    ChessPieceButton *b = new ChessPieceButton;
    b->dialog = this;
    // Black's codes are White's negated, so one table serves both.
    b->piece = colour_ == CHSBLACK ? -kButtons[i].piece : kButtons[i].piece;
    AddButton(b, 10 + i, kButtons[i].view, kButtons[i].x, 84, 1000, "", 72, 75, 74, -1, 0);
    const int cel = colour_ == CHSBLACK ? 1 : 0;
    b->SetCels(cel, cel, cel, cel);
    b->UpdateCels();
    buttons_[i] = b;
  }
}

void ChessPromoteDialog::RunModal() {
  Show();
  for (ChessPieceButton *b : buttons_)
    if (b)
      b->Show();
  // Remembered so that the loop notices a different room as well as a missing one.
  ChessRoom *room = gChessRoom;
  running = true;
  while (!done) {
    // Quitting or leaving the room ends the question with a queen.
    if (!gShell || gShell->IsQuitFlagSet() || gShell->GetNextRoom() != -1 || gChessRoom != room) {
      if (gChessGame)
        gChessGame->promotionChoice = colour_ == CHSBLACK ? BQUEEN : WQUEEN;
      chosen = done = true;
      Hide();
      break;
    }
    gShell->Doit();
    if (gApplication && gApplication->GetWindow())
      gApplication->GetWindow()->FlushDirtyRects();
  }
  running = false;
}
