/*
 * Lays out a table of headings and two player rows, fills it from the global table and announces
 * the outcome. CreateControls must run before ShowResult, which does no more than show the dialog
 * while the result line is null. The figures are read once, in CreateControls, whereas the outcome
 * is worked out in ShowResult from the ships still afloat.
 */
#include "battleships/BSScoreDialog.h"
#include "battleships/BattlePlayer.h"
#include "battleships/BattleShellCalls.h"
#include "battleships/BattleShipsTable.h"
#include "battleships/RoomBattleShips.h"
#include "voklib/vokrect.h"
#include "voklib/vokscript.h"
#include "voklib/voktext.h"
#include "voklib/vokview.h"

#include <cstdio>

namespace {
const int kOkButtonView = 3300229, kMarkerView = 2300604;
const int kCellFont = 31, kResultFont = 73, kLabelFont = 72;
const int kColumnX[4] = {9, 139, 204, 269}, kRowY[3] = {35, 84, 119};
const char kEnter = 13;
} // namespace

BSScoreDialog::BSScoreDialog() : vokDialogBox(true, nullptr) {}

void BSScoreDialog::CreateControls() {
  BattleShipsTable *table = gBattleShipsTable;
  const char *ok = battleshell::Text("SID_GENERIC_OK");
  AddButton(nullptr, 0, kOkButtonView, 125, 155, 3, ok, kLabelFont, kLabelFont, kLabelFont, kLabelFont, kEnter);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c) {
      // Ids run row by row from 10, so row 2, column 3 gets 21.
      cells_[r][c] = AddText(nullptr, 10 + 4 * r + c, "", kCellFont, c == 0 ? 120 : 55, r == 0 ? 40 : 20, kColumnX[c],
                             kRowY[r], 1, 5, -1);
      if (cells_[r][c])
        cells_[r][c]->SetAlignment(0x30);
    }
  marker_ = AddView(nullptr, 2, kMarkerView, 0, 0, 100, 0, 255, false);
  if (marker_)
    marker_->Hide();
  AddRect(nullptr, 3, 329, 1, 3, 148, 1, 134, 147, 162, 0, 0, 0);
  AddRect(nullptr, 4, 329, 1, 4, 149, 1, 255, 255, 255, 0, 0, 0);
  resultLine_ = AddText(nullptr, 5, "", kResultFont, 322, 25, 3, 3, 1, 0x12, -1);
  // Without a table the controls exist, but headings and figures stay blank.
  if (!table)
    return;
  const char *headings[3] = {"SID_BATTLING_SHOTSFIRED", "SID_BATTLING_HITS", "SID_BATTLING_SHIPSSUNK"};
  for (int c = 1; c < 4; ++c)
    if (cells_[0][c])
      cells_[0][c]->SetText(battleshell::Text(headings[c - 1]));
  // Row 0 holds the headings, so seat 0 fills row 1 and seat 1 row 2.
  for (int seat = 0; seat < 2; ++seat) {
    BattlePlayer *player = seat == 0 ? table->GetPlayerOne() : table->GetPlayerTwo();
    vokText **row = cells_[seat + 1];
    if (row[0])
      row[0]->SetTextToFit(battleshell::PlayerName(seat));
    if (row[1])
      row[1]->SetNumber(player->Side().shotsFired);
    if (row[2])
      row[2]->SetNumber(player->Side().hits);
    // Ships sunk are counted from the other side: an opponent with 2 afloat gives 3.
    if (row[3])
      row[3]->SetNumber(5 - player->GetOpponent()->ShipsAfloat());
  }
}

void BSScoreDialog::ShowResult() {
  BattleShipsTable *table = gBattleShipsTable;
  Show();
  if (!table || !resultLine_)
    return;
  const int a = table->GetPlayerOne()->ShipsAfloat(), b = table->GetPlayerTwo()->ShipsAfloat();
  char line[64];
  int winnerRow = 0;
  // The tie is tested first, because two lost fleets would also meet the next condition and name
  // player two the winner.
  if (a + b == 0) {
    battleshell::Format(line, sizeof line, "SID_BATTLING_TIEGAME");
  } else if (a == 0) {
    battleshell::Format(line, sizeof line, "SID_BATTLING_WINS_FORMAT", battleshell::PlayerName(1));
    winnerRow = 2;
  } else if (b == 0) {
    battleshell::Format(line, sizeof line, "SID_BATTLING_WINS_FORMAT", battleshell::PlayerName(0));
    winnerRow = 1;
  } else {
    battleshell::Format(line, sizeof line, "SID_BATTLING_CURRENTSTANDINGS");
  }
  resultLine_->SetText(line);
  // Row 0 can never be a winner's row, so 0 serves as no winner and the marker is left alone.
  if (marker_ && winnerRow && cells_[winnerRow][3]) {
    marker_->SetPosition(cells_[winnerRow][3]->GetLeft() - 10, cells_[winnerRow][3]->GetTop() - 7);
    marker_->Show();
  }
}

void BSScoreDialog::ButtonPressed(int) {
  Hide();
  dismissed_ = true;
  if (!endOfGame_)
    return;
  // Zero ticks cue the room's script to go on, but only at the end of a game.
  if (gRoomBattleShips && gRoomBattleShips->GetScript())
    gRoomBattleShips->GetScript()->SetTicks(0);
  if (BattleShipsTable *table = gBattleShipsTable)
    table->RefreshPanels(false, false);
}
