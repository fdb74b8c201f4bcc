/*
 * Runs the sign-in dialog: it lists the stored players, shows the selected one's name and face,
 * and on OK gives that person a seat. FillPlayers reads the player files through one scratch
 * Player and copies what a row needs, so the controls work on the rows and not on the files. OnOk
 * saves the rows' face choices, seats the selected person, closes the dialog and may then change
 * the room. Which seat is taken depends on how the dialog was opened, and ApplySelection tests
 * those cases in a fixed order.
 */
#include "shell/LoginDialog.h"
#include "shell/shellform.h"
#include "common/CopyText.h"
#include "shell/FaceSettings.h"
#include "shell/NewPlayerDialog.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/SettingsDialog.h"
#include "shell/RoomInterface.h"
#include "shell/Shell.h"
#include "platform/VApplication.h"
#include "platform/VIniFile.h"
#include "platform/WinOS/Window.h"
#include "shell/loginplayers.h"
#include "shell/roomdialogs.h"
#include "shell/shellfuncs.h"
#include "shell/shelloptions.h"
#include "voklib/vokbutton.h"
#include "voklib/vokradiobuttongroup.h"
#include "voklib/voktext.h"
#include "platform/savefailure.h"
#include "platform/trace.h"
#include "win32/errortext.h"
#include "win32/handles.h"
#include "win32/msgbox.h"

#include <cstdio>
#include <cstring>
#include <set>
#include <string>

namespace {
const int kPicture = 3000215;
const int kTitleFont = 73, kLabelFont = 72, kPressedFont = 75, kDisabledFont = 74;
const int kRowFont = 31, kRowSelectedFont = 69, kRowDisabledFont = 66, kHelpFont = 35;
const int kOkView = 3300229, kWideView = 3300239, kButtonView = 3300222, kRadioView = 3300202;
const int kCreditsRoom = 1002, kLineViewerRoom = 1003, kSamplerLineViewerRoom = 1004;
const int kDeletePersonButton = 3, kDeleteFaceButton = 99, kLineViewerButton = 1000;
const size_t kLastLoginLength = 50;

// A player file that is there but cannot be read is left alone and its person not listed;
// the person is told once in a run which file it is and why.
void TellUnreadable(const std::vector<std::pair<std::string, uint32_t>> &files) {
  // Lives for the whole run: a file is traced at each reading, but insert reports it as new, and
  // so puts it in the message, only the first time.
  static std::set<std::string> told;
  std::string text;
  for (const auto &[file, error] : files) {
    char reason[256] = "";
    FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0, reason,
                   sizeof reason, nullptr);
    // System messages end with a line break, which would split the sentence the reason is put
    // into.
    reason[std::strcspn(reason, "\r\n")] = '\0';
    DebugPrintf("Player file %s cannot be read: %s\n", file.c_str(), reason);
    if (!told.insert(file).second)
      continue;
    char line[512];
    std::snprintf(line, sizeof line,
                  ShellTextOr("SID_SHELL_UNREADABLEPLAYERFILE_FORMAT",
                              "The player file %s could not be read: %s It is left as it is, and its player is not in the list."),
                  file.c_str(), reason);
    text += (text.empty() ? "" : "\n") + std::string(line);
  }
  if (!text.empty())
    if (Shell *shell = GetProductShell())
      ShowMessageBox(text.c_str(), shell->GetApplicationName(), MB_OK);
}

// The id is the control's id, the argument of GetButtonView and the key in ButtonPressed's table,
// so the three have to agree.
struct ButtonPlace {
  int id;
  const char *label;
  int x, y;
};
// Buttons 0 to 6 take their views from GetButtonView.
const ButtonPlace kButtons[] = {{0, "SID_GENERIC_OK", 334, 392},  {1, "SID_GENERIC_CANCEL", 424, 392},
                                {2, "SID_GENERIC_NEW", 44, 196},  {3, "SID_GENERIC_DELETE", 134, 196},
                                {4, "SID_SHELL_KELVO", 301, 307}, {5, "SID_SHELL_CREDITS", 10, 392},
                                {6, "SID_GENERIC_HELP", 110, 392}};

// Null without an application; callers test for it.
VIniFile *Settings() { return gApplication ? gApplication->GetIniFile() : nullptr; }

bool IsSampler() { return CurrentShellForm() == ShellForm::kSampler; }

// The face-kind radio buttons: the sampler's older dialog has them 40 pixels higher.
struct RadioPlace {
  int id;
  const char *label;
  int y, samplerY;
};
const RadioPlace kRadios[] = {{LoginDialog::kStandardFaceRadio, "SID_SHELL_STANDARDFACE", 238, 198},
                              {LoginDialog::kOwnFaceRadio, "SID_SHELL_CUSTOMFACE", 263, 223}};

// The person's face as the row holds it: a standard face, or an own face by file name.
void TakeFace(Player &player, const LoginListBoxItem &item) {
  // A standard face clears the file name so that none is left over from an earlier own face. An
  // own face leaves builtInFace as it was.
  GameSettings &settings = *player.GetSettings();
  settings.kind = item.faceKind;
  if (item.faceKind == kPersonWithOwnFace) {
    CopyText(settings.faceFile, item.ownFace);
  } else {
    settings.builtInFace = item.standardFace;
    settings.faceFile[0] = '\0';
  }
}

// Reads the person's file into that player, gives it the row's face and writes it back.
void SeatPerson(Player &player, const LoginListBoxItem &item) {
  // The order matters: Read replaces the settings, so the row's face has to go in after it and
  // before Write.
  player.Read(item.file);
  TakeFace(player, item);
  player.Write();
}

// An etched line: a shadow rectangle and a light one a pixel right of and below it.
void AddEtchedLine(vokPlane &plane, int x, int y, int width, int height) {
  plane.AddRect(nullptr, -1, width, height, x, y, 1, EtchedShadow()[0], EtchedShadow()[1], EtchedShadow()[2], 0, 0, 0);
  plane.AddRect(nullptr, -1, width, height, x + 1, y + 1, 1, EtchedLight()[0], EtchedLight()[1], EtchedLight()[2], 0, 0, 0);
}

} // namespace

// ---- The list ----

void LoginListBox::NotifySelectionChanged() {
  // A list that sits on another kind of plane reports nothing.
  if (auto *dialog = dynamic_cast<LoginDialog *>(GetPlane()))
    dialog->ShowSelectedName();
}

// ---- The dialog ----

LoginDialog::LoginDialog(bool startup, bool switchPlayer, int32_t room, int32_t startOption, bool realPerson)
    : vokDialogBox(true), startup_(startup), switchPlayer_(switchPlayer || startup), realPerson_(realPerson),
      room_(room), startOption_(startOption) {}

// Made at the first call, so callers go through here and not to persons_ directly.
LoginPersons &LoginDialog::Persons() {
  if (!persons_)
    persons_ = std::make_unique<LoginPersons>(*this);
  return *persons_;
}

LoginDialog::~LoginDialog() {
  // The help box made in AddHelpBox belongs to the dialog.
  delete helpBox_;
  if (gLoginDialog == this)
    gLoginDialog = nullptr;
}

int LoginDialog::GetButtonView(int index) {
  if (index == 0)
    return kOkView;
  return index == 4 ? kWideView : kButtonView;
}

void LoginDialog::CreateControls() {
  SetPicture(DialogPicture(kPicture), 0);
  // switchPlayer_ is set at startup too, so startup_ has to be ruled out before the title can
  // speak of a different player.
  AddText(nullptr, 0, GetShellString(switchPlayer_ && !startup_ ? "SID_SHELL_SIGNINDIFFERENT" : "SID_SHELL_SIGNIN"),
          kTitleFont, 505, 25, 5, 3, 1, kAlignRight | kAlignMiddle, -1);
  AddEtchedLine(*this, 259, 35, 1, 342);
  AddEtchedLine(*this, 3, 384, 514, 1);
  for (const ButtonPlace &b : kButtons)
    AddButton(nullptr, b.id, GetButtonView(b.id), b.x, b.y, 1, GetShellString(b.label), kLabelFont, kPressedFont,
              kDisabledFont, kLabelFont, 0);
  AddButton(nullptr, kDeleteFaceButton, kButtonView, 348, 182, 1, GetShellString("SID_GENERIC_DELETE"), kLabelFont,
            kPressedFont, kDisabledFont, kLabelFont, 0)
      ->Hide();
  if (GetProductShell() && GetProductShell()->HasWindowTitleFormat()) {
    // Hidden, not left out, so GetButton still finds both.
    GetButton(5)->Hide();
    GetButton(6)->Hide();
  }
  if (IsSpecialDebugOn())
    AddButton(nullptr, kLineViewerButton, kWideView, 10, 5, 1, "Sync Viewer", kLabelFont, kPressedFont, kDisabledFont,
              kLabelFont, 0);
  AddText(nullptr, 1, GetShellString("SID_SHELL_PLAYERS_COLON"), kLabelFont, 200, 20, 21, 43, 1, kAlignLeft | kAlignTop,
          -1);
  AddListBox(new LoginListBox, kListId, 3300216, 15, 41, 1, 0, 3300204, 211, 108, 3300203, 211, 22, 3300207, 210, 38,
             88, 210, 39, 16, 67, 7, 24, 200, 16, 6, kRowFont, kRowSelectedFont, kRowDisabledFont, 0, 0, 0, 3300217);
  for (const RadioPlace &r : kRadios)
    AddRadioButton(nullptr, nullptr, r.id, kFaceKindGroup, kRadioView, 345, IsSampler() ? r.samplerY : r.y, 1,
                   GetShellString(r.label), kRowFont, kRowSelectedFont, kRowDisabledFont, kRowFont, 20, 0);
  AddHelpBox();
  AddText(nullptr, kNameTextId, "", kRowFont, 153, 17, 313, 46, 5, kAlignCenter | kAlignMiddle, -1);
  // Has to come last: it relabels buttons and selects a row, which fills the name text and the
  // radio buttons made above.
  Populate();
}

void LoginDialog::AddHelpBox() {
  helpBox_ = new LoginHelpGroupBox;
  helpBox_->SetPlane(this);
  helpBox_->Create(9, 284, 1, 243, 83, EtchedShadow()[0], EtchedShadow()[1], EtchedShadow()[2], EtchedLight()[0], EtchedLight()[1], EtchedLight()[2],
                   GetShellString("SID_GENERIC_HELP"), kLabelFont, 10, 10, 210, 71, kHelpFont, false, -1);
  helpBox_->Show();
}

void LoginDialog::Populate() {
  // At startup this button asks to end the program, see OnCancel, so it is labelled Quit.
  if (startup_)
    GetButton(1)->SetLabelText(GetShellString("SID_GENERIC_QUIT"));
  GetButton(0)->SetKeyCode(13);
  GetButton(1)->SetKeyCode(27);
  // The rows must be in the list before the last person can be looked up in it.
  FillPlayers();
  char lastLogin[kLastLoginLength + 1] = "";
  if (VIniFile *settings = Settings())
    settings->GetString("LastLogin", "", lastLogin, sizeof lastLogin);
  // With no row to select, the name and the face controls are set to their empty state directly.
  if (GetPlayerCount() == 0) {
    ShowSelectedName();
    return;
  }
  // The last person is looked up only at startup. A name that is no longer listed, like any other
  // opening of the dialog, falls back to the first row.
  const int lastRow = startup_ && lastLogin[0] ? GetList()->FindItem(lastLogin) : -1;
  SelectRow(lastRow >= 0 ? lastRow : 0);
}

void LoginDialog::FillPlayers() {
  Shell *shell = GetProductShell();
  Player *reader = shell ? shell->NewPlayer() : nullptr;
  if (!reader)
    return;
  reader->Reset(0, kPerson);
  std::vector<std::pair<std::string, uint32_t>> unreadable;
  // Goes through user0.log to user99.log. Gaps in the numbering are allowed, so a missing file
  // does not end the search.
  for (int n = 0; n < 100; ++n) {
    char file[13];
    std::snprintf(file, sizeof file, "user%d.log", n);
    if (!reader->Read(file)) {
      // A number without a file is the ordinary case. Any other error means a file that could not
      // be read, which is kept for the message at the end.
      if (reader->GetReadError() != ERROR_FILE_NOT_FOUND && reader->GetReadError() != ERROR_PATH_NOT_FOUND)
        unreadable.emplace_back(file, reader->GetReadError());
      continue;
    }
    if (IsHiddenFromList(*shell, *reader))
      continue;
    const GameSettings &settings = *reader->GetSettings();
    // A row holds the face in one byte. A number outside 0 to 255 becomes 0, so 300 is shown as
    // face 0 and not, by wrapping, as face 44.
    const int32_t face = settings.builtInFace;
    AddPlayer(settings.name, file, settings.faceFile, static_cast<uint8_t>(settings.kind),
              static_cast<uint8_t>(face >= 0 && face <= 255 ? face : 0));
  }
  GetList()->SortItems();
  delete reader;
  // Told last, so that the message box waits until all files have been read and the list is
  // sorted.
  TellUnreadable(unreadable);
}

// Signing in lists everyone but the person already signed in: a seated person trades
// seats with seat 0. A person put into another seat cannot sit twice.
bool LoginDialog::IsHiddenFromList(Shell &shell, Player &person) const {
  // Tested first because switchPlayer_ is true at startup as well, and there nobody may be left
  // out.
  if (startup_)
    return false;
  if (switchPlayer_)
    return shell.FindHumanSeatByName(person.GetSettings()->name) == 0;
  return shell.IsPlayerSeated(&person);
}

// A row names an own face only with kind 3 and a file name; anything else a file holds
// there is shown and stored as the standard face.
void LoginDialog::AddPlayer(const char *name, const char *file, const char *ownFace, uint8_t faceKind,
                            uint8_t standardFace) {
  LoginListBox *list = GetList();
  if (!list)
    return;
  auto *item = new LoginListBoxItem;
  CopyText(item->file, file);
  CopyText(item->ownFace, ownFace);
  // A name that is not a bare face file's counts as no face.
  item->faceKind = faceKind == kPersonWithOwnFace && IsFaceFileName(ownFace) ? kPersonWithOwnFace : kPerson;
  if (item->faceKind != kPersonWithOwnFace)
    item->ownFace[0] = '\0';
  item->standardFace = standardFace;
  // A made face whose file has gone is shown as the first built-in face.
  if (item->faceKind != kPerson && !FaceSettings::FileExists(item->ownFace)) {
    item->faceKind = kPerson;
    item->standardFace = 0;
    item->ownFace[0] = '\0';
  }
  // A stored face beyond the standard ones switches the extra faces on for the whole program. With
  // 20 standard faces, numbers up to 19 change nothing and 20 does.
  if (Shell *shell = GetProductShell(); shell && item->standardFace >= shell->GetStandardFaceCount())
    gExtraFacesOn = true;
  // The row now belongs to the list; nothing here deletes it.
  list->AddItem(item, name);
}

int LoginDialog::GetPlayerCount() const { return GetList() ? GetList()->GetItemCount() : 0; }

LoginListBox *LoginDialog::GetList() const { return dynamic_cast<LoginListBox *>(GetListBox(kListId)); }

// Can be null, so callers have to test the result.
LoginListBoxItem *LoginDialog::GetSelectedItem() const {
  const LoginListBox *list = GetList();
  return list ? dynamic_cast<LoginListBoxItem *>(list->GetItem(list->GetSelection())) : nullptr;
}

void LoginDialog::SelectRow(int index) {
  if (LoginListBox *list = GetList())
    list->SetSelection(index, true);
}

// The selected person's name, and the face-kind radio button that matches the face.
void LoginDialog::ShowSelectedName() {
  const LoginListBoxItem *item = GetSelectedItem();
  SetText(kNameTextId, item ? item->GetText() : "");
  // A seated person's file stays while they sit: their seat would write it again.
  if (vokButton *remove = GetButton(kDeletePersonButton)) {
    Shell *shell = GetProductShell();
    remove->SetEnabled(item && !(shell && shell->IsHumanNameSeated(item->GetText())));
  }
  if (item)
    SetFace(item->faceKind, item->standardFace, item->ownFace, true);
  else
    SetFace(kPerson, 0, "", true);
}

// Shows the dialog before anything else, so that the new-player dialog, which may open at once
// over an empty list, comes after it.
void LoginDialog::Refresh() {
  Show();
  ShowFaceAgain();
  if (GetPlayerCount() == 0 && OpensNewPlayerOnEmpty())
    OpenNewPlayerDialog(*this);
}

void LoginDialog::ButtonPressed(int id) {
  struct Action {
    int id;
    void (*run)(LoginDialog &);
  };
  // Entries 5 and kLineViewerButton sign the person in before they change the room. OnOk closes
  // the dialog, so they go on with gShell and do not touch d again. An id that is not in the table
  // does nothing.
  static const Action kActions[] = {
      {0, [](LoginDialog &d) { d.OnOk(); }},
      {1, [](LoginDialog &d) { d.OnCancel(); }},
      {2, [](LoginDialog &d) { OpenNewPlayerDialog(d); }},
      {3, [](LoginDialog &d) { DeleteSelectedLoginPlayer(d); }},
      {4, [](LoginDialog &d) { d.OpenFaceTool(); }},
      {99, [](LoginDialog &d) { d.DeleteShownFace(); }},
      {5, [](LoginDialog &d) { d.OnOk(), gShell->NewRoom(kCreditsRoom); }},
      {6, [](LoginDialog &) { ShowHelpTopic(1); }},
      {kLineViewerButton,
       [](LoginDialog &d) { d.OnOk(), gShell->NewRoom(IsSampler() ? kSamplerLineViewerRoom : kLineViewerRoom); }},
  };
  for (const Action &action : kActions)
    if (action.id == id)
      return action.run(*this);
}

// The face tool covers the dialog while it is open and shows it again when it closes;
// when the tool cannot open, the dialog comes back at once rather than staying hidden.
// The sampler's older tool always starts on a new face.
void LoginDialog::OpenFaceTool() {
  vokRadioButtonGroup *group = GetRadioButtonGroup(kFaceKindGroup);
  const LoginListBoxItem *item = GetSelectedItem();
  // Without a radio group or a selected row there is no own face to edit, so the tool gets null in
  // place of a file name.
  const bool standard = IsSampler() || !group || group->GetSelectedId() == kStandardFaceRadio || !item;
  Hide();
  if (gCurrentShellRoom)
    gCurrentShellRoom->OpenKelvoDialog(standard ? nullptr : item->ownFace);
  // Opening the tool may have closed this dialog as well. Comparing the global with this reads no
  // member, so it can be done before Show is called.
  if (!gKelvoDialog && gLoginDialog == this)
    Show();
}

void LoginDialog::OnOk() {
  // Covers all rows, not only the selected one: a face may have been changed for several people
  // before OK.
  ForEachRow([this](LoginListBoxItem &row) { SaveFaceChoice(row); });
  if (const LoginListBoxItem *item = GetSelectedItem())
    ApplySelection(*item);
  // Closing the dialog may delete it, so what is needed afterwards is copied out first.
  const int32_t room = room_, startOption = startOption_;
  const bool realPerson = realPerson_, switchPlayer = switchPlayer_;
  Room *current = gCurrentShellRoom;
  if (current)
    current->CloseLoginDialog();
  Shell *shell = GetProductShell();
  // A room of -1 means that no room follows. For a game room the start option is handed over
  // before the room changes.
  if (room != -1 && shell) {
    if (RoomInterface *game = shell->IsGameRoom(room) ? shell->GetRoomInterface(room) : nullptr)
      game->PrepareStart(room, startOption);
    shell->NewRoom(room);
  }
  if (realPerson && current)
    current->Resume(false, -1);
  if (switchPlayer && shell)
    shell->UpdateMusic();
}

void LoginDialog::OnCancel() {
  // Deleted face files do not come back with Cancel, so the rows are gone over even though the
  // dialog's other choices are dropped.
  if (facesDeleted_)
    ForEachRow([this](LoginListBoxItem &row) { RepairFaceChoice(row); });
  if (!startup_) {
    if (gCurrentShellRoom)
      gCurrentShellRoom->CloseLoginDialog();
    return;
  }
  // At startup Cancel means leaving the program. If the quit is refused, the dialog stays open,
  // still waiting for a person.
  if (!gShell || !gShell->RequestQuit(false))
    return;
  if (Shell *shell = GetProductShell(); shell && shell->HasWindowTitleFormat())
    shell->UpdateMusic();
  if (gCurrentShellRoom)
    gCurrentShellRoom->CloseLoginDialog();
}

void LoginDialog::ApplySelection(const LoginListBoxItem &item) {
  Shell *shell = GetProductShell();
  if (!shell)
    return;
  // An open settings dialog takes the person itself and comes before the other cases; no seat is
  // changed and no file written here.
  if (gSettingsDialog) {
    gSettingsDialog->SeatHuman(item.file, item.faceKind, item.standardFace,
                               item.faceKind == kPersonWithOwnFace ? item.ownFace : "");
    return;
  }
  if (switchPlayer_) {
    Player *main = shell->GetMainPlayer();
    if (!main)
      return;
    // Seat 0 is about to be filled from another file, so what its present person has is written
    // out first. An empty seat has nothing to keep.
    if (main->GetSettings()->kind != kEmptySeat)
      main->Write();
    const int seated = shell->FindHumanSeatByName(item.GetText());
    // The chosen person already sits elsewhere, so the two trade places. From seat 2, that player
    // moves to seat 0 and the former main player to seat 2, and each is told its new number. A
    // result of 0 needs no trade.
    if (seated > 0) {
      Player **seats = shell->GetSeatArray();
      std::swap(seats[0], seats[seated]);
      seats[0]->SetSeat(0);
      seats[seated]->SetSeat(seated);
    }
    // Asked for again, because after a trade the pointer in main is the player who left seat 0.
    SeatPerson(*shell->GetMainPlayer(), item);
    // Populate looks for this name at the next startup.
    if (VIniFile *settings = Settings())
      settings->WriteString("LastLogin", shell->GetMainPlayer()->GetSettings()->name);
    return;
  }
  Room *room = gCurrentShellRoom;
  if (realPerson_ && room && room->GetPendingSeat()) {
    // A temporary player carries the person to the room and is deleted once the seat has been
    // replaced.
    Player *chosen = shell->NewPlayer();
    if (!chosen)
      return;
    chosen->Reset(0, kEmptySeat);
    SeatPerson(*chosen, item);
    // The same person may already sit in another seat; that seat takes the newly chosen face too,
    // so that one name does not show two faces.
    for (int seat = 0; seat < shell->GetNumSeats(); ++seat)
      if (shell->IsPlayerHuman(seat) && std::strcmp(shell->GetPlayerName(seat), item.GetText()) == 0)
        TakeFace(*shell->GetSeatPlayer(seat), item);
    // The pending seat supplies the seat number, so it may be forgotten only after this call.
    room->ReplaceSeatPlayer(room->GetPendingSeat()->GetSeat(), chosen);
    room->ForgetPendingSeat();
    delete chosen;
    return;
  }
  // In the remaining case the person takes the first seat that no human holds. When humans hold
  // all seats, nothing changes.
  for (int seat = 0; seat < shell->GetNumSeats(); ++seat)
    if (!shell->IsPlayerHuman(seat)) {
      SeatPerson(*shell->GetSeatPlayer(seat), item);
      return;
    }
}
