/*
 * Builds the score dialog shown after a classic game and, if asked to, passes control on when it
 * closes. CreateControls reads the results from the state and the play time from the game, so both
 * must still hold the finished game when it runs. Closing hides the dialog, and with the continue
 * flag set it also moves the state to phase 6 and wakes the room script.
 */
#include "mahjong/MJMahjongScoreDialog.h"
#include "mahjong/MJMahjongGame.h"
#include "mahjong/MahjongFamilyObjects.h"
#include "mahjong/MahjongRoom.h"
#include "mahjong/rules/MJMahjongState.h"
#include "shell/Shell.h"
#include "voklib/vokbutton.h"
#include "voklib/voktext.h"

#include <cstdio>

namespace {
const int kOkView = 3300229, kTitleFont = 73, kTextFont = 31, kLabelFont = 72, kPressedFont = 75,
          kDisabledFont = 74;

// Without a shell the key itself serves as the text.
const char *Text(const char *key) { return GetProductShell() ? GetProductShell()->GetString(key) : key; }
} // namespace

// A timed game reads only the seconds, an untimed one only the ticks, at 60 to a second. 125
// seconds give 2 minutes and 5 seconds; 450000 ticks give 450000 / 216000 = 2 hours and 125 % 60 =
// 5 minutes. The format text must take number, word, number, word in that order, and size must be
// the buffer's real size.
void MahjongTimeText(char *buffer, int size, bool timed, int seconds, int ticks) {
  int a, b;
  const char *wordA, *wordB;
  if (timed) {
    a = seconds / 60, b = seconds % 60;
    wordA = Text(a == 1 ? "SID_MAHJONG_MIN" : "SID_MAHJONG_MINS");
    wordB = Text(b == 1 ? "SID_MAHJONG_SEC" : "SID_MAHJONG_SECS");
  } else {
    a = ticks / 216000, b = (ticks / 3600) % 60;
    wordA = Text(a == 1 ? "SID_MAHJONG_HR" : "SID_MAHJONG_HRS");
    wordB = Text(b == 1 ? "SID_MAHJONG_MIN" : "SID_MAHJONG_MINS");
  }
  std::snprintf(buffer, static_cast<size_t>(size), Text("SID_MAHJONG_TIME_FORMAT"), a, wordA, b, wordB);
}

MJMahjongScoreDialog::MJMahjongScoreDialog(bool continueAfter) : vokDialogBox(true, nullptr), continue_(continueAfter) {}

void MJMahjongScoreDialog::CreateControls() {
  Shell *shell = GetProductShell();
  MJMahjongState *s = gMahjong.classicState;
  MJMahjongGame *game = gMahjong.classicGame;
  if (!shell || !s)
    return;
  SetDragBarHeight(30);
  const bool two = s->GetNumPlayers() == 2;
  char title[200];
  if (two) {
    // A negative winner means there is no name to show, so the format receives an empty one.
    const int winner = s->GetWinner();
    std::snprintf(title, sizeof title, Text("SID_MAHJONG_WINS_FORMAT"), winner >= 0 ? shell->GetPlayerName(winner) : "");
  } else {
    std::snprintf(title, sizeof title, "%s", Text("SID_MAHJONG_FINALSCORE"));
  }
  titleText_ = AddText(nullptr, 1, title, kTitleFont, 347, 25, 3, 3, 1, kAlignMiddle | kAlignRight, -1);
  if (vokButton *ok = AddButton(nullptr, 1, kOkView, 138, 181, 3, Text("SID_GENERIC_OK"), kLabelFont, kPressedFont,
                                kDisabledFont, -1, 13))
    ok->SetHotkey2(' ');
  const struct {
    const char *key;
    int x, width;
  } headings[] = {{"SID_MAHJONG_MATCHESFOUND", 125, 55}, {"SID_MAHJONG_MATCHESLEFT", 188, 55},
                  {"SID_MAHJONG_TOTALTIMESPENT", 245, 105}};
  for (const auto &h : headings)
    AddText(nullptr, 2, Text(h.key), kTextFont, h.width, 40, h.x, 54, 1, kAlignCenter | kAlignMiddle, -1);
  // Tiles left belong to the shared table, so both rows of a challenge show the same number: 10
  // tiles are 5 pairs.
  const int pairsLeft = s->CountTilesRemaining() / 2;
  const int ticks = game ? game->PlayTicks() : 0;
  for (int row = 0; row < (two ? 2 : 1); ++row) {
    const int y = row == 0 ? 104 : 139;
    vokText *name = AddText(nullptr, 3, "", kTextFont, row == 0 ? 120 : 110, 20, 10, y, 1, kAlignLeft | kAlignMiddle, -1);
    if (name)
      name->SetTextToFit(shell->GetPlayerName(row));
    char text[100];
    std::snprintf(text, sizeof text, "%i", s->Player(row).pairs);
    AddText(nullptr, 3, text, kTextFont, 55, 20, 125, y, 1, kAlignCenter | kAlignMiddle, -1);
    std::snprintf(text, sizeof text, "%i", pairsLeft);
    AddText(nullptr, 3, text, kTextFont, 55, 20, 188, y, 1, kAlignCenter | kAlignMiddle, -1);
    MahjongTimeText(text, sizeof text, s->UseTimer(), s->Player(row).timeUsed, ticks);
    AddText(nullptr, 3, text, kTextFont, 105, 20, 245, y, 1, kAlignCenter | kAlignMiddle, -1);
  }
  // This note sits at y 139, where the second player's row would be. Limiting it to solo games
  // keeps the two from overlapping.
  if (!two && s->GetReshuffles() > 0) {
    char text[100];
    std::snprintf(text, sizeof text, "(%i %s)", s->GetReshuffles(),
                  Text(s->GetReshuffles() == 1 ? "SID_MAHJONG_RESHUFFLE" : "SID_MAHJONG_RESHUFFLES"));
    AddText(nullptr, 4, text, kTextFont, 110, 20, 10, 139, 1, kAlignLeft | kAlignMiddle, -1);
  }
  AddHorizontalLine(3, 175, 353);
}

// Gives an empty string until CreateControls has added the title.
const char *MJMahjongScoreDialog::GetTitleText() const { return titleText_ ? titleText_->GetText() : ""; }

// The id is ignored, so whichever button is pressed closes the dialog.
void MJMahjongScoreDialog::ButtonPressed(int) {
  Hide();
  if (continue_ && gMahjong.classicState && gMahjong.room) {
    gMahjong.classicState->SetGamePhase(6);
    gMahjong.room->WakeScript(0);
  }
}
