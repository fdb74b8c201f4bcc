/*
 * Builds and refreshes the parts of the game's screen and converts between board points and
 * pixels. Init creates the panels and triangles, Refresh brings them up to date with the game
 * state, and Reset halts whatever is still running. The standings dialog is made on demand and
 * handed to the shell when closed. PointToScreen and PointAt share the same tables, so drawing and
 * dropping agree.
 */
#include "chinesecheckers/ChineseDisplay.h"
#include "chinesecheckers/ChineseBoardDisplay.h"
#include "chinesecheckers/ChineseCheckerDisplay.h"
#include "chinesecheckers/ChineseObjects.h"
#include "chinesecheckers/ChinesePlayerDisplay.h"
#include "chinesecheckers/ChineseRoom.h"
#include "chinesecheckers/ChineseStandingsDialog.h"
#include "chinesecheckers/rules/ChineseBoard.h"
#include "chinesecheckers/rules/ChineseState.h"
#include "platform/sysfuncs.h"
#include "shell/Shell.h"
#include "voklib/vokscript.h"
#include "voklib/vokshell.h"

namespace {
const int kRoomPicture = 3403000;
// Indexed by row, while kPointX is indexed by point number, counted row by row from the top. Point
// 10 is the first of row 4: x 146, y 127.
const int kRowY[17] = {35, 58, 81, 104, 127, 149, 173, 195, 219, 241, 264, 288, 310, 333, 356, 379, 402};
const int kPointX[CHINESE_NUM_POINTS] = {
    303,                                                                 // row 0
    290, 318,                                                            // row 1
    277, 303, 330,                                                       // row 2
    264, 290, 317, 343,                                                  // row 3
    146, 172, 198, 225, 251, 279, 304, 330, 356, 384, 410, 436, 462,     // row 4
    160, 186, 212, 238, 264, 290, 317, 345, 371, 397, 423, 450,          // row 5
    173, 198, 224, 251, 277, 304, 331, 357, 383, 409, 435,               // row 6
    186, 211, 239, 264, 290, 316, 343, 370, 396, 423,                    // row 7
    198, 224, 252, 278, 303, 330, 356, 383, 409,                         // row 8
    184, 211, 238, 263, 290, 318, 343, 369, 397, 422,                    // row 9
    172, 199, 225, 251, 277, 304, 330, 357, 383, 408, 436,               // row 10
    160, 185, 212, 238, 264, 292, 318, 344, 370, 397, 423, 449,          // row 11
    145, 172, 199, 225, 252, 277, 304, 331, 357, 383, 409, 436, 463,     // row 12
    263, 290, 316, 343,                                                  // row 13
    277, 303, 330,                                                       // row 14
    291, 317,                                                            // row 15
    303,                                                                 // row 16
};
// Indexed by a seat's position on the star, not by seat number.
const ChinesePanelGeometry kPanels[6] = {{370, 325, 460, 328}, {30, 210, 5, 213},   {30, 70, 5, 73},
                                         {160, 0, 135, 3},     {510, 70, 600, 73}, {510, 210, 600, 213}};
} // namespace

ChineseDisplay::ChineseDisplay() = default;

ChineseDisplay::~ChineseDisplay() {
  for (ChinesePlayerDisplay *&panel : panels_) {
    delete panel;
    panel = nullptr;
  }
  delete board_;
  // The dialog is disposed of, not deleted here, because its deletion belongs to the shell.
  CloseStandings();
}

ChinesePanelGeometry ChineseDisplay::GetPanelGeometry(int position) {
  return position >= 0 && position < 6 ? kPanels[position] : ChinesePanelGeometry{0, 0, 0, 0};
}

// A bad point is reported and then treated as point 0, which keeps the table reads in range. Point
// 10 gives (146, 117).
ChineseScreenPoint ChineseDisplay::PointToScreen(int point) {
  if (!ChineseBoard::IsValidPoint(point)) {
    ReportAssert("false", "Board/chinesedisplay", __LINE__);
    point = 0;
  }
  return {kPointX[point], kRowY[ChineseBoard::GetRow(point)] - 10};
}

// The box is 19 pixels each way, edges included: for point 10, x 153 to 171 and y 117 to 135.
// Points in a row lie at least 25 pixels apart and rows at least 22, so boxes never overlap and
// the first match is the only one.
int ChineseDisplay::PointAt(int x, int y) {
  for (int p = 0; p < CHINESE_NUM_POINTS; ++p) {
    const ChineseScreenPoint at = PointToScreen(p);
    if (x >= at.x + 7 && x <= at.x + 25 && y >= at.y && y <= at.y + 18)
      return p;
  }
  return -1;
}

// Can be repeated, since existing panels and triangles are used again. The triangles stay hidden
// until Refresh shows them.
void ChineseDisplay::Init() {
  Shell *shell = GetProductShell();
  if (gShell && shell)
    gShell->SetWindowTitle(shell->GetString("SID_CHINESE_CHINESECHECKERS"));
  if (gChineseRoom)
    gChineseRoom->SetPicture(kRoomPicture);
  for (int seat = 0; seat < 6; ++seat) {
    if (!panels_[seat])
      panels_[seat] = new ChinesePlayerDisplay;
    panels_[seat]->Init(seat);
  }
  if (!board_)
    board_ = new ChineseBoardDisplay;
  board_->Init();
  board_->Hide();
}

ChinesePlayerDisplay *ChineseDisplay::GetPanel(int seat) const {
  return seat >= 0 && seat < 6 ? panels_[seat] : nullptr;
}

void ChineseDisplay::Refresh() {
  RefreshPanels();
  if (board_)
    board_->Refresh();
}

// Seats that take no part have their panels hidden, as do all seats when there is no game state.
void ChineseDisplay::RefreshPanels() {
  ChineseState *state = gChineseState;
  for (int seat = 0; seat < 6; ++seat) {
    if (!panels_[seat])
      continue;
    if (state && state->TakesPart(seat))
      panels_[seat]->Refresh();
    else
      panels_[seat]->Hide();
  }
}

void ChineseDisplay::Reset() {
  // Only the child script is removed; the room's own script stays and just loses its pending
  // ticks.
  if (vokScript *script = gChineseRoom ? gChineseRoom->GetScript() : nullptr) {
    if (script->GetChild())
      script->SetScript(nullptr);
    script->ClearTicks();
  }
  if (Shell *shell = GetProductShell())
    shell->SilenceCharacters();
  // Ends drags as well as motions, so no checker is left raised or half transparent.
  for (ChinesePlayerDisplay *panel : panels_)
    if (panel)
      panel->StopCheckers();
  CloseStandings();
}

// The dialog is built once and kept until CloseStandings, but filled on every call so that it
// shows current results.
void ChineseDisplay::ShowStandings() {
  if (!standings_) {
    standings_ = new ChineseStandingsDialog;
    standings_->CreateControls();
    standings_->Center(0, 0);
  }
  standings_->Fill();
  standings_->Show();
}

// The shell deletes a disposed plane at the end of the tick.
void ChineseDisplay::CloseStandings() {
  if (standings_)
    standings_->Dispose();
  // Cleared at once, so the next ShowStandings builds a new dialog instead of using one that is
  // about to be deleted.
  standings_ = nullptr;
}
