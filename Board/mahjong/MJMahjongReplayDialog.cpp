/*
 * Offers the choices that follow a classic game and turns the chosen one into a phase for the room
 * script. CreateControls builds the radio buttons and disables those the state does not allow.
 * ButtonPressed records the statistics if they are due, prepares the state, sets the phase and
 * wakes the script, which then does the actual work.
 */
#include "mahjong/MJMahjongReplayDialog.h"
#include "mahjong/MJMahjongDisplay.h"
#include "mahjong/MJMahjongGame.h"
#include "mahjong/MahjongFamilyObjects.h"
#include "mahjong/MahjongRoom.h"
#include "mahjong/rules/MahjongRules.h"
#include "platform/sysfuncs.h"
#include "shell/Shell.h"
#include "voklib/vokbutton.h"
#include "voklib/vokradiobuttongroup.h"
#include "voklib/voktext.h"

namespace {
const int kGroup = 10, kRadioView = 3300202, kOkView = 3300229, kLeaveView = 3300222;
const int kTitleFont = 73, kTextFont = 31, kPressedText = 69, kDisabledText = 66, kLabelFont = 72, kPressedFont = 75,
          kDisabledFont = 74;
const char *Text(const char *key) { return GetProductShell() ? GetProductShell()->GetString(key) : key; }
} // namespace

MJMahjongReplayDialog::MJMahjongReplayDialog() : vokDialogBox(true, nullptr) {}

void MJMahjongReplayDialog::CreateControls() {
  MJMahjongState *s = gMahjong.classicState;
  if (!s)
    return;
  AddText(nullptr, 1, Text("SID_MAHJONG_PLAYAGAIN"), kTitleFont, 322, 25, 3, 3, 1, kAlignMiddle | kAlignRight, -1);
  // The order must follow the Choice enum, since a button's id is kNewLayout plus its index here:
  // index 4 becomes 7, kUndoLast.
  const char *keys[] = {"SID_MAHJONG_NEWLAYOUT", "SID_MAHJONG_SAMESHUFFLE", "SID_MAHJONG_SAMENOSHUFFLE",
                        "SID_MAHJONG_SHUFFLEREMAINING", "SID_MAHJONG_UNDOLASTMOVE"};
  for (int i = 0; i < 5; ++i)
    AddRadioButton(nullptr, nullptr, kNewLayout + i, kGroup, kRadioView, 46, 50 + 30 * i, 3, Text(keys[i]), kTextFont,
                   kPressedText, kDisabledText, kTextFont, 20, 0);
  if (vokButton *ok = AddButton(nullptr, 1, kOkView, 80, 225, 3, Text("SID_GENERIC_OK"), kLabelFont, kPressedFont,
                                kDisabledFont, -1, 13))
    ok->SetHotkey2(' ');
  AddButton(nullptr, 2, kLeaveView, 170, 225, 3, Text("SID_MAHJONG_LEAVE"), kLabelFont, kPressedFont, kDisabledFont,
            -1, 27);
  AddHorizontalLine(3, 218, 329);
  if (vokRadioButtonGroup *group = GetRadioButtonGroup(kGroup))
    group->SelectById(kNewDeal);
  auto disable = [this](int id) {
    if (vokRadioButtonGroup *group = GetRadioButtonGroup(kGroup))
      group->DisableById(id);
  };
  // Reshuffling and undoing need a solo game that is still open, with tiles on the table. Undo
  // also needs a pair removed above the undo floor. With a single free tile no shuffle can offer a
  // pair, so that choice is disabled.
  const bool tilesLeft = s->CountTilesRemaining() > 0;
  if (tilesLeft && !s->AllPlayersOut() && s->GetNumPlayers() == 1) {
    if (s->GetPairsRemoved() > s->GetUndoFloor()) {
      if (MahjongRules::CountFreeTiles(*s) == 1)
        disable(kShuffleRemaining);
    } else {
      disable(kUndoLast);
    }
  } else {
    disable(kShuffleRemaining);
    disable(kUndoLast);
  }
}

// Falls back to a new deal when the group is missing or nothing in the choice range is selected.
int MJMahjongReplayDialog::GetChoice() const {
  vokRadioButtonGroup *group = GetRadioButtonGroup(kGroup);
  return group && group->GetSelectedId() >= kNewLayout ? group->GetSelectedId() : kNewDeal;
}

void MJMahjongReplayDialog::ButtonPressed(int id) {
  MJMahjongState *s = gMahjong.classicState;
  MJMahjongGame *game = gMahjong.classicGame;
  Shell *shell = GetProductShell();
  // Radio buttons report here as well; picking one must leave the dialog open until OK or Leave.
  if (id >= kNewLayout && id <= kUndoLast)
    return;
  if (!s || !game || !shell)
    return;
  if (id == 1) {
    const int choice = GetChoice();
    // Must come before the switch, which changes the reshuffle count. A game is recorded while the
    // count is 0, so one that is reshuffled is recorded at its first reshuffle and not again when
    // it finally ends. Undo continues the same game and records nothing.
    if (s->GetReshuffles() == 0 && choice != kUndoLast)
      game->RecordStatistics();
    switch (choice) {
    case kNewLayout:
      s->SetReshuffles(0);
      s->SetGamePhase(0);
      break;
    case kNewDeal:
      s->SetReshuffles(0);
      s->SetGamePhase(1);
      break;
    case kSameDeal:
      s->SetReshuffles(0);
      // Phase 1 serves both deals; this flag is what tells the same deal from a new one.
      game->SetReplay(true);
      s->SetGamePhase(1);
      break;
    case kShuffleRemaining:
      s->AddReshuffle();
      game->ReshuffleRemaining();
      s->SetGamePhase(4);
      if (gMahjong.classicDisplay)
        gMahjong.classicDisplay->Refresh();
      break;
    case kUndoLast:
      // Taking back a pair from this dialog is counted as a hint.
      s->AddHint();
      game->UndoLastMove();
      s->SetGamePhase(4);
      break;
    }
    if (gMahjong.room)
      gMahjong.room->WakeScript(0);
    Hide();
  } else if (id == 2) {
    // Leaving follows the same rule as OK: a game already recorded at its reshuffle is not counted
    // twice.
    if (s->GetReshuffles() == 0)
      game->RecordStatistics();
    Hide();
    shell->GoToRoom(1000);
  } else {
    ReportAssert("false", "mahjong", __LINE__);
  }
}
