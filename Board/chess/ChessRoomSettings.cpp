// ChessRoom's pages of the settings dialog: the options page (colours, skill, board style,
// the set-up panel and the side to move) and a colour list beside each seated player.
#include "chess/ChessCore.h"
#include "chess/ChessEngine.h"
#include "chess/ChessGame.h"
#include "chess/ChessHelpText.h"
#include "chess/ChessMiniSetup.h"
#include "chess/ChessRoom.h"
#include "chess/ChessSettings.h"
#include "shell/Player.h"
#include "shell/SettingsDialog.h"
#include "shell/Shell.h"
#include "shell/roomdialogs.h"
#include "shell/shelltypes.h"
#include "voklib/vokbutton.h"
#include "voklib/vokdroplistbutton.h"
#include "voklib/vokevent.h"
#include "voklib/vokradiobutton.h"
#include "voklib/vokradiobuttongroup.h"
#include "voklib/voktab.h"
#include "voklib/voktext.h"

namespace {
enum Group { kColoursBox = 2, kAlternate = 3, kSkill = 4, kBoardStyle = 5, kLayoutBox = 6, kHelp = 100 };
// The page adds these controls as firstId + 802, + 803, + 1100 and + 1200 but looks the side
// buttons up by the numbers here, so the two agree when firstId is 50.
const int kSideGroup = 851, kBlackToMove = 852, kWhiteToMove = 853, kClearButton = 1150, kResetButton = 1250;
const int kSideView = 3300202, kButtonView = 3300222;
// The colour items and the first of two consecutive menus from ChessRoomInterface's table; the
// seat number is added to the menu id.
const int kWhiteItem = 100105, kBlackItem = 100106, kFirstColourMenu = 3006007;
const int kTextFont = 31, kLabelFont = 72, kPressedFont = 75, kDisabledFont = 74, kRolloverFont = 65;
const int kTextPressedFont = 69, kTextDisabledFont = 66;

// Without a shell the key itself is returned, so a label still has some text.
const char *Text(const char *key) { return GetProductShell() ? GetProductShell()->GetString(key) : key; }

// Folds two flags into the index of the style list: 0 is 3D, 1 marble, 2 wood. woodBoard counts
// only when board2D is set. ApplySettings does the reverse, so the order of kStyles must match
// both.
int BoardStyleOf(const ChessSettings &s) { return s.board2D == 0 ? 0 : s.woodBoard == 0 ? 1 : 2; }

void AddSideButton(SettingsDialog *dialog, vokTab *page, int id, int x, const char *key) {
  // Both side buttons pass the same kSideGroup, which makes them exclude each other. The call
  // returns the group, so the button has to be fetched from it by id before it can go on the page.
  vokRadioButtonGroup *group = dialog->AddRadioButton(nullptr, nullptr, id, kSideGroup, kSideView, x, 241, 2, Text(key),
                                                      kTextFont, kTextPressedFont, kTextDisabledFont, kTextFont, 20, 0);
  if (group && page) {
    page->AddToPage(group);
    page->AddToPage(group->GetById(id));
  }
}

void AddSetupButton(SettingsDialog *dialog, vokTab *page, vokButton *button, int id, int x, const char *key,
                    char hotkey) {
  vokButton *added = dialog->AddButton(button, id, kButtonView, x, 269, 2, Text(key), kLabelFont, kPressedFont,
                                       kDisabledFont, kLabelFont, hotkey);
  if (added && page)
    page->AddToPage(added);
}
} // namespace

void ChessRoom::AddSettingsPage(vokTab *settingsTab, vokTab *, SettingsDialog *dialog, int32_t firstId) {
  uint8_t *block = ChessSettingsBlock();
  if (!dialog || !game || !block)
    return;
  ChessSettings s = ReadChessSettings(block);
  // seatColor is the working copy for as long as the dialog is open. The seat lists change it, and
  // the block takes it over only in ApplySettings.
  seatColor[0] = s.playerIsWhite ? 0 : 1;
  seatColor[1] = 1 - seatColor[0];
  vokTab *page = settingsTab ? settingsTab : dialog->GetTab(SettingsDialog::kSettingsTab);
  // The panel is created once and kept by the room; later openings only attach it to the new page
  // and dialog.
  if (!miniSetup)
    miniSetup = new ChessMiniSetup;
  miniSetup->SetPage(page, dialog);
  miniSetup->Build();

  static const char *const kSkills[] = {"SID_GENERIC_SKILLBEGINNER", "SID_GENERIC_SKILLINTERMEDIATE",
                                        "SID_GENERIC_SKILLEXPERT"};
  static const char *const kStyles[] = {"SID_CHESS_3DVIEW", "SID_CHESS_2DVIEW_MARBLE", "SID_CHESS_2DVIEW_WOOD"};
  dialog->AddGroupBox(kColoursBox, Text("SID_CHESS_PIECECOLORS"), 12, 320, 243, 48);
  dialog->AddCheckBox(kAlternate, Text("SID_CHESS_ALTERNATECOLORS"), 18, 334);
  dialog->AddRadioGroupByIds(kSkill, Text("SID_GENERIC_SKILLLEVEL"), 266, 67, 243, 3, kSkills, -1);
  dialog->AddRadioGroupByIds(kBoardStyle, Text("SID_CHESS_BOARDSTYLE"), 266, 168, 243, 3, kStyles, -1);
  dialog->AddGroupBox(kLayoutBox, Text("SID_CHESS_BOARDLAYOUT"), 12, 67, 243, 243);
  miniSetup->LoadFromGame();
  AddSideButton(dialog, page, firstId + 802, 41, "SID_CHESS_BLACKSTURN");
  AddSideButton(dialog, page, firstId + 803, 145, "SID_CHESS_WHITESTURN");
  AddSetupButton(dialog, page, new ChessMiniClearButton, firstId + 1100, 41, "SID_CHESS_CLEAR", 'C');
  AddSetupButton(dialog, page, new ChessMiniResetButton, firstId + 1200, 145, "SID_CHESS_RESET", 'R');
  dialog->AddHelpBox(kHelp, 266, 269, 243, 5, new ChessHelpText);

  const int skill = static_cast<int>(s.skillLevel);
  // Stored skill runs from 1 to 3 and the radio choice from 0 to 2, so 3 selects choice 2. A value
  // out of range, such as 0, selects the middle level.
  dialog->SetRadioChoice(kSkill, skill >= 1 && skill <= 3 ? skill - 1 : 1);
  if (s.alternateColors)
    dialog->SetCheckBox(kAlternate);
  dialog->SetRadioChoice(kBoardStyle, BoardStyleOf(s));
  if (vokRadioButton *side = dialog->GetRadioButton(
          game->GetEngineSideToMove() == CHSBLACK ? kBlackToMove : kWhiteToMove, kSideGroup))
    side->Check();
  // Without the disc the style is fixed at 2D marble. This has to follow the choice set from the
  // block above, which it overrides, and it is written to the block at once, so it holds even if
  // the dialog is never applied.
  if (RunningWithoutDisc()) {
    dialog->SetRadioChoice(kBoardStyle, 1);
    s.board2D = 1;
    s.woodBoard = 0;
    WriteChessSettings(s, block);
    dialog->DisableRadioGroup(kBoardStyle);
  }
}

void ChessRoom::ApplySettings(SettingsDialog *dialog, int32_t) {
  uint8_t *block = ChessSettingsBlock();
  if (!dialog || !game || !block)
    return;
  ChessSettings s = ReadChessSettings(block);
  const int style = dialog->GetRadioChoice(kBoardStyle);
  // Must be worked out while s still holds the stored style, because the assignments below
  // overwrite it. A negative choice counts as no change.
  const bool styleChanged = style >= 0 && style != BoardStyleOf(s);
  const int skill = dialog->GetRadioChoice(kSkill);
  // With no valid choice the stored skill stays, and the engine's level is set from that.
  if (skill >= 0 && skill <= 2)
    s.skillLevel = skill + 1;
  game->GetEngine()->GetCore()->SetLevel(ChessLevelOfSkill(s.skillLevel));
  s.alternateColors = dialog->IsCheckBoxChecked(kAlternate) ? 1 : 0;
  if (style >= 0) {
    s.board2D = style == 0 ? 0 : 1;
    s.woodBoard = style == 2 ? 1 : 0;
  }
  // Written before the views are set up, so whatever reads the block from here on finds the new
  // style.
  WriteChessSettings(s, block);
  if (!RunningWithoutDisc() && styleChanged)
    game->SetUpViews();
  // The turn is taken up again only if the script is idle, the game is still running and input is
  // enabled.
  if (!IsScriptBusy() && !IsGameOver() && game->inputEnabled)
    game->ContinueTurn(2, 0);
  vokRadioButtonGroup *sides = dialog->GetRadioButtonGroup(kSideGroup);
  // Black is the fallback when the group is missing or White is not the selected button.
  const bool blackToMove = !sides || sides->GetSelectedId() != kWhiteToMove;
  game->SetEngineSideToMove(blackToMove ? CHSBLACK : CHSWHITE);
  // s.playerIsWhite is still the old colour here and seatColor[0] the new one, so this call must
  // come before the field is updated.
  game->SetPersonSide(s.playerIsWhite ? CHSWHITE : CHSBLACK, seatColor[0] == 0 ? CHSWHITE : CHSBLACK);
  // Read afresh because the calls since the last write may have changed the block; writing back
  // the older copy would undo that.
  s = ReadChessSettings(block);
  s.playerIsWhite = seatColor[0] == 0 ? 1 : 0;
  WriteChessSettings(s, block);
  if (Shell *shell = GetProductShell())
    shell->SaveMainPlayer();
  // An edited set-up replaces the position and carries the side to move with it. Otherwise the
  // game goes on from its present position with the chosen side.
  if (miniSetup && miniSetup->IsChanged())
    miniSetup->Apply(blackToMove);
  else
    game->FollowSideToMove();
}

// Also called again by SettingsDropListChanged to show a swap, so it must cope with rows that are
// already there.
void ChessRoom::BuildSeatRows(vokTab *tab, SettingsDialog *dialog, int32_t firstId) {
  if (!dialog || !tab)
    return;
  SeatPosition at[2] = {};
  GetSeatPanelPositions(at, 2);
  for (int seat = 0; seat < 2; ++seat) {
    // Lists take offsets 3000 and 3001 and labels 3002 and 3003. A third seat would make the two
    // ranges collide.
    const int id = firstId + 3000 + seat, labelId = firstId + 3002 + seat;
    vokDropListButton *list = PlaceSeatColourList(tab, dialog, seat, at[seat], id, kFirstColourMenu + seat, labelId,
                                                  Text("SID_CHESS_COLOR_COLON"));
    if (list)
      list->SelectItem(seatColor[seat] == 1 ? kBlackItem : kWhiteItem, false);
  }
}

void ChessRoom::SettingsDropListChanged(SettingsDialog *dialog, int32_t firstId, int32_t menuItem,
                                        int32_t dropListId) {
  // Recovers the seat from the id: with firstId 50, list 3051 is seat 1. Ids of other lists fall
  // outside 0 and 1 and are ignored.
  const int seat = dropListId - (firstId + 3000);
  if (!dialog || seat < 0 || seat > 1 || (menuItem != kWhiteItem && menuItem != kBlackItem))
    return;
  seatColor[seat] = menuItem == kWhiteItem ? 0 : 1;
  // The seats must hold opposite colours, so giving White to seat 1 makes seat 0 Black.
  seatColor[1 - seat] = 1 - seatColor[seat];
  BuildSeatRows(dialog->GetTab(SettingsDialog::kPlayersTab), dialog, SettingsDialog::kFirstGameId);
}

void ChessRoom::SettingsRollover(vokEvent *event, vokText *helpText) {
  if (!helpText)
    return;
  const int base = SettingsDialog::kFirstGameId + 3000;
  // The null tests sit in the loop condition so that a missing dialog or event still reaches the
  // line that clears the help text.
  for (int seat = 0; seat < 2 && gSettingsDialog && event; ++seat)
    if (vokDropListButton *list = gSettingsDialog->GetDropListButton(base + seat); list && list->OnMe(event)) {
      helpText->SetFont(kRolloverFont, -1, vokColor{1, 1, 1});
      helpText->SetText(Text("SID_CHESS_COLOR_ROLLOVER"));
      return;
    }
  helpText->SetText("");
}
