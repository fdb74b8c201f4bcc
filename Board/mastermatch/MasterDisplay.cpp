/*
 * Owns both boards and both seat panels and keeps them in step with the rules' state. Refresh
 * carries the state to the screen: it shows or hides the boards, updates the panels and then sets
 * the hand-in menu items. Going the other way, button ids are routed to their board and a dropped
 * peg's point is turned into a hole. Init must run before these, as they rely on the pointers it
 * fills.
 */
#include "mastermatch/MasterDisplay.h"
#include "mastermatch/MasterBoardDisplay.h"
#include "mastermatch/MasterHole.h"
#include "mastermatch/MasterLayout.h"
#include "mastermatch/MasterPlayerDisplay.h"
#include "mastermatch/MasterRoom.h"
#include "mastermatch/rules/MasterHost.h"
#include "mastermatch/rules/MasterState.h"
#include "shell/Shell.h"
#include "voklib/vokscript.h"

#include <cmath>
#include <cstdio>

namespace {
const int kHandInCode = 3015002, kHandInGuess = 3015003, kNearEnough = 25;
} // namespace

MasterDisplay::~MasterDisplay() {
  for (int i = 0; i < 2; ++i) {
    delete boards_[i];
    delete panels_[i];
  }
}

void MasterDisplay::Init() {
  Shell *shell = GetProductShell();
  if (gShell && shell)
    gShell->SetWindowTitle(shell->GetString("SID_MASTER_MASTERMATCH"));
  if (gMasterRoom)
    gMasterRoom->SetPicture(MasterLayout::kRoomPicture);
  for (int i = 0; i < 2; ++i) {
    boards_[i] = new MasterBoardDisplay;
    boards_[i]->Init(i);
  }
  for (int i = 0; i < 2; ++i) {
    panels_[i] = new MasterPlayerDisplay;
    panels_[i]->Init(i);
  }
}

void MasterDisplay::Refresh() {
  MasterRoom *room = gMasterRoom;
  if (!room || !room->State())
    return;
  // A one-board game is played on the starter's board; the & 1 keeps the index at 0 or 1.
  const int starter = room->State()->Data().starter & 1;
  boards_[starter]->Show();
  if (MasterState::GetBoardCount() == 2)
    boards_[1 - starter]->Show();
  else
    boards_[1 - starter]->Hide();
  panels_[0]->Update();
  panels_[1]->Update();
  UpdateGameMenu();
}

// Both items go off first, so with no player to move neither stays on. Refresh calls this after
// testing the room and state used here.
void MasterDisplay::UpdateGameMenu() {
  MasterRoom *room = gMasterRoom;
  room->DisableMenuItem(kHandInCode);
  room->DisableMenuItem(kHandInGuess);
  const MasterState &state = *room->State();
  const int current = state.GetCurrentPlayer();
  if (current < 0)
    return;
  bool code;
  // With two boards a player sets the code on the other one: player 0 gets the code item while
  // board 1 has no code, and the guess item after that.
  if (MasterState::GetBoardCount() == 1)
    code = state.IsCodeOpen(state.Data().starter & 1);
  else
    code = !state.Board(1 - current).codeSet;
  room->EnableMenuItem(code ? kHandInCode : kHandInGuess, true);
}

// Ids below 100 belong to board 0: 20 is its code button, 120 is board 1's.
void MasterDisplay::ButtonPressed(int id) { boards_[id < 100 ? 0 : 1]->ButtonPressed(id); }

void MasterDisplay::GetSeatPosition(int seat, int &x, int &y) const {
  if (seat == 0 || seat == 1) {
    x = seat == 0 ? 9 : 531;
    y = 0;
  }
}

bool MasterDisplay::FindNearestHole(int x, int y, int &board, int &row, int &position) const {
  // Starting at 25 with a strict test makes the limit itself a miss: dx 15 and dy 20 give 25 and
  // fail, while 24.9 is cut to 24 and passes. On a tie the hole met first stays, and with no hit
  // the three outputs are left alone.
  int best = kNearEnough;
  bool found = false;
  const bool twoBoards = MasterState::GetBoardCount() == 2;
  for (int b = 0; b < 2; ++b) {
    // In a one-board game the hidden board still hands out holes, so it has to be skipped.
    if (!twoBoards && b != (boards_[0]->IsShown() ? 0 : 1))
      continue;
    for (int r = -1; r < MasterState::GetRowCount(); ++r)
      for (int k = 0; k < MasterState::GetPegCount(); ++k) {
        const MasterHole *hole = boards_[b]->GetHole(r, k);
        if (!hole)
          continue;
        const double dx = x - (hole->GetX() + MasterLayout::kHoleMiddle);
        const double dy = y - (hole->GetY() + MasterLayout::kHoleMiddle);
        const int distance = static_cast<int>(std::sqrt(dx * dx + dy * dy));
        if (distance < best) {
          best = distance;
          board = b;
          row = r;
          position = k;
          found = true;
        }
      }
  }
  return found;
}

void MasterDisplay::ShowResult() {
  MasterRoom *room = gMasterRoom;
  Shell *shell = GetProductShell();
  if (!room || !room->State() || !shell)
    return;
  const MasterState &state = *room->State();
  const int result = state.GetResult(), starter = state.Data().starter;
  const bool bothHuman = MasterHost::IsPlayerHuman(0) && MasterHost::IsPlayerHuman(1);
  char text[256] = "";
  const char *key = nullptr;
  if (MasterState::GetBoardCount() == 1) {
    if (!bothHuman) {
      if (result == 1)
        key = "SID_MASTER_YOUSOLVEDIT";
      else if (result == 2)
        key = MasterHost::IsPlayerComputer(1) ? "SID_MASTER_GAMEOVER" : "SID_MASTER_YOUSOLVEDIT";
    } else if (result) {
      // result - 1 is the winning seat, so this asks whether the starter won, the player whose
      // board was to be solved.
      key = (result == 1 && starter == 0) || (result == 2 && starter == 1) ? "SID_MASTER_YOUSOLVEDIT"
                                                                          : "SID_MASTER_GAMEOVER";
    }
  } else if (result == 1 || result == 2) {
    std::snprintf(text, sizeof text, shell->GetString("SID_MASTER_WINS_FORMAT"), shell->GetPlayerName(result - 1));
  } else if (result == 3) {
    key = "SID_MASTER_TIE";
  } else if (state.IsRoundOver()) {
    // The round has ended without a game result of 1 to 3, so the text tells who solved a board.
    const bool solved0 = state.IsBoardSolved(0), solved1 = state.IsBoardSolved(1);
    if (solved0 && solved1)
      key = "SID_MASTER_BOTHSOLVED";
    else if (solved0 || solved1)
      std::snprintf(text, sizeof text, shell->GetString("SID_MASTER_ONLYSOLVED_FORMAT"),
                    shell->GetPlayerName(solved0 ? 0 : 1));
    else if (state.IsBoardOutOfGuesses(0) && state.IsBoardOutOfGuesses(1))
      key = "SID_MASTER_NOBODYSOLVED";
  }
  // The branches above set either key or text, so this doesn't overwrite a formatted line; with
  // neither set nothing is shown.
  if (key)
    std::snprintf(text, sizeof text, "%s", shell->GetString(key));
  if (text[0])
    room->ShowText(text);
}

void MasterDisplay::StopAll() {
  if (gMasterRoom && gMasterRoom->RoomScript()) {
    gMasterRoom->RoomScript()->SetScript(nullptr);
    gMasterRoom->RoomScript()->ClearTicks();
  }
  if (Shell *shell = GetProductShell())
    shell->SilenceCharacters();
}
