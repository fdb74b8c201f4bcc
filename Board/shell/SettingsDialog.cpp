/*
 * Runs a modal dialog that edits a room's options and seating and carries them into the shell when
 * the person accepts. The constructor copies the seats, CreateControls lets the room fill its
 * page, and control events then go by id to the room's hooks or to the players page code. OnOk
 * decides whether the game must restart, ApplyChanges writes the copies and options back, and
 * Close takes the dialog down before a new game starts. The page helpers derive control ids from a
 * group number, so a room keeps no control pointers. The tab and help line classes find the dialog
 * through their plane and share its seat counts and controls.
 */
#include "shell/SettingsDialog.h"
#include "shell/AIBiographyDialog.h"
#include "shell/Player.h"
#include "shell/menutables.h"
#include "shell/samplermenutables.h"
#include "shell/shellform.h"
#include "shell/Room.h"
#include "shell/RoomInterface.h"
#include "shell/Shell.h"
#include "platform/sysfuncs.h"
#include "shell/roomdialogs.h"
#include "shell/shellfuncs.h"
#include "voklib/vokbutton.h"
#include "voklib/vokcheckbox.h"
#include "voklib/vokdroplistbutton.h"
#include "voklib/vokevent.h"
#include "voklib/vokgroupbox.h"
#include "voklib/vokradiobutton.h"
#include "voklib/vokradiobuttongroup.h"
#include "voklib/vokspinbox.h"
#include "voklib/voktext.h"
#include "voklib/voktabgroup.h"
#include "voklib/vokview.h"
#include "win32/msgbox.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {
const int kPicture = 3000221, kSettingsTabView = 3000219, kPlayersTabView = 3000220;
const int kOkView = 3300229, kCancelView = 3300222, kCheckView = 3300201, kRadioView = 3300202;
const int kDropListView = 3300209;
const int kTitleFont = 73, kLabelFont = 72, kPressedFont = 75, kDisabledFont = 74;
const int kTextFont = 31, kTextPressedFont = 69, kTextDisabledFont = 66, kHelpFont = 35;
// Limits for the radio helpers: the first caps the keys AddRadioGroupByIds looks up, the second
// ends the search by id in SetRadioGroupEnabled.
const int kMaxRadioKeys = 255, kMaxRadioButtons = 99;

Shell *TheShell() { return GetProductShell(); }
Room *TheRoom() { return gCurrentShellRoom; }

// Marks a lookup by group number that found no control. Callers follow it with a harmless result
// such as 0 or false, so a wrong group number doesn't lead to a null pointer being used.
void ReportMissing() { VOK_ASSERT_AS(false, "false"); }
} // namespace

SettingsDialog::SettingsDialog() : vokDialogBox(true) {
  SetPicture(DialogPicture(kPicture), 0);
  SetClaimsAllEvents(true);
  Shell *shell = TheShell();
  // Without a shell copies_ stays empty, so GetSeatCount is 0 and the seat loops elsewhere do
  // nothing.
  if (!shell)
    return;
  shell->InterruptCharacters();
  shell->GetPlayerCounts(shell->GetCurrentRoomNum(), &counts_, -1);
  for (int seat = 0; seat < shell->GetNumSeats(); ++seat) {
    Player *copy = shell->NewPlayer();
    if (!copy)
      break;
    // The copy is made an empty seat first, so it holds a defined state even when there is no room
    // to copy the seated player into it.
    copy->Reset(seat, kEmptySeat);
    if (Room *room = TheRoom())
      room->CopyPlayer(copy, shell->GetSeatPlayer(seat));
    // The copy starts without a character of its own, and its seat number is set again after
    // CopyPlayer so that it matches its index in copies_.
    copy->DeleteCharacter();
    copy->SetSeat(seat);
    copies_.push_back(copy);
  }
}

SettingsDialog::~SettingsDialog() {
  // The copies belong to the dialog: each gives up its character and blocks before it is deleted.
  for (Player *copy : copies_) {
    copy->DeleteCharacter();
    copy->ReleaseBlocks();
    delete copy;
  }
  delete biography_;
  // The global is cleared only if it still points here, so destroying this dialog can't drop a
  // pointer to another one.
  if (gSettingsDialog == this)
    gSettingsDialog = nullptr;
}

// Null for a seat outside the copies, including the -1 that currentSeat_ holds before a seat is
// chosen.
Player *SettingsDialog::GetSeatCopy(int seat) const {
  return seat >= 0 && seat < GetSeatCount() ? copies_[static_cast<size_t>(seat)] : nullptr;
}

vokTab *SettingsDialog::GetTab(int id) const { return vokPlane::GetTab(id, kTabGroup); }

void SettingsDialog::CreateControls() {
  Shell *shell = TheShell();
  Room *room = TheRoom();
  // The vector gets its full size first because the room writes through the raw pointer, one
  // position for each seat copy.
  positions_.assign(static_cast<size_t>(GetSeatCount()), SeatPosition{0, 0});
  if (room)
    room->GetSeatPanelPositions(positions_.data(), GetSeatCount());

  char name[128] = "", title[256];
  if (shell)
    shell->GetGameName(shell->GetCurrentRoomNum(), name, sizeof name);
  std::snprintf(title, sizeof title, GetShellString("SID_SHELL_GAMESETTINGS_FORMAT"), name);
  AddText(nullptr, -1, title, kTitleFont, 505, 25, 5, 3, 1, kAlignRight | kAlignMiddle, -1);
  // Key code 13 is Enter and 27, on the next button, is Escape, so the keyboard can accept or
  // cancel.
  AddButton(nullptr, kOk, kOkView, 334, 392, 1, GetShellString("SID_GENERIC_OK"), kLabelFont, kPressedFont,
            kDisabledFont, kLabelFont, 0)
      ->SetKeyCode(13);
  AddButton(nullptr, kCancel, kCancelView, 424, 392, 1, GetShellString("SID_GENERIC_CANCEL"), kLabelFont,
            kPressedFont, kDisabledFont, kLabelFont, 0)
      ->SetKeyCode(27);
  // Both tabs and the help line are made before the room's AddSettingsPage and
  // CreatePlayersControls run, since the page controls are attached to the tabs and a room may ask
  // for the help line.
  AddTab(new SettingsDialogTab, nullptr, kSettingsTab, kTabGroup, DialogPicture(kSettingsTabView), 0, 0, 1,
         GetShellString("SID_GENERIC_SETTINGS"), kLabelFont, kPressedFont, kDisabledFont, kLabelFont);
  AddTab(new SettingsDialogTab, nullptr, kPlayersTab, kTabGroup, DialogPicture(kPlayersTabView), 0, 0, 1,
         GetShellString("SID_GENERIC_PLAYERS"), kLabelFont, kPressedFont, kDisabledFont, kLabelFont);
  helpLine_ = AddText(new SettingsHelpText, -1, "", kHelpFont, 320, 37, 7, 384, 1, kAlignLeft | kAlignMiddle, -1);
  if (room)
    room->AddSettingsPage(GetTab(kSettingsTab), GetTab(kPlayersTab), this, kFirstGameId);
  CreatePlayersControls();
  // A page the room says it lacks is still built; only its tab is disabled.
  if (room && room->HasNoSettingsPage())
    GetTab(kSettingsTab)->Disable();
  if (room && room->HasNoPlayersPage())
    GetTab(kPlayersTab)->Disable();
}

void SettingsDialog::ShowOnTab(int tab) {
  Show();
  Room *room = TheRoom();
  // A request for the players tab falls back to the settings tab when the room has no players
  // page, so a disabled tab isn't brought to the front.
  if (tab == kPlayersTab && room && room->HasNoPlayersPage())
    tab = kSettingsTab;
  if (vokTab *chosen = GetTab(tab)) {
    // The group is cleared before the chosen tab is checked, leaving one tab in front.
    if (vokTabGroup *group = chosen->GetTabGroup())
      group->UncheckAll();
    chosen->Check();
  }
}

void SettingsDialog::ButtonPressed(int id) {
  Room *room = TheRoom();
  // The order of the tests matters. Ids above 46, and id 2, go to the room before the open-ended
  // test for kFirstClear could claim them. Ids 5 to 12 only record the seat: pressing list 7 makes
  // seat 2 current. Ids 13 to 46 are the players page's buttons, and the tabs' ids 3 and 4 match
  // nothing.
  if (id == kOk)
    OnOk();
  else if (id == kCancel)
    Close(false);
  else if (id == 2 || id > kSecondSeatsPage) {
    if (room)
      room->SettingsButtonPressed(this, kFirstGameId, id);
  } else if (id >= kFirstDropList && id < kFirstClear)
    currentSeat_ = id - kFirstDropList;
  else if (id >= kFirstClear)
    PlayersButtonPressed(id);
}

void SettingsDialog::OnOk() {
  Shell *shell = TheShell();
  Room *room = TheRoom();
  if (!shell || !room)
    return Close(false);
  // Only the number of filled seats is compared, so exchanging one character for another doesn't
  // count as a change here. It must be worked out before ApplyChanges alters the shell's seats.
  const bool seatsChanged = CountSeated() != shell->CountSeatedPlayers();
  bool restart = false;
  // A finished game has nothing to lose, so a changed seat count restarts it without a question.
  if (room->IsGameOver() && seatsChanged) {
    restart = true;
  } else if ((room->IsGameInProgress() && seatsChanged) || room->SettingsNeedRestart(this, kFirstGameId)) {
    // Any answer but Yes returns before anything is applied, and the dialog stays open with its
    // edits.
    if (ShowMessageBox(GetShellString("SID_SHELL_CHANGESWILLRESTART"), GetShellString("SID_SHELL_GAMEWILLRESTART"),
                       MB_YESNO) != IDYES)
      return;
    restart = true;
  }
  ApplyChanges();
  Close(restart);
}

void SettingsDialog::Close(bool restart) {
  Room *room = TheRoom();
  if (!room)
    return;
  // This runs after OK as well as after Cancel: the room is told about each copy while the dialog
  // still exists.
  for (Player *copy : copies_)
    room->PlayersPageCancelled(copy);
  // From here on only the local room and the parameter are used, no member of the dialog, and the
  // new game starts after the dialog has been closed.
  room->CloseSettingsDialog();
  if (restart)
    room->NewGame(true);
}

// Needs both a shell and a room, which OnOk has checked. The room's players page is read first,
// while the copies and the shell's seats are still as the person left them.
void SettingsDialog::ApplyChanges() {
  Shell *shell = TheShell();
  Room *room = TheRoom();
  room->ApplyPlayersPage(GetTab(kPlayersTab), this, kFirstGameId);
  for (int seat = 0; seat < GetSeatCount(); ++seat) {
    // Characters go from the copies and the shell's seats alike before any seat is replaced, so no
    // old character is left on a player that is about to change.
    DeleteSeatCharacter(seat);
    if (Player *seated = shell->GetSeatPlayer(seat))
      seated->DeleteCharacter();
  }
  const int gameId = shell->GetCurrentRoomNum();
  const int maxPlayers = shell->GetMaxPlayers(gameId);
  for (int seat = 0; seat < GetSeatCount(); ++seat) {
    Player *copy = copies_[static_cast<size_t>(seat)];
    // Seats within the game's limit take their copy, and a copy that is a person is written out
    // first. Seats beyond the limit are emptied: with a limit of 4, seats 4 and up are reset.
    if (seat < maxPlayers) {
      const uint32_t kind = copy->GetSettings()->kind;
      if (kind == kPerson || kind == kPersonWithOwnFace)
        copy->Write();
      room->ReplaceSeatPlayer(seat, copy);
    } else if (Player *seated = shell->GetSeatPlayer(seat)) {
      seated->Reset(seat, kEmptySeat);
    }
  }
  // The count is taken after the seats were replaced, so it records the new seating. The range
  // test keeps gameId inside the playersWanted array.
  if (Player *main = shell->GetMainPlayer(); main && gameId >= 0 && gameId < static_cast<int>(GameSettings::kMaxGames))
    main->GetSettings()->playersWanted[gameId] = static_cast<uint8_t>(shell->CountSeatedPlayers());
  room->ApplySettings(this, kFirstGameId);
  // Saving comes last so that it includes the wanted player count set above.
  shell->SaveMainPlayer();
}

void SettingsDialog::CheckBoxChanged(int id) {
  if (Room *room = TheRoom())
    room->SettingsCheckBoxChanged(this, kFirstGameId, id);
}

void SettingsDialog::SliderTracking(int id) {
  if (Room *room = TheRoom())
    room->SettingsSliderTracking(this, kFirstGameId, id);
}

void SettingsDialog::SliderChanged(int id) {
  if (Room *room = TheRoom())
    room->SettingsSliderChanged(this, kFirstGameId, id);
}

void SettingsDialog::DropListChanged(int item, int id) {
  const bool sampler = CurrentShellForm() == ShellForm::kSampler;
  const int realPerson = RealPersonCommandOfForm();
  const int lastCharacter = sampler ? int{samplermenu::kLastCharacter} : int{shellmenu::kLastCharacter};
  // The item decides, not the list's id. Items from the real person command to the last character
  // are seat commands, whose seat ButtonPressed recorded; others go to the room. A game's own menu
  // must therefore use items outside that range, whose ends differ for the sampler.
  if (item >= realPerson && item <= lastCharacter)
    ChooseSeatCommand(item);
  else if (Room *room = TheRoom())
    room->SettingsDropListChanged(this, kFirstGameId, item, id);
}

int SettingsDialog::CountSeated() const {
  int seated = 0;
  // People and characters count alike; only kEmptySeat is left out. The cast is there because
  // GetSettings is called on a non-const player.
  for (const Player *copy : copies_)
    seated += const_cast<Player *>(copy)->GetSettings()->kind != kEmptySeat ? 1 : 0;
  return seated;
}

// ---- The game page's helpers ----

void SettingsDialog::AddGroupBox(int group, const char *text, int x, int y, int width, int height) {
  // The box takes the group's g*100+50 id and is put on the settings tab's page, as the other
  // helpers here do with their controls.
  vokGroupBox *box = vokPlane::AddGroupBox(nullptr, ControlIdOf(group, -1), text, kLabelFont, width, height, x, y, 2,
                                           EtchedShadow()[0], EtchedShadow()[1], EtchedShadow()[2], EtchedLight()[0], EtchedLight()[1], EtchedLight()[2], false);
  if (vokTab *tab = GetTab(kSettingsTab))
    tab->AddToPage(box);
}

void SettingsDialog::AddRadioGroup(int group, const char *text, int x, int y, int width, int count,
                                   const char *const *texts, int secondColumnX) {
  // A secondColumnX of -1 means one column. With two, the left column takes the odd button: 5
  // buttons give 3 rows and a box 3 * 25 + 18 = 93 high, with buttons 0 to 2 on the left and 3 and
  // 4 on the right.
  const int rows = secondColumnX != -1 ? (count + 1) / 2 : count;
  AddGroupBox(group, text, x, y, width, rows * 25 + 18);
  vokTab *tab = GetTab(kSettingsTab);
  for (int i = 0; i < count; ++i) {
    const int buttonX = secondColumnX != -1 && i >= rows ? secondColumnX : x + 12;
    // The remainder starts the second column at the top again: with 3 rows, button 3 is level with
    // button 0.
    const int buttonY = y + 15 + (rows ? i % rows : 0) * 25;
    vokRadioButtonGroup *radios =
        AddRadioButton(nullptr, nullptr, ControlIdOf(group, i), group * 100 + 51, kRadioView, buttonX, buttonY, 1,
                       texts[i], kTextFont, kTextPressedFont, kTextDisabledFont, kTextFont, 20, 0);
    // AddRadioButton returns the group rather than the button, so the button is fetched by id and
    // both are put on the page.
    if (tab && radios) {
      tab->AddToPage(radios);
      tab->AddToPage(radios->GetById(ControlIdOf(group, i)));
    }
  }
}

void SettingsDialog::AddRadioGroupByIds(int group, const char *text, int x, int y, int width, int count,
                                        const char *const *keys, int secondColumnX) {
  // Too many keys are reported and the rest dropped, so the box is sized for the buttons that are
  // really added.
  if (count > kMaxRadioKeys) {
    ReportMissing();
    count = kMaxRadioKeys;
  }
  std::vector<const char *> texts;
  for (int i = 0; i < count; ++i)
    texts.push_back(GetShellString(keys[i]));
  AddRadioGroup(group, text, x, y, width, count, texts.data(), secondColumnX);
}

void SettingsDialog::AddCheckBox(int group, const char *text, int x, int y) {
  vokCheckBox *box = vokPlane::AddCheckBox(nullptr, ControlIdOf(group, -1), kCheckView, x, y, 2, text, kTextFont,
                                           kTextPressedFont, kTextDisabledFont, kTextFont, 20, 0);
  if (vokTab *tab = GetTab(kSettingsTab))
    tab->AddToPage(box);
}

void SettingsDialog::AddDropList(int group, int menuId, int x, int y) {
  vokDropListButton *list = AddDropListButton(nullptr, ControlIdOf(group, -1), kDropListView, x, y, 2, menuId, true,
                                              "", kTextFont, kTextFont, kTextFont, kTextFont);
  if (vokTab *tab = GetTab(kSettingsTab))
    tab->AddToPage(list);
}

void SettingsDialog::AddHelpBox(int group, int x, int y, int width, int lines, vokText *helpText) {
  // The box is sized from the line count at 16 a line: 3 lines give a box 72 high around a text 48
  // high, inset by 15. The text uses the id g*100+51, which a radio group of the same number would
  // also use.
  AddGroupBox(group, GetShellString("SID_GENERIC_HELP"), x, y, width, lines * 16 + 24);
  vokText *text = AddText(helpText, group * 100 + 51, "", kHelpFont, width - 30, lines * 16, x + 15, y + 15, 3,
                          kAlignLeft | kAlignTop, -1);
  if (vokTab *tab = GetTab(kSettingsTab))
    tab->AddToPage(text);
}

void SettingsDialog::SetRadioChoice(int group, int index) {
  vokRadioButtonGroup *radios = GetRadioButtonGroup(group * 100 + 51);
  vokRadioButton *button = radios ? radios->GetById(ControlIdOf(group, index)) : nullptr;
  if (!button)
    return ReportMissing();
  button->Check();
}

int SettingsDialog::GetRadioChoice(int group) {
  // Two different results need telling apart: 0 when the group doesn't exist, which looks like the
  // first choice, and -1 when it exists with nothing selected. A selected id of 354 gives (354 -
  // 52) / 100 = 3 as the group and 354 - 52 - 300 = 2 as the choice.
  vokRadioButtonGroup *radios = GetRadioButtonGroup(group * 100 + 51);
  if (!radios) {
    ReportMissing();
    return 0;
  }
  const int id = radios->GetSelectedId();
  return id < 0 ? -1 : ChoiceOfButton(id);
}

void SettingsDialog::SetCheckBox(int group) {
  vokCheckBox *box = vokPlane::GetCheckBox(ControlIdOf(group, -1));
  if (!box)
    return ReportMissing();
  // This can only check a box, not uncheck it, and it also sends the change notice, which
  // SetRadioChoice doesn't do for a button.
  box->Check();
  box->NotifyChanged();
}

bool SettingsDialog::IsCheckBoxChecked(int group) {
  vokCheckBox *box = vokPlane::GetCheckBox(ControlIdOf(group, -1));
  if (!box) {
    ReportMissing();
    return false;
  }
  return box->IsChecked();
}

void SettingsDialog::SetDropListChoice(int group, int item) {
  vokDropListButton *list = GetDropListButton(ControlIdOf(group, -1));
  if (!list)
    return ReportMissing();
  list->SelectItem(item, false);
}

int SettingsDialog::GetDropListChoice(int group) {
  vokDropListButton *list = GetDropListButton(ControlIdOf(group, -1));
  if (!list) {
    ReportMissing();
    return 0;
  }
  // The result is the menu item's id, not its position in the list; a missing list gives 0.
  return list->GetSelectedItemId();
}

void SettingsDialog::SetRadioChoiceEnabled(int group, int choice, bool enabled) {
  vokRadioButton *button = GetRadioButton(ControlIdOf(group, choice), group * 100 + 51);
  if (!button)
    return ReportMissing();
  button->SetEnabled(enabled);
}

// Stops at the first missing button, so a group with a gap is only partly changed.
void SettingsDialog::SetRadioGroupEnabled(int group, bool enabled) {
  // A missing button is the normal end of the group, so it isn't reported as it is in
  // SetRadioChoiceEnabled.
  for (int i = 0; i < kMaxRadioButtons; ++i) {
    vokRadioButton *button = GetRadioButton(ControlIdOf(group, i), group * 100 + 51);
    if (!button)
      return;
    button->SetEnabled(enabled);
  }
}

void SettingsDialog::SetCheckBoxEnabled(int group, bool enabled) {
  // EnableControl and DisableControl both end here, and the lookup is for check boxes only,
  // despite their wider names.
  vokCheckBox *box = vokPlane::GetCheckBox(ControlIdOf(group, -1));
  if (!box)
    return ReportMissing();
  box->SetEnabled(enabled);
}

int SettingsDialog::ShowRolloverHelp(vokText *helpText, const vokEvent *event, const SettingsRolloverEntry *table,
                                     int count, const SettingsRolloverEntry *keyTable) {
  if (!gSettingsDialog || !helpText || !event)
    return -1;
  for (int i = 0; i < count; ++i) {
    // A key table takes precedence over the plain one, which is then not read and may be null. Its
    // texts are looked up as keys; those of the plain table are shown as they are.
    const SettingsRolloverEntry &entry = keyTable ? keyTable[i] : table[i];
    const int id = ControlIdOf(entry.group, -1);
    const vokFeature *control = nullptr;
    switch (entry.kind) {
    case 'C':
      control = vokPlane::GetCheckBox(id);
      break;
    case 'R':
      control = GetRadioButton(ControlIdOf(entry.group, entry.choice), entry.group * 100 + 51);
      break;
    case 'S':
      // A spin box is tested by its background, and only if the box exists.
      control = GetSpinBox(id) ? GetSpinBox(id)->GetBackground() : nullptr;
      break;
    case 'B':
      control = GetButton(id);
      break;
    case 'V':
      control = GetView(id);
      break;
    case 'D':
      control = GetDropListButton(id);
      break;
    default:
      break;
    }
    // The first matching row wins, so where controls overlap the order of the table decides. Rows
    // whose control is missing or whose kind is unknown are skipped but still count in the
    // returned index.
    if (control && control->OnMe(event)) {
      helpText->SetText(keyTable ? GetShellString(entry.text) : entry.text);
      return i;
    }
  }
  if (event->type == kEventMouseMoved)
    helpText->SetText("");
  return -1;
}

void SettingsDialog::ShowOptionHelp(vokText *helpText, const char *text, const char *restartNote) {
  if (!helpText)
    return;
  std::string help = text ? text : "";
  if (restartNote)
    help += std::string(" ") + restartNote;
  // The limit covers the text, the space and the note together, so an overlong help loses its end,
  // the note first.
  if (help.size() > 499)
    help.resize(499);
  const int font = restartNote ? kRestartNoteFont : kHelpFont;
  // The font is set only when it differs, and before the text is put in.
  if (helpText->GetFont() != font)
    helpText->SetFont(font, -1, vokColor{1, 1, 1});
  helpText->SetText(help.c_str());
}

// ---- The tabs and the help line ----

// Over the tab's own picture, which stands where its cel's offsets put it.
void SettingsDialogTab::PositionLabel() {
  // The base call places the caption first, and the rise of 3 is measured from there. An unchecked
  // tab keeps the base position.
  vokButton::PositionLabel();
  if (IsChecked() && GetLabel())
    GetLabel()->SetPosition(GetLabel()->GetLeft(), GetLabel()->GetTop() - 3);
}

void SettingsDialogTab::Check() {
  // The base call comes before PositionLabel, which raises the caption only if the tab is already
  // checked.
  vokTab::Check();
  PositionLabel();
  auto *dialog = dynamic_cast<SettingsDialog *>(GetPlane());
  if (!dialog || GetID() != SettingsDialog::kPlayersTab)
    return;
  dialog->ShowSeatCharacters(true);
  // Games for more than 4 players have their players page built again each time the tab comes to
  // the front.
  if (dialog->GetCounts().maxPlayers > 4)
    dialog->BuildPlayersPage();
}

void SettingsDialogTab::Uncheck() {
  auto *dialog = dynamic_cast<SettingsDialog *>(GetPlane());
  // The characters are hidden before the base class unchecks the tab, the reverse of the order in
  // Check.
  if (dialog && GetID() == SettingsDialog::kPlayersTab)
    dialog->ShowSeatCharacters(false);
  vokTab::Uncheck();
  PositionLabel();
}

void SettingsHelpText::HandleEvent(vokEvent *event) {
  auto *dialog = dynamic_cast<SettingsDialog *>(GetPlane());
  if (!gSettingsDialog || !dialog || !event)
    return;
  int font = 35;
  // The shell's own controls come first; the room is asked only when the pointer is over none of
  // them.
  if (const char *key = SettingsRolloverKey(*dialog, event, &font)) {
    SetFont(font, -1, vokColor{1, 1, 1});
    // Font 65 marks the help of the first seat's list, which is left blank when the shell has no
    // window title format.
    SetText(font == 65 && GetProductShell() && !GetProductShell()->HasWindowTitleFormat() ? "" : GetShellString(key));
  } else if (event->type == kEventMouseMoved) {
    // The line is emptied before the room's rollover runs, so a text the room sets there survives.
    SetText("");
    if (Room *room = TheRoom())
      room->SettingsRollover(event, this);
  }
}

const char *SettingsRolloverKey(SettingsDialog &dialog, const vokEvent *event, int *font) {
  // An index into this table isn't the number in the key: index 4 gives ROLLOVER7. ROLLOVER5 and
  // ROLLOVER6 are absent because the player counts choose them below, and indexes 9 and 10 share
  // one text.
  static const char *const kKeys[] = {
      "SID_SHELL_SETTINGS_ROLLOVER1",  "SID_SHELL_SETTINGS_ROLLOVER2",  "SID_SHELL_SETTINGS_ROLLOVER3",
      "SID_SHELL_SETTINGS_ROLLOVER4",  "SID_SHELL_SETTINGS_ROLLOVER7",  "SID_SHELL_SETTINGS_ROLLOVER8",
      "SID_SHELL_SETTINGS_ROLLOVER9",  "SID_SHELL_SETTINGS_ROLLOVER10", "SID_SHELL_SETTINGS_ROLLOVER11",
      "SID_SHELL_SETTINGS_ROLLOVER12", "SID_SHELL_SETTINGS_ROLLOVER12", "SID_SHELL_SETTINGS_ROLLOVER13",
      "SID_SHELL_SETTINGS_ROLLOVER14", "SID_SHELL_SETTINGS_ROLLOVER15"};
  struct Entry {
    const vokFeature *control;
    int index;
  };
  std::vector<Entry> entries{{dialog.GetButton(SettingsDialog::kOk), 0},
                             {dialog.GetButton(SettingsDialog::kCancel), 1}};
  Shell *shell = GetProductShell();
  RoomInterface *game = shell ? shell->GetCurrentRoomInterface() : nullptr;
  for (int seat = 0; seat < SettingsDialog::kSeatRows; ++seat) {
    vokDropListButton *list = dialog.GetDropListButton(SettingsDialog::kFirstDropList + seat);
    if (!list)
      continue;
    // Seat 0 has its own text. For the others, a disabled list takes the game's index if it has
    // one, a list whose caption is the Add text takes 2, and the rest keep 3, which is resolved
    // from the player counts.
    int index = 3;
    if (seat == 0)
      index = 8;
    else if (!list->IsEnabled() && game && game->SeatRolloverIndexOfForm() != -1)
      index = game->SeatRolloverIndexOfForm();
    else if (list->GetLabelText() && std::strcmp(list->GetLabelText(), GetShellString("SID_SHELL_ADD")) == 0)
      index = 2;
    entries.push_back({list, index});
  }
  for (int first : {SettingsDialog::kFirstFace, SettingsDialog::kFirstClear, SettingsDialog::kFirstBio})
    for (int seat = 0; seat < SettingsDialog::kSeatRows; ++seat)
      entries.push_back({dialog.GetButton(first + seat), first == SettingsDialog::kFirstFace    ? 4
                                                         : first == SettingsDialog::kFirstClear ? 5
                                                                                                : 6});
  for (int seat = 0; seat < SettingsDialog::kSeatRows; ++seat)
    entries.push_back({dialog.GetCheckBox(SettingsDialog::kFirstPreferred + seat), 7});
  for (int id : {SettingsDialog::kFirstSeatsPage, SettingsDialog::kSecondSeatsPage})
    if (vokButton *button = dialog.GetButton(id); button && button->IsEnabled())
      entries.push_back({button, id == SettingsDialog::kFirstSeatsPage ? 9 : 10});

  for (const Entry &entry : entries) {
    // The controls are looked up afresh for each event; those missing or hidden are passed over,
    // and the first one under the pointer decides. With none, font keeps the caller's value.
    if (!entry.control || !entry.control->IsShown() || !entry.control->OnMe(event))
      continue;
    int index = entry.index;
    *font = index == 8 ? 65 : 35;
    if (index == 3) {
      const PlayerCounts &counts = dialog.GetCounts();
      // One person at most gives ROLLOVER4. Otherwise, 3 people and no computers give ROLLOVER5,
      // while 3 people and 2 computers, or no people at all, give ROLLOVER6.
      if (counts.maxHumans == 1)
        return kKeys[3];
      return counts.maxHumans == 0 || counts.maxComputers != 0 ? "SID_SHELL_SETTINGS_ROLLOVER6"
                                                              : "SID_SHELL_SETTINGS_ROLLOVER5";
    }
    // The index may have come from the game, so one outside the table gives null instead of a read
    // past its end.
    return index >= 0 && index < static_cast<int>(sizeof kKeys / sizeof kKeys[0]) ? kKeys[index] : nullptr;
  }
  return nullptr;
}
