/*
 * Shows one computer character owned by the room and plays its speech lines, habits or blinks.
 * Control runs down a chain: a change of mode or character refills the situation list, a selection
 * there refills the instance list, and a selection in that one starts playback. The steps read
 * mode, character and selections afresh from the player and the controls, so the lists must be
 * refilled whenever mode or character changes. Init creates the player and the controls and has to
 * run before the buttons are used.
 */
#include "shell/SyncViewerRoom.h"
#include "shell/Character.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/characterhabits.h"
#include "platform/VApplication.h"
#include "platform/VIniFile.h"
#include "platform/sysfuncs.h"
#include "voklib/vokcheckbox.h"
#include "voklib/vokplane.h"
#include "voklib/vokradiobuttongroup.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
const int kPicture = 2300004, kButtonView = 3300222, kCheckView = 3300201, kRadioView = 3300202, kFont = 4;
// These ids share one switch in ButtonPressed with the mode buttons kSpeech to kBlinks, 6 to 8, so
// a new button must not reuse those numbers.
enum { kExit = 0, kPrevCharacter = 1, kNextCharacter = 2, kPrevLine = 3, kPlay = 4, kNextLine = 5 };
const int kCheckReverse = 10, kCheckLockSituation = 11, kCheckLockCharacter = 12;

Shell &TheShell() { return *GetProductShell(); }
VIniFile *Settings() { return gApplication ? gApplication->GetIniFile() : nullptr; }

// Hands the list back with its own type, so Init can create it, place it and keep the typed
// pointer in one statement.
template <class List> List *AddList(vokPlane *plane, List *list, int id, int x, int y) {
  plane->AddListBox(list, id, 3300237, x, y, 1, 0, 3300204, 287, 206, 3300203, 287, 24, 3300207, 285, 38, 186, 285, 38,
                    15, 186, 7, 24, 275, 15, 13, kFont, kFont, -1, 200, 200, 200, 0);
  return list;
}
} // namespace

void SituationListBox::NotifySelectionChanged() {
  vokListBox::NotifySelectionChanged();
  room_->RefillInstances();
}

void SituationInstanceListBox::NotifySelectionChanged() {
  vokListBox::NotifySelectionChanged();
  // Prev and Next rely on this: they select a row and notify, and playback follows from here.
  room_->PlaySelection();
}

SyncViewerRoom::SyncViewerRoom() { SetPicture(kPicture); }

SyncViewerRoom::~SyncViewerRoom() {
  // The character is removed through the player, so this has to come before the player itself is
  // deleted.
  if (player_)
    player_->DeleteCharacter();
  delete player_;
}

bool SyncViewerRoom::Init() {
  bool ok = Room::Init();
  Shell &shell = TheShell();
  int index = Settings() ? Settings()->GetInt("RoomChar", 0) : 0;
  // The setting is an index among the computer characters, not a character id. Without a settings
  // file, or with an index out of range, the first character is taken.
  if (index < 0 || index >= shell.GetNumAICharacters())
    index = 0;
  vokPlane *plane = shell.GetMainPlane();
  player_ = new Player;
  player_->Reset(0, kEmptySeat);
  player_->SetCharacter(shell.GetAICharacterId(index), plane, true, true);
  Character *character = player_->GetCharacter();
  character->SetPosition(100, 77);
  character->SetPriority(1);
  character->Show(false, 0);
  // Without a plane no control is created and the list pointers stay null, which RefillLists,
  // RefillInstances and PlaySelection test for.
  if (!plane)
    return ok;
  plane->AddRect(nullptr, -1, 70, 70, 20, 60, 1, 200, 200, 200, 200, 200, 200);
  plane->AddRect(nullptr, -1, 125, 84, 195, 40, 1, 200, 200, 200, 200, 200, 200);
  const struct {
    int id, x, y, priority;
    const char *label;
  } buttons[] = {{kExit, 5, 4, 1, "Exit"},       {kPrevCharacter, 18, 160, 1, "Prev"}, {kNextCharacter, 183, 160, 1, "Next"},
                 {kPrevLine, 350, 235, 10, "Prev"}, {kPlay, 437, 235, 10, "Play"},     {kNextLine, 523, 235, 10, "Next"}};
  for (const auto &b : buttons)
    plane->AddButton(nullptr, b.id, kButtonView, b.x, b.y, b.priority, b.label, kFont, kFont, kFont, kFont, 0);
  // This call has no group to join, and its result is kept as the group. The two calls below pass
  // it on, which makes the three buttons one choice.
  modes_ = plane->AddRadioButton(nullptr, nullptr, kSpeech, 0, kRadioView, 25, 64, 2, "speech", kFont, kFont, kFont, kFont, 20, 0);
  plane->AddRadioButton(nullptr, modes_, kHabits, 0, kRadioView, 25, 84, 2, "habits", kFont, kFont, kFont, kFont, 20, 0);
  plane->AddRadioButton(nullptr, modes_, kBlinks, 0, kRadioView, 25, 104, 2, "blinks", kFont, kFont, kFont, kFont, 20, 0);
  reverse_ = plane->AddCheckBox(nullptr, kCheckReverse, kCheckView, 200, 49, 2, "reverse East/West", kFont, kFont, kFont,
                                kFont, 20, 0);
  lockSituation_ = plane->AddCheckBox(nullptr, kCheckLockSituation, kCheckView, 200, 77, 2, "lock situation", kFont,
                                      kFont, kFont, kFont, 20, 0);
  lockCharacter_ = plane->AddCheckBox(nullptr, kCheckLockCharacter, kCheckView, 200, 105, 2, "lock character", kFont,
                                      kFont, kFont, kFont, 20, 0);
  situations_ = AddList(plane, new SituationListBox(this), 20, 10, 240);
  instances_ = AddList(plane, new SituationInstanceListBox(this), 21, 325, 240);
  report_ = AddList(plane, new vokListBox, 22, 325, 0);
  // The character starts locked, so Next on the last line goes to the next situation of the same
  // character until the box is cleared.
  if (lockCharacter_ && !lockCharacter_->IsChecked())
    lockCharacter_->Check();
  // The mode has to be chosen before RefillLists, which reads it back through GetMode.
  if (modes_)
    modes_->SelectById(kSpeech);
  RefillLists();
  return ok;
}

int SyncViewerRoom::GetMode() const { return modes_ ? modes_->GetSelectedId() : kSpeech; }

int SyncViewerRoom::GetCharacterId() const { return player_ ? player_->GetCharacterId() : -1; }

void SyncViewerRoom::RefillLists() {
  if (!situations_ || !report_)
    return;
  CharacterLines &lines = TheShell().GetCharacterLines();
  int c = GetCharacterId();
  situations_->RemoveAllItems();
  switch (GetMode()) {
  case kSpeech:
    for (int row = 0; row < lines.GetTableSize(); ++row)
      if (lines.GetLineCountAt(c, row) > 0)
        situations_->AddItem(nullptr, lines.GetSituationAt(row).name);
    // Sorting breaks the link between list position and table row, so speech situations are looked
    // up later by their text. Habits must stay unsorted, because their position in the list is the
    // index into the habit table.
    situations_->SortItems();
    break;
  case kHabits:
    for (const HabitRecord &habit : CharacterAnimation(c).habits) {
      // A zero view marks the end of the habits in use.
      if (habit.view == 0)
        break;
      situations_->AddItem(nullptr, habit.name);
    }
    break;
  default:
    situations_->AddItem(nullptr, "<blinks>");
    break;
  }
  report_->RemoveAllItems();
  char text[100];
  // This report is the same in all three modes: it names the situations for which the character
  // has no line at all. Rows whose id is -1 are passed over.
  for (int row = 0; row < lines.GetTableSize(); ++row) {
    const SituationRecord &situation = lines.GetSituationAt(row);
    if (situation.id == -1 || lines.GetLineCount(c, situation.id) > 0)
      continue;
    std::snprintf(text, sizeof text, "Missing:%s", situation.name);
    report_->AddItem(nullptr, text);
  }
  RefillInstances();
}

void SyncViewerRoom::RefillInstances() {
  if (!instances_ || !situations_)
    return;
  instances_->RemoveAllItems();
  int s = situations_->GetSelection();
  // With no situation selected the instance list simply stays empty.
  if (s < 0)
    return;
  CharacterLines &lines = TheShell().GetCharacterLines();
  int c = GetCharacterId();
  char text[40];
  int count = 0;
  switch (GetMode()) {
  case kSpeech: {
    const SituationRecord &situation = lines.FindSituationByName(situations_->GetItemTextAt(s));
    count = static_cast<int>(lines.GetLineCount(c, situation.id));
    for (int i = 0; i < count; ++i) {
      // A line without lip sync data is still listed, for instance as "2 [missing line]", so that
      // a row's position stays equal to the instance number PlaySelection passes on.
      bool present = lines.HasLipSyncData(lines.GetLineNumberOf(c, situation.id, i));
      std::snprintf(text, sizeof text, present ? "%d" : "%d [missing line]", i);
      instances_->AddItem(nullptr, text);
    }
    return;
  }
  case kHabits:
    // The list position comes from a control, so it is checked against the table size before it is
    // used as an index.
    count = s < CharacterAnimationRecord::kMaxHabits ? CharacterAnimation(c).habits[s].variants : 0;
    break;
  default:
    count = CharacterAnimation(c).blinkVariants;
    break;
  }
  for (int i = 0; i < count; ++i) {
    std::snprintf(text, sizeof text, "%d", i);
    instances_->AddItem(nullptr, text);
  }
}

// Turns the two list positions back into something to play: the situation's name and instance give
// a line number, the habit's position gives its view, and a blink needs the instance alone. Does
// nothing unless both lists have a selection.
void SyncViewerRoom::PlaySelection() {
  Character *character = player_ ? player_->GetCharacter() : nullptr;
  int s = situations_ ? situations_->GetSelection() : -1, l = instances_ ? instances_->GetSelection() : -1;
  if (!character || s < 0 || l < 0)
    return;
  int c = GetCharacterId();
  switch (GetMode()) {
  case kSpeech: {
    CharacterLines &lines = TheShell().GetCharacterLines();
    const SituationRecord &situation = lines.FindSituationByName(situations_->GetItemTextAt(s));
    character->StartLine(lines.GetLineNumberOf(c, situation.id, l), nullptr, 0);
    break;
  }
  case kHabits:
    if (s < CharacterAnimationRecord::kMaxHabits)
      character->StartHabit(CharacterAnimation(c).habits[s].view, l, nullptr);
    break;
  default:
    character->StartBlink(l, nullptr);
    break;
  }
}

void SyncViewerRoom::StepCharacter(int by) {
  Shell &shell = TheShell();
  int count = shell.GetNumAICharacters();
  if (count <= 0 || !player_)
    return;
  // Adding count keeps the remainder from going negative and wraps at both ends: with 5
  // characters, stepping -1 from index 0 gives (0 - 1 + 5) % 5 = 4, and +1 from 4 gives 0.
  int i = (shell.GetAICharacterIndex(GetCharacterId()) + by + count) % count;
  player_->SetCharacterId(shell.GetAICharacterId(i));
  player_->GetCharacter()->Show(false, 0);
  RefillLists();
}

// Carries the situation over to the next character by name, since the same situation may sit at
// another position there or be absent. The name is copied first because StepCharacter empties and
// refills the list it comes from.
void SyncViewerRoom::StepCharacterKeepingSituation(int by) {
  int s = situations_->GetSelection();
  char name[80] = "";
  if (s >= 0)
    std::snprintf(name, sizeof name, "%s", situations_->GetItemTextAt(s));
  StepCharacter(by);
  int found = situations_->FindItem(name);
  if (found >= 0)
    situations_->SetSelection(found, true);
  // Notified even if the name was not found, so the instance list matches whatever selection the
  // list has now.
  situations_->NotifySelectionChanged();
}

void SyncViewerRoom::ButtonPressed(int id) {
  Shell &shell = TheShell();
  // These positions are taken before any move. A move refills the lists, so the branches below ask
  // for the item count again instead of trusting lastLine.
  int s = situations_ ? situations_->GetSelection() : -1;
  int l = instances_ ? instances_->GetSelection() : -1;
  int lastLine = instances_ ? instances_->GetItemCount() - 1 : -1;
  int lastSituation = situations_ ? situations_->GetItemCount() - 1 : -1;
  switch (id) {
  case kExit:
    shell.NewRoom(shell.GetMainRoom());
    return;
  case kPrevCharacter:
  case kNextCharacter:
    StepCharacter(id == kPrevCharacter ? -1 : 1);
    break;
  case kPrevLine:
    if (l == 0) {
      if (!(lockSituation_ && lockSituation_->IsChecked()) && s > 0) {
        situations_->SetSelection(s - 1, true);
        situations_->NotifySelectionChanged();
      }
      if (!(lockCharacter_ && lockCharacter_->IsChecked()))
        StepCharacterKeepingSituation(-1);
      if (instances_->GetItemCount() > 0) {
        instances_->SetSelection(instances_->GetItemCount() - 1, true);
        instances_->NotifySelectionChanged();
      }
    } else if (l > 0) {
      instances_->SetSelection(l - 1, true);
      instances_->NotifySelectionChanged();
    }
    break;
  case kPlay:
    if (l >= 0)
      PlaySelection();
    break;
  case kNextLine:
    // With no line to show (none chosen in an empty list) Next goes on to the next situation.
    if (l == lastLine) {
      // In an empty situation list both s and lastSituation are -1, so no step is tried.
      if (!(lockSituation_ && lockSituation_->IsChecked()) && s != lastSituation) {
        situations_->SetSelection(s + 1, true);
        situations_->NotifySelectionChanged();
      }
      if (!(lockCharacter_ && lockCharacter_->IsChecked()))
        StepCharacterKeepingSituation(1);
      if (instances_->GetItemCount() > 0) {
        instances_->SetSelection(0, true);
        instances_->NotifySelectionChanged();
      }
    } else if (l >= 0 && l < lastLine) {
      instances_->SetSelection(l + 1, true);
      instances_->NotifySelectionChanged();
    }
    break;
  // A mode button carries its mode as id, yet the id is not passed on: RefillLists asks the group
  // for the selected one.
  case kSpeech:
  case kHabits:
  case kBlinks:
    RefillLists();
    break;
  default:
    // Ids not handled above leave the character untouched.
    return;
  }
  if (Character *character = player_ ? player_->GetCharacter() : nullptr) {
    // The reverse box is read here, after a handled button has done its work, and the character is
    // shown again with that setting.
    character->SetReversed(reverse_ && reverse_->IsChecked());
    character->Show(false, 0);
  }
}
