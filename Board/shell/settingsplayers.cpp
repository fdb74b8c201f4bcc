// The settings dialog's players page: one row per seat, rebuilt from the seat copies after
// every change.
#include "common/CopyText.h"
#include "shell/shellform.h"
#include "shell/AIBiographyDialog.h"
#include "shell/Character.h"
#include "shell/samplermenutables.h"
#include "shell/CharacterPart.h"
#include "shell/HumanSettingsDialog.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/SettingsDialog.h"
#include "shell/Shell.h"
#include "platform/sysfuncs.h"
#include "shell/roomdialogs.h"
#include "shell/shellfuncs.h"
#include "voklib/vokbutton.h"
#include "voklib/vokcheckbox.h"
#include "voklib/vokdroplistbutton.h"
#include "voklib/vokrect.h"
#include "voklib/vokview.h"
#include "win32/msgbox.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {
const int kFrameView = 3300232, kSeatButtonView = 3300200, kDropListView = 3300209, kCheckView = 3300201;
const int kPreviousSeatsView = 3300259, kNextSeatsView = 3300260;
const int kLabelFont = 72, kPressedFont = 75, kDisabledFont = 74;
const int kTextFont = 31, kTextPressedFont = 69, kTextDisabledFont = 66;

// Both results are treated as possibly null, so test them before use.
Shell *TheShell() { return GetProductShell(); }
Room *TheRoom() { return gCurrentShellRoom; }

// False for an empty seat too, so "not human" means a computer player only once kEmptySeat has
// been ruled out.
bool IsHumanKind(uint32_t kind) { return kind == kPerson || kind == kPersonWithOwnFace; }

// Draws an etched line as two rectangles, the light one a pixel right of and below the shadow.
void AddDivider(vokPlane &plane, vokTab *tab, int width, int height, int x, int y, int shadowPriority,
                int lightPriority) {
  vokRect *shadow = plane.AddRect(nullptr, -1, width, height, x, y, shadowPriority, EtchedShadow()[0], EtchedShadow()[1],
                                    EtchedShadow()[2], 0, 0, 0);
  vokRect *light = plane.AddRect(nullptr, -1, width, height, x + 1, y + 1, lightPriority, EtchedLight()[0], EtchedLight()[1],
                                   EtchedLight()[2], 0, 0, 0);
  if (tab) {
    tab->AddToPage(shadow);
    tab->AddToPage(light);
  }
}
} // namespace

// Creates the controls that last as long as the page: choosers, name texts, paging buttons and
// dividers. The controls that depend on who sits in a seat come and go in BuildSeatRow.
void SettingsDialog::CreatePlayersControls() {
  vokTab *tab = GetTab(kPlayersTab);
  const int max = counts_.maxPlayers;
  VOK_ASSERT_AS(max <= kSeatRows, "counts.max <= (SETTINGS_DIALOG_SETTINGS_PLAYER_DL_COUNT)");
  // The smallest of what the game allows, what the page holds and how many seats exist.
  // BuildPlayersPage works out the same number, so the two must change together.
  const int rows = std::min({max, kSeatRows, GetSeatCount()});
  for (int seat = 0; seat < rows; ++seat) {
    const SeatPosition &at = positions_[static_cast<size_t>(seat)];
    vokDropListButton *list = AddDropListButton(nullptr, kFirstDropList + seat, kDropListView, at.x + 105, at.y, 1,
                                                GetSeatMenuId(), false, "", kTextFont, kTextPressedFont,
                                                kTextDisabledFont, kTextFont);
    // The text's id is the bare seat number, which is how SetText(seat, ...) finds it later. The
    // frame view uses the same number among the views.
    vokText *name = AddText(nullptr, seat, "", kTextFont, 105, 15, at.x + 2, at.y + 87, 2, kAlignLeft | kAlignTop, -1);
    if (tab) {
      tab->AddToPage(list);
      tab->AddToPage(name);
    }
  }
  if (vokDropListButton *first = GetDropListButton(kFirstDropList))
    first->Disable(); // the signed-in player always sits in seat 0
  // Four seats fit on a page, so only games for more than four get the paging buttons.
  if (max > 4) {
    vokButton *previous = AddButton(nullptr, kFirstSeatsPage, kPreviousSeatsView, 40, 376, 1, "", kLabelFont,
                                    kPressedFont, kDisabledFont, kLabelFont, 0);
    vokButton *next = AddButton(nullptr, kSecondSeatsPage, kNextSeatsView, 5, 376, 1, "", kLabelFont, kPressedFont,
                                kDisabledFont, kLabelFont, 0);
    // Matches page 0, where there is nothing to go back to.
    previous->Disable();
    if (tab) {
      tab->AddToPage(previous);
      tab->AddToPage(next);
    }
  }
  AddDivider(*this, tab, 1, 305, 260, 64, 3, 1);
  if (max > 2)
    AddDivider(*this, tab, 500, 1, 9, 209, 4, 2);
  // Comes last because the rows look up the choosers and paging buttons made above by id.
  BuildPlayersPage();
}

// Computers are tested first, so a game without them gets 5004 even if it allows one human. With
// computers, a single human leaves no seat for another real person, hence 5005; otherwise 5003
// offers both.
int SettingsDialog::GetSeatMenuId() const {
  if (counts_.maxComputers == 0)
    return 5004;
  return counts_.maxHumans == 1 ? 5005 : 5003;
}

// Does nothing if the button exists, so rows can be rebuilt repeatedly; an existing button also
// keeps its position and its enabled or disabled state.
void SettingsDialog::AddSeatButton(int id, int x, int y, const char *key) {
  if (GetButton(id))
    return;
  vokButton *button = AddButton(nullptr, id, kSeatButtonView, x, y, 1, GetShellString(key), kLabelFont, kPressedFont,
                                kDisabledFont, kLabelFont, 0);
  if (vokTab *tab = GetTab(kPlayersTab))
    tab->AddToPage(button);
}

void SettingsDialog::RemoveSeatButton(int id) {
  vokButton *button = GetButton(id);
  if (!button)
    return;
  // The button leaves its page first, so the page does not go on listing a control the dialog has
  // removed.
  if (vokTab *tab = GetTab(kPlayersTab))
    tab->RemoveFromPage(button);
  RemoveButton(button);
}

void SettingsDialog::DeleteSeatCharacter(int seat) {
  Player *copy = GetSeatCopy(seat);
  if (!copy || !copy->GetCharacter())
    return;
  // The character's parts must come off the page while the character still exists to name them.
  RemoveCharacterFromPage(copy->GetCharacter(), GetTab(kPlayersTab));
  copy->DeleteCharacter();
}

// The row without its buttons, box and frame; the name too unless asked to keep it.
void SettingsDialog::EmptySeatRow(int seat, bool keepName) {
  if (!keepName)
    SetText(seat, "");
  for (int first : {kFirstClear, kFirstFace, kFirstBio})
    RemoveSeatButton(first + seat);
  vokTab *tab = GetTab(kPlayersTab);
  if (vokCheckBox *box = GetCheckBox(kFirstPreferred + seat)) {
    if (tab)
      tab->RemoveFromPage(box);
    RemoveCheckBox(box, -1);
  }
  if (vokView *frame = GetView(seat)) {
    if (tab)
      tab->RemoveFromPage(frame);
    RemoveView(frame, -1);
  }
}

// Brings one row into line with its seat copy, adding only what is missing and removing what no
// longer fits. The seat must have a copy, and BuildPlayersPage must already have deleted the old
// character, because the empty case does not do that.
void SettingsDialog::BuildSeatRow(int seat) {
  Player *copy = GetSeatCopy(seat);
  const SeatPosition &at = positions_[static_cast<size_t>(seat)];
  vokTab *tab = GetTab(kPlayersTab);
  vokDropListButton *list = GetDropListButton(kFirstDropList + seat);
  const uint32_t kind = copy->GetSettings()->kind;
  if (kind == kEmptySeat) {
    EmptySeatRow(seat, false);
    if (list)
      list->SetLabelText(GetShellString("SID_SHELL_ADD"));
    SeatRowBuilt(seat);
    return;
  }
  if (IsHumanKind(kind)) {
    // Seat 0 never gets a Clear button, so its Face button takes that place at x + 105; in other
    // rows it sits beside Clear at x + 178.
    AddSeatButton(kFirstFace + seat, seat == 0 ? at.x + 105 : at.x + 178, at.y + 30, "SID_SHELL_FACE");
    RemoveSeatButton(kFirstBio + seat);
    // Left over if a computer player sat here before; a person cannot be a preferred opponent.
    if (vokCheckBox *box = GetCheckBox(kFirstPreferred + seat)) {
      if (tab)
        tab->RemoveFromPage(box);
      RemoveCheckBox(box, -1);
    }
  } else {
    AddSeatButton(kFirstBio + seat, at.x + 178, at.y + 30, "SID_SHELL_BIO_ELLIPSIS");
    RemoveSeatButton(kFirstFace + seat);
    if (!GetCheckBox(kFirstPreferred + seat)) {
      vokCheckBox *box = AddCheckBox(nullptr, kFirstPreferred + seat, kCheckView, at.x, at.y + 110, 1,
                                     GetShellString("SID_SHELL_PREFERREDPLAYER"), kTextFont, kTextPressedFont,
                                     kTextDisabledFont, kTextFont, 20, 0);
      if (tab)
        tab->AddToPage(box);
    }
  }
  if (!GetView(seat)) {
    vokView *frame = AddView(nullptr, seat, kFrameView, at.x - 1, at.y - 1, 1, 0, 255, false);
    if (tab)
      tab->AddToPage(frame);
  }
  // A person is passed as -1 and a computer player by its character id.
  copy->SetCharacter(IsHumanKind(kind) ? -1 : copy->GetCharacterId(), this, false, false);
  if (Character *character = copy->GetCharacter()) {
    AddCharacterToPage(character, tab);
    character->SetPosition(at.x, at.y);
    character->SetPriority(5);
    // The page may be rebuilt while another tab is in front; the character must then stay hidden
    // or it would appear over that tab.
    if (!tab || tab->IsChecked())
      character->Show(true, 0);
    else
      character->Hide(false);
  }
  SetText(seat, copy->GetSettings()->name);
  if (list)
    list->SetLabelText(GetShellString("SID_SHELL_REPLACE"));
  // Only computer rows have this box. The preference belongs to the player in seat 0, so the tick
  // is read from that copy, and the box is touched only when its state differs.
  if (vokCheckBox *box = GetCheckBox(kFirstPreferred + seat)) {
    Player *first = GetSeatCopy(0);
    const bool preferred = first && first->GetSettings()->kind != kEmptySeat &&
                           first->IsPreferredCharacter(copy->GetCharacterId());
    if (preferred != box->IsChecked())
      preferred ? box->Check() : box->Uncheck();
  }
  // Clearing must not take the game below its minimum. With a minimum of 2 and seats 0 to 2 taken,
  // seats 1 and 2 get the button; after one is cleared, 2 > 2 fails and the rebuild removes the
  // other.
  if (seat != 0 && CountSeated() > counts_.minPlayers)
    AddSeatButton(kFirstClear + seat, at.x + 105, at.y + 30, "SID_SHELL_CLEAR");
  else
    RemoveSeatButton(kFirstClear + seat);
  SeatRowBuilt(seat);
}

// Rebuilds the whole page from the copies, and is called after each change to them. The order
// matters: old characters go, seats are compacted, rows are built, the other page's rows are
// emptied, and only then are controls disabled and the room called.
void SettingsDialog::BuildPlayersPage() {
  Room *room = TheRoom();
  // Done before compacting, while each character is still with the seat it was made for;
  // BuildSeatRow makes new ones.
  for (int seat = 0; seat < GetSeatCount(); ++seat)
    DeleteSeatCharacter(seat);
  if (room && room->CompactsSeats() && !copies_.empty())
    room->CompactSeats(copies_.data(), GetSeatCount());
  const int rows = std::min({counts_.maxPlayers, kSeatRows, GetSeatCount()});
  for (int seat = 0; seat < rows; ++seat)
    BuildSeatRow(seat);
  if (counts_.maxPlayers > 4) {
    // Paging appears once four seats are taken, since until then the first page still has room.
    const bool paging = CountSeated() >= 4;
    for (int id : {kFirstSeatsPage, kSecondSeatsPage})
      if (vokButton *button = GetButton(id))
        paging ? button->Show() : button->Hide();
    for (int seat = 0; seat < rows; ++seat) {
      vokDropListButton *list = GetDropListButton(kFirstDropList + seat);
      // Seats 0 to 3 give page 0 and seats 4 to 7 give page 1.
      if (seat / 4 == seatsPage_) {
        if (list)
          list->Show();
        continue;
      }
      // Rows of the other page were built above like the rest; they are now stripped again,
      // chooser and character included.
      SeatRowHidden(seat);
      if (list)
        list->Hide();
      DeleteSeatCharacter(seat);
      EmptySeatRow(seat, false);
    }
  }
  // Must follow the row building, which can create fresh Clear buttons. Either condition blocks
  // clearing, but only the second blocks the choosers as well.
  if (room && (room->DisablesSeatButtons() || room->DisablesSeatChoosers()))
    for (int seat = 0; seat < rows; ++seat)
      if (vokButton *clear = GetButton(kFirstClear + seat))
        clear->Disable();
  if (room && room->DisablesSeatChoosers())
    for (int seat = 0; seat < rows; ++seat)
      if (vokDropListButton *list = GetDropListButton(kFirstDropList + seat))
        list->Disable();
  // The room adds its own controls last, with ids from kFirstGameId, when the rows are in their
  // final state.
  if (room) {
    room->BuildSeatRows(GetTab(kPlayersTab), this, kFirstGameId);
    room->PlayersPageBuilt();
  }
}

void SettingsDialog::ShowSeatsPage(int page) {
  // Set before the rebuild, which reads it to decide which rows stay. Only 0 and 1 are used.
  seatsPage_ = page;
  BuildPlayersPage();
  if (vokButton *previous = GetButton(kFirstSeatsPage))
    previous->SetEnabled(page == 1);
  if (vokButton *next = GetButton(kSecondSeatsPage))
    next->SetEnabled(page == 0);
}

// Each id range ends where the next begins, so the kFirst constants must keep this order, and the
// seat is the id minus the start of its range: kFirstFace + 2 opens the face dialog for seat 2.
void SettingsDialog::PlayersButtonPressed(int id) {
  if (id >= kFirstClear && id < kFirstFace) {
    ClearSeat(id - kFirstClear);
    BuildPlayersPage();
  } else if (id >= kFirstFace && id < kFirstBio) {
    OpenFaceDialog(id - kFirstFace);
  } else if (id >= kFirstBio && id < kFirstPreferred) {
    OpenBiography(id - kFirstBio);
  } else if (id >= kFirstPreferred && id < kFirstSeatsPage) {
    // The tick is stored with the player in seat 0, under the character of the row that was
    // clicked.
    Player *first = GetSeatCopy(0), *seat = GetSeatCopy(id - kFirstPreferred);
    if (first && seat)
      if (vokCheckBox *box = GetCheckBox(id))
        first->SetPreferredCharacter(seat->GetCharacterId(), box->IsChecked());
  } else if (id == kFirstSeatsPage && seatsPage_ == 1) {
    ShowSeatsPage(0);
  } else if (id == kSecondSeatsPage && seatsPage_ == 0) {
    ShowSeatsPage(1);
  }
}

void SettingsDialog::ChooseSeatCommand(int command) {
  Shell *shell = TheShell();
  Room *room = TheRoom();
  // The seat is not changed yet: currentSeat_ stays set, and SeatHuman uses it to place the
  // person.
  if (command == RealPersonCommandOfForm()) {
    if (room)
      room->OpenLoginDialog(0, 0, -1, -1, 0);
    return;
  }
  Player *copy = GetSeatCopy(currentSeat_);
  if (!shell || !copy)
    return;
  // A negative result means the command names no character.
  const int characterId = shell->GetCharacterOfCommand(command);
  if (characterId < 0 || !CanSeatCharacter(characterId))
    return;
  DeleteSeatCharacter(currentSeat_);
  // The character id and empty file name are set after Reset so that they are what the copy ends
  // up with.
  copy->Reset(currentSeat_, kComputerPlayer);
  copy->SetCharacterId(characterId);
  copy->ClearFileName();
  BuildPlayersPage();
}

bool SettingsDialog::CanSeatCharacter(int characterId) {
  Shell *shell = TheShell();
  Player *copy = GetSeatCopy(currentSeat_);
  // Choosing the character already in this seat is dropped silently. This must come before the
  // next test, which would find the seat itself and report a duplicate.
  if (copy && copy->GetSettings()->kind == kComputerPlayer && copy->GetCharacterId() == characterId)
    return false;
  if (shell && !shell->AllowsRepeatedCharacters() && IsCharacterSeated(characterId)) {
    char text[256];
    std::snprintf(text, sizeof text, GetShellString("SID_SHELL_ALREADYINGAME_FORMAT"),
                  shell->GetCharacterName(characterId));
    ShowMessageBox(text, GetShellString("SID_SHELL_ALREADYINGAME_TITLE"), MB_OK);
    return false;
  }
  return true;
}

// Changes only the copy and tells the room once the seat is empty. The page is not rebuilt here;
// callers do that when they have finished.
void SettingsDialog::ClearSeat(int seat) {
  Player *copy = GetSeatCopy(seat);
  if (!copy)
    return;
  DeleteSeatCharacter(seat);
  copy->Reset(seat, kEmptySeat);
  copy->ClearFileName();
  if (Room *room = TheRoom())
    room->SeatCleared(seat);
}

// Puts a person from a player file into currentSeat_. If the file cannot be read, a seat that was
// taken has already been cleared by then, and the page is rebuilt all the same.
void SettingsDialog::SeatHuman(const char *playerFile, int kind, int faceView, const char *faceFile) {
  Player *copy = GetSeatCopy(currentSeat_);
  if (!copy)
    return;
  DeleteSeatCharacter(currentSeat_);
  if (copy->GetSettings()->kind != kEmptySeat)
    ClearSeat(currentSeat_);
  if (copy->Read(playerFile)) {
    GameSettings &settings = *copy->GetSettings();
    // The chosen kind and face replace those just read from the file, and Write then stores them
    // for that player.
    settings.kind = static_cast<uint32_t>(kind);
    settings.builtInFace = faceView;
    // A face file is kept only for a person with their own face; any other kind gets an empty
    // name.
    CopyText(settings.faceFile, kind == kPersonWithOwnFace && faceFile ? faceFile : "");
    copy->Write();
    HumanSeated(currentSeat_);
    // The same person may sit in several seats. Copies are matched by name and given the same
    // face, so the rows do not disagree.
    for (Player *other : copies_)
      if (other != copy && IsHumanKind(other->GetSettings()->kind) &&
          std::strcmp(other->GetSettings()->name, settings.name) == 0) {
        other->GetSettings()->kind = settings.kind;
        other->GetSettings()->builtInFace = settings.builtInFace;
        CopyText(other->GetSettings()->faceFile, settings.faceFile);
      }
  }
  copy->SetSeat(currentSeat_);
  currentSeat_ = -1;
  BuildPlayersPage();
}

// A null name gives false, and names must match exactly, including case.
bool SettingsDialog::IsHumanSeated(const char *name) const {
  for (Player *copy : copies_)
    if (name && IsHumanKind(copy->GetSettings()->kind) && std::strcmp(copy->GetSettings()->name, name) == 0)
      return true;
  return false;
}

// Looks at each copy, including the seat being changed, which is why CanSeatCharacter deals with
// that seat first.
bool SettingsDialog::IsCharacterSeated(int characterId) const {
  for (Player *copy : copies_)
    if (copy->GetSettings()->kind == kComputerPlayer && copy->GetCharacterId() == characterId)
      return true;
  return false;
}

// The face dialog works on the seat's copy; OK or Cancel come back through ApplyFaceChoice.
void SettingsDialog::OpenFaceDialog(int seat) {
  // Remembered because the dialog answers later, through ApplyFaceChoice, which takes no seat
  // number.
  currentSeat_ = seat;
  Player *copy = GetSeatCopy(seat);
  VOK_ASSERT_AS(copy && copy->GetSettings()->kind != kEmptySeat, "!IsEmpty()");
  if (!copy || gHumanSettingsDialog)
    return;
  const GameSettings &settings = *copy->GetSettings();
  gHumanSettingsDialog = new HumanSettingsDialog(static_cast<int>(settings.kind), settings.builtInFace,
                                                 settings.faceFile, settings.name);
  gHumanSettingsDialog->CreateControls();
  gHumanSettingsDialog->Center(0, 0);
  gHumanSettingsDialog->Open();
}

// A kind of -1 leaves the copies alone, but the dialog is still closed and the page rebuilt.
// Otherwise the choice goes to this seat and to other seats holding a person of the same name.
// Unlike SeatHuman, it calls no Write.
void SettingsDialog::ApplyFaceChoice(int kind, int faceView, const char *faceFile) {
  if (gHumanSettingsDialog) {
    gHumanSettingsDialog->Dispose();
    gHumanSettingsDialog = nullptr;
  }
  Player *copy = GetSeatCopy(currentSeat_);
  if (kind != -1 && copy) {
    GameSettings &settings = *copy->GetSettings();
    settings.kind = static_cast<uint32_t>(kind);
    settings.builtInFace = faceView;
    CopyText(settings.faceFile, kind == kPerson || !faceFile ? "" : faceFile);
    for (Player *other : copies_)
      if (other != copy && IsHumanKind(other->GetSettings()->kind) &&
          std::strcmp(other->GetSettings()->name, settings.name) == 0) {
        other->GetSettings()->kind = settings.kind;
        other->GetSettings()->builtInFace = settings.builtInFace;
        CopyText(other->GetSettings()->faceFile, settings.faceFile);
      }
  }
  currentSeat_ = -1;
  BuildPlayersPage();
}

void SettingsDialog::OpenBiography(int seat) {
  Player *copy = GetSeatCopy(seat);
  if (!copy)
    return;
  if (!biography_) {
    biography_ = new AIBiographyDialog(copy->GetCharacterId());
    biography_->CreateControls();
    biography_->Center(0, 0);
  }
  biography_->Show();
}

void SettingsDialog::CloseBiography() {
  if (!biography_)
    return;
  biography_->Dispose();
  // With the pointer cleared, the next OpenBiography builds a new dialog for the seat it is given.
  biography_ = nullptr;
}

// Body and face are separate controls and either may be absent, so each is tested.
// RemoveCharacterFromPage must cover the same parts.
void SettingsDialog::AddCharacterToPage(Character *character, vokTab *tab) {
  if (!character || !tab)
    return;
  if (character->GetBodyPart())
    tab->AddToPage(character->GetBodyPart());
  if (character->GetFacePart())
    tab->AddToPage(character->GetFacePart());
}

void SettingsDialog::RemoveCharacterFromPage(Character *character, vokTab *tab) {
  if (!character || !tab)
    return;
  if (character->GetBodyPart())
    tab->RemoveFromPage(character->GetBodyPart());
  if (character->GetFacePart())
    tab->RemoveFromPage(character->GetFacePart());
}

// Shows or hides the existing characters without rebuilding the page. It does not check which tab
// is in front, so that is up to the caller.
void SettingsDialog::ShowSeatCharacters(bool shown) {
  for (Player *copy : copies_)
    if (Character *character = copy->GetCharacter())
      shown ? character->Show(true, 0) : character->Hide(true);
}
