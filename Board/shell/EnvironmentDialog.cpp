/*
 * Shows the main player's sound, animation, character and speed settings and writes back what the
 * user changes. CreateControls adds just the controls the current game has a use for, then
 * LoadValues fills them from the shell. Apply copies them into the main player's settings, updates
 * the music, saves the player and tells the game room. These steps find controls by id and skip
 * those that were not added, so a new optional control needs the same null test. The help box
 * receives events and asks the dialog for the text to show.
 */
#include "shell/EnvironmentDialog.h"
#include "shell/shellform.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/Shell.h"
#include "platform/sysfuncs.h"
#include "shell/roomdialogs.h"
#include "shell/shellfuncs.h"
#include "shell/shellglobals.h"
#include "platform/VApplication.h"
#include "platform/VIniFile.h"
#include "platform/globals.h"
#include "voklib/vokbutton.h"
#include "voklib/vokcheckbox.h"
#include "voklib/vokevent.h"
#include "voklib/voklistbox.h"
#include "voklib/vokslider.h"
#include "voklib/voktext.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace {
const int kPicture = 3000215, kOkView = 3300229, kButtonView = 3300222, kCheckView = 3300201;
const int kRulerView = 3300211, kThumbView = 3300212;
const int kTitleFont = 73, kLabelFont = 72, kPressedFont = 75, kDisabledFont = 74;
const int kTextFont = 31, kTextPressedFont = 69, kTextDisabledFont = 66, kHelpFont = 35;

Shell *TheShell() { return GetProductShell(); }

// Two rectangles, the light one a pixel right and down of the dark one, make a line look cut into
// the picture.
void AddEtched(vokPlane &plane, int width, int height, int x, int y) {
  plane.AddRect(nullptr, -1, width, height, x, y, 1, EtchedShadow()[0], EtchedShadow()[1], EtchedShadow()[2], 0, 0, 0);
  plane.AddRect(nullptr, -1, width, height, x + 1, y + 1, 1, EtchedLight()[0], EtchedLight()[1], EtchedLight()[2], 0, 0, 0);
}

bool IsDiscMissing() { return gFramework.fullCopy; }

// Takes null for a box that was not added, and acts only on a difference, so Check and Uncheck
// don't run for a state already set.
void SetChecked(vokCheckBox *box, bool checked) {
  if (box && box->IsChecked() != checked)
    checked ? box->Check() : box->Uncheck();
}
} // namespace

EnvironmentDialog::EnvironmentDialog() : vokDialogBox(true) {}

EnvironmentDialog::~EnvironmentDialog() {
  delete helpBox_;
  // Cleared only if it points here, so another dialog registered since then stays registered.
  if (gEnvironmentDialog == this)
    gEnvironmentDialog = nullptr;
}

// A single piece of music gives a check box but no list; the list needs at least two to choose
// from.
bool EnvironmentDialog::HasMusicChoice() { return TheShell() && TheShell()->GetNumMusicChoices() > 1; }

// Moves y on by 25, so a box left out leaves no gap: with characters and music the four boxes
// stand at 57, 82, 107 and 132, without characters the three stand at 57, 82 and 107.
void EnvironmentDialog::AddEnvironmentCheckBox(int id, const char *key, int &y) {
  vokPlane::AddCheckBox(nullptr, id, kCheckView, 14, y, 1, GetShellString(key), kTextFont, kTextPressedFont,
                        kTextDisabledFont, -1, 20, 0);
  y += 25;
}

void EnvironmentDialog::CreateControls() {
  Shell *shell = TheShell();
  SetPicture(DialogPicture(kPicture), 0);
  const bool characters = shell && shell->GetNumAICharacters() > 0;
  const bool music = shell && shell->GetNumMusicChoices() != 0;
  AddEtched(*this, 1, 342, 259, 35);
  AddEtched(*this, 514, 1, 3, 384);
  AddText(nullptr, -1, GetShellString("SID_SHELL_ENVIRONMENT"), kTitleFont, 115, 17, 395, 6, 1, 18, -1);
  const char *const labels[] = {"SID_GENERIC_OK", "SID_GENERIC_CANCEL", "SID_GENERIC_APPLY"};
  // The ids must run 0, 1, 2, as they index the labels and set the x positions 244, 334 and 424.
  for (int id = kOk; id <= kApply; ++id)
    AddButton(nullptr, id, id == kOk ? kOkView : kButtonView, 244 + 90 * id, 392, 1, GetShellString(labels[id]),
              kLabelFont, kPressedFont, kDisabledFont, -1, 0);
  GetButton(kOk)->SetKeyCode(13);
  GetButton(kCancel)->SetKeyCode(27);
  int y = 57;
  if (characters)
    AddEnvironmentCheckBox(kSpeech, "SID_SHELL_CHARACTERSPEECH", y);
  AddEnvironmentCheckBox(kAnimations, "SID_SHELL_ANIMATIONS", y);
  if (music)
    AddEnvironmentCheckBox(kMusic, "SID_SHELL_BACKGROUNDMUSIC", y);
  AddEnvironmentCheckBox(kSoundEffects, "SID_SHELL_SOUNDEFFECTS", y);
  vokPlane::AddGroupBox(nullptr, -1, GetShellString("SID_SHELL_GENERAL"), kLabelFont, 243, characters ? 117 : 92, 9,
                        44, 1, EtchedShadow()[0], EtchedShadow()[1], EtchedShadow()[2], EtchedLight()[0], EtchedLight()[1], EtchedLight()[2], false);
  if (shell && shell->HasIntroMovie()) {
    vokPlane::AddGroupBox(nullptr, -1, GetShellString("SID_SHELL_ATSTARTUP"), kLabelFont, 243, 47, 9, 189, 1,
                          EtchedShadow()[0], EtchedShadow()[1], EtchedShadow()[2], EtchedLight()[0], EtchedLight()[1], EtchedLight()[2], false);
    // A y of its own, so this box keeps its place in the startup group however many boxes stand
    // above.
    int movieY = 204;
    AddEnvironmentCheckBox(kIntroMovie, "SID_SHELL_SHOWINTROMOVIE", movieY);
  }
  if (characters) {
    AddText(nullptr, -1, GetShellString("SID_SHELL_ATTITUDE"), kLabelFont, 212, 20, 283, 46, 2, 48, -1);
    AddText(nullptr, -1, GetShellString("SID_SHELL_SERIOUS"), kTextFont, 61, 15, 288, 87, 2, 17, -1);
    AddText(nullptr, -1, GetShellString("SID_SHELL_TALKATIVE"), kTextFont, 100, 15, 392, 87, 2, 18, -1);
    AddSlider(nullptr, kAttitude, kRulerView, 281, 44, 1, kThumbView, 20, -2, 198, 1, 0, 10);
  }
  if (shell && shell->HasSpeedSetting()) {
    const int top = GetSpeedTop();
    AddText(nullptr, -1, GetShellString("SID_SHELL_SPEED"), kLabelFont, 212, 20, 283, top + 2, 2, 48, -1);
    AddText(nullptr, -1, GetShellString("SID_SHELL_SLOW"), kTextFont, 61, 15, 288, top + 43, 2, 17, -1);
    AddText(nullptr, -1, GetShellString("SID_SHELL_FAST"), kTextFont, 100, 15, 392, top + 43, 2, 18, -1);
    AddSlider(nullptr, kSpeed, kRulerView, 281, top, 1, kThumbView, 20, -2, 198, 1, 0, 10);
  }
  if (HasMusicChoice()) {
    AddText(nullptr, -1, GetShellString("SID_SHELL_BACKGROUNDMUSIC_COLON"), kLabelFont, 200, 20, 281, 213, 1, 5, -1);
    AddListBox(nullptr, kMusicList, 3300216, 275, 211, 1, 0, 3300204, 211, 108, 3300203, 211, 22, 3300207, 210, 38, 88,
               210, 39, 16, 67, 7, 24, 200, 16, 6, kTextFont, kTextPressedFont, kTextDisabledFont, 0, 0, 0, 3300217);
  }
  helpBox_ = new EnvironmentDialogHelpGroupBox;
  helpBox_->SetPlane(this);
  helpBox_->Create(9, 284, 1, 243, 83, EtchedShadow()[0], EtchedShadow()[1], EtchedShadow()[2], EtchedLight()[0], EtchedLight()[1], EtchedLight()[2],
                   GetShellString("SID_GENERIC_HELP"), kLabelFont, 10, 10, 227, 71, kHelpFont, false, -1);
  helpBox_->Show();
  // Comes last, since it looks the controls up by id and would pass over those not yet added.
  LoadValues();
}

// Sorts by name without regard to case. The sort is stable, so equal names keep the shell's order,
// and a null name counts as empty and comes first. The random entry is added after the sort to
// stay at the end, with -1 as its music number.
void EnvironmentDialog::FillMusicList() {
  vokListBox *list = GetListBox(kMusicList);
  Shell *shell = TheShell();
  if (!list) {
    VOK_ASSERT_AS(false, "GetListBox(ED_LISTBOX_BACKGROUDMUSIC)");
    return;
  }
  if (!shell)
    return;
  struct Entry {
    std::string name;
    int32_t music;
  };
  std::vector<Entry> entries;
  for (int i = 0; i < shell->GetNumMusicChoices(); ++i) {
    const int32_t music = shell->GetMusicChoice(i);
    const char *name = shell->GetMusicName(music);
    entries.push_back({name ? name : "", music});
  }
  auto lower = [](std::string text) {
    // The unsigned char keeps bytes above 127 from reaching tolower as negative values, which it
    // doesn't accept.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
  };
  std::stable_sort(entries.begin(), entries.end(),
                   [&](const Entry &a, const Entry &b) { return lower(a.name) < lower(b.name); });
  list->RemoveAllItems();
  for (const Entry &entry : entries) {
    auto *item = new MusicListText;
    item->music = entry.music;
    list->AddItem(item, entry.name.c_str());
  }
  auto *random = new MusicListText;
  random->music = -1;
  list->AddItem(random, GetShellString("SID_SHELL_RANDOM"));
}

// Rows are sorted by name, so the stored choice is found by its music number, -1 being the random
// entry. A number not in the list leaves the selection as it is.
void EnvironmentDialog::SelectMusic() {
  vokListBox *list = GetListBox(kMusicList);
  Player *main = TheShell() ? TheShell()->GetMainPlayer() : nullptr;
  if (!list || !main)
    return;
  for (int i = 0; i < list->GetItemCount(); ++i)
    if (auto *item = dynamic_cast<MusicListText *>(list->GetItem(i)); item && item->music == main->GetSettings()->musicChoice) {
      list->SetSelection(i, true);
      return;
    }
}

int EnvironmentDialog::GetSelectedMusic() {
  vokListBox *list = GetListBox(kMusicList);
  auto *item = list ? dynamic_cast<MusicListText *>(list->GetItem(list->GetSelection())) : nullptr;
  // No list or no selected item reads as -1, the same as the random entry.
  return item ? item->music : -1;
}

void EnvironmentDialog::LoadValues() {
  Shell *shell = TheShell();
  if (!shell)
    return;
  vokListBox *list = GetListBox(kMusicList);
  if (list)
    FillMusicList();
  SetChecked(GetCheckBox(kSpeech), shell->IsSpeechOn(false));
  SetChecked(GetCheckBox(kAnimations), shell->AreAnimationsOn());
  SetChecked(GetCheckBox(kMusic), shell->IsMusicOn());
  SetChecked(GetCheckBox(kSoundEffects), shell->AreSoundEffectsOn());
  SetChecked(GetCheckBox(kIntroMovie), gShellGlobals.introMovieWanted);
  if (list)
    SelectMusic();
  if (vokSlider *attitude = GetSlider(kAttitude))
    attitude->SetValue(shell->GetAttitude(), true);
  // The stored speed counts the other way from the slider: 3 shows as 7, and Apply turns 7 back
  // into 3.
  if (vokSlider *speed = GetSlider(kSpeed))
    speed->SetValue(10 - shell->GetSpeed(0), true);
  if (IsDiscMissing())
    for (int id : {kSpeech, kAnimations, kMusic})
      if (vokCheckBox *box = GetCheckBox(id))
        box->Disable();
  // The list can be used only in a game room that doesn't refuse music. Apply still reads it while
  // disabled, which is why it is filled and selected in either case.
  Room *room = shell->GetCurrentGameRoom();
  const bool inGame = shell->IsGameRoomNum(-1) && room && !room->WantsNoMusic();
  if (list && (IsDiscMissing() || !inGame))
    list->Disable();
}

void EnvironmentDialog::Apply() {
  Shell *shell = TheShell();
  Player *main = shell ? shell->GetMainPlayer() : nullptr;
  if (!main)
    return;
  GameSettings &settings = *main->GetSettings();
  VOK_ASSERT_AS(settings.kind != kEmptySeat, "!IsEmpty()");
  // Read before the settings change, since the music update below compares old with new.
  const bool musicWasOn = shell->IsMusicOn();
  const int32_t storedChoice = settings.musicChoice;
  vokListBox *list = GetListBox(kMusicList);
  if (vokCheckBox *box = GetCheckBox(kSpeech))
    settings.speechOn = box->IsChecked() ? 1 : 0;
  if (vokCheckBox *box = GetCheckBox(kAnimations))
    settings.animationsOn = box->IsChecked() ? 1 : 0;
  if (vokCheckBox *box = GetCheckBox(kMusic); box && list)
    settings.musicOn = box->IsChecked() ? 1 : 0;
  if (vokCheckBox *box = GetCheckBox(kSoundEffects))
    settings.soundEffectsOn = box->IsChecked() ? 1 : 0;
  if (list)
    settings.musicChoice = GetSelectedMusic();
  if (vokSlider *attitude = GetSlider(kAttitude))
    settings.attitude = static_cast<uint8_t>(attitude->GetValue());
  if (vokSlider *speed = GetSlider(kSpeed))
    settings.speed = static_cast<uint8_t>(10 - speed->GetValue());
  if (vokCheckBox *movie = GetCheckBox(kIntroMovie); movie && shell->HasIntroMovie()) {
    // The file stores the opposite of the box: checked writes 0. The global is set as well, with
    // or without a file, so reopening the dialog in this run shows the new state.
    if (VIniFile *ini = gApplication ? gApplication->GetIniFile() : nullptr)
      ini->WriteInt("SkipMovie", movie->IsChecked() ? 0 : 1);
    gShellGlobals.introMovieWanted = movie->IsChecked();
  }
  AfterApply();
  const bool musicOn = shell->IsMusicOn();
  // Outside the main room the music is updated when the choice changed, when it was switched on,
  // or whenever it is off; music that stays on with the same choice is left alone. In the main
  // room just a switch between on and off counts, so a new choice alone has no effect there.
  if (!shell->IsCurrentRoom(shell->GetMainRoom())) {
    if (storedChoice != shell->GetMusicSetting() || (!musicWasOn && musicOn) || !musicOn)
      shell->UpdateMusic();
  } else if (musicWasOn != musicOn) {
    shell->UpdateMusic();
  }
  shell->SaveMainPlayer();
  if (Room *room = shell->GetCurrentGameRoom())
    room->EnvironmentChanged();
}

// OK applies before closing, as Apply still reads the controls. Cancel just closes, so what an
// earlier press of Apply stored stays.
void EnvironmentDialog::ButtonPressed(int id) {
  if (id == kOk || id == kApply)
    Apply();
  if ((id == kOk || id == kCancel) && gCurrentShellRoom)
    gCurrentShellRoom->CloseEnvironmentDialog();
}

bool EnvironmentDialog::ShowRolloverHelp(vokEvent *event) {
  Shell *shell = TheShell();
  vokListBox *list = GetListBox(kMusicList);
  // A slider is over its ruler; the slider itself has no area.
  auto ruler = [this](int id) -> const vokFeature * {
    vokSlider *slider = GetSlider(id);
    return slider ? slider->GetRuler() : nullptr;
  };
  struct Entry {
    const vokFeature *control;
    const char *key;
  };
  // Controls that were not added are null here and get skipped below. The first control under the
  // event wins.
  const Entry entries[] = {
      {GetButton(kOk), "SID_SHELL_ENVIRONMENT_ROLLOVER_OK"},
      {GetButton(kCancel), "SID_SHELL_ENVIRONMENT_ROLLOVER_CANCEL"},
      {GetButton(kApply), "SID_SHELL_ENVIRONMENT_ROLLOVER_APPLY"},
      {GetCheckBox(kSpeech), "SID_SHELL_ENVIRONMENT_ROLLOVER_SPEECH"},
      {GetCheckBox(kAnimations), "SID_SHELL_ENVIRONMENT_ROLLOVER_ANIMATIONS"},
      {GetCheckBox(kMusic), "SID_SHELL_ENVIRONMENT_ROLLOVER_MUSIC"},
      {GetCheckBox(kSoundEffects), "SID_SHELL_ENVIRONMENT_ROLLOVER_SOUNDS"},
      {GetCheckBox(kIntroMovie), "SID_SHELL_ENVIRONMENT_ROLLOVER_MOVIE"},
      {ruler(kAttitude), "SID_SHELL_ENVIRONMENT_ROLLOVER_ATTITUDE"},
      {ruler(kSpeed), "SID_SHELL_ENVIRONMENT_ROLLOVER_SPEED"},
      {list ? list->GetBackground() : nullptr,
       shell && shell->PlaysMusicInSomeGamesOnly() ? "SID_SHELL_ENVIRONMENT_ROLLOVER_MUSIC_CHOICE_SOMEGAMES"
                                                   : "SID_SHELL_ENVIRONMENT_ROLLOVER_MUSIC_CHOICE"},
  };
  for (const Entry &entry : entries)
    if (entry.control && entry.control->OnMe(event)) {
      if (helpBox_)
        helpBox_->SetHelpText(GetShellString(entry.key));
      return true;
    }
  return false;
}

// An event over a control can set the text whatever its type, but only a mouse move off them all
// clears it, so a key press elsewhere leaves the help standing.
void EnvironmentDialogHelpGroupBox::HandleEvent(vokEvent *event) {
  auto *dialog = dynamic_cast<EnvironmentDialog *>(GetPlane());
  if (!gEnvironmentDialog || !dialog || !event)
    return;
  if (!dialog->ShowRolloverHelp(event) && event->type == kEventMouseMoved)
    SetHelpText("");
}
