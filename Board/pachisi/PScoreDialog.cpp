/*
 * Builds the standings window and handles its OK button. CreateControls asks the table for the
 * seats in ranked order and turns each into a name and a home text. The joined texts stay in
 * members for the getters. ButtonPressed hides the window, may ask whether to play on, and hands
 * the answer to the table before the room closes the dialog.
 */
#include "pachisi/PScoreDialog.h"
#include "pachisi/PachisiRoom.h"
#include "pachisi/rules/PachisiTable.h"
#include "common/FormatConversions.h"
#include "platform/hostcalls.h"
#include "shell/Shell.h"
#include "voklib/vokscript.h"
#include "voklib/voktext.h"
#include "win32/msgbox.h"

#include <cstdio>

namespace {
const int kPicture = 3000243, kOkView = 3300228, kOkId = 1;
const uint32_t kLeftTop = 5, kRightMiddle = 18, kRightTop = 48;

const char *Text(const char *key) { return GetProductShellString(key); }
} // namespace

std::string PachisiWinsText(const char *format, const char *name) {
  // A format whose conversions don't match would make snprintf read arguments that were not
  // passed, so such a string is dropped and the bare name is returned. A null name becomes an
  // empty text.
  if (!FormatHasConversions(format, "s"))
    return name ? name : "";
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, format, name ? name : "");
  return buffer;
}

std::string PachisiHomeText(const char *format, int pieces) {
  if (!FormatHasConversions(format, "d"))
    return std::to_string(pieces);
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, format, pieces);
  return buffer;
}

void PScoreDialog::CreateControls() {
  Shell *shell = GetProductShell();
  PachisiTable *table = roomPachisi ? roomPachisi->theTable : nullptr;
  if (!shell || !table)
    return;
  SetPicture(kPicture, 0);
  int seats[4] = {}, count = 0;
  table->RankSeats(seats, &count);
  title_ = PachisiWinsText(Text("SID_PACHISI_WINS_FORMAT"), table->GetWinnerName());
  AddText(nullptr, -1, title_.c_str(), 73, 245, 25, 3, 3, 1, kRightMiddle, -1);
  AddRect(nullptr, -1, 252, 1, 2, 124, 1, 134, 147, 162, 134, 147, 162);
  AddRect(nullptr, -1, 252, 1, 3, 125, 1, 255, 255, 255, 255, 255, 255);
  count_ = 0;
  // Rows follow the ranking, at y 40, 60, 80 and 100. The limit of 4 matches the size of seats and
  // rows_.
  for (int i = 0; i < count && i < shell->CountSeatedPlayers() && i < 4; ++i) {
    PachisiPlayer *player = table->Player(seats[i]);
    const char *name = shell->GetPlayerName(seats[i]);
    AddText(nullptr, -1, name, 31, 150, 16, 20, 40 + 20 * i, 1, kLeftTop, -1);
    const std::string home = PachisiHomeText(Text("SID_PACHISI_HOME_FORMAT"), player->CountFinished());
    AddText(nullptr, -1, home.c_str(), 31, 100, 16, 155, 40 + 20 * i, 1, kRightTop, -1);
    rows_[i] = std::string(name ? name : "") + " " + home;
    ++count_;
  }
  AddButton(nullptr, kOkId, kOkView, 97, 132, 3, Text("SID_GENERIC_OK"), 72, 75, 74, 75, 13);
}

void PScoreDialog::ButtonPressed(int id) {
  if (id != kOkId) {
    vokDialogBox::ButtonPressed(id);
    return;
  }
  PachisiRoom *room = roomPachisi;
  PachisiTable *table = room ? room->theTable : nullptr;
  Shell *shell = GetProductShell();
  if (!room || !table || !shell)
    return;
  Hide();
  // With 4 active players and 2 finished, 2 are still out and the question is asked. With 3
  // finished the answer stays false without asking.
  bool playOn = false;
  // Places are played for only while two or more are still out.
  if (table->CountActive() - table->CountFinishedPlayers() >= 2)
    playOn = ShowMessageBox(Text("SID_PACHISI_FINISH_QUERY"), Text("SID_PACHISI_PACHISI"), MB_YESNO) == IDYES;
  table->ScoreDialogClosed(playOn);
  room->CloseScoreDialog();
}
