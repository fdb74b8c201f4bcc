/*
 * Builds the box shown at the end of a game, fills in its result line, and on a button press
 * closes it and moves the turn driver on. CreateControls leaves that line empty and keeps a
 * pointer to it for ShowResult. The text is kept in result_ as well, so GetResultText does not
 * depend on the control.
 */
#include "checkers/CheckersStandingsDialog.h"
#include "checkers/CheckersDisplay.h"
#include "checkers/CheckersObjects.h"
#include "checkers/CheckersRoom.h"
#include "checkers/CheckersTexts.h"
#include "checkers/rules/CheckersState.h"
#include "shell/Shell.h"
#include "voklib/voktext.h"

namespace {
const int kPicture = 3000243, kOkButtonView = 3300228;
const int kTitleFont = 73, kTextFont = 31, kLabelFont = 72;
const char kEnter = 13;

const char *Text(const char *key) { return GetProductShellString(key); }
} // namespace

CheckersStandingsDialog::CheckersStandingsDialog() : vokDialogBox(true, nullptr) {}

void CheckersStandingsDialog::CreateControls() {
  SetPicture(kPicture, 0);
  Center(0, 0);
  AddText(nullptr, 1, Text("SID_CHECKERS_GAMEOVER"), kTitleFont, 244, 25, 3, 3, 1, kAlignMiddle | kAlignRight, -1);
  resultText_ = AddText(nullptr, 2, "", kTextFont, 230, 20, 15, 65, 1, kAlignCenter | kAlignMiddle, -1);
  AddButton(nullptr, 0, kOkButtonView, 97, 132, 3, Text("SID_GENERIC_OK"), kLabelFont, kLabelFont, kLabelFont, -1,
            kEnter);
  AddRect(nullptr, 3, 251, 1, 3, 125, 1, 134, 147, 162, 0, 0, 0);
  AddRect(nullptr, 4, 251, 1, 4, 126, 1, 255, 255, 255, 0, 0, 0);
}

void CheckersStandingsDialog::ShowResult() {
  Shell *shell = GetProductShell();
  CheckersState *state = gCheckersState;
  if (!shell || !state)
    return;
  // Whatever neither player has won is announced as a draw, so this should run only once the game
  // is over.
  if (state->HasPlayerZeroWon() || state->HasPlayerOneWon())
    result_ = FormatCheckersName(Text("SID_CHECKERS_WINS_FORMAT"),
                                 shell->GetPlayerName(state->HasPlayerZeroWon() ? 0 : 1));
  else
    result_ = Text("SID_CHECKERS_WINS_DRAW");
  if (resultText_)
    resultText_->SetText(result_.c_str());
  Show();
}

void CheckersStandingsDialog::ButtonPressed(int) {
  if (gCheckersDisplay)
    gCheckersDisplay->CloseStandings(); // this dialog is gone at the end of the tick
  else
    Hide();
  // Queued whichever way the box was closed, so that the turns go on even without a display.
  if (gCheckersRoom)
    gCheckersRoom->QueueTurnStep(0);
}
