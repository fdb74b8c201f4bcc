// The Double Cross options page and the seats' tile colours on the players page.
#include "doublecross/DblCrossDisplay.h"
#include "doublecross/DblCrossRoom.h"
#include "doublecross/DblCrossSettingsHelpText.h"
#include "doublecross/rules/DblCrossSettings.h"
#include "shell/GameSettings.h"
#include "shell/Player.h"
#include "shell/SettingsDialog.h"
#include "shell/Shell.h"
#include "shell/roomdialogs.h"
#include "voklib/vokcheckbox.h"
#include "voklib/vokdroplistbutton.h"
#include "voklib/vokevent.h"
#include "voklib/vokradiobuttongroup.h"
#include "voklib/voktab.h"
#include "voklib/voktext.h"

// ---- The options page ----
namespace {
// ApplySettings also takes the presence of a list under one of these ids as the sign that the seat
// plays, so the ids have to match between BuildSeatRows, ApplySettings, SettingsDropListChanged
// and SettingsRollover.
const int kColourListBase = 1000; // the seats' tile-colour lists: the page's id base + 1000 + seat
// The order here is a contract: entry i is the check box of group kFirstCheck + i, and kCheckX,
// the on[] array in AddSettingsPage and the fields[] array in ApplySettings follow the same order.
// Verbose stands last so that OptionsChanged can leave it out by comparing just the first six.
const char *const kChecks[7] = {"Include colored bombs",      "Include directional bombs", "Include bonus point spaces",
                                "Include blocking spaces",    "Grid mode",                 "Include mystery spaces",
                                "Verbose descriptions"};
// Grid mode is indented under blocking spaces, the option it depends on.
const int kCheckX[7] = {18, 18, 18, 18, 41, 18, 18};
const char *const kTimes[4] = {"30 seconds", "45 seconds", "60 seconds", "Unlimited"};
const char *const kSizes[2] = {"3 letter word", "4 letter word"};
const char *const kSkills[3] = {"Beginner", "Intermediate", "Expert"};

// Turns a stored limit in seconds into an index into kTimes. A value other than 30, 45 or 60, such
// as the 0 that ApplySettings stores for no limit, shows as Unlimited.
int TimeChoice(int limit) { return limit == 30 ? 0 : limit == 45 ? 1 : limit == 60 ? 2 : 3; }

const int kRadioView = 3300202, kTextFont = 31, kTextPressedFont = 69, kTextDisabledFont = 66;
struct Spot {
  int x, y;
};
const Spot kTimeSpots[4] = {{280, 95}, {395, 95}, {280, 120}, {395, 120}};
const Spot kSizeSpots[2] = {{26, 314}, {26, 339}};
const Spot kSkillSpots[3] = {{280, 179}, {395, 179}, {280, 204}};

// A framed radio group with its buttons where the page places them (row by row), under the
// dialog's numbering of group g (buttons g*100+52+i in the radio group g*100+51).
void AddRadios(SettingsDialog *dialog, int group, const char *title, int x, int y, int width, int height, int count,
               const char *const *texts, const Spot *spots) {
  dialog->AddGroupBox(group, title, x, y, width, height);
  vokTab *tab = dialog->GetTab(SettingsDialog::kSettingsTab);
  for (int i = 0; i < count; ++i) {
    // The call returns the group rather than the new button, so the button is fetched by its id
    // below to be put on the page as well.
    vokRadioButtonGroup *radios = dialog->AddRadioButton(
        nullptr, nullptr, SettingsDialog::ControlIdOf(group, i), group * 100 + 51, kRadioView, spots[i].x, spots[i].y,
        1, texts[i], kTextFont, kTextPressedFont, kTextDisabledFont, kTextFont, 20, 0);
    if (tab && radios) {
      tab->AddToPage(radios);
      tab->AddToPage(radios->GetById(SettingsDialog::ControlIdOf(group, i)));
    }
  }
}
} // namespace

void DblCrossRoom::AddSettingsPage(vokTab *, vokTab *, SettingsDialog *dialog, int32_t) {
  if (!dialog)
    return;
  // dialogColours_ is the dialog's working copy of the seat colours: the players page edits it,
  // and the stored record keeps its own colours until ApplySettings copies them over.
  const DblCrossSettings s = DblCrossDisplay::MainSettings();
  for (int i = 0; i < 4; ++i)
    dialogColours_[i] = s.colour[i];
  dialog->AddGroupBox(DblCrossSettingsHelpText::kOptionsBox, "Game Options", 12, 78, 244, 194);
  const uint8_t on[7] = {s.colouredBombs, s.directionalBombs, s.bonusSpaces, s.blockSpaces, s.gridMode, s.mysterySpaces,
                         s.verbose};
  for (int i = 0; i < 7; ++i) {
    const int group = DblCrossSettingsHelpText::kFirstCheck + i;
    dialog->AddCheckBox(group, kChecks[i], kCheckX[i], 95 + 25 * i);
    if (on[i])
      dialog->SetCheckBox(group);
  }
  // Sets the opening state of the dependent box; from then on SettingsButtonPressed keeps it in
  // step with the blocking spaces box.
  if (!s.blockSpaces)
    dialog->DisableControl(DblCrossSettingsHelpText::kGridGroup);
  AddRadios(dialog, DblCrossSettingsHelpText::kTimeGroup, "Time Limit For Turn", 266, 78, 244, 68, 4, kTimes,
            kTimeSpots);
  dialog->SetRadioChoice(DblCrossSettingsHelpText::kTimeGroup, TimeChoice(s.timeLimit));
  AddRadios(dialog, DblCrossSettingsHelpText::kSizeGroup, "Minimum Word Size", 12, 294, 244, 72, 2, kSizes, kSizeSpots);
  // A stored size other than 4 shows as the three letter choice.
  dialog->SetRadioChoice(DblCrossSettingsHelpText::kSizeGroup, s.minWordSize == 4 ? 1 : 0);
  AddRadios(dialog, DblCrossSettingsHelpText::kSkillGroup, "Skill Level", 266, 162, 244, 68, 3, kSkills, kSkillSpots);
  // Skill is stored as 1 to 3 while the radio choice runs from 0 to 2.
  dialog->SetRadioChoice(DblCrossSettingsHelpText::kSkillGroup, s.skill - 1);
  dialog->AddGroupBox(DblCrossSettingsHelpText::kHelpGroup, "Help", 266, 254, 244, 112);
  vokText *help = dialog->AddText(new DblCrossSettingsHelpText, DblCrossSettingsHelpText::kHelpGroup * 100 + 51, "",
                                  DblCrossSettingsHelpText::kFont, 230, 91, 276, 264, 3, kAlignLeft | kAlignTop, -1);
  if (vokTab *tab = dialog->GetTab(SettingsDialog::kSettingsTab))
    tab->AddToPage(help);
}

void DblCrossRoom::SettingsButtonPressed(SettingsDialog *dialog, int32_t, int32_t buttonId) {
  if (!dialog || buttonId != SettingsDialog::ControlIdOf(DblCrossSettingsHelpText::kBlockGroup, -1))
    return;
  // Grid mode goes with blocking spaces.
  if (dialog->IsCheckBoxChecked(DblCrossSettingsHelpText::kBlockGroup)) {
    dialog->EnableControl(DblCrossSettingsHelpText::kGridGroup);
  } else {
    // The box is cleared before it is disabled, so a greyed Grid mode does not stay checked and
    // count as an option that is on.
    if (vokCheckBox *grid = dialog->vokPlane::GetCheckBox(SettingsDialog::ControlIdOf(DblCrossSettingsHelpText::kGridGroup, -1)))
      grid->Uncheck();
    dialog->DisableControl(DblCrossSettingsHelpText::kGridGroup);
  }
}

// A dealing option or a seat's colour differs from the stored record ("Verbose descriptions" and
// the options taken at the start of play are not counted).
bool DblCrossRoom::OptionsChanged(SettingsDialog *dialog) const {
  if (!dialog)
    return false;
  const DblCrossSettings s = DblCrossDisplay::MainSettings();
  const uint8_t stored[6] = {s.colouredBombs, s.directionalBombs, s.bonusSpaces, s.blockSpaces, s.gridMode, s.mysterySpaces};
  // A stored byte counts as on for any nonzero value, so the comparison is between two truth
  // values and not with the number 1.
  for (int i = 0; i < 6; ++i)
    if (dialog->IsCheckBoxChecked(DblCrossSettingsHelpText::kFirstCheck + i) != (stored[i] != 0))
      return true;
  for (int i = 0; i < 4; ++i)
    if (dialogColours_[i] != s.colour[i])
      return true;
  return false;
}

// With no game in progress there is nothing to restart, hence the early false. Otherwise the
// dealing options and colours, the number of seated players, the time limit, the word size or the
// skill can each ask for a restart; the verbose option cannot.
bool DblCrossRoom::SettingsNeedRestart(SettingsDialog *dialog, int32_t) {
  if (!dialog || gameOver_)
    return false;
  const DblCrossSettings s = DblCrossDisplay::MainSettings();
  return OptionsChanged(dialog) || dialog->CountSeated() != block_.numPlayers ||
         dialog->GetRadioChoice(DblCrossSettingsHelpText::kTimeGroup) != TimeChoice(s.timeLimit) ||
         dialog->GetRadioChoice(DblCrossSettingsHelpText::kSizeGroup) != (s.minWordSize == 4 ? 1 : 0) ||
         dialog->GetRadioChoice(DblCrossSettingsHelpText::kSkillGroup) != s.skill - 1;
}

void DblCrossRoom::ApplySettings(SettingsDialog *dialog, int32_t firstId) {
  Shell *shell = TheShell();
  uint8_t *block = shell ? shell->GetMainPlayerGameSettings(kGameId) : nullptr;
  if (!dialog || !block)
    return;
  // The record is read first so that a value the dialog gives no valid choice for, such as the
  // skill, keeps what was stored.
  DblCrossSettings s;
  s.Read(block);
  // Both answers must be taken before the record and block_ are overwritten below, because they
  // compare the dialog with those stored values; taken later they would find no difference.
  const bool changed = OptionsChanged(dialog);
  const bool restart = SettingsNeedRestart(dialog, firstId);
  uint8_t *fields[7] = {&s.colouredBombs, &s.directionalBombs, &s.bonusSpaces, &s.blockSpaces,
                        &s.gridMode,      &s.mysterySpaces,    &s.verbose};
  for (int i = 0; i < 7; ++i)
    *fields[i] = dialog->IsCheckBoxChecked(DblCrossSettingsHelpText::kFirstCheck + i) ? 1 : 0;
  // Grid mode is not stored without blocking spaces, whatever its box says.
  if (!s.blockSpaces)
    s.gridMode = 0;
  const int time = dialog->GetRadioChoice(DblCrossSettingsHelpText::kTimeGroup);
  // The inverse of TimeChoice: choice 1 gives 1 * 15 + 30 = 45 seconds. Choice 3, or no valid
  // choice, gives 0 for unlimited.
  s.timeLimit = uint16_t(time >= 0 && time < 3 ? time * 15 + 30 : 0);
  const int size = dialog->GetRadioChoice(DblCrossSettingsHelpText::kSizeGroup);
  s.minWordSize = uint16_t(size == 1 ? 4 : 3);
  const int skill = dialog->GetRadioChoice(DblCrossSettingsHelpText::kSkillGroup);
  if (skill >= 0 && skill < 3)
    s.skill = uint8_t(skill + 1);
  // Has to come before block_.numPlayers takes the new count further down.
  const bool playersChanged = dialog->CountSeated() != block_.numPlayers;
  // The seats with a tile-colour list are the players.
  int players = 0;
  for (int i = 0; i < 4; ++i) {
    const bool listed = dialog->GetDropListButton(firstId + kColourListBase + i) != nullptr;
    players += listed;
    // Player kinds are 1 for a human, 0 for a listed seat without one, and 0xFF for a seat that
    // does not play. The colours are copied for all four seats, playing or not.
    block_.playerKind[i] = listed ? (!shell->IsPlayerEmpty(i) && shell->IsPlayerHuman(i) ? 1 : 0) : 0xFF;
    s.colour[i] = block_.colour[i] = dialogColours_[i];
  }
  if (players < 2) { // no players page was built: the seats as the dialog counts them
    // The count is at least 2, and the players then fill the seats from 0 up: with three seated,
    // seats 0 to 2 play and seat 3 gets 0xFF.
    players = dialog->CountSeated() >= 2 ? dialog->CountSeated() : 2;
    for (int i = 0; i < 4; ++i)
      block_.playerKind[i] = i < players ? (!shell->IsPlayerEmpty(i) && shell->IsPlayerHuman(i) ? 1 : 0) : 0xFF;
  }
  s.numPlayers = uint16_t(players);
  block_.numPlayers = int16_t(players);
  s.Write(block);
  shell->SaveMainPlayer();
  if (display_)
    display_->ApplySettings();
  // SetUpSeats runs just when neither options, player count nor restart settings changed. While a
  // game is on, a change that calls for a restart takes neither branch, so the running game is not
  // redealt from here.
  if (changed && gameOver_)
    NewGame(true); // no game in progress: the next one is dealt with the new options at once
  else if (!changed && !playersChanged && !restart)
    SetUpSeats(false);
  // gameOver_ is read again here because NewGame may have run just above.
  if (gameOver_ && display_ && client_ && client_->GetServer() && client_->GetServer()->GetState())
    display_->SyncPlayers(*client_->GetServer()->GetState());
}

// ---- Tile colours on the players page ----
namespace {
const int kColourMenu = 3301011, kColourLabelBase = 1025, kLabelFont = 72;
const char kColourHelp[] = "Sets the color for this player in this game.";
} // namespace

// The command numbers do not follow the colour numbers: 3301007 is colour 3 while 3301009 is
// colour 1. The result 0 means the command is no colour choice, and SettingsDropListChanged
// ignores it.
int DblCrossRoom::ColourOfCommand(int command) {
  switch (command) {
  case 3301007:
    return 3;
  case 3301008:
    return 4;
  case 3301009:
    return 1;
  case 3301010:
    return 2;
  default:
    return 0;
  }
}

// The inverse of ColourOfCommand, indexed by colour; both tables must change together. A colour
// outside 1 to 4 gives 0.
int DblCrossRoom::CommandOfColour(int colour) {
  static const int kCommands[5] = {0, 3301009, 3301010, 3301007, 3301008};
  return colour >= 1 && colour <= 4 ? kCommands[colour] : 0;
}

// Colours stay distinct by swapping: with 1, 2, 3, 4, seat 0 choosing 3 gives 3, 2, 1, 4. Choosing
// the colour a seat already has changes nothing.
void DblCrossRoom::ChooseColour(int32_t colours[4], int seat, int colour) {
  if (seat < 0 || seat > 3 || colour < 1 || colour > 4)
    return;
  const int32_t former = colours[seat];
  for (int other = 0; other < 4; ++other)
    if (other != seat && colours[other] == colour) {
      colours[other] = former;
      break;
    }
  colours[seat] = colour;
}

// The later seats' colours move up one place and the freed colour goes to the end, so no colour is
// lost or doubled: with 1, 2, 3, 4, clearing seat 1 gives 1, 3, 4, 2. Clearing seat 3 leaves the
// order as it is.
void DblCrossRoom::ClearSeatColour(int32_t colours[4], int seat) {
  if (seat < 0 || seat > 3)
    return;
  const int32_t emptied = colours[seat];
  for (int i = seat; i < 3; ++i)
    colours[i] = colours[i + 1];
  colours[3] = emptied;
}

// Brings the colour rows in line with the dialog's seats and can be run again at any time: it
// removes the controls of empty seats, creates just those that are absent, and refreshes the rest
// from dialogColours_.
void DblCrossRoom::BuildSeatRows(vokTab *tab, SettingsDialog *dialog, int32_t firstId) {
  if (!dialog || !tab)
    return;
  ::SeatPosition at[4] = {};
  GetSeatPanelPositions(at, 4);
  const int page = dialog->GetShownSeatsPage();
  for (int seat = 0; seat < 4 && seat < dialog->GetSeatCount(); ++seat) {
    const int id = firstId + kColourListBase + seat;
    const int labelId = firstId + kColourLabelBase + seat;
    Player *copy = dialog->GetSeatCopy(seat);
    vokDropListButton *list = dialog->GetDropListButton(id);
    vokText *label = dialog->GetText(labelId);
    if (!copy || copy->GetSettings()->kind == kEmptySeat) {
      // The list of an emptied seat must go, not just be hidden, since ApplySettings counts the
      // lists to find the players.
      if (list) {
        tab->RemoveFromPage(list);
        dialog->RemoveDropListButton(list, id);
      }
      if (label) {
        tab->RemoveFromPage(label);
        dialog->RemoveText(label, labelId);
      }
      continue;
    }
    if (!list) {
      list = dialog->AddDropListButton(nullptr, id, 3300209, at[seat].x + 105, at[seat].y + 85, 1, kColourMenu + seat,
                                       true, "", 31, 31, 31, 31);
      if (list)
        tab->AddToPage(list);
    }
    if (!label) {
      label = dialog->AddText(nullptr, labelId, "Tile Color:", kLabelFont, 180, 20, at[seat].x + 107,
                              at[seat].y + 63, 3, kAlignLeft | kAlignTop, -1);
      if (label)
        tab->AddToPage(label);
    }
    // Seats 0 to 3 all divide to page 0, so the rows show on the first seats page and are hidden
    // on the others.
    if (label)
      label->SetVisible(seat / 4 == page);
    if (list) {
      list->SelectItem(CommandOfColour(dialogColours_[seat]), false);
      list->SetVisible(seat / 4 == page);
    }
  }
}

void DblCrossRoom::SettingsDropListChanged(SettingsDialog *dialog, int32_t firstId, int32_t command,
                                           int32_t dropListId) {
  const int seat = dropListId - (firstId + kColourListBase), colour = ColourOfCommand(command);
  if (!dialog || seat < 0 || seat > 3 || colour == 0)
    return;
  ChooseColour(dialogColours_, seat, colour);
  // The whole set of rows is refreshed because a choice can swap colours, which changes another
  // seat's list too.
  BuildSeatRows(dialog->GetTab(SettingsDialog::kPlayersTab), dialog, firstId);
}

void DblCrossRoom::SeatCleared(int32_t seat) {
  // The colours shift even when no dialog is open; only the rows need one.
  ClearSeatColour(dialogColours_, seat);
  if (gSettingsDialog)
    BuildSeatRows(gSettingsDialog->GetTab(SettingsDialog::kPlayersTab), gSettingsDialog, SettingsDialog::kFirstGameId);
}

void DblCrossRoom::SettingsRollover(vokEvent *event, vokText *helpText) {
  if (!helpText)
    return;
  const int base = SettingsDialog::kFirstGameId + kColourListBase;
  // A list hidden on another seats page is skipped, so its help does not appear over an unrelated
  // spot. When no list is hit, the loop falls through and the help text is emptied.
  for (int seat = 0; seat < 4 && gSettingsDialog && event; ++seat)
    if (vokDropListButton *list = gSettingsDialog->GetDropListButton(base + seat);
        list && !list->IsHidden() && list->OnMe(event)) {
      helpText->SetFont(35, -1, vokColor{1, 1, 1});
      helpText->SetText(kColourHelp);
      return;
    }
  helpText->SetText("");
}
