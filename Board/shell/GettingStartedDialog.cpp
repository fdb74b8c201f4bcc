#include "shell/GettingStartedDialog.h"
#include "shell/shellform.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/Shell.h"
#include "shell/roomdialogs.h"
#include "shell/shellfuncs.h"
#include "platform/WinOS/Window.h"
#include "voklib/vokbutton.h"
#include "voklib/vokcheckbox.h"
#include "voklib/vokgroupbox.h"
#include "voklib/voktext.h"
#include "voklib/vokview.h"

#include <cstdio>

namespace {
const int kPicture = 3000246, kPlayView = 3300229, kButtonView = 3300222, kCheckView = 3300201;
const int kRulesPicture = 3300249;
const int kTitleFont = 73, kLabelFont = 72, kPressedFont = 75, kDisabledFont = 74;
const int kTextFont = 31, kTextPressedFont = 69, kTextDisabledFont = 66;
const int kLineHeight = 16, kFirstParagraphY = 63;

void AddEtched(vokPlane &plane, int width, int height, int x, int y) {
  plane.AddRect(nullptr, -1, width, height, x, y, 1, EtchedShadow()[0], EtchedShadow()[1], EtchedShadow()[2], 0, 0, 0);
  plane.AddRect(nullptr, -1, width, height, x + 1, y + 1, 1, EtchedLight()[0], EtchedLight()[1], EtchedLight()[2], 0, 0, 0);
}
} // namespace

GettingStartedDialog::GettingStartedDialog(bool withLeave) : vokDialogBox(true), withLeave_(withLeave) {}

GettingStartedDialog::~GettingStartedDialog() {
  if (gGettingStartedDialog == this)
    gGettingStartedDialog = nullptr;
}

void GettingStartedDialog::CreateControls() {
  SetPicture(DialogPicture(kPicture), 0);
  Shell *shell = GetProductShell();
  char name[128] = "", title[256];
  if (shell)
    shell->GetGameName(shell->GetCurrentRoomNum(), name, sizeof name);
  std::snprintf(title, sizeof title, GetShellString("SID_SHELL_GETTINGSTARTED_FORMAT"), name);
  AddText(nullptr, -1, title, kTitleFont, 427, 25, 3, 5, 1, kAlignRight | kAlignTop, -1);
  AddButton(nullptr, kPlay, kPlayView, withLeave_ ? 134 : 176, 345, 1, GetShellString("SID_SHELL_PLAY"), kLabelFont,
            kPressedFont, kDisabledFont, kLabelFont, 0)
      ->SetKeyCode(13);
  if (withLeave_)
    AddButton(nullptr, kLeave, kButtonView, 224, 345, 1, GetShellString("SID_SHELL_LEAVE"), kLabelFont, kPressedFont,
              kDisabledFont, kLabelFont, 0)
        ->SetKeyCode(27);
  AddEtched(*this, 1, 270, 219, 33);
  AddEtched(*this, 433, 1, 3, 337);
  vokCheckBox *always = vokPlane::AddCheckBox(nullptr, kAlwaysCheckBox, kCheckView, 50, 307, 1,
                                              GetShellString("SID_SHELL_ALWAYSGETSTARTED"), kTextFont,
                                              kTextPressedFont, kTextDisabledFont, kTextFont, 20, 0);
  if (shell && shell->IsGettingStartedOn(-1))
    always->Check();
  struct Row {
    int picture, y, button;
    const char *text, *label;
  };
  const Row rows[] = {
      {shell ? shell->GetGettingStartedView1() : 0, 36, kPlayers, "SID_SHELL_CHANGEPLAYERSETTINGS",
       "SID_GENERIC_PLAYERS"},
      {shell ? shell->GetGettingStartedView2() : 0, 126, kSettings, "SID_SHELL_CHANGEGAMESETTINGS",
       "SID_GENERIC_SETTINGS"},
      {kRulesPicture, 216, kRules, "SID_SHELL_LEARNRULES", "SID_SHELL_RULES"}};
  for (const Row &row : rows) {
    AddView(nullptr, -1, row.picture, 9, row.y, 1, 0, 255, false);
    vokPlane::AddGroupBox(nullptr, -1, "", kLabelFont, 203, 82, 9, row.y, 1, EtchedShadow()[0], EtchedShadow()[1], EtchedShadow()[2],
                          EtchedLight()[0], EtchedLight()[1], EtchedLight()[2], false);
    AddText(nullptr, -1, GetShellString(row.text), kTextFont, 105, 40, 103, row.y + 9, 1, kAlignLeft | kAlignTop, -1);
    AddButton(nullptr, row.button, kButtonView, 108, row.y + 49, 2, GetShellString(row.label), kLabelFont,
              kPressedFont, kDisabledFont, kLabelFont, 0);
  }
  Room *room = gCurrentShellRoom;
  if (room && room->HasNoSettingsPage())
    GetButton(kSettings)->Disable();
  if (room && room->HasNoPlayersPage())
    GetButton(kPlayers)->Disable();
  if (room)
    room->FillGettingStarted(this);
}

void GettingStartedDialog::AddParagraph(const char *text, int index, int lines) {
  int height = lines > 0 ? lines * kLineHeight : kLineHeight;
  int y = kFirstParagraphY;
  if (index > 0)
    if (const vokText *previous = GetText(index - 1))
      y = previous->GetTop() + previous->GetHeight() - previous->GetHeight() / 16;
  static const char kBullet[] = {static_cast<char>(0xB7), '\0'};
  AddText(nullptr, -1, kBullet, kTextFont, 5, 16, 227, y, 1, kAlignLeft | kAlignTop, -1);
  vokText *paragraph = AddText(nullptr, index, text, kTextFont, 186, height, 235, y, 1, kAlignLeft | kAlignTop, -1);
  if (lines == 0 && paragraph)
    paragraph->SetHeight(paragraph->CountLines() * kLineHeight);
}

void GettingStartedDialog::AddClosingText(const char *text) {
  if (gGettingStartedDialog)
    gGettingStartedDialog->AddText(nullptr, -1, text, kLabelFont, 186, 25, 227, 36, 1, kAlignLeft | kAlignTop, -1);
}

void GettingStartedDialog::StoreChoice() {
  Shell *shell = GetProductShell();
  vokCheckBox *always = GetCheckBox(kAlwaysCheckBox);
  if (!shell || !always)
    return;
  const int gameId = shell->GetCurrentRoomNum();
  Player *main = shell->GetMainPlayer();
  if (main && gameId >= 0 && gameId < static_cast<int>(GameSettings::kMaxGames))
    main->GetSettings()->showGettingStarted[gameId] = always->IsChecked() ? 1 : 0;
  shell->SaveMainPlayer();
}

void GettingStartedDialog::ButtonPressed(int id) {
  Room *room = gCurrentShellRoom;
  Shell *shell = GetProductShell();
  if (!room)
    return;
  switch (id) {
  case kPlay: {
    const bool withLeave = withLeave_;
    StoreChoice();
    room->CloseGettingStarted();
    if (withLeave)
      room->GettingStartedClosed();
    break;
  }
  case kLeave:
    StoreChoice();
    room->CloseGettingStarted();
    if (shell)
      shell->NewRoom(shell->GetMainRoom());
    break;
  case kPlayers:
  case kSettings:
    Hide();
    room->OpenSettingsDialog(id == kPlayers ? 4 : 3);
    break;
  case kRules:
    if (shell)
      ShowHelpTopic(static_cast<unsigned long>(shell->GetHelpContext(-1)));
    break;
  default:
    break;
  }
}
